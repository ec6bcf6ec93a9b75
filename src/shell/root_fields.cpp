/*
 * Resolves a name given as text to a field of the game's root, and gives the remote configuration
 * the same kind of access. GameRoot::field tries placed children first, then names that need an
 * answer of their own, then the members of the root's groups, and last the fields of Clip. Each
 * group has a list overload that ties names to members, and listAll passes one shared Lookup
 * through them. A member without a line in its list is not found through its group.
 */
#include "shell/root_fields.h"

#include "platform/services.h"
#include "shell/game_root.h"
#include "shell/persistence.h"
#include "texts/game_texts.h"

namespace velmora::shell {
namespace {

using stage::Field;
using stage::Lookup;

// The overloads of list differ in the group they take, which is how listAll reaches the right one.
// The quoted names are what callers ask for, so renaming a member in C++ must leave its string as
// it is.
void list(Lookup& find, RunFields& fields) {
    find("version", fields.version);
    find("mobile", fields.mobile);
    find("testing", fields.testing);
    find("langue", fields.langue);
    find("noMuz", fields.noMuz);
    find("noSfx", fields.noSfx);
    find("st_qual", fields.st_qual);
    find("facebookProfileId", fields.facebookProfileId);
    find("gotoPlace", fields.gotoPlace);
    find("loadingGameplay_timer", fields.loadingGameplay_timer);
}

void list(Lookup& find, RuleConstants& fields) {
    find("adGoTimerTheater_st", fields.adGoTimerTheater_st);
    find.family("safeMax_", fields.safeMax);
    find.family("notorietyEvent_", fields.notorietyEvent);
    find.family("notorietyEventTimer_", fields.notorietyEventTimer);
    find.family("notorietyLockTimer_", fields.notorietyLockTimer);
    find.family("timerUpObLvl_", fields.timerUpObLvl);
    find.family("timerUpStaffLvl_", fields.timerUpStaffLvl);
    // These timers are named by the bill's term instead of its number, so billTerms must keep the
    // order in which billsTimer is numbered.
    for (int bill : oneTo(billTerms.size()))
        find("billsTimer_" + std::string(billTerms[bill]), fields.billsTimer[bill]);
}

void list(Lookup& find, GameFields& fields) {
    find("music", fields.music);
    find("lvl", fields.lvl);
    find("pressed", fields.pressed);
    find("rank", fields.rank);
    find("rabate", fields.rabate);
    find("costMulti", fields.costMulti);
    find("username", fields.username);
    // This is the root's own time, which txtLoaderCompleted takes from the server's answer. The
    // record has a time stamp too, set from the platform's clock by updateTimeStamp and reached
    // through userVars.
    find("timeStamp", fields.timeStamp);
    // False from the moment requestServerTime asks, and true once a finite time above zero has
    // arrived; until then timeStamp may still hold an older value.
    find("timeStampServer", fields.timeStampServer);
    find("cutsceneNb", fields.cutsceneNb);
    find("staffOnFloor", fields.staffOnFloor);
    find("rateGame", fields.rateGame);
    find("mobileAd", fields.mobileAd);
    find("mobileAdType", fields.mobileAdType);
    find("fromTheater", fields.fromTheater);
    find("adGoTimerTheater", fields.adGoTimerTheater);
}

void list(Lookup& find, HandOffs& fields) {
    find("staff", fields.staff);
    find("staffTypee", fields.staffTypee);
    find("staffWhoOnCnt", fields.staffWhoOnCnt);
    find("notorietyPts", fields.notorietyPts);
    find("fromLevelUp", fields.fromLevelUp);
    find("fromAchivDone", fields.fromAchivDone);
    find("fromBuyPage", fields.fromBuyPage);
    find("fromShortCutStaff", fields.fromShortCutStaff);
    find("fromNewStaff", fields.fromNewStaff);
    find("fromNewStaffTypee", fields.fromNewStaffTypee);
    find("fromRankUp", fields.fromRankUp);
    find("fromPromoUnlock", fields.fromPromoUnlock);
    find("fromUpgradeMap", fields.fromUpgradeMap);
    find("fromUpgradeTimerWhat", fields.fromUpgradeTimerWhat);
    find("fromUpgradeTimerTypee", fields.fromUpgradeTimerTypee);
    find("fromRankMap", fields.fromRankMap);
    find("fromWantNewGame", fields.fromWantNewGame);
    find("fromWantContinue", fields.fromWantContinue);
}

void list(Lookup& find, ClubClocks& fields) {
    find("pausedd", fields.pausedd);
    // gotoClear puts this back to 1 whenever a place is left, so a value set in one place does not
    // carry over to the next.
    find("slowmotion", fields.slowmotion);
    find("fromOtherPanel", fields.fromOtherPanel);
    find("lockCode", fields.lockCode);
    find("testTxx", fields.testTxx);
    find("shiftCheckTimer", fields.shiftCheckTimer);
    find("functionLateTimer", fields.functionLateTimer);
    find("saveTimer", fields.saveTimer);
    find("timerFunctionCheck", fields.timerFunctionCheck);
    find("doruvEventsTimer", fields.doruvEventsTimer);
    find("duvodTipTimer", fields.duvodTipTimer);
    find("alertTimer", fields.alertTimer);
    find("cancelTutoTimer", fields.cancelTutoTimer);
    // The underscore keeps two things apart: duvodTipTimer is a single member, while
    // duvodTipTimer_ followed by a number picks from this family.
    find.family("duvodTipTimer_", fields.duvodTipTimerOf);
}

void list(Lookup& find, ClubCamera& fields) {
    find("act", fields.act);
    find("camWhat", fields.camWhat);
    find("cntSx", fields.cntSx);
    find("cntSy", fields.cntSy);
    find("activateStuff", fields.activateStuff);
    find("shake", fields.shake);
    find("pressedTimer", fields.pressedTimer);
    find("lastPosiX", fields.lastPosiX);
    find("lastPosiY", fields.lastPosiY);
    find("fromDrag", fields.fromDrag);
    find("wallOn", fields.wallOn);
    find("cX", fields.cX);
    find("cY", fields.cY);
    find("depth", fields.depth);
}

void list(Lookup& find, ClubOverlay& fields) {
    find("persoOn", fields.persoOn);
    find("persoClicked", fields.persoClicked);
    find("persoFromClicked", fields.persoFromClicked);
    find("arrow", fields.arrow);
    find("arrowAdjustX", fields.arrowAdjustX);
    find("arrowAdjustY", fields.arrowAdjustY);
    find("dialOn", fields.dialOn);
    find("bubble_nb", fields.bubble_nb);
    find("stars_nb", fields.stars_nb);
    find("starsSnd_nb", fields.starsSnd_nb);
    find("cash_nb", fields.cash_nb);
    find("activityNb", fields.activityNb);
    find("activityTimer", fields.activityTimer);
    find("achiv", fields.achiv);
    find("achivTimer", fields.achivTimer);
    find("fromPanellSnd", fields.fromPanellSnd);
    // Three separate families, so the same number has to be looked up in each. Names such as
    // bubble_nb above are whole names in spite of their underscore.
    find.family("actionsWhat_", fields.actionsWhat);
    find.family("actionsIconn_", fields.actionsIconn);
    find.family("actionsTaken_", fields.actionsTaken);
}

void list(Lookup& find, ClubPlaces& fields) {
    find.family("tablePlaces_", fields.tablePlaces);
    find.family("barOccupied_", fields.barOccupied);
    find.family("poleTaken_", fields.poleTaken);
    find.family("urinalUsed_", fields.urinalUsed);
}

void list(Lookup& find, ClubCensus& fields) {
    find("fightInClub", fields.fightInClub);
    find("clientArrassing", fields.clientArrassing);
    find("clientFighting", fields.clientFighting);
    find("beersOnTable", fields.beersOnTable);
    find("pissOnFloor", fields.pissOnFloor);
    find("bouncersOnStage", fields.bouncersOnStage);
    find("strippersOnStage", fields.strippersOnStage);
    find("strippersLvlOnStage", fields.strippersLvlOnStage);
    find("strippersMaxLvlOnStage", fields.strippersMaxLvlOnStage);
    find("clubUpgradesPerc", fields.clubUpgradesPerc);
    find("clientsReach", fields.clientsReach);
}

void list(Lookup& find, ClubMusic& fields) {
    find("musicTimer", fields.musicTimer);
    find("musicLastTrackNb", fields.musicLastTrackNb);
    find("featuredGirlShow_timer", fields.featuredGirlShow_timer);
    find("featuredGirlShow_timer_st", fields.featuredGirlShow_timer_st);
    find("featuredGirlShow_nb", fields.featuredGirlShow_nb);
    find("featuredGirlShow_name", fields.featuredGirlShow_name);
    find.family("musicLastTrack_", fields.musicLastTrack);
}

// constructionWhat and constructionCost are not listed, because GameRoot::field answers both
// itself before it comes to the groups.
void list(Lookup& find, ClubConstruction& fields) {
    find("constructionOn", fields.constructionOn);
    find("constructionOb", fields.constructionOb);
    find("constructionTxx", fields.constructionTxx);
}

void list(Lookup& find, ClubScratch& fields) {
    // Each call hands the lookup back, so a chain does the same as one statement for each name.
    find("distHyp", fields.distHyp)("distX", fields.distX)("distY", fields.distY)("distTot", fields.distTot);
    find("p1x", fields.p1x)("p1y", fields.p1y)("ii", fields.ii)("iii", fields.iii);
    find("aa", fields.aa)("bb", fields.bb)("cc", fields.cc)("dd", fields.dd)("ee", fields.ee);
    find.family("path_", fields.path);
}

// The fold visits the groups from left to right. Each cast needs GameRoot to derive from that
// group, and the resulting type selects the list overload, so a new group needs both an overload
// above and a place in the call in GameRoot::field.
template <class... Groups>
void listAll(Lookup& find, GameRoot& root) {
    (list(find, static_cast<Groups&>(root)), ...);
}

// The table is held by reference and must outlive the field. A name it lacks gives an empty Field,
// not an empty text.
Field textsField(const texts::GameTexts& table) {
    return Field::record([&table](std::string_view name) {
        const std::string* text = table.find(name);
        return text != nullptr ? Field::constant(*text) : Field{};
    });
}

/// A developer read-out reads as its text, and so does its one field `txx`.
Field readOut(std::string& text) {
    // Once a cloud save is answered, for example, testBoxx and its txx both read "save 4". The
    // closure refers to the string itself, so the string must outlive the box.
    Field box = Field::of(text);
    box.member = [&text](std::string_view name) { return Lookup(name)("txx", text).found(); };
    return box;
}

/// An object that the root holds reads as its kind, or as null while there is none.
Field object(bool present, std::string_view kind) {
    return Field::constant(present ? "[object " + std::string(kind) + "]" : "null");
}

}  // namespace

// A null pointer marks an absent entry and so keeps it apart from one whose text is empty. The
// result points into entries and should not be held across a change there.
const std::string* RemoteConfig::text(std::string_view name) const {
    const auto found = entries.find(name);
    return found != entries.end() ? &found->second : nullptr;
}

// ifAbsent stands in for a missing entry only; one that is present goes through numberOf, whatever
// its text.
double RemoteConfig::number(std::string_view name, double ifAbsent) const {
    const std::string* found = text(name);
    return found != nullptr ? numberOf(*found) : ifAbsent;
}

// The number is stored as text like the other entries, so text and number both see it, and an
// earlier entry of that name is replaced.
void RemoteConfig::setNumber(std::string_view name, double value) {
    entries.insert_or_assign(std::string(name), numberText(value));
}

Field RemoteConfig::asField() {
    return Field::record([this](std::string_view wanted) -> Field {
        // The closures outlive this call and the view may not, so they carry a string of their
        // own.
        const std::string name(wanted);
        // Every name yields a field, even one with no entry: it reads as empty text until a write
        // creates the entry. The search is repeated at each read, so later changes show.
        return {.read = [this, name] { return text(name) != nullptr ? *text(name) : ""; },
                .write = [this, name](double value) { setNumber(name, value); }};
    });
}

Field GameRoot::field(std::string_view name) {
    // A placed child hides any root member of the same name, including the names answered below.
    if (Node* placed = placed_.child(name)) return Field::of(*placed);
    if (name == "txx") return textsField(txx);
    if (name == "names") return namesField();
    if (name == "dial") return dialField();
    if (name == "testBoxx") return readOut(testBoxx);
    if (name == "testID") return readOut(testID);
    // This gives the name of a price, not an amount: "bar" for either bar, and empty text while
    // nothing is chosen.
    if (name == "constructionCost") return Field::constant(std::string(Prices::nameOf(constructionWhat)));
    if (name == "tracker") return object(platform.services.analytics != nullptr, "Tracker");
    if (name == "videoAdPlayer") return object(platform.services.rewardedVideos != nullptr, "VideoAdPlayer");
    if (name == "user") return object(true, "Velmora_001");
    // Tells whether a request is held, not whether it is still running: the answer handler in
    // saveJsonVars leaves the pointer set. With no server configured there is no transfer, and
    // this reads as null.
    if (name == "ldr") return object(persistence->cloudSave != nullptr, "Transfer");
    if (name == "txtLoader") return object(persistence->serverTime != nullptr, "Transfer");
    // The panel host reads the slot and builds its page in one go, so what it read and what it built agree.
    if (name == "panellLastFrame" || name == "panellNewFrame") {
        // Both names give the same value, so a comparison of the two finds no difference; without
        // a panel host both are 0.
        return interr != nullptr ? Field::of(*interr).at("panell.built") : Field::constant(0);
    }
    if (name == "constructionWhat") {
        // The result is the name of the record's key for the item's level, so it can be looked up
        // in userVars as it stands. None is tested first, as it has no level to name.
        return Field::constant(constructionWhat == Item::None ? "" : key::level(constructionWhat).name());
    }

    Lookup find(name);
    find("userVars", userVars)("cost", cost)("club", club)("orvikApps", orvikApps);
    listAll<RunFields, RuleConstants, GameFields, HandOffs, ClubClocks, ClubCamera, ClubOverlay, ClubPlaces,
            ClubCensus, ClubMusic, ClubConstruction, ClubScratch>(find, *this);
    // Clip's field takes effect only if nothing above matched, though as an argument it is worked
    // out either way.
    return find.orElse(Clip::field(name));
}

}  // namespace velmora::shell
