/*
 * Escapes text for use inside an address and tests whether a string is a web address. Both go byte
 * by byte with ASCII comparisons of their own, so the locale has no say in the result.
 */
#include "platform/url.h"

#include <algorithm>

namespace velmora::platform {
namespace {

char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isUnreserved(char c) {
    const char lower = lowerCase(c);
    return (lower >= 'a' && lower <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

bool isBlankOrControl(unsigned char c) {
    return c <= ' ' || c == '\x7f';
}

bool hasHostAfter(std::string_view scheme, std::string_view url) {
    return url.size() > scheme.size() &&
           std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lowerCase) &&
           std::string_view("/?#:").find(url[scheme.size()]) == std::string_view::npos;
}

}  // namespace

std::string percentEncode(std::string_view text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            // The unsigned byte keeps both indexes within 0 to 15: 0xE9 is 233, 233 / 16 = 14 and
            // 233 % 16 = 9, which gives %E9.
            encoded += {'%', digits[byte / digits.size()], digits[byte % digits.size()]};
        }
    }
    return encoded;
}

bool isWebAddress(std::string_view url) {
    return (hasHostAfter("http://", url) || hasHostAfter("https://", url)) &&
           std::ranges::none_of(url, isBlankOrControl);
}

}  // namespace velmora::platform
