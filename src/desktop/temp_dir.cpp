/*
 * Makes a uniquely named folder and deletes its whole tree on destruction.
 */
#include "desktop/temp_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace velmora::desktop {

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "velmora-XXXXXX";
    // mkdtemp overwrites the X's in place, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace velmora::desktop
