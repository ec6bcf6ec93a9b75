#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace velmora::platform {

/// Parses text from outside the game. The result is a discarded value if the text is not JSON, or is nested
/// so deeply that copying or printing it could exhaust the stack.
nlohmann::json parseUntrusted(std::string_view text);

}  // namespace velmora::platform
