#pragma once

#include "stage/geometry.h"

namespace velmora::club {

/// A diamond of the isometric grid, 100 pixels wide and 50 high.
struct Cell {
    int cX = 0;
    int cY = 0;

    bool operator==(const Cell&) const = default;
};

/// The stretches of the scene's child order, each around its marker `depth_N`.
enum class Layer {
    None = 0,
    Outside,
    MainFloor,
    Lockers,
    Office,
    Cabins,
    Backstage,
    StageBack,
    Toilets,
    Lobby,
    Corridor,
    Yard,
    BehindBar1,
    BehindBar2,
    StageFront,
};
inline constexpr int layerCount = 14;

Cell cellOf(stage::Point point);
Layer layerOf(Cell cell);

}  // namespace velmora::club
