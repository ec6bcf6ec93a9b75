#pragma once

#include "widgets/widget.h"

namespace velmora::club {

/// Where the tutorial's arrow stands and what it shows, as the root's pointer fields and the view give it.
struct PointerLayout {
    /// Whether the root names a target at all.
    bool shown = false;
    /// The target's point with the offsets, kept within reach of the screen's edges: the clip's position.
    stage::Point standing;
    /// The target is out of view, and the arrow points at it from the edge.
    bool atEdge = false;
    /// At the edge: the clip's turn towards the target, in degrees.
    double turn = 0;
    /// Where the arrow's tip rests, on the stage.
    stage::Point tip;
    /// From the tip towards the arrow's tail, a unit long: the side that the offsets put the arrow on.
    stage::Point tail{0, -1};
    /// What the arrow points at, on the stage; empty while it points from the edge.
    stage::Rect target;
    /// All that the arrow covers over the whole of its bob, on the stage.
    stage::Rect reach;
};

/// Lays the arrow out beside its target. The offsets say on which side of the target the arrow stands: the
/// arrow stands off that side and points back at the target, its tip on the target's edge, so that nothing
/// of an action bubble's icon or of a face is hidden under it. Where that side would take the arrow off the
/// screen or under the HUD bar, it comes from another side; where none leaves it whole, it points from the
/// edge.
PointerLayout layOutPointer(const GameRoot& root);

/// What the scene child `id` covers on the stage: a figure for a character, the bubble for an action point,
/// a prop's picture otherwise.
stage::Rect shapeOnStage(const GameRoot& root, shell::SceneId id);

/// Where the whole arrow keeps: on the screen and below the strip of the HUD bar, which may come back while
/// it shows.
inline constexpr stage::Rect pointerKeep{4, 66, stage::stageWidth - 8, stage::stageHeight - 70};

/// The tutorial's arrow: it bobs beside its target, or points at it from the edge of the screen.
class TutorialPointer : public widgets::Widget {
public:
    explicit TutorialPointer(GameRoot& root);
    void run();
    /// As the last run left it.
    const PointerLayout& layout() const { return layout_; }

protected:
    void frameScript(int frame) override;

private:
    stage::Image& arrow_;
    PointerLayout layout_;
};

}  // namespace velmora::club
