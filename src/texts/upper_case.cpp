/*
 * Capitalises UTF-8 text: pure ASCII, the empty text included, byte by byte, and anything else
 * through ICU's case mapping.
 */
#include "texts/upper_case.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>

#include <algorithm>
#include <cstdint>

namespace velmora::texts {
namespace {

// Where char is signed, bytes from 0x80 up are negative and would pass the test without the cast.
bool isAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

char asciiCapital(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

}  // namespace

std::string upperCase(std::string_view text) {
    std::string capitals;
    if (std::ranges::all_of(text, isAscii)) {
        capitals.resize(text.size());
        std::ranges::transform(text, capitals.begin(), asciiCapital);
        return capitals;
    }
    // The root locale, so that the player's system settings (Turkish, Greek) never change a label.
    constexpr const char* rootLocale = "";
    const auto length = static_cast<std::int32_t>(text.size());
    // The length is only a first guess at the room needed, as capitals can take more: "ŉ", two
    // bytes, becomes "ʼN", three.
    icu::StringByteSink<std::string> sink(&capitals, length);
    UErrorCode status = U_ZERO_ERROR;
    icu::CaseMap::utf8ToUpper(rootLocale, 0, {text.data(), length}, sink, nullptr, status);
    return U_SUCCESS(status) ? capitals : std::string(text);
}

}  // namespace velmora::texts
