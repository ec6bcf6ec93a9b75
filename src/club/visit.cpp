/*
 * Starts a visit to the club: the fields of the last visit are cleared, the scene, effects and
 * interface are placed, and the record is brought up to date before the loops start. The steps
 * share the game root and read what earlier ones left there, so their order matters.
 */
#include "club/visit.h"

#include "club/characters/cast.h"
#include "club/effects/effects.h"
#include "club/loop.h"
#include "club/overlay/interface_layer.h"
#include "club/rules/census.h"
#include "club/rules/music.h"
#include "club/rules/time_away.h"
#include "club/scene/scene.h"
#include "shell/persistence.h"
#include "shell/sound.h"

namespace velmora::club {
namespace {

constexpr int announcerTakes = 10;

void resetVisit(GameRoot& root) {
    root.gotoPlace = shell::Place::Club;
    root.userVars[key::lastStage] = root.lvl;
    // The cast limits the reset to the `VisitFields` part, so the rest of the root keeps its
    // values.
    static_cast<shell::VisitFields&>(root) = {};
    root.featuredGirlShow_nb = root.random.between(1, announcerTakes);
    // A seizure can leave this naming a panel whose hand-off is long gone.
    root.fromBuyPage = shell::Panel::None;
}

void playFirstVisitMusic(GameRoot& root) {
    root.musicTimer = shell::seconds(45);
    root.music = shell::Track::Street;
    shell::rewindMusic(root);
}

void restartUnfinishedLessons(shell::Record& userVars) {
    for (int step : oneTo(shell::tutorialCount)) {
        // A value of 2 stays as it is, while 3 or 4 goes back to off.
        if (userVars[key::tuto(step)] >= 3) userVars.setFlag(key::tuto(step), false);
    }
}

}  // namespace

void enterClub(GameRoot& root, widgets::Holder::Factory panels, widgets::Holder::Factory steps) {
    resetVisit(root);
    Scene& club = root.place<Scene>("cnt", root);
    addEffects(root);
    root.place<InterfaceLayer>("interr", root, std::move(panels), std::move(steps));

    // Asked before the lessons are restarted, as that can switch this same entry off and so start
    // the music for a lesson already under way.
    if (root.userVars.isOff(key::tuto(2))) playFirstVisitMusic(root);
    restartUnfinishedLessons(root.userVars);
    club.stepArea(1).high = 15;
    club.stepArea(2).high = -50;
    spawn(root, club.character(bossSlot), Kind::Boss);

    timeStampLaps(root);
    shell::updateTimeStamp(root);
    checkObUpgrades(root);
    checkMusic(root);
    checkClientsReach(root);
    fromLoad(root);
    shell::clubRank(root);
    root.camWhat = SceneId::character(bossSlot);
    startLoops(root);
}

}  // namespace velmora::club
