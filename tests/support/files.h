#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora::testing {

/// Empty for a file that is missing.
std::string readFile(const std::filesystem::path& path);
/// Makes the folders on the way too.
void writeFile(const std::filesystem::path& path, std::string_view content);

}  // namespace velmora::testing
