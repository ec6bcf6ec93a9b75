#pragma once

#include <map>
#include <string>

#include "platform/device.h"
#include "shell/keys.h"
#include "shell/sounds.h"
#include "shell/tables.h"
#include "texts/language.h"

// The root's fields, grouped by role and by when they go back to their first values.
// A flag that the variable editor shows as 1 or 2 is false or true here.
namespace velmora::shell {

enum class Place { None = 0, MainMenu, SubMenu, Loading, Club, Cutscene };

/// While the developer switch `lockCode` names a block of the club's loops, that block is skipped.
enum class Block {
    None = 0,
    Achievements,
    PeriodicCheck,
    Celebrity,
    Banner,
    TutorialLauncher,
    BarAlerts,
    ActivityFeed,
    ActionBubbles,
    TutorialPointer,
    Selection,
    ObjectCulling,
    Characters,
    WallCulling,
    Effects,
};

/// Set at start-up and kept for the run.
struct RunFields {
    std::string version = "v 1.1.0";
    /// The touch build, whose lists scroll by dragging rather than by a bar.
    bool mobile = true;
    bool testing = false;
    texts::Language langue = texts::Language::English;
    bool noMuz = false;
    bool noSfx = false;
    /// 0 lets the frame-rate meter choose.
    platform::Quality st_qual = platform::Quality::Low;
    std::string facebookProfileId;
    Place gotoPlace = Place::None;
    int loadingGameplay_timer = 0;
};

/// The remote configuration: each entry as the text that was downloaded, absent if nothing arrived.
struct RemoteConfig {
    std::map<std::string, std::string, std::less<>> entries{{"gameID", "28"}, {"startGo", "2"}};

    /// Null if absent.
    const std::string* text(std::string_view name) const;
    /// Not-a-number for a text that is none.
    double number(std::string_view name, double ifAbsent) const;
    void setNumber(std::string_view name, double value);
    stage::Field asField();
};

/// Set at each main-menu entry and never changed in play. Durations are ticks.
struct RuleConstants {
    /// By `Bill`.
    Numbered<double, 5> billsTimer{{minutes(20), minutes(40), minutes(50), minutes(30), minutes(35)}};
    Numbered<double, topItemLevel> safeMax{{1000, 2500, 10000}};
    Numbered<double, promotionCount> notorietyEvent{{10, 20, 35, 50}};
    Numbered<double, promotionCount> notorietyEventTimer{{minutes(1), minutes(2), minutes(4), minutes(8)}};
    Numbered<double, promotionCount> notorietyLockTimer{{minutes(2), minutes(4), minutes(8), minutes(16)}};
    /// Both by the level that is left behind.
    Numbered<double, topItemLevel> timerUpObLvl{{minutes(5), minutes(90), minutes(180)}};
    Numbered<double, topStaffLevel> timerUpStaffLvl{{seconds(15), seconds(150), minutes(5), minutes(10),
                                                     minutes(20), minutes(40), minutes(80), minutes(160),
                                                     minutes(320), minutes(640)}};
    double adGoTimerTheater_st = minutes(5);
};

/// Set at each main-menu entry.
struct GameFields {
    /// The track that is wanted; the sound player follows it.
    Track music = Track::MainMenu;
    double lvl = 1;
    bool pressed = false;
    int rank = clubCount;
    /// The discount in percent, and the factor that it came to.
    double rabate = 0;
    double costMulti = 0;
    std::string username;
    /// The server's clock, once `timeStampServer` says that it has arrived.
    double timeStamp = 0;
    bool timeStampServer = false;
    int cutsceneNb = 0;
    int staffOnFloor = 0;
    /// Whether the rating offer has been made in this run.
    bool rateGame = false;

    int mobileAd = 1;
    int mobileAdType = 1;
    bool fromTheater = false;
    double adGoTimerTheater = 0;
};

/// What a page or panel is told by whoever opens it. Set at each main-menu entry.
struct HandOffs {
    int staff = 1;
    StaffType staffTypee = StaffType::Stripper;
    int staffWhoOnCnt = 1;
    double notorietyPts = 0;
    bool fromLevelUp = false;
    int fromAchivDone = 0;
    Panel fromBuyPage = Panel::None;
    bool fromShortCutStaff = false;
    int fromNewStaff = 0;
    StaffType fromNewStaffTypee = StaffType::None;
    bool fromRankUp = false;
    int fromPromoUnlock = 0;
    int fromUpgradeMap = 0;
    Key fromUpgradeTimerWhat;
    int fromUpgradeTimerTypee = 1;
    bool fromRankMap = false;
    bool fromWantNewGame = false;
    bool fromWantContinue = false;

    /// The employee whom the staff panels show.
    Row staffRow() const { return {staffTypee, staff}; }
};

inline constexpr int tipCount = 11;

struct ClubClocks {
    bool pausedd = false;
    /// Ticks a frame.
    double slowmotion = 1;
    /// Whether a full-screen panel has the club's loops switched off.
    bool fromOtherPanel = false;
    Block lockCode = Block::None;
    std::string testTxx = "init";

    double shiftCheckTimer = 5;
    double functionLateTimer = 5;
    double saveTimer = 10;
    double timerFunctionCheck = 30;
    double doruvEventsTimer = 15;
    double duvodTipTimer = 45;
    Numbered<double, tipCount> duvodTipTimerOf{};
    double alertTimer = 5;
    double cancelTutoTimer = 3;
    /// A warning about unpaid bills that waits for the dialogue box to be free.
    bool staffBillUnspoken = false;
    bool clubBillUnspoken = false;
};

struct ClubCamera {
    /// 1 while the player may drag the view.
    int act = 1;
    SceneId camWhat;
    double cntSx = 0;
    double cntSy = 0;
    /// Until the camera has placed the view for this visit.
    bool activateStuff = true;
    double shake = 0;
    int pressedTimer = 0;
    double lastPosiX = 0;
    double lastPosiY = 0;
    bool fromDrag = false;
    int wallOn = 1;
    /// The cell and the layer that `checkCXY` last found.
    int cX = 0;
    int cY = 0;
    int depth = 1;
};

inline constexpr int actionPointCount = 7;

struct ClubOverlay {
    /// Character slots; 0 is nobody.
    int persoOn = 0;
    int persoClicked = 0;
    bool persoFromClicked = false;
    SceneId arrow;
    double arrowAdjustX = 0;
    double arrowAdjustY = 0;
    texts::Line dialOn = texts::Line::None;

    /// The next of each ring to use.
    int bubble_nb = 1;
    int stars_nb = 1;
    int starsSnd_nb = 1;
    int cash_nb = 1;

    int activityNb = 1;
    double activityTimer = 0;
    int achiv = 0;
    double achivTimer = 0;
    bool fromPanellSnd = false;

    Numbered<SceneId, actionPointCount> actionsWhat{{SceneId{SceneId::Binder},
                                                     {SceneId::Office},
                                                     {SceneId::Safe},
                                                     {SceneId::Trophies},
                                                     {SceneId::Fridge},
                                                     {SceneId::Construction},
                                                     {SceneId::Depth, 1}}};
    Numbered<int, actionPointCount> actionsIconn{{53, 54, 49, 57, 77, 61, 60}};
    Numbered<bool, actionPointCount> actionsTaken{};
};

inline constexpr int seatsPerTable = 4;

struct ClubPlaces {
    /// Free seats.
    Numbered<int, tableCount> tablePlaces = Numbered<int, tableCount>::filled(seatsPerTable);
    Numbered<bool, barCount> barOccupied{};
    Numbered<bool, poleCount> poleTaken{};
    Numbered<bool, urinalCount> urinalUsed{};
};

/// As the last periodic check counted it.
struct ClubCensus {
    bool fightInClub = false;
    int clientArrassing = 0;
    int clientFighting = 0;
    double beersOnTable = 0;
    int pissOnFloor = 0;
    int bouncersOnStage = 0;
    int strippersOnStage = 1;
    int strippersLvlOnStage = 0;
    int strippersMaxLvlOnStage = 0;
    double clubUpgradesPerc = 0;
    int clientsReach = 0;
};

struct ClubMusic {
    double musicTimer = 5;
    /// The main menu's track counts as played, so the rotation never opens with it.
    Numbered<Track, 3> musicLastTrack{{Track::MainMenu, Track::Silence, Track::Silence}};
    int musicLastTrackNb = 2;

    double featuredGirlShow_timer = seconds(5);
    double featuredGirlShow_timer_st = minutes(1);
    int featuredGirlShow_nb = 1;
    int featuredGirlShow_name = 0;
};

struct ClubConstruction {
    bool constructionOn = false;
    /// What is being upgraded. Its price key follows from it.
    Item constructionWhat = Item::None;
    /// Its piece of the scene, which the camera goes back to.
    SceneId constructionOb;
    int constructionTxx = 0;
};

inline constexpr int scratchPathLength = 20;

/// Values that only the developer writes and reads back, each visit starting from 0 or the empty text;
/// and the distance that the characters' rules measured last.
struct ClubScratch {
    double distHyp = 0;
    double distX = 0;
    double distY = 0;
    double distTot = 0;
    double p1x = 0;
    double p1y = 0;
    double ii = 0;
    double iii = 0;
    double aa = 0;
    double bb = 0;
    double cc = 0;
    double ee = 0;
    std::string dd;
    Numbered<std::string, scratchPathLength> path{};
};

/// Set at each club entry.
struct VisitFields : ClubClocks,
                     ClubCamera,
                     ClubOverlay,
                     ClubPlaces,
                     ClubCensus,
                     ClubMusic,
                     ClubConstruction,
                     ClubScratch {};

}  // namespace velmora::shell
