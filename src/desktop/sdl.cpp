/*
 * Starts SDL's video and makes the renderer and textures that draw through it, turning failed SDL
 * calls into exceptions that carry SDL's own reason. A VideoSystem has to exist before a window or
 * renderer is made and has to outlast them, since its destructor shuts the video down. Textures
 * hold premultiplied pixels, so they need the blend mode composed at the end.
 */
#include "desktop/sdl.h"

#include <fmt/core.h>

#include <stdexcept>

namespace velmora::desktop {
namespace {

/// With no display to talk to, SDL quietly falls back on a driver that shows nothing.
bool fellBackOnNoDisplay() {
    // Needs the video to be initialised, since SDL has no current driver before that.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked);
}

}  // namespace

void throwSdlError(std::string_view what) {
    throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

VideoSystem::VideoSystem(const char* driver) {
    // Override priority beats an SDL_VIDEODRIVER in the environment, whereas the plain hint below
    // yields to it.
    if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    // Wayland's library prints a complaint of its own when it is tried without a place for its socket.
    if (driver == nullptr && SDL_getenv("XDG_RUNTIME_DIR") == nullptr &&
        SDL_getenv("WAYLAND_DISPLAY") == nullptr)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError("open a display");
    if (driver == nullptr && fellBackOnNoDisplay()) {
        // The destructor does not run when the constructor throws, so the video is shut down by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a display: neither X11 nor Wayland answers");
    }
}

VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlRenderer makeRenderer(SDL_Window& window) {
    SdlRenderer renderer(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer) throwSdlError("start OpenGL");
    return renderer;
}

Texture makeTexture(SDL_Renderer& renderer, SDL_TextureAccess access, int width, int height) {
    Texture texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height));
    if (!texture) throwSdlError(fmt::format("make a texture of {} x {}", width, height));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SDL_BlendMode premultipliedBlending() {
    // Colour and alpha both become source + target * (1 - source alpha). A source of 128 at alpha
    // 128 over 200 gives 128 + 200 * 127 / 255, about 228.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace velmora::desktop
