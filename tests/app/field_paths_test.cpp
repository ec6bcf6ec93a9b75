#include <gtest/gtest.h>

#include <cmath>

#include "club/characters/behaviours.h"
#include "club/panel_slot.h"
#include "shell/persistence.h"
#include "support/running_club.h"

namespace velmora::testing {
namespace {

using shell::Panel;

class FieldPaths : public RunningClub {
protected:
    bool reaches(std::string_view path) { return static_cast<bool>(game.game().find(path)); }
    void set(std::string_view path, double value) { game.game().find(path).write(value); }
};

// What the variable editor and the driver reach in a running club, a few of each family. Two names that
// others might look for have no field, because our design does without them: `allVars`, the record of
// private state that each clip would carry, is the typed members of our classes, which are reached by
// their own names (`TestToolMc.debugStade`, `fps.collectionWait`); the main-menu entry's scratch record of
// the same name is the locals of that entry.
TEST_F(FieldPaths, EveryFamilyIsReachedFromTheRoot) {
    enter();
    game.frames(200);
    const std::initializer_list<std::string_view> paths{
        // Settings, the game's own fields and the rule constants.
        "version", "mobile", "langue", "st_qual", "facebookProfileId", "gotoPlace", "loadingGameplay_timer",
        "music", "lvl", "rank", "rabate", "costMulti", "username", "timeStamp", "cutsceneNb", "mobileAdType",
        "billsTimer_police", "safeMax_3", "notorietyEvent_4", "notorietyLockTimer_4", "timerUpObLvl_3",
        "timerUpStaffLvl_10", "adGoTimerTheater_st",
        // Hand-offs, and the fields of the visit.
        "staff", "staffTypee", "fromUpgradeTimerWhat", "fromWantContinue", "pausedd", "slowmotion",
        "lockCode", "testTxx", "duvodTipTimer_11", "camWhat", "cntSx", "arrow", "dialOn", "tablePlaces_8",
        "urinalUsed_3", "cash_nb", "actionsWhat_7", "actionsIconn_1", "actionsTaken_7", "clubUpgradesPerc",
        "musicLastTrack_3", "featuredGirlShow_name", "constructionOn", "constructionWhat", "constructionCost",
        "constructionTxx", "constructionOb", "wallOn", "depth", "cX", "cY",
        // The panel host's, and the scratch values of the club's rules.
        "panellLastFrame", "panellNewFrame", "distHyp", "distX", "distY", "distTot", "p1x", "p1y", "ii",
        "iii", "aa", "bb", "cc", "dd", "ee", "path_1", "path_20",
        // Objects that the root holds.
        "tracker", "videoAdPlayer", "user", "ldr", "txtLoader", "muzsfx", "TestToolMc", "orvikAppsBox",
        "testBoxx", "testID", "cnt", "interr",
        // The saved game.
        "userVars.cash", "userVars.gold", "userVars.clubValue", "userVars.safeCash", "userVars.notoriety",
        "userVars.table_8", "userVars.table_8_UpTimer", "userVars.parking_UpTimer", "userVars.bills_alcool",
        "userVars.billsTimer_taxes", "userVars.billsWarnings_police", "userVars.staff_4_8",
        "userVars.staffStat_upgrades_4_8", "userVars.staffUpTimer_1_1", "userVars.newStaffClothes_4_8",
        "userVars.newStaffTypeeMax_4", "userVars.ac_20", "userVars.tuto_20", "userVars.promo_4",
        "userVars.promoDid_4", "userVars.notorietyTimer_4", "userVars.pissZone_6", "userVars.bottleY_10",
        "userVars.tableBeers_8", "userVars.beersBar_2", "userVars.offerTimer_1", "userVars.dailyGiftDate",
        "userVars.lastStage", "userVars.costBillStaff", "userVars.timePlayed", "userVars.seizure",
        // The tables.
        "cost.buyNewStaff_10", "cost.safe_3", "cost.marketingAds_4", "cost.table", "cost.cabin", "cost.beer",
        "cost.bills_police", "cost.clothes_16", "club.name_20", "club.value_1", "club.rank_20",
        "club.valueMulti", "names.name_1", "names.name_160", "dial.who_1", "dial.who_81", "txx.txx_1_1",
        "txx.txx_11_233", "txx.dial_1_83", "txx.ac_11_25", "orvikApps.gameID", "orvikApps.startGo",
        "orvikApps.rabateGo",
        // A character and what it is made of.
        "cnt.c_1.typee", "cnt.c_1.persoName", "cnt.c_1.energy", "cnt.c_1.bladder", "cnt.c_1.distracted",
        "cnt.c_1.action", "cnt.c_1.actionTimer", "cnt.c_1.actionTarget", "cnt.c_1.actionNext",
        "cnt.c_1.zoneIn", "cnt.c_1.zoneGo", "cnt.c_1.moveTarget", "cnt.c_1.moveAdjustOn", "cnt.c_1.path_1",
        "cnt.c_1.path_20", "cnt.c_1.pathCheck_1", "cnt.c_1.pathCheck_20", "cnt.c_1.zoneOn_20", "cnt.c_1.back",
        "cnt.c_1.animFrame", "cnt.c_1.clearGo", "cnt.c_1.resett", "cnt.c_1.scaleX", "cnt.c_1.lastDepth",
        "cnt.c_1.anims", "cnt.c_1.anims.head", "cnt.c_1.arrow", "cnt.c_1.shadow", "cnt.c_30.typee",
        // The scene.
        "cnt.zone_1", "cnt.zone_13", "cnt.m_1", "cnt.m_24", "cnt.ob_1", "cnt.ob_17",
        "cnt.ob_1.chair_4.boxx_2", "cnt.depth_1", "cnt.depth_14", "cnt.high_1.high", "cnt.binder",
        "cnt.office", "cnt.safe", "cnt.trophies", "cnt.fridge", "cnt.construction", "cnt.spinZone",
        // What is drawn over it.
        "interr.panell", "interr.tuto", "interr.dial", "interr.gameplay", "interr.fx", "interr.achivs",
        "interr.gameplay.bubble_1", "interr.gameplay.bubble_6", "interr.gameplay.arrow",
        "interr.gameplay.persoOn", "interr.panell.boxx_1.cashBoxx.txx",
        "interr.panell.boxx_1.notorietyBoxx.bar", "interr.panell.boxx_1.lockCode",
        "interr.panell.boxx_1.mc_0", "interr.panell.boxx_1.plus_5", "orvikAppsBox.video",
        // The developer tools.
        "TestToolMc.txx_1", "TestToolMc.txx_10", "TestToolMc.txx_var", "TestToolMc.txx", "TestToolMc.txx_ck",
        "TestToolMc.bt_1", "TestToolMc.bt_2", "TestToolMc.debugStade", "TestToolMc.debugActivated",
        "TestToolMc.pressedTimer", "fps.txx", "fps.txx_2", "testBoxx.txx"};
    for (const std::string_view path : paths) EXPECT_TRUE(reaches(path)) << path;

    // Nor does every name lead somewhere.
    for (const std::string_view path : {"names.name_0", "names.name_161", "names.cash", "cnt.c_1.path_21",
                                        "cnt.c_1.pathCheck_21", "path_21", "tracker.more", "allVars"}) {
        EXPECT_FALSE(reaches(path)) << path;
    }
}

TEST_F(FieldPaths, ObjectsReadAsTheirKindOrNull) {
    enter();
    // The test game has none of the outside services, and no server to send a request to.
    root.username = "1234";
    shell::saveJsonVars(root);
    for (const char* name : {"tracker", "videoAdPlayer", "ldr", "txtLoader"}) EXPECT_EQ(get(name), "null");
    EXPECT_EQ(get("user"), "[object Velmora_001]");
    EXPECT_EQ(get("muzsfx"), "[object muzsfx]");
}

TEST_F(FieldPaths, ThePanelHostReadsAsTheNumberItBuiltLast) {
    enter();
    EXPECT_EQ(get("panellLastFrame"), "1");
    club::openPanel(root, Panel::Roster);
    // The slot has turned, but the host has yet to see it.
    EXPECT_EQ(get("panellNewFrame"), "1");
    game.frames(2);
    EXPECT_EQ(get("panellLastFrame"), std::to_string(static_cast<int>(Panel::Roster)));
    EXPECT_EQ(get("panellNewFrame"), get("panellLastFrame"));
}

TEST_F(FieldPaths, ScratchValuesAreTheDevelopersUntilTheNextVisit) {
    enter();
    set("aa", 3);
    set("dd", 7);
    set("path_20", 5);
    EXPECT_EQ(get("aa"), "3");
    EXPECT_EQ(get("dd"), "7");
    EXPECT_EQ(get("path_20"), "5");

    // The characters' rules keep the last distance that they measured.
    club::Character& boss = club::characterIn(root, 1);
    const stage::Node& office = *game.game().find("cnt.office").node;
    const double distance = club::checkDist(root, boss, office);
    EXPECT_DOUBLE_EQ(distance, std::hypot(boss.x - office.x, boss.y - office.y));
    EXPECT_DOUBLE_EQ(std::stod(get("distHyp")), distance);

    enter();
    EXPECT_EQ(get("aa"), "0");
    EXPECT_EQ(get("dd"), "");
    EXPECT_EQ(get("path_20"), "");
}

}  // namespace
}  // namespace velmora::testing
