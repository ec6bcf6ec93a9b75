/*
 * Follows confetti from its launch through drag, turn and fall, comparing speeds and places after
 * single frames. Going to frame 2 and running one frame launches the pieces; burst then gives the
 * first piece known values, and the tests read that piece back as frames run. Most expected
 * numbers are worked out by hand from the speeds handed to burst.
 */
#include "widgets/confetti.h"

#include <gmock/gmock.h>

#include "support/test_game.h"

namespace velmora::widgets {
namespace {

using ::testing::DoubleNear;

struct ConfettiTest : ::testing::Test {
    /// A clip that has burst, and its first piece launched at the given speeds and size.
    Confetti& burst(Confetti::Variant variant, double speedX, double speedY, double size = 0.5) {
        auto& confetti = game.root().add<Confetti>("confetti", game.root(), variant);
        // The launch happens in the frame that runs next and sets speeds and sizes itself, so the
        // values given here must be written after it.
        confetti.gotoAndStop(2);
        game.frames(1);
        Confetti::Piece& piece = confetti.piece(1);
        // From the origin, the piece's x and y are simply the distance it has flown.
        piece.clip->moveTo({});
        piece.clip->setScale(size);
        piece.speedX = speedX;
        piece.speedY = speedY;
        return confetti;
    }

    testing::TestGame game;
};

TEST_F(ConfettiTest, RestsHiddenUntilItsOwnerBurstsItAndLaunchesEachPieceOnce) {
    auto& confetti = game.root().add<Confetti>("confetti", game.root(), Confetti::Variant::Upward);
    game.frames(3);
    EXPECT_FALSE(confetti.visible);
    // NaN marks a piece that has not been launched; the launch sets it to 1.
    EXPECT_TRUE(std::isnan(confetti.piece(1).resett));

    confetti.gotoAndStop(2);
    game.frames(1);
    EXPECT_TRUE(confetti.visible);
    std::vector<double> speeds;
    for (int n = 1; n <= Confetti::pieceCount; ++n) {
        const Confetti::Piece& piece = confetti.piece(n);
        EXPECT_EQ(piece.resett, 1);
        EXPECT_GE(piece.clip->scaleX, 0.2);
        EXPECT_LT(piece.clip->scaleX, 0.8);
        EXPECT_LT(piece.speedY, 0) << "thrown upwards";
        EXPECT_THAT(piece.paper->frame(), ::testing::AllOf(::testing::Ge(1), ::testing::Le(3)));
        speeds.push_back(piece.speedX);
    }
    // Bursting it again throws nothing anew: the pieces fly on.
    confetti.gotoAndStop(2);
    // One ordinary frame of flight takes a tenth off the sideways speed, say from 10 to 9. A
    // second launch would give speeds that do not match.
    game.frames(1);
    for (int n = 1; n <= Confetti::pieceCount; ++n)
        EXPECT_NEAR(confetti.piece(n).speedX, speeds[static_cast<std::size_t>(n - 1)] * 0.9, 1e-9);
}

TEST_F(ConfettiTest, APieceSlowsAsItRisesThenTurnsAndFallsFasterUpToItsSize) {
    Confetti& confetti = burst(Confetti::Variant::Upward, 0, -20, 0.2);
    const Confetti::Piece& piece = confetti.piece(1);
    // Losing 15 percent a frame, 20 is down to 0.56 after 22 frames and 0.48 after 23, so the
    // piece turns in the 23rd. The bound of 100 only ends the loop should it never turn.
    for (int frame = 0; frame < 100 && piece.speedY < 0; ++frame) {
        const double before = piece.speedY;
        game.frames(1);
        if (piece.speedY < 0) {
            EXPECT_NEAR(piece.speedY, before * 0.85, 1e-9);
        }
    }
    // It turned in the frame its speed came to -0.5 or more, and was already falling at 1.15 then.
    EXPECT_DOUBLE_EQ(piece.speedY, 1.15);
    for (int n = 0; n < 60; ++n) game.frames(1);
    EXPECT_DOUBLE_EQ(piece.speedY, 4) << "a piece of size 0.2 falls no faster than 4 pixels a frame";
}

TEST_F(ConfettiTest, TheSidewaysSprayRunsInClubTime) {
    game.root().slowmotion = 1.6;
    Confetti& confetti = burst(Confetti::Variant::Sideways, 50, 0.3);
    const Confetti::Piece& piece = confetti.piece(1);
    game.frames(1);
    // The piece moves by its old speed before the speed changes: 50 * 1.6 = 80 across and 0.3 *
    // 1.6 = 0.48 down. As 0.3 is already above -0.5, the speed then goes to 1.15.
    EXPECT_THAT(piece.clip->x, DoubleNear(80, 1e-9));
    EXPECT_THAT(piece.clip->y, DoubleNear(0.3 * 1.6, 1e-9));
    EXPECT_THAT(piece.speedY, DoubleNear(1.15, 1e-9));
    game.frames(1);
    // The drag does not depend on club time: the speed is now 50 * 0.9 = 45, which at 1.6 moves
    // the piece by 72.
    EXPECT_THAT(piece.clip->x, DoubleNear(80 + 72, 1e-9));
    // Three steps, because the frame that launched the piece in burst has flipped the paper as
    // well.
    EXPECT_THAT(piece.paper->scaleX, DoubleNear(1 - 3 * 0.16, 1e-9)) << "the flip runs in club time too";
}

TEST_F(ConfettiTest, ThePaperFlipsBackAndForth) {
    Confetti& confetti = burst(Confetti::Variant::Upward, 0, -1);
    const Confetti::Piece& piece = confetti.piece(1);
    std::vector<double> widths;
    for (int n = 0; n < 46; ++n) {
        game.frames(1);
        widths.push_back(piece.paper->scaleX);
    }
    // At about a tenth a frame, the way from 1 to -1 takes some 20 frames, so 46 hold the way
    // there and back. The margin allows for roughly one step.
    EXPECT_THAT(*std::ranges::min_element(widths), DoubleNear(-1, 0.11));
    EXPECT_THAT(*std::ranges::max_element(widths), DoubleNear(1, 0.11));
    EXPECT_GT(widths.back(), widths[20]) << "on its way back";
}

}  // namespace
}  // namespace velmora::widgets
