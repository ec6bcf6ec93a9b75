/*
 * Plays a looping motion for one person and draws it as a posed puppet. prog() only advances the
 * time; draw() does the rest, taking the frame from the leader if there is one, looking up the
 * track, adding hair, gaze and face, and handing the finished moment to the puppet. The puppet is
 * built on the first draw that is in view and dropped when the look changes.
 */
#include "widgets/figure/figure.h"

#include <numbers>

#include "stage/stage.h"
#include "widgets/figure/puppet.h"
#include "widgets/figure/track.h"

namespace velmora::widgets {
namespace {

/// Holds every pose, from the top of the pole to flat on the floor.
constexpr stage::Rect furthestReach{-125, -200, 250, 225};

/// Everybody blinks in their own time, so that a crowd does not do it in chorus.
bool blinks(const Look& look, double frame) {
    constexpr double interval = 80;
    constexpr double length = 2;
    // The start lies between 10 and 69, so a blink of 2 frames ends before the interval of 80
    // wraps. Head 1 with clothes 1 gives 10 + 22, so the eyes are shut from frame 32 to just
    // before 34.
    const double start = 10 + (look.head * 17 + look.clothes * 5) % 60;
    const double since = std::fmod(frame, interval) - start;
    return since >= 0 && since < length;
}

/// Hair trails behind the head's movement, and hangs down as far as it can.
double hairSwing(const rig::Pose& now, const rig::Pose& before) {
    const double travel = now.hips.x - before.hips.x + (now.lean - before.lean) * 0.6;
    const double bounce = now.hips.y - before.hips.y;
    return std::clamp(travel * 1.6 + bounce * 1.2 - now.nod * 0.35, -14.0, 14.0);
}

/// Carries a dancer round the pole: she passes before it, shows her other side, and returns behind it.
stage::Matrix orbit(rig::Moment& moment) {
    if (moment.pose.orbit == 0) return {};
    const double angle = moment.pose.orbit * std::numbers::pi / 180;
    const double across = std::cos(angle);
    const bool turnedAway = std::sin(angle) < 0;
    if (turnedAway) moment.facing = moment.facing == Facing::Front ? Facing::Back : Facing::Front;
    moment.pose.hips.x *= std::abs(across);
    // The width never drops below 0.8, so she does not shrink to a line when side on. At 60
    // degrees it is 0.9, at 120 degrees -0.9, which mirrors her.
    const double width = std::copysign(0.8 + 0.2 * std::abs(across), across);
    return stage::Matrix::placing({0, 3 * std::sin(angle)}, 0, width);
}

}  // namespace

Figure::Figure(stage::Art& art, const Look& look, Motion motion, Facing facing)
    : art_(art), look_(look), motion_(motion), facing_(facing) {}

Figure::~Figure() = default;

void Figure::setLook(const Look& look) {
    if (look == look_) return;
    look_ = look;
    puppet_.reset();
}

void Figure::perform(Motion motion, Facing facing) {
    // Repeating the current motion lets it run on, so this can be called on every frame. After
    // hold() even the same motion starts again from frame 1.
    if (motion == motion_ && facing == facing_ && !held_) return;
    motion_ = motion;
    facing_ = facing;
    time_ = 1;
    held_ = false;
}

void Figure::hold(double frame) {
    time_ = frame;
    held_ = true;
}

void Figure::turnHead(Facing facing, bool backwards) {
    headFacing_ = facing;
    headBackwards_ = backwards;
}

stage::Rect Figure::bounds() const {
    const double width = look_.build == Build::Bouncer ? 64 : 52;
    return {-width / 2, -height - 5, width, height + 10};
}

void Figure::prog() {
    // At 40 stage frames a second each call adds half a motion frame, so the speed on screen does
    // not depend on the stage's rate.
    if (!held_ && leader_ == nullptr) time_ += motionFramesPerSecond / stage()->frameRate;
}

std::vector<const stage::Picture*> picturesOf(stage::Art& art, const Look& look) {
    return rig::Puppet(art, look).pictures();
}

void Figure::draw(stage::DrawList& list) const {
    if (!list.shows(furthestReach)) return;
    if (!puppet_) puppet_ = std::make_unique<rig::Puppet>(art_, look_);

    const double frame = leader_ != nullptr ? leader_->frame() : time_;
    const rig::Track& track = rig::trackOf(motion_, look_.build, facing_);
    const rig::Pace pace = pace_ ? rig::paceOf(*pace_) : rig::Pace{};
    rig::Moment moment{.pose = track.at(frame, look_.build, pace), .facing = facing_, .frame = frame};
    moment.hairSwing = hairSwing(moment.pose, track.at(frame - 2, look_.build, pace));
    if (headFacing_) moment.gaze = rig::Gaze{*headFacing_, headBackwards_};
    Expression& face = moment.pose.face;
    face = expression.value_or(face);
    // Only a smile gives way to a blink, and a held figure keeps its eyes open.
    if (face == Expression::Smile && !held_ && blinks(drawable(look_), frame)) face = Expression::Blink;

    // orbit() also changes the facing and hips in moment, so it has to run before the puppet
    // draws.
    const stage::DrawList::Scope scope(list, orbit(moment));
    puppet_->draw(list, moment);
}

}  // namespace velmora::widgets
