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

bool near(const std::vector<Rect>& some, const std::vector<Rect>& others, double slack) {
    if (some.size() != others.size()) return false;
    return std::ranges::equal(some, others, [slack](const Rect& a, const Rect& b) {
        return std::abs(a.x - b.x) <= slack && std::abs(a.y - b.y) <= slack &&
               std::abs(a.right() - b.right()) <= slack && std::abs(a.bottom() - b.bottom()) <= slack;
    });
}

/// Where the message's outline only grazes something, as the glow of its frame may, nothing is covered.
constexpr double sliver = 4;

double covered(const Rect& drawn, const std::vector<Rect>& parts) {
    double area = 0;
    for (const Rect& part : parts) {
        const Rect shared = drawn.intersected(part);
        if (shared.width > sliver && shared.height > sliver) area += shared.width * shared.height;
    }
    return area;
}

}  // namespace

bool Clearance::near(const Clearance& other, double slack) const {
    return interface::near(pointed, other.pointed, slack) && interface::near(asked, other.asked, slack) &&
           interface::near(passing, other.passing, slack);
}

MessagePlace::MessagePlace(std::span<const Point> places, Rect drawn)
    : places_(places.begin(), places.end()), drawn_(drawn) {}

void MessagePlace::update(const Clearance& now, bool fresh, bool viewStill) {
    const Cost here = cost(chosen_, now);
    if (fresh) {
        choose(now, true, true);
    } else if (here.asked > 0 || (viewStill && here.pointed > 0)) {
        // Something to tap has come under it, or what it points at has, as someone walks: it makes way at
        // once, to a place that covers neither, if there is one. While the view travels the pointer sweeps
        // past, and the message waits for the view to come to rest.
        std::optional<std::size_t> clear;
        for (std::size_t place = 0; place < places_.size(); ++place) {
            const Cost there = cost(place, now);
            if (there.pointed == 0 && there.asked == 0 && (!clear || there < cost(*clear, now)))
                clear = place;
        }
        if (clear) {
            chosen_ = *clear;
            chosenFor_ = now;
        } else {
            choose(now, false, viewStill);
        }
    }
    if (!fresh && now.near(lastFrame_, restingSlack) && !now.near(chosenFor_, movedSlack))
        choose(now, false, true);
    lastFrame_ = now;
}

MessagePlace::Cost MessagePlace::cost(std::size_t place, const Clearance& clearance, bool pointed) const {
    const Rect drawn = drawn_.moved(places_[place]);
    return {pointed ? covered(drawn, clearance.pointed) : 0, covered(drawn, clearance.asked),
            covered(drawn, clearance.passing)};
}

void MessagePlace::choose(const Clearance& clearance, bool fresh, bool pointed) {
    // A message that comes up takes the most welcome of the places that cost least; one that stands already
    // stays unless another place is better.
    std::size_t best = fresh ? 0 : chosen_;
    Cost least = cost(best, clearance, pointed);
    for (std::size_t place = 0; place < places_.size(); ++place) {
        if (const Cost there = cost(place, clearance, pointed); there < least) best = place, least = there;
    }
    chosen_ = best;
    chosenFor_ = clearance;
}

}  // namespace velmora::interface
