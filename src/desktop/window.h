#pragma once

#include <functional>
#include <optional>

#include "desktop/process.h"
#include "desktop/renderer.h"
#include "platform/device.h"
#include "stage/input.h"

namespace velmora::desktop {

/// The game's window, and the device that it stands for.
class Window final : public platform::Device {
public:
    /// Fills the screen unless it is given a size. Throws `std::runtime_error` if there is no display.
    explicit Window(std::optional<PixelSize> size);

    void setIcon(const stage::Picture& picture);
    /// Passes on all that has happened since the last call.
    void pollEvents(stage::Input& input);
    void show(const stage::DrawList& list);
    /// The player closed it, the game quit, or the process was asked to end.
    bool closed() const { return closed_; }

    /// The window gained or lost the focus.
    std::function<void(bool active)> onActive;

    void openUrl(const std::string& url) override;
    void quit() override { closed_ = true; }
    void keepAwake(bool awake) override;
    void setQuality(platform::Quality quality) override { quality_ = quality; }
    void collectGarbage() override { renderer_.collectGarbage(); }
    std::size_t memoryInUse() const override;
    void trace(std::string_view line) override;

private:
    PixelSize outputSize() const;
    stage::Matrix toStage() const;
    double supersampling(const Viewport& viewport) const;
    void showSupersampled(const stage::DrawList& list, const stage::Rect& onScreen, double factor);

    VideoSystem video_;
    SdlWindow window_;
    SdlRenderer sdl_;
    Renderer renderer_;
    Texture supersampled_;
    PixelSize supersampledSize_;
    platform::Quality quality_ = platform::Quality::Low;
    mutable ResidentMemory memory_;
    bool closed_ = false;
};

}  // namespace velmora::desktop
