/*
 * Reads and writes whole files for the tests, in binary mode so that line endings and other bytes
 * pass through unchanged on every platform.
 */
#include "support/files.h"

#include <fstream>
#include <sstream>

namespace velmora::testing {

std::string readFile(const std::filesystem::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(content).str();
}

void writeFile(const std::filesystem::path& path, std::string_view content) {
    create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

}  // namespace velmora::testing
