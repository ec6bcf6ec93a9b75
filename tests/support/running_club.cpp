/*
 * Prepares a game whose record counts as a bought club, and works its panels. The constructor only
 * fills the record, so a test can still change entries before enter; enter, show and tap then run
 * 25 frames each, so that the screen has settled when they return.
 */
#include "support/running_club.h"

#include "stage/stage.h"

namespace velmora::testing {
namespace {

constexpr int settlingFrames = 25;

}  // namespace

void buyTheClub(shell::Record& userVars) {
    for (int step : oneTo(shell::tutorialCount)) userVars.setFlag(key::tuto(step), true);
    for (int promotion : oneTo(shell::promotionCount)) userVars.setFlag(key::promo(promotion), true);
    userVars[key::level(shell::Item::Facade)] = 1;
    userVars[key::clubValue] = 10000;
    userVars[key::doruvEvents] = 2;
    userVars[key::newStaffTimer] = 0;
}

RunningClub::RunningClub() {
    buyTheClub(userVars);
}

void RunningClub::enter() {
    game.enterClub();
    game.frames(settlingFrames);
}

void RunningClub::show(shell::Panel panel) {
    club::openPanel(root, panel);
    game.frames(settlingFrames);
}

void RunningClub::tap(const std::string& button) {
    const int number = static_cast<int>(club::panel(root));
    const stage::Node* node =
        game.game().find("interr.panell.boxx_" + std::to_string(number) + "." + button).node;
    // On failure ASSERT_TRUE returns from tap at once, so a missing node is not dereferenced and
    // no frames run.
    ASSERT_TRUE(node != nullptr && node->shown()) << button << " of panel " << number;
    root.display.input().press(node->toStage());
    root.display.input().release();
    game.frames(settlingFrames);
}

}  // namespace velmora::testing
