/*
 * Drives the club frame by frame through eight handlers that share their state in GameRoot.
 * startLoops adds them all; checkGameplay then takes five off when a full-screen panel hides the
 * club and puts them back afterwards, while checkGameplay, panellRefresh and stuffToCheck stay on.
 * Within gameplay, most jobs are blocks that pausedd stops together and lockCode stops singly.
 * Timers are counted in slowmotion, which setPace changes along with the frame rate.
 */
#include "club/loop.h"

#include "club/characters/cast.h"
#include "club/effects/effects.h"
#include "club/overlay/announcements.h"
#include "club/overlay/interface_layer.h"
#include "club/overlay/scene_overlay.h"
#include "club/overlay/selection_box.h"
#include "club/panel_slot.h"
#include "club/rules/achievements.h"
#include "club/rules/arrivals.h"
#include "club/rules/candidates.h"
#include "club/rules/census.h"
#include "club/rules/economy.h"
#include "club/rules/music.h"
#include "club/rules/progress.h"
#include "club/rules/tutorial_launcher.h"
#include "club/scene/camera.h"
#include "shell/navigation.h"
#include "shell/persistence.h"
#include "shell/sound.h"
#include "stage/shapes.h"
#include "stage/stage.h"

namespace velmora::club {
namespace {

using shell::Block;
using shell::Panel;

constexpr int clubFrameRate = 20;
// 20 frames of 1.6 ticks make 32 ticks a second, so changing either number alone alters the speed
// of the whole club.
constexpr double clubTicksPerFrame = 1.6;
// Each periodic check takes slowmotion off, not 1: from 5 the count goes 3.4, 1.8, 0.2, -1.4, so
// achievements are looked at on every fourth check.
constexpr double checksBetweenAchievements = 5;
constexpr double checksBetweenSaves = 10;

// lockCode holds one value, so it can switch off a single block at a time; pausedd switches off
// every block that asks here.
bool runs(const GameRoot& root, Block block) {
    return !root.pausedd && root.lockCode != block;
}

bool runsUnderHud(const GameRoot& root, Block block) {
    return runs(root, block) && hudShown(root);
}

void autoSave(GameRoot& root) {
    if (!runsOut(root.saveTimer, root.slowmotion)) return;
    root.saveTimer = checksBetweenSaves;
    shell::saveGo(root);
    if (root.facebookProfileId.empty()) return;
    root.username = root.facebookProfileId;
    shell::saveJsonVars(root);
}

void periodicCheck(GameRoot& root) {
    if (!runsOut(root.shiftCheckTimer, root.slowmotion)) return;
    root.shiftCheckTimer = shell::seconds(1);

    root.functionLateTimer -= root.slowmotion;
    if (root.functionLateTimer <= 0) {
        root.functionLateTimer = checksBetweenAchievements;
        checkDebugStaffOnFloor(root);
        checkAchivs(root);
    }
    checkClubRank(root);
    checkUnlockPromo(root);
    checkClean(root);
    checkObUpgrades(root);
    checkStaffOnStage(root);
    checkPeopleOnFloor(root);
    checkTipsTimer(root);
    checkNotoriety(root);

    root.featuredGirlShow_timer -= shell::ticksPerSecond * root.slowmotion;
    // This may fall below zero while the Celebrity block is held back; gameplay treats any value
    // of zero or less as due, so the visit is delayed and not lost.
    root.doruvEventsTimer -= root.slowmotion;
    autoSave(root);
    scheduleShifts(root);
    checkClientsReach(root);
    admitClient(root);
}

/// Once a game, at a quiet moment after the achievement for rank 1 has been shown.
void congratulateBestClub(GameRoot& root) {
    const bool quiet = root.dialOn == texts::Line::None && !root.pausedd && hudShown(root) &&
                       root.persoOn == 0 && !root.camWhat && root.achivTimer <= 0;
    // Not once its reward has been collected: then the player has long seen the banner and the panel.
    const bool earned = root.rank <= 1 && root.userVars.isOn(key::ac(shell::achievementCount));
    // The flag starts out on and is cleared before the panel opens, which is what keeps the
    // message from coming back.
    if (!quiet || !earned || !root.userVars.isOn(key::clubFinalRankMsg)) return;
    root.userVars.setFlag(key::clubFinalRankMsg, false);
    openPanel(root, Panel::BestClub);
    shell::sfxGo(root, shell::Sfx::Fanfare);
}

void reactToPanel(GameRoot& root) {
    const Panel shown = panel(root);
    const bool open = shown != Panel::Hud;
    // exchange stores the new state and returns the old one, so the sound plays on leaving the Hud
    // but not when one panel replaces another.
    if (!std::exchange(root.fromPanellSnd, open) && open) shell::sfxGo(root, shell::Sfx::PanelOpened);

    constexpr std::array running{Panel::Hud,          Panel::Safe,         Panel::EmployeeCard,
                                 Panel::UpgradeTimer, Panel::Construction, Panel::ObjectUpgrade};
    // This only sets the pause. A panel in the list leaves pausedd as it finds it, and closing a
    // panel does not clear it here.
    if (std::ranges::count(running, shown) == 0) root.pausedd = true;
}

void runOverlay(GameRoot& root) {
    SceneOverlay& overlay = interr(root).gameplay;
    overlay.visible = hudShown(root) && root.dialOn == texts::Line::None;
    if (runs(root, Block::BarAlerts)) overlay.runAlerts();
    if (runs(root, Block::ActivityFeed)) overlay.activityBoxx->run();

    // A part whose block is off is hidden as well as stopped, so it does not stand frozen on the
    // screen. Visibility is set before run, which lets the part hide itself again.
    const auto runOrHide = [](auto& part, bool live) {
        part.visible = live;
        if (live) part.run();
    };
    runOrHide(*overlay.actions, runs(root, Block::ActionBubbles) && !root.activateStuff);
    runOrHide(*overlay.arrow, runs(root, Block::TutorialPointer));
    runOrHide(*overlay.persoOn, runsUnderHud(root, Block::Selection));
}

/// Keeps the variable editor over everything, and shows it whether the club has run a whole frame yet.
void showToDevelopers(GameRoot& root) {
    stage::Clip* tool = root.TestToolMc;
    if (tool == nullptr) return;
    if (tool->parent() != nullptr) tool->parent()->bringToFront(*tool);
    // camGameplay is last in both handler lists and writes "end", so any other text here comes
    // from a frame that did not get that far.
    if (root.testTxx == "end") return;
    if (auto* line = dynamic_cast<stage::TextField*>(root.TestToolMc->child("txx_ck")))
        line->setText(root.testTxx);
}

void gameplay(GameRoot& root) {
    showToDevelopers(root);
    // The result is not needed; the call is there to count the timer.
    runsOut(root.adGoTimerTheater, root.slowmotion);
    root.pressedTimer = root.pressed ? root.pressedTimer + 1 : 0;

    congratulateBestClub(root);
    if (runs(root, Block::PeriodicCheck)) periodicCheck(root);
    if (runsUnderHud(root, Block::Celebrity) && root.doruvEventsTimer <= 0) inviteCelebrity(root);
    if (runsUnderHud(root, Block::Banner)) {
        interr(root).achivs.run();
    } else {
        interr(root).achivs.wait();
    }
    if (runsUnderHud(root, Block::TutorialLauncher)) launchTutorial(root);
    // This comes before runOverlay, so a pause set for a newly opened panel already stops the
    // bubbles and the culling in the same frame.
    reactToPanel(root);
    guardTutorial(root);
    // The dialogue is under no block: its run takes the press on the next button, so a
    // conversation can go on while pausedd is set.
    interr(root).dial.run();
    runOverlay(root);
    if (runs(root, Block::ObjectCulling)) visCheckGo(root);
}

void camGameplay(GameRoot& root) {
    moveCamera(root, panel(root));
    root.testTxx = "end";
}

/// The one-second job, which goes on under every panel.
void stuffToCheck(GameRoot& root) {
    if (!runsOut(root.timerFunctionCheck, root.slowmotion)) return;
    root.timerFunctionCheck = shell::seconds(1);
    root.userVars[key::timePlayed] += 1;
    shell::updateTimeStamp(root);
    checkUpgradesTimer(root);
    checkBills(root);
    checkStaffBill(root);
    checkMusic(root);
}

void panellRefresh(GameRoot& root) {
    interr(root).panell.refresh();
}

void setPace(GameRoot& root, bool clubView) {
    root.display.frameRate = clubView ? clubFrameRate : shell::menuFrameRate;
    root.slowmotion = clubView ? clubTicksPerFrame : 1;
    root.fromOtherPanel = !clubView;
    interr(root).backdrop.visible = !clubView;
    root.cnt->visible = clubView;
}

/// Switches the five club loops off under a full-screen panel, and on again after it.
void checkGameplay(GameRoot& root) {
    const bool clubView = clubInView(root);
    // fromOtherPanel holds the opposite of the view last set, so unequal values mean that nothing
    // has changed. Without this return the loops would be added or removed on every frame.
    if (clubView != root.fromOtherPanel) return;
    setPace(root, clubView);
    for (const shell::Handler loop :
         {gameplay, charGameplay, timersGameplay, particulesGameplay, camGameplay}) {
        clubView ? root.addHandler(loop) : root.removeHandler(loop);
    }
    if (!clubView) forceGarbage(root);
}

}  // namespace

void startLoops(GameRoot& root) {
    // This also clears fromOtherPanel, so the first checkGameplay sees the club as already running
    // and does not add the five loops a second time.
    setPace(root, true);
    for (const shell::Handler handler : {checkGameplay, panellRefresh, stuffToCheck, gameplay, charGameplay,
                                         particulesGameplay, timersGameplay, camGameplay}) {
        root.addHandler(handler);
    }
}

void forceGarbage(GameRoot& root) {
    root.platform.device.collectGarbage();
}

}  // namespace velmora::club
