#pragma once

#include <SDL.h>

#include <string_view>

#include "desktop/owned.h"

namespace velmora::desktop {

using SdlWindow = Owned<SDL_Window, SDL_DestroyWindow>;
using SdlRenderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// Throws `std::runtime_error`: "cannot <what>", and SDL's reason.
[[noreturn]] void throwSdlError(std::string_view what);

/// Keeps SDL's video running. Without a driver's name it takes the desktop's, and throws if there is none.
class VideoSystem {
public:
    explicit VideoSystem(const char* driver = nullptr);
    ~VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

/// Accelerated, because SDL's software renderer cannot blend premultiplied pixels.
SdlRenderer makeRenderer(SDL_Window& window);

/// For premultiplied 0xAARRGGBB pixels, filtered smoothly.
Texture makeTexture(SDL_Renderer& renderer, SDL_TextureAccess access, int width, int height);
SDL_BlendMode premultipliedBlending();

}  // namespace velmora::desktop
