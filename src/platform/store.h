#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {

/// Named entries that outlive a run, each the text of one JSON value.
class Store {
public:
    virtual ~Store() = default;

    virtual std::optional<std::string> read(std::string_view name) const = 0;
    virtual void write(std::string_view name, std::string json) = 0;
    /// Makes everything written so far durable.
    virtual void flush() = 0;
};

}  // namespace velmora::platform
