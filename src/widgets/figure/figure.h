#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "stage/art.h"
#include "stage/clip.h"
#include "widgets/figure/look.h"
#include "widgets/figure/motion.h"

namespace velmora::widgets {

namespace rig {
class Puppet;
}

/// Every picture that a figure of `look` may show.
std::vector<const stage::Picture*> picturesOf(stage::Art& art, const Look& look);

/// A person, about 125 px tall, with the origin between the feet. Scale it to any size; mirror it to turn it
/// to the left. It plays its motion in a loop, and costs next to nothing until it is drawn.
class Figure : public stage::Clip {
public:
    static constexpr double height = 125;

    Figure(stage::Art& art, const Look& look, Motion motion = Motion::Stand, Facing facing = Facing::Front);
    ~Figure() override;

    const Look& look() const { return look_; }
    void setLook(const Look& look);

    Motion motion() const { return motion_; }
    Facing facing() const { return facing_; }
    /// Starts a motion from its first frame, unless it is the one under way.
    void perform(Motion motion, Facing facing = Facing::Front);
    /// Stands still on one frame of the motion, counted from 1.
    void hold(double frame);
    /// Shows whichever frame `clip` is on. The clip must outlive the figure, as its parent does.
    void follow(const stage::Clip& clip) { leader_ = &clip; }
    /// Turns the head alone: to or from the viewer, and ahead or back over the shoulder.
    void turnHead(Facing facing, bool backwards);
    /// For a walk: how far the walker goes in one frame, ahead and down or up the screen, so that the feet
    /// keep to the floor. Until it is set, a walk goes along a diagonal of the floor at the usual speed.
    void setPace(stage::Point perFrame) { pace_ = perFrame; }

    /// Replaces the expressions of the motion.
    std::optional<Expression> expression;

    /// The same box for every pose.
    stage::Rect bounds() const override;
    bool covers(stage::Point local) const override { return bounds().contains(local); }

protected:
    void prog() override;
    void draw(stage::DrawList& list) const override;

private:
    stage::Art& art_;
    Look look_;
    Motion motion_;
    Facing facing_;
    std::optional<Facing> headFacing_;
    bool headBackwards_ = false;
    std::optional<stage::Point> pace_;
    double time_ = 1;
    bool held_ = false;
    const stage::Clip* leader_ = nullptr;
    /// Fetched when first drawn.
    mutable std::unique_ptr<rig::Puppet> puppet_;
};

}  // namespace velmora::widgets
