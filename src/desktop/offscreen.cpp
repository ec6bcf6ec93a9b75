/*
 * Draws a list into a texture instead of a visible window and reads pixels back from it. The
 * constructor makes the texture the render target once, and the later calls rely on it staying so.
 * `savePng` writes what `shoot` returns, while `drawFrame` reports what the drawing took.
 */
#include "desktop/offscreen.h"

#include <SDL_image.h>

#include "desktop/renderer.h"

namespace velmora::desktop {
namespace {

constexpr int bytesPerPixel = sizeof(std::uint32_t);

SdlWindow makeHiddenWindow() {
    // One pixel is enough, because the drawing goes to the target texture.
    SdlWindow window(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    if (!window) throwSdlError("draw without a display");
    return window;
}

}  // namespace

struct Offscreen::Parts {
    stage::Bitmap read(PixelSize part) const {
        stage::Bitmap bitmap{part.width, part.height, {}};
        bitmap.pixels.resize(static_cast<std::size_t>(part.width) * part.height);
        const SDL_Rect area{0, 0, part.width, part.height};
        if (SDL_RenderReadPixels(sdl.get(), &area, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                                 part.width * bytesPerPixel) != 0)
            throwSdlError("read the drawn picture");
        return bitmap;
    }

    // The order matters: the window needs the video system, the renderer the window and the
    // texture the renderer, and destruction runs the other way.
    PixelSize size;
    VideoSystem video{"offscreen"};
    SdlWindow window = makeHiddenWindow();
    SdlRenderer sdl = makeRenderer(*window);
    Texture target = makeTexture(*sdl, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
    Renderer renderer{*sdl};
};

Offscreen::Offscreen(PixelSize size) {
    // With no window to close, Ctrl-C keeps its usual meaning.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Follows the hint because SDL has to know it before it starts up, which happens while `Parts`
    // is built.
    parts_ = std::make_unique<Parts>(size);
    if (SDL_SetRenderTarget(parts_->sdl.get(), parts_->target.get()) != 0)
        throwSdlError("draw into a texture");
}

Offscreen::~Offscreen() = default;

void Offscreen::savePng(const stage::DrawList& list, const std::filesystem::path& file,
                        const stage::Rect& view) {
    stage::Bitmap shot = shoot(list, view);
    // The surface borrows the pixels of `shot`, which must outlive it. RGB888 has the same layout
    // but ignores the alpha byte, so the picture is saved opaque.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        shot.pixels.data(), shot.width, shot.height, 0, shot.width * bytesPerPixel, SDL_PIXELFORMAT_RGB888));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) throwSdlError("write " + file.string());
}

stage::Bitmap Offscreen::shoot(const stage::DrawList& list, const stage::Rect& view) {
    parts_->renderer.draw(list, Viewport(view, parts_->size), Renderer::Pace::Still);
    return parts_->read(parts_->size);
}

Offscreen::FrameCost Offscreen::drawFrame(const stage::DrawList& list) {
    const auto [drawCalls, paintings, preparing] =
        parts_->renderer.draw(list, Viewport(stage::stageRect, parts_->size), Renderer::Pace::Running);
    // Reading back a single pixel makes the call wait until the frame is drawn, without copying
    // the whole of it.
    parts_->read({1, 1});
    return {drawCalls, paintings, preparing};
}

}  // namespace velmora::desktop
