/*
 * Picks the tutorial step to show from the record and the state of the club, and limits how long a
 * waiting step may be left behind an open panel. A step is due once it is not done itself, the
 * step before it in comesAfter is done and incidentHolds agrees. Progress lives in userVars and
 * the countdown in GameRoot, so nothing is kept here between calls.
 */
#include "club/rules/tutorial_launcher.h"

#include "club/characters/character.h"
#include "club/overlay/interface_layer.h"
#include "club/panel_slot.h"
#include "club/scene/scene.h"

namespace velmora::club {
namespace {

constexpr int firstStep = 2;
constexpr int lastStep = 17;
/// The step that must be done before each step, from step 1 on; 0 for none.
constexpr Numbered<int, lastStep> comesAfter{{0, 0, 2, 3, 10, 5, 6, 5, 5, 4, 5, 5, 5, 5, 5, 6, 4}};

// Steps without a case, such as 2, 3 and 16, need no incident and are due as soon as the step
// before them is done.
bool incidentHolds(const GameRoot& root, int step) {
    const shell::Record& userVars = root.userVars;
    switch (step) {
        case 4: return userVars[key::safeCash] >= 40;
        case 5: return userVars[key::cash] >= root.cost.marketingAds[1] && userVars.isOn(key::promo(1));
        case 7:
            return userVars[key::doruvEvents] >= 2 && !scene(root).character(celebritySlot).present() &&
                   userVars[key::cash] >= root.cost.table;
        case 8: return userVars[key::beersInventory] <= 0;
        case 9: return userVars[key::billsWarnings(shell::Bill::Staff)] > 0;
        case 10: return userVars[key::safeCash] >= 20;
        case 11:
            return std::ranges::any_of(oneTo(shell::tableCount), [&](int table) {
                return userVars[key::tableBeers(table)] >= Table::mostEmpties;
            });
        case 12: return root.pissOnFloor >= 2;
        case 13: return root.fightInClub;
        case 14: return scene(root).character(officerSlot).present() && root.music == shell::Track::Police;
        case 15: return root.clientArrassing > 0;
        default: return true;
    }
}

// A guarded step waits while its own variable holds 3. Step 3 is judged by being the one that
// shows, and until step 2 is done the answer is true.
bool stepWaits(const GameRoot& root) {
    constexpr double waiting = 3;
    constexpr std::array guarded{4, 5, 6, 7, 10, 13, 15, 16, 17};
    return root.userVars.isOff(key::tuto(2)) || tutorialStep(root) == 3 ||
           std::ranges::any_of(guarded, [&](int step) { return root.userVars[key::tuto(step)] == waiting; });
}

}  // namespace

void launchTutorial(GameRoot& root) {
    const auto done = [&root](int step) { return step == 0 || root.userVars.isOn(key::tuto(step)); };
    // Numbers go upwards but the order follows comesAfter: 10 comes after 4, and 5 after 10. The
    // condition is read again on each turn, so a step that is already showing keeps others from
    // being launched.
    for (int step = firstStep; step <= lastStep && tutorialStep(root) == 0; ++step) {
        if (!done(step) && done(comesAfter[step]) && incidentHolds(root, step)) showTutorialStep(root, step);
    }
}

void guardTutorial(GameRoot& root) {
    const bool waits = stepWaits(root);
    interr(root).panell.visible = !waits || !hudShown(root);
    if (!waits) {
        // The countdown is refilled only when no step waits. While the HUD shows during a wait it
        // is left as it is, so several visits to panels draw on the same time.
        root.cancelTutoTimer = shell::ClubClocks{}.cancelTutoTimer;
    } else if (!hudShown(root) && runsOut(root.cancelTutoTimer, root.slowmotion)) {
        cancelTuto(root);
    }
}

}  // namespace velmora::club
