/*
 * Gives each place on the timeline the script that sets it up, and routes the back key by where
 * the player is. The scripts share their state through root: gotoPlace, which several of them set
 * on entry, is read by the back key and by the main menu's test for a first visit. Loading runs on
 * past its script, through a frame handler that counts down and then moves on to the gameplay.
 */
#include "app/places.h"

#include "app/developer_tools.h"

#include "club/visit.h"
#include "frontend/menus.h"
#include "frontend/pages.h"
#include "frontend/promo_box.h"
#include "frontend/start_up_screens.h"
#include "interface/panel_host.h"
#include "interface/tutorial/tutorial_steps.h"
#include "platform/audio.h"
#include "shell/navigation.h"
#include "shell/persistence.h"
#include "shell/services.h"
#include "shell/sound.h"
#include "stage/stage.h"
#include "widgets/page.h"

namespace velmora::app {
namespace {

using shell::Place;
using shell::Track;
namespace timeline = shell::timeline;

void showSplash(GameRoot& root) {
    root.stop();
    root.place<frontend::Splash>("splash", root);
}

void listenToPointer(GameRoot& root) {
    root.display.input().onPress = [&root] { root.pressed = true; };
    root.display.input().onRelease = [&root] { root.pressed = false; };
}

void enterMainMenu(GameRoot& root) {
    root.stop();
    root.clearPlace();
    // None marks the first entry of the run, so the sound player and pointer handlers are made
    // once. The test has to come before gotoPlace is set below.
    if (root.gotoPlace == Place::None) {
        shell::createSoundPlayer(root);
        listenToPointer(root);
    }
    // Each call adds another key listener, so a return to the menu must not make a second editor.
    if (root.TestToolMc == nullptr) addVariableEditor(root);
    root.gotoPlace = Place::MainMenu;
    shell::stopAllSounds(root);

    shell::startNewRecord(root);
    // Each cast picks one base of root, so the assignment puts only that base's fields back to
    // their defaults. The calls below come after the reset, or what they set in these fields would
    // be lost.
    static_cast<shell::RuleConstants&>(root) = {};
    static_cast<shell::GameFields&>(root) = {};
    static_cast<shell::HandOffs&>(root) = {};
    shell::rabateGo(root);
    shell::loadLangue(root);
    shell::clubRank(root);
    frontend::showMainMenu(root);
}

void enterSubMenu(GameRoot& root) {
    root.gotoPlace = Place::SubMenu;
    root.music = Track::Street;
    frontend::showSubMenu(root);
}

// A timer of 3 takes three passes to reach 0, and the fourth goes to the gameplay.
void loadingGameplay(GameRoot& root) {
    if (root.loadingGameplay_timer > 0) {
        --root.loadingGameplay_timer;
    } else {
        shell::gotoGameplay(root);
    }
}

void enterLoading(GameRoot& root) {
    root.gotoPlace = Place::Loading;
    shell::stopAllSounds(root);
    // Set before the handler is added, since a 0 left over from an earlier loading would end this
    // one at once.
    root.loadingGameplay_timer = frontend::LoadingScreen::waitFrames;
    root.place<frontend::LoadingScreen>("loading", root);
    root.addHandler(loadingGameplay);
    shell::requestServerTime(root);
}

void enterClub(GameRoot& root) {
    club::enterClub(root, interface::makePanel, interface::makeTutorialStep);
    addFrameRateMeter(root);
}

void enterCutscene(GameRoot& root) {
    root.gotoPlace = Place::Cutscene;
    root.music = Track::Silence;
    // Cutscenes count from 1, and 0 is raised to 1: both stop on the first cutscene frame, while 3
    // stops two frames further on.
    root.gotoAndStop(timeline::cutscenes + std::max(root.cutsceneNb, 1) - 1);
    if (root.cutsceneNb == shell::introCutscene) frontend::showIntro(root);
}

void onNativeBackKey(GameRoot& root) {
    constexpr int lastHomePosition = 2;
    if (root.gotoPlace == Place::MainMenu && root.menuu != nullptr &&
        root.menuu->frame() <= lastHomePosition) {
        root.platform.device.quit();
        return;
    }
    // Without an interface the slot is null, and the loop passes over it as over a missing menu.
    stage::Node* slot = root.interr != nullptr ? root.interr->child("panell") : nullptr;
    for (stage::Node* holder : std::initializer_list<stage::Node*>{root.menuu, root.submenuu, slot}) {
        // The cast is unchecked, so a node added to this list must be a widgets::Holder.
        if (holder != nullptr && holder->onStage()) static_cast<widgets::Holder*>(holder)->pressBack();
    }
}

}  // namespace

void startUp(GameRoot& root) {
    shell::startServices(root);
    root.platform.device.setQuality(platform::Quality::Low);
    root.platform.audio.setVolume(1);
    root.display.input().onKey.emplace_back([&root](std::string_view key) {
        if (key == stage::keys::back) onNativeBackKey(root);
    });

    // The table has to be filled before play() sets the timeline moving, or the first place would
    // find no script.
    root.scripts = {
        {timeline::splash, showSplash},    {timeline::mainMenu, enterMainMenu},
        {timeline::subMenu, enterSubMenu}, {timeline::loading, enterLoading},
        {timeline::club, enterClub},       {timeline::cutscenes, enterCutscene},
    };
    frontend::addPromoBox(root);
    root.play();
}

}  // namespace velmora::app
