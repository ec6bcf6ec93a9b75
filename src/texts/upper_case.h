#pragma once

#include <string>
#include <string_view>

namespace velmora::texts {

/// UTF-8 text in capitals, by Unicode's rules and the same in every language. Scripts without case, and
/// bytes that are not UTF-8, come back as they are.
std::string upperCase(std::string_view text);

}  // namespace velmora::texts
