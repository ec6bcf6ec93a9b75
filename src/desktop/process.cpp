/*
 * Answers what the program asks of its Linux surroundings: where its assets, data and settings
 * lie, and how much memory it holds. Folders are worked out anew at each call, from the
 * environment or the executable's own path. Only ResidentMemory keeps state: its last reading and
 * the time of it.
 */
#include "desktop/process.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace velmora::desktop {
namespace {

namespace fs = std::filesystem;

fs::path userFolder(const char* variable, const char* underHome) {
    const char* named = std::getenv(variable);
    // A relative path counts as unset: XDG_DATA_HOME=data leads to $HOME/.local/share/velmora.
    if (named != nullptr && fs::path(named).is_absolute()) return fs::path(named) / "velmora";
    const char* home = std::getenv("HOME");
    if (home == nullptr) throw std::runtime_error(fmt::format("neither {} nor HOME is set", variable));
    return fs::path(home) / underHome / "velmora";
}

}  // namespace

fs::path findAssets() {
    // Starting from the executable makes the result independent of the working directory: /opt/bin
    // leads to /opt/share/velmora.
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    for (const char* relative : {"../share/velmora", "../assets", "../../assets"}) {
        fs::path folder = (programs / relative).lexically_normal();
        if (fs::is_directory(folder / "art")) return folder;
    }
    throw std::runtime_error(fmt::format("the assets are missing: {} has neither share/velmora nor assets",
                                         programs.parent_path().string()));
}

fs::path defaultDataDir() {
    return userFolder("XDG_DATA_HOME", ".local/share");
}

fs::path defaultSettingsFile() {
    return userFolder("XDG_CONFIG_HOME", ".config") / "settings.toml";
}

std::size_t residentBytes() {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::size_t ResidentMemory::bytes() {
    constexpr auto freshFor = std::chrono::milliseconds(250);
    const auto now = std::chrono::steady_clock::now();
    // Zero stands for no reading yet. residentBytes() also gives it if statm cannot be read, and
    // then the next call tries again.
    if (bytes_ == 0 || now - readAt_ >= freshFor) {
        bytes_ = residentBytes();
        readAt_ = now;
    }
    return bytes_;
}

}  // namespace velmora::desktop
