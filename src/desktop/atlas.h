#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "desktop/pixel_size.h"
#include "desktop/sdl.h"
#include "stage/draw_list.h"

namespace velmora::desktop {

/// The one texture that all pictures and texts are drawn from, and so the bound on their memory. It is
/// divided into blocks that are filled shelf by shelf; when none has room, the least recently used is
/// emptied.
class Atlas {
public:
    static constexpr int blockSide = 512;

    /// Where some pixels were put. They stay until their block is emptied.
    struct Slot {
        int block = 0;
        /// Which filling of the block it belongs to; 0 for none.
        std::uint64_t filling = 0;
        SDL_Point at{};
        int area = 0;
    };

    /// `beforeOverwrite` must draw whatever is still waiting to be drawn from the texture.
    Atlas(SDL_Renderer& renderer, PixelSize size, std::function<void()> beforeOverwrite);

    void startFrame() { ++frame_; }
    /// Copies in a part of a bitmap that is no larger than a block.
    Slot store(const stage::Bitmap& bitmap, const SDL_Rect& part);
    bool holds(const Slot& slot) const {
        return slot.filling != 0 && blocks_[slot.block].filling == slot.filling;
    }
    void markUsed(const Slot& slot);
    /// The pixels in blocks that are empty or have long been out of use.
    double spareArea() const;

    SDL_Texture& texture() const { return *texture_; }
    PixelSize size() const { return size_; }
    /// A point in pixels from a slot's corner, as texture coordinates.
    stage::Point texel(const Slot& slot, stage::Point offset) const {
        return {(slot.at.x + offset.x) / size_.width, (slot.at.y + offset.y) / size_.height};
    }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int filled = 0;
    };

    struct Block {
        std::vector<Shelf> shelves;
        std::uint64_t filling = 1;
        std::uint64_t lastUsed = 0;
        /// How much of it was drawn in the frame of its last use.
        std::int64_t usedArea = 0;

        std::optional<SDL_Point> place(int width, int height);
    };

    Slot allocate(int width, int height);

    PixelSize size_;
    Texture texture_;
    std::function<void()> beforeOverwrite_;
    std::vector<Block> blocks_;
    std::uint64_t frame_ = 1;
};

}  // namespace velmora::desktop
