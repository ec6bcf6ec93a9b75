/*
 * Turns a look into cut-out pictures once, then draws them for a given moment of a motion. The art
 * store keeps the pictures, and the puppet holds plain pointers to them, so they must outlive it.
 * Each draw makes a short-lived painter, which has the skeleton placed for the pose and adds the
 * pictures from back to front. Parts that a look lacks stay null: they are skipped in drawing and
 * left out of the list of pictures.
 */
#include "widgets/figure/puppet.h"

#include <fmt/core.h>

#include <numbers>
#include <span>

namespace velmora::widgets::rig {
namespace {

// Indexed by the number of a `Build`, like the proportions in skeleton.cpp, so both tables must
// keep the order of that enum.
constexpr std::array buildNames{"woman", "bouncer", "man"};
constexpr std::array<const char*, expressionCount> faceNames{"smile",   "blink", "joy", "wink",
                                                             "shocked", "angry", "sad", "dazed"};
constexpr std::array<const char*, handCount> handNames{"relaxed", "open", "fist", "pointing"};
constexpr std::array<const char*, propCount> propNames{"",    "bottle", "shaker",  "tray",      "cloth",
                                                       "mop", "crate",  "bin_bag", "banknotes", "star"};
/// Everybody is drawn in the first.
constexpr std::array<std::uint32_t, skinCount> skinTones{0xffd0b0, 0xe3a06e, 0xa3643f};

/// What is further from the viewer lies a little in the shade.
constexpr stage::Color farShade{0.9F, 0.86F, 0.92F};
/// Long hair swings about the crown.
constexpr Point crown{0, -20};

template <class T, std::size_t Size>
const T& pick(const std::array<T, Size>& parts, auto which) {
    return parts[static_cast<std::size_t>(which)];
}

}  // namespace

class Puppet::Painter {
public:
    // Without a gaze of its own the head turns as the body does. `head_` is made from `bones_` and
    // `gaze_`, so it must stay declared after them.
    Painter(const Puppet& puppet, stage::DrawList& list, const Moment& moment)
        : puppet_(puppet),
          list_(list),
          moment_(moment),
          bones_(assemble(moment.pose, puppet.build_, moment.facing)),
          gaze_(moment.gaze.value_or(Gaze{moment.facing})),
          head_(bones_.head * Matrix::placing({}, 0, gaze_.backwards ? -1 : 1)) {}

    void paint() {
        const bool front = moment_.facing == Facing::Front;
        // The left side is nearer from the front and the right one from behind, in step with
        // `placeLeg`, which sets the near foot lower on the screen.
        const Side near = front ? Left : Right;
        const Side far = front ? Right : Left;
        // An arm across the body holds its forearm back until the chest and head are drawn, and is
        // not shaded.
        const bool crossing = front && armOn(far).across;

        if (front) put(puppet_.wings_, bones_.chest);
        longHair();
        for (const PlacedLimb& arm : bones_.arms) put(puppet_.shoulder_, arm.upper);
        put(puppet_.upperArm_, bones_.arms[far].upper, crossing ? stage::Color{} : farShade);
        if (!crossing) forearm(far, farShade);
        leg(far);
        leg(near);
        put(pick(puppet_.hips_, moment_.facing), bones_.hips);
        put(pick(puppet_.chest_, moment_.facing), bones_.chest);
        // From the front the head comes before the near arm, so that a hand can cover the face;
        // from behind it comes after the arms and wings and lies over them.
        if (front) head();
        if (crossing) forearm(far);
        put(puppet_.upperArm_, bones_.arms[near].upper);
        forearm(near);
        if (!front) put(puppet_.wings_, bones_.chest);
        if (!front) head();
        if (moment_.pose.face == Expression::Dazed) stars();
    }

private:
    void put(Part part, const Matrix& placing, stage::Color tint = {}) {
        if (part != nullptr) list_.picture(*part, placing, tint);
    }

    const Limb& armOn(Side side) const { return side == Left ? moment_.pose.leftArm : moment_.pose.rightArm; }

    void forearm(Side side, stage::Color tint = {}) {
        const Limb& limb = armOn(side);
        const PlacedLimb& placed = bones_.arms[side];
        // The prop is turned in the axes of the figure and not of the hand, so a bent wrist does
        // not tilt it. Hand and forearm follow, which puts the fingers over it.
        put(pick(puppet_.props_, limb.prop), Matrix::placing(placed.grip + limb.propShift, limb.propTurn));
        put(pick(puppet_.hands_, limb.hand), placed.end, tint);
        put(puppet_.forearm_, placed.lower, tint);
    }

    void leg(Side side) {
        put(puppet_.thigh_, bones_.legs[side].upper);
        // The shin comes last and covers the ends of both thigh and shoe.
        put(pick(puppet_.shoe_, moment_.facing), bones_.legs[side].end);
        put(puppet_.shin_, bones_.legs[side].lower);
    }

    void longHair() {
        if (gaze_.facing != Facing::Front) return;
        // Read from the right, this brings the crown to the origin, turns the hair and puts it
        // back, all in the head's own axes.
        put(puppet_.longHair_,
            head_ * Matrix::placing(crown, moment_.hairSwing) * Matrix::placing(crown * -1));
    }

    void head() {
        put(gaze_.facing == Facing::Front ? pick(puppet_.faces_, moment_.pose.face) : puppet_.backOfHead_,
            head_);
        put(puppet_.hat_, head_);
    }

    void stars() {
        constexpr int count = 3;
        // The first point follows a nodding head; the 22 above it goes straight up whatever the
        // nod.
        const Point above = bones_.head(Point{0, -14}) + Point{0, -22};
        for (int star = 0; star < count; ++star) {
            const double angle = moment_.frame * 0.3 + 2 * std::numbers::pi * star / count;
            put(pick(puppet_.props_, Prop::Star),
                Matrix::placing(above + Point{17 * std::cos(angle), 5 * std::sin(angle)},
                                moment_.frame * 12));
        }
    }

    const Puppet& puppet_;
    stage::DrawList& list_;
    const Moment& moment_;
    Skeleton bones_;
    Gaze gaze_;
    Matrix head_;
};

Puppet::Puppet(stage::Art& art, const Look& look) : build_(look.build) {
    const Look shown = drawable(look);
    // Skins count from 1: skin 3 swaps the drawn tone for `skinTones[2]`, and skin 1 swaps it for
    // itself.
    const std::vector<stage::ColorSwap> skin{{skinTones[0], pick(skinTones, shown.skin - 1)}};
    const std::string body = fmt::format("people/{}/", pick(buildNames, build_));
    const std::string head = fmt::format("{}head_{}/", body, shown.head);
    const std::string clothes = fmt::format("{}clothes_{}/", body, shown.clothes);
    const auto part = [&](const std::string& name) { return &art.picture(name, skin); };
    const auto twoSided = [&](const std::string& name) { return TwoSided{part(name), part(name + "_back")}; };
    const auto optional = [&](const std::string& name) {
        return art.has(name) ? &art.picture(name) : nullptr;
    };

    for (std::size_t i = 0; i < faces_.size(); ++i) faces_[i] = part(head + faceNames[i]);
    for (std::size_t i = 0; i < hands_.size(); ++i) hands_[i] = part(body + "hand_" + handNames[i]);
    // Entry 0 stays null, so a limb whose prop is number 0 draws nothing for it.
    for (std::size_t i = 1; i < props_.size(); ++i) {
        props_[i] = &art.picture(fmt::format("people/props/{}", propNames[i]));
    }
    backOfHead_ = part(head + "back");
    longHair_ = optional(head + "long_hair");
    chest_ = twoSided(clothes + "chest");
    hips_ = twoSided(clothes + "hips");
    shoe_ = twoSided(clothes + "shoe");
    shoulder_ = &art.picture(body + "shoulder");
    upperArm_ = part(clothes + "upper_arm");
    forearm_ = part(clothes + "forearm");
    thigh_ = part(clothes + "thigh");
    shin_ = part(clothes + "shin");
    hat_ = optional(clothes + "hat");
    wings_ = optional(clothes + "wings");
}

void Puppet::draw(stage::DrawList& list, const Moment& moment) const {
    Painter(*this, list, moment).paint();
}

std::vector<const stage::Picture*> Puppet::pictures() const {
    // A new part must be added here by hand, or it will be missing from the list.
    std::vector<Part> all{backOfHead_, shoulder_, upperArm_, forearm_, thigh_,
                          shin_,       longHair_, hat_,      wings_};
    for (const auto& parts :
         {std::span<const Part>(faces_), std::span<const Part>(chest_), std::span<const Part>(hips_),
          std::span<const Part>(shoe_), std::span<const Part>(hands_), std::span<const Part>(props_)}) {
        all.insert(all.end(), parts.begin(), parts.end());
    }
    std::erase(all, nullptr);
    return all;
}

}  // namespace velmora::widgets::rig
