/*
 * Finds the video module at run time, loads it and starts decoders through its entry point. The
 * first start searches the candidate paths and keeps the outcome, even a null, for the life of the
 * process. A failure to find or load it is printed on standard error and comes back as a null that
 * the caller has to check.
 */
#include "desktop/video_decoder.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <string>
#include <system_error>

// The build names the module's file, and the folder that an installation puts it in, relative to the
// programs' folder.
#ifndef VELMORA_VIDEO_MODULE
#error "VELMORA_VIDEO_MODULE names the video module's file"
#endif
#ifndef VELMORA_VIDEO_MODULE_DIR
#error "VELMORA_VIDEO_MODULE_DIR is where an installation keeps the video module"
#endif

namespace velmora::desktop {

namespace fs = std::filesystem;

std::vector<fs::path> videoModuleFiles() {
    std::error_code failure;
    // The kernel's link to the running program, so the working directory plays no part.
    const fs::path programs = fs::read_symlink("/proc/self/exe", failure).parent_path();
    return {programs / VELMORA_VIDEO_MODULE,
            (programs / VELMORA_VIDEO_MODULE_DIR / VELMORA_VIDEO_MODULE).lexically_normal()};
}

StartVideoDecoder openVideoModule(std::span<const fs::path> files) {
    for (const fs::path& file : files) {
        std::error_code failure;
        if (!fs::exists(file, failure)) continue;
        // Never unloaded: the decoders' threads run its code until they end.
        void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        // A file that exists but does not load ends the search; the next one is not tried.
        if (module == nullptr) {
            fmt::print(stderr, "velmora: cannot play videos: {}\n", dlerror());
            return nullptr;
        }
        void* entry = dlsym(module, "velmora_start_video_decoder");
        if (entry == nullptr) {
            fmt::print(stderr, "velmora: cannot play videos: {} lacks its entry point\n", file.string());
            return nullptr;
        }
        return reinterpret_cast<StartVideoDecoder>(entry);
    }
    std::string tried;
    for (const fs::path& file : files) tried += (tried.empty() ? "" : " nor ") + file.string();
    fmt::print(stderr, "velmora: cannot play videos: there is no {}\n", tried.empty() ? "module" : tried);
    return nullptr;
}

std::shared_ptr<VideoDecoder> VideoDecoder::start(MediaLimits limits) {
    // A static local is initialised once, even if threads arrive together, so the search and its
    // message are not repeated.
    static const StartVideoDecoder entry = openVideoModule(videoModuleFiles());
    if (entry == nullptr) return nullptr;
    std::shared_ptr<VideoDecoder> decoder;
    entry(limits, decoder);
    return decoder;
}

}  // namespace velmora::desktop
