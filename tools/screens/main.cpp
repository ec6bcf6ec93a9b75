#include <fmt/format.h>

#include <array>
#include <functional>
#include <stdexcept>

#include "club/characters/character.h"
#include "club/overlay/feedback.h"
#include "club/panel_slot.h"
#include "club/scene/scene.h"
#include "desktop/process.h"
#include "desktop/program.h"
#include "desktop/temp_dir.h"
#include "drive/driver.h"
#include "frontend/daily_gift.h"
#include "frontend/pages.h"
#include "interface/panel_host.h"
#include "shell/keys.h"
#include "shell/navigation.h"
#include "texts/language.h"

// Takes a picture of every page of the menus, every panel and every step of the tutorial, each in a game of
// its own kind, so that they can be laid side by side and judged together.
namespace {

using namespace velmora;

constexpr int settlingFrames = 25;
/// Panels whose lines glide in after a preview are shot once those have come to rest.
constexpr int panelFrames = 70;
constexpr int tutorialFrames = 170;
/// The numbers above it name no step.
constexpr int lastTutorialStep = 17;
constexpr int harassmentStep = 15;
constexpr int shiftDoneStep = 17;
constexpr int incidentFramesAtMost = 3000;
/// What a step's entry holds once its message is up, and how long that takes to slide in.
constexpr int messageShown = 3;
constexpr int messageFrames = 8;

class Camera {
public:
    explicit Camera(const std::filesystem::path& folder)
        : driver_({.assets = desktop::findAssets(), .dataDir = data_.path()}), folder_(folder) {
        std::filesystem::create_directories(folder_);
    }

    drive::Driver& driver() { return driver_; }
    GameRoot& root() { return driver_.game().root(); }
    void shoot(const std::string& name) {
        driver_.screen().savePng(driver_.drawList(), folder_ / (name + ".png"));
    }

private:
    desktop::TempDir data_;
    drive::Driver driver_;
    std::filesystem::path folder_;
};

/// Taps the owner's dialogue box away, once it has slid in, so that it does not hide the screen behind.
void dismissDialogue(drive::Driver& driver) {
    if (driver.get("dialOn") == "0" || driver.get("interr.dial.visible") != "1") return;
    try {
        driver.tap("interr.dial.mc_1");
    } catch (const std::runtime_error&) {
        // Still sliding in: the next look will do.
    }
}

void shootMenus(const std::filesystem::path& folder) {
    Camera camera(folder);
    drive::Driver& driver = camera.driver();
    driver.frames(200);
    using frontend::MainPage;
    struct Shown {
        MainPage page;
        const char* name;
        int frames;
    };
    // The credits roll up from below the screen.
    for (const Shown& shown :
         {Shown{MainPage::Home, "home", 40}, Shown{MainPage::Options, "options", 40},
          Shown{MainPage::Language, "language", 40}, Shown{MainPage::ExistingGame, "existing-game", 40},
          Shown{MainPage::Connect, "connect", 40}, Shown{MainPage::Credits, "credits", 240}}) {
        driver.set("menuu.frame", static_cast<int>(shown.page));
        driver.frames(shown.frames);
        camera.shoot(fmt::format("menu-{}", shown.name));
    }
    shell::gotoSubMenu(camera.root());
    driver.frames(10);
    using frontend::SubPage;
    for (const auto& [page, name] :
         {std::pair{SubPage::RankMap, "rank-map"}, std::pair{SubPage::Options, "options"},
          std::pair{SubPage::Language, "language"}, std::pair{SubPage::Leave, "leave"},
          std::pair{SubPage::TopClubs, "top-clubs"}}) {
        driver.set("submenuu.frame", static_cast<int>(page));
        driver.frames(40);
        camera.shoot(fmt::format("submenu-{}", name));
    }
}

/// A player who comes back on another day.
void shootDailyGift(const std::filesystem::path& folder) {
    Camera camera(folder);
    camera.driver().frames(200);
    camera.root().userVars.dailyGiftDate = "0";
    camera.root().dailyGiftGo();
    camera.driver().frames(40);
    camera.shoot("menu-daily-gift");
}

/// A bought club whose tutorial is behind it, as a player finds it some evenings in.
void buyClub(GameRoot& root) {
    root.userVars = shell::Record::newGame(root.random);
    shell::Record& userVars = root.userVars;
    for (int step : oneTo(shell::tutorialCount)) userVars.setFlag(key::tuto(step), true);
    userVars.setFlag(key::ac(1), true);
    for (int promotion : oneTo(shell::promotionCount)) userVars.setFlag(key::promo(promotion), true);
    userVars[key::level(shell::Item::Facade)] = 1;
    userVars[key::clubValue] = 10000;
    userVars[key::doruvEvents] = 2;
    userVars[key::newStaffTimer] = 0;
    userVars[key::notoriety] = 40;
    // Two of every kind on the books, each with another face.
    int look = 0;
    for (const shell::StaffType type : shell::staffTypes) {
        for (int slot : oneTo(2)) {
            const shell::Row row{type, slot};
            ++look;
            userVars.setFlag(key::staff(row), true);
            userVars[key::staffName(row)] = look;
            userVars[key::staffHead(row)] = 1 + look % 4;
            userVars[key::staffSkin(row)] = 1 + look % 3;
            userVars[key::staffClothes(row)] = 1 + look % 3;
        }
    }
}

void shootPanels(const std::filesystem::path& folder) {
    Camera camera(folder);
    GameRoot& root = camera.root();
    buyClub(root);
    shell::gotoGameplay(root);
    camera.driver().frames(settlingFrames);
    // The upgrade panel shows what construction mode picked.
    root.constructionWhat = shell::Item::Bar1;
    for (int number = 1; number <= 56; ++number) {
        if (!interface::makePanel(root, number)) continue;
        club::openPanel(root, static_cast<shell::Panel>(number));
        camera.driver().frames(panelFrames);
        camera.shoot(fmt::format("panel-{:02}", number));
        club::openPanel(root, shell::Panel::Hud);
        camera.driver().frames(5);
    }
}

/// The first of some slots who has walked in, once someone has.
club::Character& firstPlaced(drive::Driver& driver, club::Slots slots) {
    for (int frame = 0;; frame += 10) {
        for (const int slot : slots) {
            club::Character& one = club::scene(driver.game().root()).character(slot);
            if (one.present() && one.placed()) return one;
        }
        if (frame > incidentFramesAtMost)
            throw std::runtime_error("nobody came for the tutorial's incidents");
        driver.frames(10);
    }
}

/// The steps that the club's incidents call wait for their incident: that is brought on as the club would.
void bringOnIncident(drive::Driver& driver, int step) {
    GameRoot& root = driver.game().root();
    if (step == harassmentStep) root.clientArrassing = firstPlaced(driver, club::clientSlots).slot();
    if (step == shiftDoneStep) firstPlaced(driver, club::employeeSlots).energy = 0;
}

void shootTutorial(const std::filesystem::path& folder) {
    Camera camera(folder);
    GameRoot& root = camera.root();
    buyClub(root);
    // On shift, so that some wait for orders or run out of energy.
    for (const shell::Row row : shell::allRows) {
        if (root.userVars.hired(row)) root.userVars.setFlag(key::staffShift(row), true);
    }
    shell::gotoGameplay(root);
    camera.driver().frames(settlingFrames);
    for (int step : oneTo(lastTutorialStep)) {
        // Not met yet, or an incident's step would end as it began.
        if (step >= harassmentStep) root.userVars.setFlag(key::tuto(step), false);
        bringOnIncident(camera.driver(), step);
        club::showTutorialStep(root, step);
        // Some steps hold back their prompt for a few seconds.
        for (int look = 0; look < tutorialFrames / 10; ++look) {
            if (step == shiftDoneStep) bringOnIncident(camera.driver(), step);
            // An incident's message goes again after a while: it is taken while it shows.
            if (step >= harassmentStep && root.userVars[key::tuto(step)] == messageShown) break;
            camera.driver().frames(10);
            dismissDialogue(camera.driver());
        }
        if (step >= harassmentStep) camera.driver().frames(messageFrames);
        camera.shoot(fmt::format("tutorial-{:02}", step));
        club::showTutorialStep(root, 0);
        // As the police notice's confirmation does, which nobody pressed.
        root.pausedd = false;
        camera.driver().frames(5);
    }
}

/// A new game from the first frame in the club, and the first two lessons in each of their states.
void shootFirstLessons(const std::filesystem::path& folder, texts::Language language) {
    Camera camera(folder);
    GameRoot& root = camera.root();
    drive::Driver& driver = camera.driver();
    root.langue = language;
    root.userVars = shell::Record::newGame(root.random);
    root.userVars.setFlag(key::tuto(1), true);
    shell::gotoGameplay(root);
    // The owner's lines are read and tapped away as they come.
    const auto waitFor = [&](const std::function<bool()>& reached, int most, bool reading = true) {
        for (int frame = 0; frame < most && !reached(); frame += 5) {
            driver.frames(5);
            if (reading) dismissDialogue(driver);
        }
        driver.frames(messageFrames);
    };
    waitFor([&] { return root.dialOn != texts::Line::None; }, 400, false);
    driver.frames(20);
    camera.shoot("02-boss-speaks");
    root.dialOn = texts::Line::None;
    waitFor([&] { return root.arrow.family == shell::SceneId::Binder; }, 200);
    driver.frames(20);
    camera.shoot("02-hand");
    // The player drags the view until the binder shows.
    root.camWhat = {shell::SceneId::Binder};
    driver.frames(40);
    root.camWhat = {};
    driver.frames(10);
    camera.shoot("02-binder-in-view");
    for (const shell::StaffType type : shell::staffTypes) {
        club::openPanel(root, shell::Panel::Roster);
        driver.frames(10);
        root.userVars.setFlag(key::staff({type, 1}), true);
        root.userVars.setFlag(key::staffShift({type, 1}), true);
        driver.frames(5);
    }
    club::closePanel(root);
    waitFor([&] { return club::tutorialStep(root) == 3; }, 3000);
    // The achievement for opening comes in as the first orders are asked for.
    waitFor([&] { return root.arrow.family == shell::SceneId::Character; }, 600);
    root.achiv = 1;
    root.achivTimer = 240;
    driver.frames(15);
    camera.shoot("03-stripper-and-banner");
    driver.frames(240);
    camera.shoot("03-stripper-away");
    // The player drags the view to her.
    const int dancer = root.arrow.number;
    root.camWhat = root.arrow;
    driver.frames(40);
    root.camWhat = {};
    driver.frames(10);
    camera.shoot("03-stripper");
    root.persoOn = dancer;
    driver.frames(10);
    camera.shoot("03-selected");
    try {
        driver.tap("interr.gameplay.persoOn.mc_1");
    } catch (const std::runtime_error&) {
        club::scene(root).character(dancer).action = club::Action::PoleDance;
    }
    waitFor([&] { return root.arrow.family == shell::SceneId::Character; }, 600);
    root.camWhat = root.arrow;
    driver.frames(40);
    root.camWhat = {};
    driver.frames(10);
    camera.shoot("03-barmaid");
}

/// Brings the step on and waits for its message, or as long as a step waits before it shows one.
void showLesson(drive::Driver& driver, int step) {
    GameRoot& root = driver.game().root();
    root.userVars.setFlag(key::tuto(step), false);
    club::showTutorialStep(root, step);
    driver.frames(60);
}

void endLesson(drive::Driver& driver) {
    GameRoot& root = driver.game().root();
    if (const int step = club::tutorialStep(root); step != 0) root.userVars.setFlag(key::tuto(step), true);
    club::showTutorialStep(root, 0);
    club::closePanel(root);
    root.dialOn = texts::Line::None;
    root.pausedd = false;
    root.persoOn = 0;
    root.arrow = {};
    root.camWhat = {};
    driver.frames(20);
}

/// The lessons of a running club, in each of their states.
void shootLaterLessons(const std::filesystem::path& folder, texts::Language language) {
    Camera camera(folder);
    GameRoot& root = camera.root();
    drive::Driver& driver = camera.driver();
    buyClub(root);
    root.langue = language;
    for (const shell::Row row : shell::allRows) {
        if (root.userVars.hired(row)) root.userVars.setFlag(key::staffShift(row), true);
    }
    shell::gotoGameplay(root);
    driver.frames(settlingFrames);
    const auto open = [&](shell::Panel panel, const std::string& name) {
        club::openPanel(root, panel);
        driver.frames(panelFrames);
        if (!name.empty()) camera.shoot(name);
    };
    using shell::Panel;
    using shell::SceneId;

    root.userVars[key::safeCash] = 40;
    showLesson(driver, 4);
    camera.shoot("04-office-away");
    root.camWhat = {SceneId::Office};
    driver.frames(40);
    camera.shoot("04-office");
    open(Panel::Office, "04-menu");
    endLesson(driver);

    // The dialogue that says a promotion is to be had is still open when the lesson comes.
    club::dialGo(root, texts::Line::PromotionAvailable);
    showLesson(driver, 5);
    camera.shoot("05-over-the-dialogue");
    root.dialOn = texts::Line::None;
    driver.frames(30);
    camera.shoot("05-office");
    open(Panel::Office, "05-menu");
    open(Panel::Promotions, "");
    open(Panel::NotorietyGain, "");
    club::closePanel(root);
    driver.frames(20);
    camera.shoot("05-more-clients");
    endLesson(driver);

    showLesson(driver, 6);
    for (int frame = 0; frame < 600 && root.userVars[key::tuto(6)] != 3; frame += 10) driver.frames(10);
    driver.frames(30);
    camera.shoot("06-employee");
    root.persoOn = root.arrow.number;
    driver.frames(20);
    camera.shoot("06-selected");
    endLesson(driver);

    showLesson(driver, 7);
    camera.shoot("07-construction");
    endLesson(driver);

    root.userVars[key::beersInventory] = 0;
    showLesson(driver, 8);
    camera.shoot("08-fridge");
    endLesson(driver);

    root.userVars[key::billsWarnings(shell::Bill::Staff)] = 1;
    showLesson(driver, 9);
    camera.shoot("09-office");
    open(Panel::Office, "09-menu");
    endLesson(driver);

    root.userVars[key::safeCash] = 25;
    showLesson(driver, 10);
    camera.shoot("10-safe");
    endLesson(driver);

    root.userVars[key::tableBeers(5)] = 6;
    showLesson(driver, 11);
    camera.shoot("11-table");
    endLesson(driver);

    showLesson(driver, 12);
    camera.shoot("12-toilets");
    endLesson(driver);

    // The staff's line is open when the police notice comes.
    root.userVars.setFlag(key::tuto(14), false);
    club::showTutorialStep(root, 14);
    driver.frames(140);
    club::dialGo(root, texts::Line::StaffUnpaid);
    driver.frames(30);
    camera.shoot("14-notice-over-the-dialogue");
    root.dialOn = texts::Line::None;
    driver.frames(30);
    camera.shoot("14-notice");
    endLesson(driver);

    root.clientArrassing = firstPlaced(driver, club::clientSlots).slot();
    showLesson(driver, 15);
    camera.shoot("15-harasser");
    endLesson(driver);

    showLesson(driver, 16);
    for (int frame = 0; frame < 3000 && root.userVars[key::tuto(16)] != 3; frame += 10) driver.frames(10);
    driver.frames(messageFrames);
    camera.shoot("16-waiting");
    endLesson(driver);
}

/// Every lesson in each of its states, in the languages whose texts run longest, read from the right or are
/// set in another script: a folder for each language beside the group's own, so that each has its sheet.
void shootLessons(const std::filesystem::path& folder) {
    for (const texts::Language language : {texts::Language::English, texts::Language::German,
                                           texts::Language::Arabic, texts::Language::Japanese}) {
        const std::filesystem::path into =
            folder.parent_path() /
            (folder.filename().string() + "-" + std::string(texts::languageCode(language)));
        shootFirstLessons(into, language);
        shootLaterLessons(into, language);
    }
}

/// The club after a long while open, full of staff and guests.
void shootBusyClub(const std::filesystem::path& folder) {
    Camera camera(folder);
    GameRoot& root = camera.root();
    buyClub(root);
    shell::gotoGameplay(root);
    drive::Driver& driver = camera.driver();
    for (int minute : oneTo(4)) {
        for (int second = 0; second < 60; ++second) {
            driver.frames(20);
            dismissDialogue(driver);
        }
        camera.shoot(fmt::format("club-{}", minute));
    }
}

/// The four pictures of the README: the home page, the street of the rank map, the club at work under its HUD
/// bar and an illustrated panel.
void shootForReadme(const std::filesystem::path& folder) {
    {
        Camera camera(folder);
        camera.driver().frames(200);
        camera.driver().set("menuu.frame", static_cast<int>(frontend::MainPage::Home));
        camera.driver().frames(60);
        camera.shoot("home");
        camera.root().userVars.setFlag(key::tuto(1), true);
        shell::gotoSubMenu(camera.root());
        camera.driver().frames(60);
        camera.shoot("rank-map");
    }
    Camera camera(folder);
    GameRoot& root = camera.root();
    buyClub(root);
    root.userVars[key::notoriety] = 90;
    root.userVars[key::notorietyTimer] = shell::minutes(60);
    shell::gotoGameplay(root);
    drive::Driver& driver = camera.driver();
    driver.frames(100);
    // Everyone on the books is sent to work, again and again: the dancers on stage, the others to their
    // posts.
    const auto sendToWork = [&] {
        for (int slot = 2; slot <= 13; ++slot) {
            try {
                driver.set("persoOn", slot);
                driver.frames(3);
                driver.tap("interr.gameplay.persoOn.mc_1");
                driver.frames(2);
            } catch (const std::runtime_error&) {
                // Busy, or out of sight: the next round will do.
            }
        }
        driver.set("persoOn", 0);
    };
    for (int second = 0; second < 150; ++second) {
        if (second % 15 == 0) sendToWork();
        driver.frames(20);
        dismissDialogue(driver);
    }
    // The first dancer, wherever her evening has taken her.
    root.camWhat = shell::SceneId::character(2);
    driver.frames(40);
    camera.shoot("club");
    root.userVars[key::safeCash] = 840;
    club::openPanel(root, shell::Panel::Safe);
    driver.frames(panelFrames);
    camera.shoot("safe");
}

struct Group {
    const char* name;
    void (*shoot)(const std::filesystem::path&);
};

constexpr std::array groups{Group{"menus", shootMenus},    Group{"gift", shootDailyGift},
                            Group{"panels", shootPanels},  Group{"tutorial", shootTutorial},
                            Group{"club", shootBusyClub},  Group{"readme", shootForReadme},
                            Group{"lessons", shootLessons}};

}  // namespace

// Only setting up the command line can throw past runProgram, and only for want of memory.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    std::filesystem::path folder = "build/screens";
    std::vector<std::string> wanted;
    std::vector<std::string> names;
    names.reserve(std::size(groups));
    for (const Group& group : groups) names.emplace_back(group.name);

    CLI::App commandLine("Takes a picture of every screen of the game.", "velmora-screens");
    commandLine.add_option("--out", folder, "The folder to write to");
    commandLine.add_option("groups", wanted, "Which to take; all without it")->check(CLI::IsMember(names));
    return desktop::runProgram(commandLine, argc, argv, [&] {
        for (const Group& group : groups)
            if (wanted.empty() || std::ranges::count(wanted, group.name) > 0)
                group.shoot(folder / group.name);
        return EXIT_SUCCESS;
    });
}
