#include "support/paths.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace velmora::testing {

std::filesystem::path sourceDir() {
    return VELMORA_SOURCE_DIR;
}

std::filesystem::path assetsDir() {
    return sourceDir() / "assets";
}

std::filesystem::path binaryDir() {
    return VELMORA_BINARY_DIR;
}

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "velmora-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace velmora::testing
