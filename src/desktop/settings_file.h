#pragma once

#include <filesystem>

#include "platform/settings.h"

namespace velmora::desktop {

/// Reads a settings file, every key of which is optional; a relative `ca_file` counts from the file's folder.
/// Throws `std::runtime_error`, naming the cause in one line, for a file that is missing, unreadable or
/// wrong.
platform::Settings loadSettings(const std::filesystem::path& path);

}  // namespace velmora::desktop
