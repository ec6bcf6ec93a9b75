#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "club/characters/behaviours.h"
#include "club/characters/character.h"
#include "club/overlay/feedback.h"
#include "club/overlay/interface_layer.h"
#include "club/panel_slot.h"
#include "club/scene/scene.h"
#include "desktop/process.h"
#include "desktop/program.h"
#include "desktop/temp_dir.h"
#include "drive/driver.h"
#include "frontend/daily_gift.h"
#include "frontend/pages.h"
#include "frontend/promo_box.h"
#include "interface/panel_host.h"
#include "server/server.h"
#include "shell/keys.h"
#include "shell/navigation.h"
#include "stage/clip.h"
#include "texts/language.h"

// Takes a picture of every page of the menus, every panel and every lesson, each in a game of its own kind,
// so that they can be laid side by side and judged together.
namespace {

using namespace velmora;

constexpr int settlingFrames = 25;
/// Construction mode's badges bob for as long as it shows: the longest that a panel is waited for.
constexpr int panelFrames = 150;
/// The rank map's bars float for as long as it shows: the longest that a page is waited for.
constexpr int pageFrames = 90;
constexpr int incidentFramesAtMost = 3000;
/// What a step's entry holds once its message is up, and how long that takes to slide in.
constexpr int messageShown = 3;
constexpr int messageFrames = 8;
/// They roll up at a pixel a frame, and go back to the home page once past the top.
constexpr int creditsFramesAtMost = 1000;
/// The promo box fetches its configuration a file at a time.
constexpr int promoFramesAtMost = 600;

/// The promo material of the project's own promo folder, served on a free port of this machine alone as
/// `make serve` serves it, so that the screens show the discount, the news strip and the promoted game.
class PromoServer {
public:
    explicit PromoServer(const std::filesystem::path& promo)
        : server_({.dataDir = records_.path(), .httpPort = 0, .promoDir = promo}) {
        settings_.server.promoUrl = fmt::format("http://127.0.0.1:{}", server_.httpPort());
    }

    /// What leads a game to it.
    const platform::Settings& settings() const { return settings_; }

private:
    desktop::TempDir records_;
    server::Server server_;
    platform::Settings settings_;
};

/// Where a group's pictures go, and the settings of a game that the promo material reaches.
struct Studio {
    std::filesystem::path folder;
    platform::Settings promoted;
};

class Camera {
public:
    explicit Camera(const std::filesystem::path& folder, const platform::Settings& settings = {})
        : driver_({.assets = desktop::findAssets(), .dataDir = data_.path(), .settings = settings}),
          folder_(folder) {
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

/// Where everything shown under a node stands on the stage, in the order of the tree.
void gatherPlaces(const stage::Node& node, std::vector<stage::Point>& places) {
    if (!node.visible) return;
    places.push_back(node.toStage());
    if (const stage::Clip* clip = node.asClip()) {
        for (const auto& child : clip->children()) gatherPlaces(*child, places);
    }
}

/// Runs frames until nothing under the node has come, gone or moved for a while, or for so many frames at
/// most: pages and panels slide in, and so do their rows and cards, each at its own pace. What only turns,
/// fades or changes its picture, such as a dancing figure, does not count.
void untilAtRest(drive::Driver& driver, const stage::Node& node, int mostFrames) {
    constexpr int stillFrames = 10;
    /// A hundredth of a pixel a frame: a row that eases in moves less only in its last fraction of a pixel.
    constexpr double stillness = 0.01;
    std::vector<stage::Point> before;
    for (int frame = 0, still = 0; frame < mostFrames && still < stillFrames; ++frame) {
        driver.frames(1);
        std::vector<stage::Point> now;
        gatherPlaces(node, now);
        const bool kept = std::ranges::equal(now, before, [&](stage::Point a, stage::Point b) {
            return std::abs(a.x - b.x) <= stillness && std::abs(a.y - b.y) <= stillness;
        });
        still = kept ? still + 1 : 0;
        before = std::move(now);
    }
}

/// Runs frames until the promo box has the whole remote configuration.
void fetchPromo(drive::Driver& driver) {
    for (int frame = 0;
         driver.get("orvikAppsBox.txtStade") != std::to_string(frontend::PromoBox::chainLength + 1);
         ++frame) {
        if (frame > promoFramesAtMost) throw std::runtime_error("the promo material did not come");
        driver.settle();
        driver.frames(1);
    }
}

/// Waits for the promo box's pictures to come and to show.
void showPromo(drive::Driver& driver) {
    driver.frames(2);
    driver.settle();
    driver.frames(2);
}

/// Waits for the discount's banner to come up over the hub page.
void awaitDiscount(drive::Driver& driver) {
    driver.until("orvikAppsBox.rabate.visible", "1", pageFrames);
    driver.frames(settlingFrames);
}

/// Closes it, as a player does.
void closeDiscount(drive::Driver& driver) {
    awaitDiscount(driver);
    driver.tap("orvikAppsBox.rabate.bt");
}

/// Taps the owner's dialogue box away, once it has slid in, so that it does not hide the screen behind.
void dismissDialogue(drive::Driver& driver) {
    if (driver.get("dialOn") == "0" || driver.get("interr.dial.visible") != "1") return;
    try {
        driver.tap("interr.dial.mc_1");
    } catch (const std::runtime_error&) {
        // Still sliding in: the next look will do.
    }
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

/// Each of `pages` of the menu `holder`, a child of the root, once it has come to rest, as `<prefix>-<name>`.
template <class Page>
void shootPages(Camera& camera, const stage::Clip& holder, std::string_view prefix,
                std::initializer_list<std::pair<Page, const char*>> pages) {
    for (const auto& [page, name] : pages) {
        camera.driver().set(fmt::format("{}.frame", holder.name()), static_cast<int>(page));
        untilAtRest(camera.driver(), holder, pageFrames);
        camera.shoot(fmt::format("{}-{}", prefix, name));
    }
}

/// The menus of a player whom the promo material reaches. The discount's banner comes up over the first hub
/// page that a new game shows, the rank map of its purchase; the news strip and the promoted game's thumbnail
/// stand on the hub pages once the club is running.
void shootMenus(const Studio& studio) {
    Camera camera(studio.folder, studio.promoted);
    drive::Driver& driver = camera.driver();
    GameRoot& root = camera.root();
    driver.frames(200);
    fetchPromo(driver);
    using frontend::MainPage;
    shootPages(camera, *root.menuu, "menu",
               {std::pair{MainPage::Home, "home"}, std::pair{MainPage::Options, "options"},
                std::pair{MainPage::Language, "language"}, std::pair{MainPage::ExistingGame, "existing-game"},
                std::pair{MainPage::Connect, "connect"}});
    // The credits roll up from below the screen, and fill it once their last line has come in.
    driver.set("menuu.frame", static_cast<int>(MainPage::Credits));
    driver.frames(2);
    const stage::Node* credits =
        root.menuu->child(fmt::format("boxx_{}", static_cast<int>(MainPage::Credits)));
    const stage::Node* lines = credits != nullptr ? credits->asClip()->child("boxx") : nullptr;
    if (lines == nullptr) throw std::runtime_error("the credits have no lines");
    for (int frame = 0; lines->stageBounds().bottom() > stage::stageHeight; ++frame) {
        if (frame > creditsFramesAtMost) throw std::runtime_error("the credits never came in whole");
        driver.frames(1);
    }
    camera.shoot("menu-credits");

    shell::gotoSubMenu(root);
    awaitDiscount(driver);
    camera.shoot("submenu-rank-map-discount");
    closeDiscount(driver);
    using frontend::SubPage;
    shootPages(camera, *root.submenuu, "submenu",
               {std::pair{SubPage::RankMap, "rank-map"}, std::pair{SubPage::Options, "options"},
                std::pair{SubPage::Language, "language"}, std::pair{SubPage::Leave, "leave"},
                std::pair{SubPage::TopClubs, "top-clubs"}});

    // The main menu starts a new game, so the bought club comes to the rank map from where it stands.
    buyClub(root);
    shell::gotoSubMenu(root);
    untilAtRest(driver, *root.submenuu, pageFrames);
    showPromo(driver);
    camera.shoot("submenu-rank-map-promo");
    shell::gotoMainMenu(root);
    driver.frames(settlingFrames);
    driver.set("menuu.frame", static_cast<int>(MainPage::HomeAgain));
    untilAtRest(driver, *root.menuu, pageFrames);
    showPromo(driver);
    camera.shoot("menu-home-promo");
}

/// A player who comes back on another day.
void shootDailyGift(const Studio& studio) {
    Camera camera(studio.folder);
    camera.driver().frames(200);
    camera.root().userVars.dailyGiftDate = "0";
    camera.root().dailyGiftGo();
    camera.driver().frames(40);
    camera.shoot("menu-daily-gift");
}

/// How long a panel that plays through by itself, and then hands over to another, is watched: the notoriety
/// gauge is taken on its climb, and the billboards all lit. 0 for the others, which are taken at rest.
constexpr int playingFrames(shell::Panel panel) {
    switch (panel) {
        case shell::Panel::NotorietyGain: return 70;
        case shell::Panel::Billboard: return 100;
        default: return 0;
    }
}

/// Every panel over a running club, with the discount that the promo material brings: the player has passed
/// the rank map, where the prices took it and its banner was closed.
void shootPanels(const Studio& studio) {
    Camera camera(studio.folder, studio.promoted);
    GameRoot& root = camera.root();
    drive::Driver& driver = camera.driver();
    driver.frames(200);
    fetchPromo(driver);
    buyClub(root);
    shell::gotoSubMenu(root);
    closeDiscount(driver);
    shell::gotoGameplay(root);
    driver.frames(settlingFrames);
    // The upgrade panel shows what construction mode picked.
    root.constructionWhat = shell::Item::Bar1;
    for (int number = 1; number <= 56; ++number) {
        if (!interface::makePanel(root, number)) continue;
        const auto panel = static_cast<shell::Panel>(number);
        club::openPanel(root, panel);
        if (const int frames = playingFrames(panel); frames > 0) {
            driver.frames(frames);
        } else {
            untilAtRest(driver, club::interr(root).panell, panelFrames);
        }
        camera.shoot(fmt::format("panel-{:02}", number));
        club::openPanel(root, shell::Panel::Hud);
        driver.frames(5);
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

/// Two guests who sit at one table come to blows, as the club's own rule starts a fight: the one who picks it
/// is not the one picked. A fight holds both at the energy of one about to leave; a guest who has spent his
/// sits on until he goes, and is given it first, or he would leave at the first blow.
void startFight(drive::Driver& driver) {
    GameRoot& root = driver.game().root();
    const auto seatedIn = [&](int slot) -> club::Character* {
        club::Character& client = club::scene(root).character(slot);
        return club::seated(client) ? &client : nullptr;
    };
    for (int frame = 0; frame < incidentFramesAtMost; frame += 10) {
        for (const int one : club::clientSlots) {
            club::Character* client = seatedIn(one);
            for (const int other : club::clientSlots) {
                club::Character* opponent = client != nullptr && other != one ? seatedIn(other) : nullptr;
                if (opponent == nullptr || opponent->stadeSit != client->stadeSit) continue;
                client->energy = opponent->energy = club::partingEnergy;
                client->willFight = false;
                opponent->willFight = true;
                return club::pickFight(root, *client, client->stadeSit);
            }
        }
        driver.frames(10);
    }
    throw std::runtime_error("no two guests sat at one table for the fight");
}

/// A guest whom a dancer leads away turns on her, as the club's own rule starts a harassment, and the club
/// counts him among its incidents.
void startHarassment(drive::Driver& driver) {
    GameRoot& root = driver.game().root();
    club::Character& client = firstPlaced(driver, club::clientSlots);
    club::Character& dancer = firstPlaced(driver, club::stripperSlots);
    club::startHarassing(root, client, dancer);
    for (int frame = 0; root.clientArrassing == 0; ++frame) {
        if (frame > incidentFramesAtMost) throw std::runtime_error("the club never saw the harasser");
        driver.frames(1);
    }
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
        untilAtRest(driver, club::interr(root).panell, panelFrames);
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

    // The dialogue that says a promotion is to be had is still open when the lesson comes: the lesson waits
    // behind it, and shows once the line has slid away.
    club::dialGo(root, texts::Line::PromotionAvailable);
    showLesson(driver, 5);
    camera.shoot("05-waits-behind-the-line");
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

    startFight(driver);
    showLesson(driver, 13);
    camera.shoot("13-fight");
    endLesson(driver);

    // The staff's line is open when the police notice comes, which waits behind it.
    root.userVars.setFlag(key::tuto(14), false);
    club::showTutorialStep(root, 14);
    driver.frames(140);
    club::dialGo(root, texts::Line::StaffUnpaid);
    driver.frames(30);
    camera.shoot("14-notice-waits-behind-the-line");
    root.dialOn = texts::Line::None;
    driver.frames(30);
    camera.shoot("14-notice");
    endLesson(driver);

    startHarassment(driver);
    showLesson(driver, 15);
    camera.shoot("15-harasser");
    endLesson(driver);

    showLesson(driver, 16);
    for (int frame = 0; frame < incidentFramesAtMost && root.userVars[key::tuto(16)] != messageShown;
         frame += 10)
        driver.frames(10);
    driver.frames(messageFrames);
    camera.shoot("16-waiting");
    endLesson(driver);

    // One of the staff runs out of energy, and her shift is over.
    showLesson(driver, 17);
    for (int frame = 0; frame < incidentFramesAtMost && root.userVars[key::tuto(17)] != messageShown;
         frame += 10) {
        firstPlaced(driver, club::employeeSlots).energy = 0;
        driver.frames(10);
    }
    driver.frames(messageFrames);
    camera.shoot("17-shift-over");
    endLesson(driver);
}

/// Every lesson in each of its states, in the languages whose texts run longest, read from the right or are
/// set in another script: a folder for each language beside the group's own, so that each has its sheet.
void shootLessons(const Studio& studio) {
    const std::filesystem::path& folder = studio.folder;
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
void shootBusyClub(const Studio& studio) {
    Camera camera(studio.folder);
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
void shootForReadme(const Studio& studio) {
    const std::filesystem::path& folder = studio.folder;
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
    untilAtRest(driver, club::interr(root).panell, panelFrames);
    camera.shoot("safe");
}

struct Group {
    const char* name;
    void (*shoot)(const Studio&);
};

constexpr std::array groups{Group{"menus", shootMenus},      Group{"gift", shootDailyGift},
                            Group{"panels", shootPanels},    Group{"club", shootBusyClub},
                            Group{"readme", shootForReadme}, Group{"lessons", shootLessons}};

}  // namespace

// Only setting up the command line can throw past runProgram, and only for want of memory.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    std::filesystem::path folder = "build/screens";
    // Beside the assets in the source tree: where tools/promo/sample.py writes it and `make serve` serves it.
    std::filesystem::path promo = (desktop::findAssets() / "../server/promo").lexically_normal();
    std::vector<std::string> wanted;
    std::vector<std::string> names;
    names.reserve(std::size(groups));
    for (const Group& group : groups) names.emplace_back(group.name);

    CLI::App commandLine("Takes a picture of every screen of the game.", "velmora-screens");
    commandLine.add_option("--out", folder, "The folder to write to");
    commandLine.add_option("--promo", promo, "The promo material to serve to the game")
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("groups", wanted, "Which to take; all without it")->check(CLI::IsMember(names));
    return desktop::runProgram(commandLine, argc, argv, [&] {
        if (!std::filesystem::is_directory(promo))
            throw std::runtime_error(
                fmt::format("{} is missing: tools/promo/sample.py makes it", promo.string()));
        const PromoServer server(promo);
        for (const Group& group : groups)
            if (wanted.empty() || std::ranges::count(wanted, group.name) > 0)
                group.shoot({.folder = folder / group.name, .promoted = server.settings()});
        return EXIT_SUCCESS;
    });
}
