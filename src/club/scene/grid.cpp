/*
 * Maps a point of the scene to a cell of a slanted grid, and a cell to the layer of the room that
 * holds it. Both steps are pure lookups without state.
 */
#include "club/scene/grid.h"

#include <array>

#include "stage/numbers.h"

namespace velmora::club {
namespace {

struct Room {
    Layer layer;
    Cell first;
    Cell last;

    bool holds(Cell cell) const {
        // Both corner cells belong to the room.
        return cell.cX >= first.cX && cell.cX <= last.cX && cell.cY >= first.cY && cell.cY <= last.cY;
    }
};

/// Where two overlap, the later one counts.
constexpr std::array<Room, layerCount - 1> rooms{{
    {Layer::MainFloor, {20, 36}, {37, 48}},
    {Layer::Lockers, {13, 38}, {19, 44}},
    {Layer::Office, {9, 31}, {16, 35}},
    {Layer::Cabins, {17, 31}, {21, 35}},
    {Layer::Backstage, {22, 31}, {30, 33}},
    {Layer::StageBack, {25, 34}, {32, 35}},
    {Layer::Toilets, {32, 31}, {37, 35}},
    {Layer::Lobby, {27, 49}, {30, 50}},
    {Layer::Corridor, {13, 36}, {19, 37}},
    {Layer::Yard, {4, 36}, {12, 44}},
    {Layer::BehindBar1, {20, 42}, {21, 46}},
    {Layer::BehindBar2, {35, 42}, {37, 48}},
    {Layer::StageFront, {25, 36}, {32, 37}},
}};

}  // namespace

Cell cellOf(stage::Point point) {
    // Bounds the index so that a point far away still fits an int. For an ordinary one, (1600,
    // 1000) is in row 40 with 31 across both ways, which gives cell (35, 35), in the toilets.
    constexpr int farOut = 1'000'000;
    const auto index = [row = std::floor(point.y / 25)](double across) {
        return wholeWithin(std::floor((std::floor(across / 50) + row) / 2), -farOut, farOut);
    };
    return {index(point.x - 25), index(3175 - point.x)};
}

Layer layerOf(Cell cell) {
    Layer layer = Layer::Outside;
    for (const Room& room : rooms) {
        // The search goes on after a hit: cell (26, 36) is first found on the main floor and ends
        // as StageFront.
        if (room.holds(cell)) layer = room.layer;
    }
    return layer;
}

}  // namespace velmora::club
