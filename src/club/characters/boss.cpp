/*
 * Has the boss remark on the state of the club, mostly according to the zone he is in. mindClub
 * makes sure that he may talk; advise then goes through the tips in number order, and the first
 * whose own pause is over and whose condition holds sets both pauses and is spoken. Conditions are
 * read from the counters on the root and the values in userVars, where only the joke counter is
 * written here.
 */
#include "club/characters/behaviours.h"
#include "club/overlay/feedback.h"
#include "club/panel_slot.h"
#include "club/rules/economy.h"

namespace velmora::club {
namespace {

using texts::Line;

/// In the order in which he thinks of them.
enum class Tip {
    // The numbers do more than order the tips: they index the timers and, up to SafeFull, give the
    // offset from Line::TipBillDue. A tip inserted among those needs its line inserted at the same
    // place.
    BillDue = 1,
    NoBarmaid,
    NobodyDancing,
    NoBouncer,
    Dirty,
    BarEmpty,
    Harassment,
    Fight,
    SafeFull,
    BuyLiquor,
    Joke,
};

/// Both pauses are counted down by the periodic check.
constexpr double pauseAfterAnyTip = 60;
// Longer than the general pause, so another tip gets its turn: with a bill due and the safe full,
// the bill is named first, and when the general 60 are over it still has 60 to wait, so the safe
// follows.
constexpr double pauseAfterSameTip = 120;
/// From this rank on the player knows the club, and the camera stays where it is.
constexpr int seasonedRank = 16;
constexpr int tooManyEmpties = 16;
constexpr int tooManyPuddles = 2;
constexpr int jokeCount = 9;

/// The bills that the office pays. The officer's is settled with him when he comes to collect, so the boss
/// does not send the player to the office for it.
constexpr std::array officeBills{shell::Bill::Staff, shell::Bill::Building, shell::Bill::Alcool,
                                 shell::Bill::Taxes};

bool billOwed(const shell::Record& userVars) {
    return std::ranges::any_of(officeBills, [&](shell::Bill bill) { return userVars[key::bills(bill)] > 0; });
}

bool applies(const GameRoot& root, Tip tip, Zone here) {
    const shell::Record& userVars = root.userVars;
    // 0 stands for neither bar; the bar tips test for it before they use the number as an index.
    const int bar = here == Zone::BeforeBar1 ? 1 : here == Zone::BeforeBar2 ? 2 : 0;
    switch (tip) {
        case Tip::BillDue: return here == Zone::Office && billOwed(userVars);
        case Tip::NoBarmaid: return bar != 0 && !root.barOccupied[bar];
        case Tip::NobodyDancing: return here == Zone::MainFloor && root.strippersOnStage <= 0;
        case Tip::NoBouncer: return here == Zone::Entrance && root.bouncersOnStage <= 0;
        case Tip::Dirty:
            return ((here == Zone::MainFloor || bar == 1) && root.beersOnTable >= tooManyEmpties) ||
                   (bar == 1 && root.pissOnFloor >= tooManyPuddles);
        case Tip::BarEmpty: return bar != 0 && userVars[key::beersBar(bar)] <= 0;
        case Tip::Harassment: return root.clientArrassing != 0;
        case Tip::Fight: return root.clientFighting != 0;
        case Tip::SafeFull: return here == Zone::Office && userVars[key::safeCash] >= safeCapacity(root);
        case Tip::BuyLiquor: return here == Zone::LockerRoom && userVars[key::beersInventory] <= 0;
        case Tip::Joke: return here == Zone::StaffDoor;
    }
    return false;
}

// Ask only about a tip that `applies` has just passed: for a harassment or a fight the slot number
// is then known not to be 0.
SceneId subjectOf(const GameRoot& root, Tip tip) {
    switch (tip) {
        case Tip::NobodyDancing: return Scene::centrePoleId;
        case Tip::Harassment: return SceneId::character(root.clientArrassing);
        case Tip::Fight: return SceneId::character(root.clientFighting);
        default: return SceneId::character(bossSlot);
    }
}

Line nextJoke(shell::Record& userVars) {
    const int joke = userVars.index(key::duvodJokes, 1, jokeCount);
    // Stays within 1 to 9: joke 8 leaves 9 for the next time, and joke 9 leaves 1.
    userVars[key::duvodJokes] = joke % jokeCount + 1;
    return Line::Joke1 + (joke - 1);
}

// Taking a joke also moves the counter on, so call this once for each line spoken.
Line takeLine(shell::Record& userVars, Tip tip) {
    if (tip == Tip::Joke) return nextJoke(userVars);
    return tip == Tip::BuyLiquor ? Line::TipBuyLiquor : Line::TipBillDue + (static_cast<int>(tip) - 1);
}

void advise(GameRoot& root, const Character& boss) {
    for (int number : oneTo(shell::tipCount)) {
        const Tip tip = static_cast<Tip>(number);
        if (root.duvodTipTimerOf[number] > 0 || !applies(root, tip, boss.currentZone)) continue;
        root.duvodTipTimer = pauseAfterAnyTip;
        root.duvodTipTimerOf[number] = pauseAfterSameTip;
        if (root.rank > seasonedRank) root.camWhat = subjectOf(root, tip);
        return dialGo(root, takeLine(root.userVars, tip));
    }
}

}  // namespace

void mindClub(GameRoot& root, Character& boss) {
    if (characterIn(root, celebritySlot).present() && storyUnderWay(root)) boss.goTo(Zone::Office);

    // A line already on show is never talked over.
    const bool mayTalk = root.duvodTipTimer <= 0 && root.dialOn == Line::None && hudShown(root);
    if (mayTalk && root.userVars.isOn(key::tuto(9))) advise(root, boss);
}

}  // namespace velmora::club
