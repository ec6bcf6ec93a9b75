#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>

namespace velmora::desktop {

/// share/velmora under the prefix of an installed program, else assets/ of the tree that it was built in.
/// Throws `std::runtime_error` if there is neither.
std::filesystem::path findAssets();

/// $XDG_DATA_HOME/velmora
std::filesystem::path defaultDataDir();
/// $XDG_CONFIG_HOME/velmora/settings.toml
std::filesystem::path defaultSettingsFile();

std::size_t residentBytes();

/// What the process holds in memory, asked of the system a few times a second however often it is read:
/// the frame-rate meter reads it in every frame, and the system takes longer to answer than a frame of the
/// club takes to run.
class ResidentMemory {
public:
    std::size_t bytes();

private:
    std::chrono::steady_clock::time_point readAt_;
    std::size_t bytes_ = 0;
};

}  // namespace velmora::desktop
