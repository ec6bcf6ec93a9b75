#pragma once

#include <span>
#include <vector>

#include "stage/geometry.h"

namespace velmora::interface {

/// What a message keeps clear of, on the stage, from what counts most down.
struct Clearance {
    /// The tutorial's pointer at the widest of its bob, and what it points at.
    std::vector<stage::Rect> pointed;
    /// What the player may be about to tap or read: the buttons that take a tap, the selection box, the
    /// dialogue box.
    std::vector<stage::Rect> asked;
    /// What passes by itself or takes no tap now: an achievement banner, buttons that are off.
    std::vector<stage::Rect> passing;

    /// Whether each part stands within `slack` pixels of where it stands in `other`.
    bool near(const Clearance& other, double slack) const;
};

/// Chooses where a message stands among a few places: when it comes up, and again only when what it keeps
/// clear of has come to rest in another arrangement, or at once when something to tap comes under it, or
/// what it points at does while the view stands still. What moves on its own (a pointer that bobs, a camera
/// on its way) does not move the message.
class MessagePlace {
public:
    /// The places from the most welcome down; `drawn` is all that the message draws around its origin.
    MessagePlace(std::span<const stage::Point> places, stage::Rect drawn);

    /// Called once a frame while the message shows; `fresh` on the frame on which it comes up.
    void update(const Clearance& now, bool fresh, bool viewStill);
    stage::Point at() const { return places_[chosen_]; }

private:
    struct Cost {
        double pointed = 0;
        double asked = 0;
        double passing = 0;
        auto operator<=>(const Cost&) const = default;
    };
    /// Without `pointed`, what the pointer covers is not counted: it sweeps past while the view travels.
    Cost cost(std::size_t place, const Clearance& clearance, bool pointed = true) const;
    void choose(const Clearance& clearance, bool fresh, bool pointed);

    std::vector<stage::Point> places_;
    stage::Rect drawn_;
    std::size_t chosen_ = 0;
    /// What the place was chosen for, and what stood there a frame ago.
    Clearance chosenFor_;
    Clearance lastFrame_;
};

}  // namespace velmora::interface
