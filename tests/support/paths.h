#pragma once

#include <filesystem>

namespace velmora::testing {

std::filesystem::path sourceDir();
std::filesystem::path assetsDir();
std::filesystem::path binaryDir();

/// A new, empty folder that is removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace velmora::testing
