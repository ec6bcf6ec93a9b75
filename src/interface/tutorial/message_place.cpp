#include "interface/tutorial/message_place.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace velmora::interface {
namespace {

using stage::Point;
using stage::Rect;

/// What moves by less than this a frame has come to rest: a pulse, a wobble, the end of a glide.
constexpr double restingSlack = 6;
/// What has come to rest within this of where it stood when the place was chosen has not moved.
constexpr double movedSlack = 12;
/// What the lesson shows walks when it goes further than this a frame, on average.
constexpr double walkingPace = 0.5;
/// Nobody walks faster than this a frame; what goes further has jumped, as the view does when it is dragged.
constexpr double fastestWalk = 8;
/// How much of each frame's way goes into the pace.
constexpr double paceShare = 0.2;
/// The points along the way ahead at which a place is tried.
constexpr int lookouts = 3;

bool near(const std::vector<Rect>& some, const std::vector<Rect>& others, double slack) {
    if (some.size() != others.size()) return false;
    return std::ranges::equal(some, others, [slack](const Rect& a, const Rect& b) {
        return std::abs(a.x - b.x) <= slack && std::abs(a.y - b.y) <= slack &&
               std::abs(a.right() - b.right()) <= slack && std::abs(a.bottom() - b.bottom()) <= slack;
    });
}

/// Where the message's outline only grazes something, as the glow of its frame may, nothing is covered.
constexpr double sliver = 4;

double covered(const Rect& drawn, const std::vector<Rect>& parts, Point ahead = {}) {
    double area = 0;
    for (const Rect& part : parts) {
        const Rect shared = drawn.intersected(part.moved(ahead));
        if (shared.width > sliver && shared.height > sliver) area += shared.width * shared.height;
    }
    return area;
}

/// What the lesson shows that walks, if anything: the pointer's target, or else the first of the rest.
std::optional<Point> walker(const Clearance& clearance) {
    if (!clearance.target.empty()) return clearance.target.front().centre();
    if (!clearance.pointed.empty()) return clearance.pointed.front().centre();
    return std::nullopt;
}

double length(Point along) {
    return std::hypot(along.x, along.y);
}

}  // namespace

bool Clearance::near(const Clearance& other, double slack) const {
    return interface::near(target, other.target, slack) && interface::near(pointed, other.pointed, slack) &&
           interface::near(asked, other.asked, slack) && interface::near(feed, other.feed, slack) &&
           interface::near(passing, other.passing, slack);
}

MessagePlace::MessagePlace(std::span<const Spot> places, Rect drawn)
    : places_(places.begin(), places.end()), drawn_(drawn) {}

void MessagePlace::update(const Clearance& now, const FrameMotion& motion) {
    frameSeconds_ = motion.seconds;
    sinceMove_ += motion.seconds;
    const bool walks = note(now);
    if (motion.fresh) {
        choose(now, true);
        lastFrame_ = now;
        return;
    }
    const Cost here = cost(chosen_, now);
    // Something to tap that comes under it makes it give way at once. Otherwise, once the player has had the
    // time to find it where it last went, it moves when what the lesson shows comes under it, as someone
    // walks, or when what it keeps clear of has come to rest in another arrangement.
    const bool overATap = here.target > 0 || here.asked > 0;
    const bool rearranged = !walks && now.near(lastFrame_, restingSlack) && !now.near(chosenFor_, movedSlack);
    if (overATap || (sinceMove_ >= movesApart && (here.pointed > 0 || rearranged))) choose(now, false);
    lastFrame_ = now;
}

void MessagePlace::watch(const Clearance& now) {
    note(now);
    lastFrame_ = now;
}

bool MessagePlace::note(const Clearance& now) {
    const std::optional<Point> was = walker(lastFrame_);
    const std::optional<Point> is = walker(now);
    const Point step = was && is ? *is - *was : Point{};
    // A jump is no walk: the pointer has gone to someone else, or the view has been dragged.
    pace_ = length(step) > fastestWalk || !is ? Point{} : pace_ * (1 - paceShare) + step * paceShare;
    return length(pace_) > walkingPace;
}

MessagePlace::Cost MessagePlace::cost(std::size_t place, const Clearance& clearance) const {
    const Rect drawn = drawn_.moved(places_[place].at);
    Cost cost{.target = covered(drawn, clearance.target),
              .asked = covered(drawn, clearance.asked),
              .pointed = covered(drawn, clearance.pointed),
              .feed = covered(drawn, clearance.feed),
              .middle = places_[place].middle ? 1.0 : 0.0,
              .aside = places_[place].aside ? 1.0 : 0.0,
              .passing = covered(drawn, clearance.passing)};
    // Along the way that it walks, as far as the message would stand before it may move again.
    if (length(pace_) > walkingPace) {
        const double frames = movesApart / frameSeconds_;
        for (int lookout = 1; lookout <= lookouts; ++lookout) {
            const Point ahead = pace_ * (frames * lookout / lookouts);
            cost.soon += covered(drawn, clearance.target, ahead) + covered(drawn, clearance.pointed, ahead);
        }
    }
    return cost;
}

void MessagePlace::choose(const Clearance& clearance, bool fresh) {
    // A message that comes up takes the most welcome of the places that cost least; one that stands already
    // stays unless another place is better.
    std::size_t best = fresh ? 0 : chosen_;
    Cost least = cost(best, clearance);
    for (std::size_t place = 0; place < places_.size(); ++place) {
        if (const Cost there = cost(place, clearance); there < least) best = place, least = there;
    }
    if (fresh) {
        chosen_ = best;
        chosenFor_ = clearance;
    } else {
        moveTo(best, clearance);
    }
}

void MessagePlace::moveTo(std::size_t place, const Clearance& clearance) {
    if (place != chosen_) sinceMove_ = 0;
    chosen_ = place;
    chosenFor_ = clearance;
}

}  // namespace velmora::interface
