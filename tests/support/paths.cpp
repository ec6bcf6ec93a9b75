/*
 * Returns the source, assets and build folders, whose roots are macros expanded at compile time.
 */
#include "support/paths.h"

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

}  // namespace velmora::testing
