#pragma once

#include <string>
#include <string_view>

namespace velmora::platform {

/// The text as a query value, a form value or one segment of a path.
std::string percentEncode(std::string_view text);

/// An http or https address with a host, free of blanks and control characters.
bool isWebAddress(std::string_view url);

}  // namespace velmora::platform
