#pragma once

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

}  // namespace velmora::desktop
