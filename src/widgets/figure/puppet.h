#pragma once

#include <array>
#include <optional>
#include <vector>

#include "stage/art.h"
#include "stage/draw_list.h"
#include "widgets/figure/skeleton.h"

namespace velmora::widgets::rig {

/// Where a head is turned, whatever the body does.
struct Gaze {
    Facing facing = Facing::Front;
    bool backwards = false;
};

/// One moment of a motion, ready to be drawn.
struct Moment {
    Pose pose;
    Facing facing = Facing::Front;
    std::optional<Gaze> gaze;
    /// How far long hair trails behind the head, in degrees.
    double hairSwing = 0;
    /// Turns the stars round a dazed head.
    double frame = 0;
};

/// The cut-out pictures of one look, and the order in which they overlap.
class Puppet {
public:
    Puppet(stage::Art& art, const Look& look);

    void draw(stage::DrawList& list, const Moment& moment) const;
    /// Every picture that it may show.
    std::vector<const stage::Picture*> pictures() const;

private:
    using Part = const stage::Picture*;
    /// From the front and from behind.
    using TwoSided = std::array<Part, 2>;
    class Painter;

    Build build_;
    std::array<Part, expressionCount> faces_{};
    Part backOfHead_;
    TwoSided chest_, hips_, shoe_;
    Part shoulder_, upperArm_, forearm_, thigh_, shin_;
    /// Null for a look that has none.
    Part longHair_, hat_, wings_;
    std::array<Part, handCount> hands_{};
    std::array<Part, propCount> props_{};
};

}  // namespace velmora::widgets::rig
