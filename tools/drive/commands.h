#pragma once

#include <string>
#include <string_view>

namespace velmora::drive {

class Driver;

struct Answer {
    /// One line, without its end: "ok", a value, or "error: " and the reason.
    std::string line;
    bool failed = false;
};

/// Carries out one line of the driver's language. A blank line does nothing and is "ok".
Answer execute(Driver& driver, std::string_view line);

}  // namespace velmora::drive
