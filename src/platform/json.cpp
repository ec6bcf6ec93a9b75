#include "platform/json.h"

#include <nlohmann/json.hpp>

namespace velmora::platform {

nlohmann::json parseUntrusted(std::string_view text) {
    using nlohmann::json;
    constexpr int maxDepth = 64;
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, json::parse_event_t, json&) {
        tooDeep = tooDeep || depth > maxDepth;
        return !tooDeep;
    };
    // The parser takes a zero byte for the end of the text and would overlook whatever follows it.
    if (text.find('\0') != std::string_view::npos) return json::value_t::discarded;
    json value = json::parse(text, watchDepth, false);
    if (tooDeep) return json::value_t::discarded;
    return value;
}

}  // namespace velmora::platform
