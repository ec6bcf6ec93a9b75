#pragma once

#include <array>
#include <vector>

#include "desktop/sdl.h"
#include "stage/geometry.h"

namespace velmora::desktop {

/// A place on the target, in pixels, and the place on a texture, from 0 to 1, that is shown there.
struct Corner {
    stage::Point at;
    stage::Point texel;
};

using Quad = std::array<Corner, 4>;

/// Gathers convex quads into as few draw calls as their textures allow. It clips them itself, since a
/// change of SDL's clip rectangle would end the call.
class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// For the quads that follow.
    void use(SDL_Texture& texture, SDL_BlendMode blending);
    void add(const Quad& quad, stage::Color color, const stage::Rect& clip);
    void flush();

    /// How many calls were made since this was last asked.
    int takeDrawCalls();

private:
    SDL_Renderer& renderer_;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blending_ = SDL_BLENDMODE_NONE;
    std::vector<SDL_Vertex> vertices_;
    std::vector<Corner> polygon_;
    std::vector<Corner> uncut_;
    int drawCalls_ = 0;
};

}  // namespace velmora::desktop
