/*
 * Pins how text is escaped for a query and which strings pass as web addresses.
 */
#include "platform/url.h"

#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

TEST(Url, EncodesEverythingThatCouldChangeAQuery) {
    // Escaping goes byte by byte: é is two bytes in UTF-8, so it gives %C3%A9.
    EXPECT_EQ(percentEncode("aZ0-._~ &=+%/#é"), "aZ0-._~%20%26%3D%2B%25%2F%23%C3%A9");
}

TEST(Url, OnlyHttpAddressesWithAHostAreWebAddresses) {
    for (const char* url : {"http://a", "HTTPS://example.org:8443/x?y=é"})
        EXPECT_TRUE(isWebAddress(url)) << url;
    for (const char* url : {"", "/prod/x", "file:///etc/passwd", "javascript:x", "--help", "http://",
                            "http:///x", " http://a", "http://a b", "http://a\r\nHost: b"}) {
        EXPECT_FALSE(isWebAddress(url)) << url;
    }
}

}  // namespace
}  // namespace velmora::platform
