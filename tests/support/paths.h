/*
 * Declares the folder lookups for tests and brings desktop::TempDir into this namespace.
 */
#pragma once

#include <filesystem>

#include "desktop/temp_dir.h"

namespace velmora::testing {

std::filesystem::path sourceDir();
std::filesystem::path assetsDir();
std::filesystem::path binaryDir();

using desktop::TempDir;

}  // namespace velmora::testing
