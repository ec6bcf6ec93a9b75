#pragma once

#include <filesystem>
#include <memory>

#include "desktop/pixel_size.h"
#include "stage/draw_list.h"

namespace velmora::desktop {

/// The game's renderer without a window. All pictures must come from one `Art`, which must outlive it.
/// `view` is the part of the stage that is shown: what was passed to `DrawList::clear`.
class Offscreen {
public:
    struct FrameCost {
        int drawCalls = 0;
        /// How often a picture or a text had to be rasterised.
        int paintings = 0;
        /// Whether an upcoming picture is still being painted aside.
        bool preparing = false;
    };

    explicit Offscreen(PixelSize size);
    ~Offscreen();

    /// Throws `std::runtime_error` for a broken picture, or a file that cannot be written.
    void savePng(const stage::DrawList& list, const std::filesystem::path& file,
                 const stage::Rect& view = stage::stageRect);
    stage::Bitmap shoot(const stage::DrawList& list, const stage::Rect& view = stage::stageRect);
    /// Draws as the window does in a running game, and waits for the pixels.
    FrameCost drawFrame(const stage::DrawList& list);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace velmora::desktop
