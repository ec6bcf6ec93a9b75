#pragma once

#include <span>
#include <vector>

#include "stage/geometry.h"

namespace velmora::interface {

/// What a message keeps clear of, on the stage, from what counts most down.
struct Clearance {
    /// What the player is asked to tap: what the pointer points at, or the selection box with its orders.
    std::vector<stage::Rect> target;
    /// The rest of what the lesson shows: the pointer at the widest of its bob, or what the lesson has turned
    /// the camera to.
    std::vector<stage::Rect> pointed;
    /// What the player may be about to tap: the buttons that take a tap, the selection box's orders among
    /// them.
    std::vector<stage::Rect> asked;
    /// The lines of the activity feed.
    std::vector<stage::Rect> feed;
    /// What passes by itself or takes no tap now: an achievement banner, buttons that are off.
    std::vector<stage::Rect> passing;

    /// Whether each part stands within `slack` pixels of where it stands in `other`.
    bool near(const Clearance& other, double slack) const;
};

/// A place that a message may take.
struct Spot {
    stage::Point at;
    /// In the middle of the screen, where the club's goings-on are: taken only where the bands at the top and
    /// the bottom would cover what counts more.
    bool middle = false;
    /// To one side of the middle of a band, which reads less easily: taken only to keep clear of what counts
    /// more than what passes.
    bool aside = false;
};

/// The frame that a message is placed on.
struct FrameMotion {
    /// The message has come up on this frame.
    bool fresh = false;
    /// How long the frame lasts.
    double seconds = 0.05;
};

/// Chooses where a message stands among a few places. It moves at once when something to tap comes under it;
/// otherwise at most once in any few seconds, when what the lesson shows comes under it or what it keeps
/// clear of comes to rest in another arrangement. Where what the lesson shows walks, it looks ahead along
/// the way, so that the place it takes stays clear for a while. What the club carries is given where it will
/// stand once the view has come to rest, so that a view on its way moves no message.
class MessagePlace {
public:
    /// At most one move in this long, but for something to tap.
    static constexpr double movesApart = 3;

    /// The places from the most welcome down; `drawn` is all that the message draws around its origin.
    MessagePlace(std::span<const Spot> places, stage::Rect drawn);

    /// Called once a frame while the message shows.
    void update(const Clearance& now, const FrameMotion& motion);
    /// Called once a frame while it waits hidden, so that it knows who walks when it comes up.
    void watch(const Clearance& now);
    stage::Point at() const { return places_[chosen_].at; }
    bool inTheMiddle() const { return places_[chosen_].middle; }

private:
    struct Cost {
        double target = 0;
        double asked = 0;
        double pointed = 0;
        /// What the lesson shows will come under it as it walks on.
        double soon = 0;
        double feed = 0;
        double middle = 0;
        double aside = 0;
        double passing = 0;
        auto operator<=>(const Cost&) const = default;
    };
    Cost cost(std::size_t place, const Clearance& clearance) const;
    /// Moves to the place that costs least, if it costs less than where the message stands.
    void choose(const Clearance& clearance, bool fresh);
    void moveTo(std::size_t place, const Clearance& clearance);
    /// Follows the pace of what the lesson shows; whether it walks.
    bool note(const Clearance& now);

    std::vector<Spot> places_;
    stage::Rect drawn_;
    std::size_t chosen_ = 0;
    /// What the place was chosen for, and what stood there a frame ago.
    Clearance chosenFor_;
    Clearance lastFrame_;
    /// How far what the lesson shows goes in a frame, on the stage, evened out over a few frames.
    stage::Point pace_;
    double sinceMove_ = movesApart;
    double frameSeconds_ = 0.05;
};

}  // namespace velmora::interface
