/*
 * Packs bitmaps into one texture and decides what gives way when it is full. `store` finds room
 * through `allocate`, copies the pixels and marks the slot as used. The frame counter dates each
 * use, and the dates decide which blocks may take newcomers and which one is emptied.
 */
#include "desktop/atlas.h"

#include <utility>

namespace velmora::desktop {
namespace {

// Heights are rounded up to this step, so that pictures of nearly the same height share a shelf:
// 21 becomes 24.
constexpr int shelfStep = 8;
/// A shelf takes nothing lower than this share of its height.
constexpr double lowestOnShelf = 0.7;
constexpr std::uint64_t framesUntilSpare = 30;

}  // namespace

// Both divisions round down, so 1300 pixels across give 2 blocks and the rest stays unused.
Atlas::Atlas(SDL_Renderer& renderer, PixelSize size, std::function<void()> beforeOverwrite)
    : size_(size),
      texture_(makeTexture(renderer, SDL_TEXTUREACCESS_STATIC, size.width, size.height)),
      beforeOverwrite_(std::move(beforeOverwrite)),
      blocks_(static_cast<std::size_t>(size.width / blockSide) * (size.height / blockSide)) {}

Atlas::Slot Atlas::store(const stage::Bitmap& bitmap, const SDL_Rect& part) {
    const Slot slot = allocate(part.w, part.h);
    const SDL_Rect target{slot.at.x, slot.at.y, part.w, part.h};
    // The row length is that of the whole bitmap, because the rows of the part lie that far apart.
    SDL_UpdateTexture(texture_.get(), &target, &bitmap.pixels[part.y * bitmap.width + part.x],
                      bitmap.width * static_cast<int>(sizeof(std::uint32_t)));
    markUsed(slot);
    return slot;
}

void Atlas::markUsed(const Slot& slot) {
    Block& block = blocks_[slot.block];
    // The first use in a frame starts the sum afresh; later ones in the same frame add to it.
    if (std::exchange(block.lastUsed, frame_) != frame_) block.usedArea = 0;
    block.usedArea += slot.area;
}

double Atlas::spareArea() const {
    const auto spare = std::ranges::count_if(blocks_, [this](const Block& block) {
        // A block last used in frame 10 counts as spare from frame 41 on.
        return block.shelves.empty() || block.lastUsed + framesUntilSpare < frame_;
    });
    return static_cast<double>(spare) * blockSide * blockSide;
}

std::optional<SDL_Point> Atlas::Block::place(int width, int height) {
    const int stepped = (height + shelfStep - 1) / shelfStep * shelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        // A stepped height of 24 fits a shelf of 32, whose lower bound is 22.4, but not one of 40,
        // whose bound is 28.
        return stepped <= candidate.height && stepped >= candidate.height * lowestOnShelf &&
               candidate.filled + width <= blockSide;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + stepped > blockSide) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {.top = top, .height = stepped});
    }
    return SDL_Point{std::exchange(shelf->filled, shelf->filled + width), shelf->top};
}

Atlas::Slot Atlas::allocate(int width, int height) {
    const auto slotIn = [&](const Block& block, SDL_Point at) {
        const int index = static_cast<int>(&block - blocks_.data());
        const int across = size_.width / blockSide;
        return Slot{index,
                    block.filling,
                    {index % across * blockSide + at.x, index / across * blockSide + at.y},
                    width * height};
    };
    // Gaps in blocks that are out of use stay empty: one newcomer would keep all the dead weight around it.
    for (Block& block : blocks_) {
        // A block counts as in use if it was drawn from in this frame or the one before.
        if (!block.shelves.empty() && block.lastUsed + 1 < frame_) continue;
        if (const auto at = block.place(width, height)) return slotIn(block, *at);
    }

    // Among blocks of the same age, the one with the least drawn area goes first.
    Block& stalest = *std::ranges::min_element(
        blocks_, {}, [](const Block& block) { return std::pair(block.lastUsed, block.usedArea); });
    // If even the stalest block was used in this frame, draws still waiting may need its old
    // pixels.
    if (stalest.lastUsed == frame_) beforeOverwrite_();
    // The higher filling number makes `holds` false for the slots handed out before.
    stalest = {.filling = stalest.filling + 1};
    return slotIn(stalest, *stalest.place(width, height));
}

}  // namespace velmora::desktop
