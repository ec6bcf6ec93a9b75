#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora::platform {

class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds of Unix time.
    virtual double now() const = 0;
    /// Milliseconds since the application started.
    virtual double uptime() const = 0;
};

enum class Quality { Low = 1, Medium, High };

/// The rest of what the game asks of the machine it runs on.
class Device {
public:
    virtual ~Device() = default;

    /// Shows a web address in the system's browser.
    virtual void openUrl(const std::string& url) = 0;
    virtual void quit() = 0;
    virtual void keepAwake(bool awake) = 0;
    virtual void setQuality(Quality quality) = 0;
    /// Drops cached pictures and texts that have not been drawn for a while.
    virtual void collectGarbage() = 0;
    virtual std::size_t memoryInUse() const = 0;
    /// A line for developers.
    virtual void trace(std::string_view line) = 0;
};

}  // namespace velmora::platform
