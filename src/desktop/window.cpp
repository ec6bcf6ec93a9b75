/*
 * Opens the SDL window, turns its events into game input and puts frames on the screen. show maps
 * the stage to pixels through a Viewport, and toStage inverts the same mapping for the pointer, so
 * both agree at every window size. When supersampling gives a factor above 1, the frame is drawn
 * larger into a texture and scaled down by the copy; otherwise it is drawn directly and the
 * texture is released. The window, the SDL renderer and the drawing renderer are built in that
 * order, each from the one before.
 */
#include "desktop/window.h"

#include <fmt/core.h>

#include "desktop/canvas.h"
#include "desktop/player_input.h"
#include "desktop/process.h"
#include "platform/url.h"

namespace velmora::desktop {
namespace {

constexpr PixelSize stageSize{static_cast<int>(stage::stageWidth), static_cast<int>(stage::stageHeight)};

SdlWindow makeWindow(std::optional<PixelSize> size) {
    // Asking for OpenGL now spares SDL from making the window a second time.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE |
                         (size ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // The stage's size stands in if SDL cannot tell the display's bounds.
    SDL_Rect desktop{0, 0, stageSize.width, stageSize.height};
    SDL_GetDisplayBounds(0, &desktop);
    const auto [width, height] = size.value_or(PixelSize{desktop.w, desktop.h});
    SdlWindow window(
        SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (!window) throwSdlError("open a window");
    return window;
}

/// SDL wants an icon's colours at full strength, whatever their alpha.
std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = alphaOf(pixel);
    // Also keeps the division below from meeting a zero.
    if (alpha == 0) return 0;
    std::uint32_t straight = alpha << 24;
    // A channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. No channel may exceed the alpha,
    // or its result would spill into the next one.
    for (const int shift : {0, 8, 16}) straight |= ((pixel >> shift) & 0xff) * 0xff / alpha << shift;
    return straight;
}

}  // namespace

Window::Window(std::optional<PixelSize> size)
    : window_(makeWindow(size)), sdl_(makeRenderer(*window_)), renderer_(*sdl_) {}

void Window::setIcon(const stage::Picture& picture) {
    constexpr int side = 128;
    Canvas canvas(side, side);
    // Cairo applies the later call first: the picture's corner moves to the origin, then its
    // bounds are stretched to the icon's square.
    cairo_scale(canvas.context(), side / picture.bounds.width, side / picture.bounds.height);
    cairo_translate(canvas.context(), -picture.bounds.x, -picture.bounds.y);
    Svg(picture).paint(canvas.context());
    std::vector<std::uint32_t> pixels = canvas.bitmap().pixels;
    std::ranges::transform(pixels, pixels.begin(), unpremultiplied);
    // The surface borrows the pixels without copying them, so the vector has to outlive it.
    const Owned<SDL_Surface, SDL_FreeSurface> icon(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), side, side, 0, side * sizeof(std::uint32_t), SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(window_.get(), icon.get());
}

void Window::pollEvents(stage::Input& input) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
            // SDL reports SIGINT and SIGTERM in the same way.
            case SDL_QUIT: closed_ = true; break;
            case SDL_RENDER_DEVICE_RESET:
                // SDL's textures are void after a device reset, so they are dropped here; the
                // supersampled one is made again by the next frame that needs it.
                renderer_.reset();
                supersampled_.reset();
                break;
            case SDL_WINDOWEVENT:
                // onActive has to be set before events are polled, since calling an empty function
                // throws.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) onActive(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) onActive(false);
                break;
            default: forwardInput(event, toStage(), input);
        }
    }
}

void Window::show(const stage::DrawList& list) {
    const Viewport viewport(stage::stageRect, outputSize());
    // An empty or minimized window has nothing to show, and the frame is skipped without a
    // present.
    if (viewport.pixels.empty() || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0) return;
    if (const double factor = supersampling(viewport); factor > 1) {
        showSupersampled(list, viewport.pixels, factor);
    } else {
        supersampled_.reset();
        renderer_.draw(list, viewport, Renderer::Pace::Running);
    }
    SDL_RenderPresent(sdl_.get());
}

void Window::openUrl(const std::string& url) {
    if (!platform::isWebAddress(url)) return;
    if (SDL_OpenURL(url.c_str()) != 0)
        fmt::print(stderr, "velmora: cannot open {}: {}\n", url, SDL_GetError());
}

void Window::keepAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

std::size_t Window::memoryInUse() const {
    return memory_.bytes();
}

void Window::trace(std::string_view line) {
    // A string_view need not end in a null, so the precision bounds what is read.
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%.*s", static_cast<int>(line.size()), line.data());
}

PixelSize Window::outputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(sdl_.get(), &size.width, &size.height);
    return size;
}

stage::Matrix Window::toStage() const {
    // The pointer is reported in the window's own units, which on a dense screen are larger than pixels.
    PixelSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return Viewport(stage::stageRect, size).toPixels.inverse();
}

double Window::supersampling(const Viewport& viewport) const {
    // Finer than this the eye gains nothing, and the atlas would not hold a frame.
    constexpr double finestScale = 5;
    constexpr double medium = 1.5;
    constexpr double high = 2;
    if (quality_ == platform::Quality::Low) return 1;
    // At a scale of 3, high quality gets min(2, 5 / 3), about 1.67. From a scale of 5 on the
    // factor is at most 1, and show draws directly.
    return std::min(quality_ == platform::Quality::Medium ? medium : high, finestScale / viewport.scale);
}

void Window::showSupersampled(const stage::DrawList& list, const stage::Rect& onScreen, double factor) {
    const auto whole = [](double length) { return static_cast<int>(std::lround(length)); };
    const PixelSize size{whole(onScreen.width * factor), whole(onScreen.height * factor)};
    // The texture is kept from frame to frame and made anew only when the window or the factor
    // changes its size.
    if (!supersampled_ || size != supersampledSize_) {
        supersampled_ = makeTexture(*sdl_, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
        supersampledSize_ = size;
    }
    SDL_SetRenderTarget(sdl_.get(), supersampled_.get());
    renderer_.draw(list, Viewport(stage::stageRect, size), Renderer::Pace::Running);
    // Back to the window, or the clear and the copy below would go to the texture itself.
    SDL_SetRenderTarget(sdl_.get(), nullptr);

    const SDL_Rect target{whole(onScreen.x), whole(onScreen.y), whole(onScreen.width),
                          whole(onScreen.height)};
    // Clears the bars around the picture, which the copy does not cover.
    SDL_RenderClear(sdl_.get());
    SDL_RenderCopy(sdl_.get(), supersampled_.get(), nullptr, &target);
}

}  // namespace velmora::desktop
