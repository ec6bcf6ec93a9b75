/*
 * Checks figures by their geometry: that enough parts are drawn, that a planted foot does not
 * slide and that no leg goes through the floor. skeletonAt takes the pose for one frame from a
 * motion's track and assembles it into placed limbs, relative to the figure's own origin. The
 * walking tests add the way walked so far to the ankle's place, which tells where the foot stands
 * on the screen.
 */
#include "widgets/figure/figure.h"

#include <gtest/gtest.h>

#include "stage/draw_list.h"
#include "support/paths.h"
#include "widgets/figure/skeleton.h"
#include "widgets/figure/track.h"

namespace velmora::widgets {
namespace {

using stage::Point;

constexpr std::array builds{Build::Woman, Build::Bouncer, Build::Man};
constexpr std::array facings{Facing::Front, Facing::Back};

rig::Skeleton skeletonAt(Motion motion, Build build, Facing facing, double frame, rig::Pace pace = {}) {
    return rig::assemble(rig::trackOf(motion, build, facing).at(frame, build, pace), build, facing);
}

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

TEST(Figure, AnyNumbersDrawAWholePerson) {
    constexpr std::size_t bodyParts = 17;
    stage::Art art(testing::assetsDir() / "art");
    stage::DrawList list;
    for (const Build build : builds) {
        // Goes one past both ends of the range, so numbers that name no look must still give a
        // whole person.
        for (int number = -1; number <= streetClothes + 1; ++number) {
            Figure figure(art, {build, number, number, number});
            figure.moveTo({400, 300});
            list.clear();
            figure.render(list);
            EXPECT_GE(list.items().size(), bodyParts) << number;
        }
    }
}

TEST(Figure, APlantedFootStaysWhereItIsWhileTheWalkerMovesOn) {
    for (const Build build : builds) {
        for (const Facing facing : facings) {
            // An ordinary walk goes half as far down the screen as ahead. A figure seen from the
            // back walks up the screen, hence the minus.
            const Point step{walkPerFrame, facing == Facing::Front ? walkPerFrame / 2 : -walkPerFrame / 2};
            // The frame from which the left foot lies flat; the bouncer's comes later than the
            // others'.
            const int flat = build == Build::Bouncer ? 7 : 2;
            const auto ankle = [&](int frame) {
                // Within the figure a planted foot slides back by one step a frame. Adding the
                // steps walked cancels that, so the sum has to stay in place.
                return skeletonAt(Motion::Walk, build, facing, frame).legs[rig::Left].grip + step * frame;
            };
            for (int frame = flat + 1; frame <= flat + 3; ++frame)
                EXPECT_LT(distance(ankle(frame), ankle(flat)), 1);
        }
    }
}

TEST(Figure, AWalkAcrossTheScreenOrSteeperThanTheFloorKeepsItsPlantedFootToo) {
    // Along a route, ahead and down the screen in a frame of the club view: across, steep, and slowed down.
    for (const Point perFrame : {Point{8, 0}, Point{4, 4}, Point{2.7, 1.3}}) {
        for (const Build build : builds) {
            for (const Facing facing : facings) {
                const Point step{perFrame.x, facing == Facing::Front ? perFrame.y : -perFrame.y};
                // Taken from the way before its sign is turned, as the pace is the same for both
                // facings.
                const rig::Pace pace = rig::paceOf(perFrame);
                const int flat = build == Build::Bouncer ? 7 : 2;
                const auto ankle = [&](int frame) {
                    return skeletonAt(Motion::Walk, build, facing, frame, pace).legs[rig::Left].grip +
                           step * frame;
                };
                // Less than the width of an outline, though a long stride lifts the heel a little early.
                for (int frame = flat + 1; frame <= flat + 3; ++frame)
                    EXPECT_LT(distance(ankle(frame), ankle(flat)), 1.5) << perFrame.x << "," << perFrame.y;
            }
        }
    }
    // The ordinary walk, twice as far ahead as down, is the measure: its diagonal is exactly 1.
    EXPECT_EQ(rig::paceOf({walkPerFrame, walkPerFrame / 2}).diagonal, 1);
}

TEST(Figure, NoMotionSinksThroughTheFloor) {
    // A foot ahead on the diagonal is drawn lower than the origin.
    constexpr double lowest = 12;
    for (int number = 0; number < motionCount; ++number) {
        const auto motion = static_cast<Motion>(number);
        const Build build = motion == Motion::PoleDance ? Build::Woman : Build::Man;
        for (const Facing facing : facings) {
            // Frames count from 1, and how many there are depends on the motion, the build and the
            // facing.
            for (int frame = 1; frame <= framesOf(motion, build, facing); ++frame) {
                for (const rig::PlacedLimb& leg : skeletonAt(motion, build, facing, frame).legs) {
                    // y grows downwards, so a foot must stay above this line. ASSERT ends the test
                    // at the first frame that breaks it.
                    ASSERT_LT(leg.grip.y, lowest) << "motion " << number << ", frame " << frame;
                }
            }
        }
    }
}

}  // namespace
}  // namespace velmora::widgets
