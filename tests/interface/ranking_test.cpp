/*
 * Checks the top clubs panel: the order of its rows, its scrolling to the player's row, and the
 * panel that its way back opens. Each test enters the club, sets the player's rank through the
 * club's value, and only then opens the panel.
 */
#include <gmock/gmock.h>

#include "shell/tables.h"
#include "shell/wording.h"
#include "stage/clip.h"
#include "support/running_club.h"

// The town's twenty clubs by place, with the player's among them, and where the way back leads.
namespace velmora::interface {
namespace {

using shell::Panel;

class TopClubs : public testing::RunningClub {
protected:
    /// Puts the player's club at `place`, which must be a rival's place.
    void rankAt(int place) {
        // A tie goes to the player: with the value of the club at 17, the player takes row 17 and
        // that rival drops to 18.
        userVars[key::clubValue] = shell::Ranking::value(place);
        shell::clubRank(root);
    }
    std::string row(int place, const std::string& field) {
        return get("interr.panell.boxx_8.boxx_1.mc_" + std::to_string(place) + "." + field);
    }
    const stage::Node& node(const std::string& path) { return *game.game().find(path).node; }
};

TEST_F(TopClubs, EachPlaceShowsItsClubAndThePlayersRowIsBroughtIntoView) {
    enter();
    rankAt(17);
    show(Panel::TopClubs);
    EXPECT_EQ(row(1, "txx_1"), shell::Ranking::name(1));
    EXPECT_EQ(row(16, "txx_1"), shell::Ranking::name(16));
    EXPECT_EQ(row(17, "txx_1"), shell::Ranking::name(shell::playersClub));
    EXPECT_EQ(row(18, "txx_1"), shell::Ranking::name(17)) << "the rival passed moves down a place";
    EXPECT_EQ(row(17, "txx_3"), "17");
    EXPECT_EQ(row(17, "txx_2"), shell::money(userVars[key::clubValue]));
    EXPECT_EQ(row(1, "txx_2"), shell::money(shell::Ranking::value(1)));

    // Measured on the stage and not within the list, so the scrolling counts. Row 17 in view and
    // row 1 out of it together show that the list has moved.
    const auto onScreen = [&](int place) {
        const double y = node("interr.panell.boxx_8.boxx_1.mc_" + std::to_string(place)).toStage().y;
        return y > 100 && y < 440;
    };
    EXPECT_TRUE(onScreen(17));
    EXPECT_FALSE(onScreen(1));
}

TEST_F(TopClubs, TheWayBackLeadsToWhereItWasOpenedFromAndOffersTheRatingOnceAtEighteen) {
    enter();
    // Rank 18 alone brings no rating offer; without fromRankUp the way back is the office.
    rankAt(18);
    show(Panel::TopClubs);
    tap("mc_0");
    EXPECT_EQ(club::panel(root), Panel::Office) << "opened from the office";

    struct Case {
        int place;
        Panel then;
    };
    for (const Case& rise : {Case{19, Panel::Hud}, Case{18, Panel::RatingOffer}, Case{17, Panel::Hud}}) {
        rankAt(rise.place);
        // The two flags end at different moments: fromLevelUp is cleared once the panel is shown,
        // fromRankUp only after the way back is taken.
        root.fromRankUp = true;
        root.fromLevelUp = true;
        show(Panel::TopClubs);
        EXPECT_TRUE(node("interr.panell.boxx_8.confetti").visible) << rise.place;
        EXPECT_FALSE(root.fromLevelUp);
        tap("mc_0");
        EXPECT_EQ(club::panel(root), rise.then) << rise.place;
        EXPECT_FALSE(root.fromRankUp);
    }
    EXPECT_TRUE(root.rateGame);
}

}  // namespace
}  // namespace velmora::interface
