#pragma once

#include <array>

#include "widgets/figure/pose.h"

namespace velmora::widgets::rig {

using stage::Matrix;

enum Side { Left, Right };

/// Where the three pictures of a limb go.
struct PlacedLimb {
    Matrix upper;
    Matrix lower;
    Matrix end;
    /// The middle of the palm.
    Point grip;
};

/// Where every picture of a pose goes, around the point between the feet.
struct Skeleton {
    Matrix hips;
    Matrix chest;
    Matrix head;
    std::array<PlacedLimb, 2> arms;
    std::array<PlacedLimb, 2> legs;
};

/// The pose `share` of the way between two keys. Limbs anchored in both stay anchored; others swing in arcs.
Pose between(const Pose& from, const Pose& to, double share, Build build);

Skeleton assemble(const Pose& pose, Build build, Facing facing);

}  // namespace velmora::widgets::rig
