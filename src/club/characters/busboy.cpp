/*
 * Keeps the bars stocked and the club clean. A liquor run goes from fetchLiquor through load to
 * carryLiquor; cleaning goes from pickCleaningJob to one concrete job, after which finishTask may
 * start the next search, so that jobs form a chain. The bar, table or piece of litter he is busy
 * with is kept in actionWhat. The action functions are called again while the action lasts: they
 * return early as long as he walks or works, and change stock or litter only when that is done.
 */
#include "club/characters/behaviours.h"
#include "club/characters/litter.h"
#include "club/overlay/feedback.h"
#include "shell/sound.h"
#include "shell/wording.h"

namespace velmora::club {
namespace {

constexpr int longestChain = 10;
constexpr int fullLoad = 10;
/// A bottle that he noticed by himself takes no time to speak of.
constexpr double snatchTicks = 5;
constexpr Point behindTable{0, -30};
constexpr Point beforeDumpster{-30, 55};
constexpr Point beforeBottle{0, 25};

// Level 0 holds 12 bottles, level 2 holds 36.
double capacityOf(const shell::Record& userVars, int bar) {
    return 12 + 12 * userVars.level(shell::barItem(bar));
}

/// The one with fewer bottles of those that have room; 0 if both are full.
int barToFill(const shell::Record& userVars) {
    const auto bottles = [&](int bar) { return userVars[key::beersBar(bar)]; };
    const auto hasRoom = [&](int bar) { return bottles(bar) < capacityOf(userVars, bar); };
    // Bottle counts are compared, not how full each bar is: 10 of 12 against 11 of 36 picks bar 1.
    // A tie goes to bar 1 as well, since bar 2 needs strictly fewer.
    if (hasRoom(2) && (!hasRoom(1) || bottles(2) < bottles(1))) return 2;
    return hasRoom(1) ? 1 : 0;
}

void load(GameRoot& root, Character& busboy, int bar) {
    shell::Record& userVars = root.userVars;
    if (!(userVars[key::beersInventory] > 0)) {
        activityGo(root, tx(root, texts::Text::LiquorInventoryEmpty, shell::Case::Upper),
                   widgets::FeedIcon::Notice);
        return clearActions(root, busboy);
    }
    // The stock pays at pick-up, before the walk: a bar with room for 24 and 5 bottles left takes
    // 19. carryLiquor sets the bar to its capacity on arrival.
    userVars[key::beersInventory] -= capacityOf(userVars, bar) - userVars[key::beersBar(bar)];
    busboy.start(Action::CarryLiquor, seconds(1), bar);
    sfxGo(root, Sfx::StockTaken, busboy.position());
}

// The lowest number from 1 to `last` that passes, or 0. Numbering starts at 1, so callers can test
// the result as a condition.
template <class Test>
int firstUpTo(int last, Test test) {
    for (int number : oneTo(last)) {
        if (test(number)) return number;
    }
    return 0;
}

void takeFirstJob(GameRoot& root, Character& busboy) {
    const shell::Record& userVars = root.userVars;
    const auto first = [&](const Litter& litter) {
        return firstUpTo(litter.count, [&](int number) { return litter.lies(userVars, number); });
    };
    const auto hasEmpties = [&](int table) { return userVars[key::tableBeers(table)] > 0; };
    const auto take = [&](Action job, double ticks, int which) {
        clearActions(root, busboy);
        busboy.start(job, ticks, which);
    };

    // Puddles go before dropped bottles, and those before tables.
    if (const int puddle = first(puddles)) {
        take(Action::MopPuddle, seconds(3) - 5 * busboy.lvl, puddle);
    } else if (const int bottle = first(droppedBottles)) {
        take(Action::PickUpBottle, choreTicks(busboy), bottle);
    } else if (const int table = firstUpTo(shell::tableCount, hasEmpties)) {
        take(Action::ClearTable, choreTicks(busboy), table);
    }
}

void finishTask(GameRoot& root, Character& busboy) {
    clearActions(root, busboy);
    if (++busboy.stadeBusboyTasks <= longestChain) busboy.start(Action::PickCleaningJob, searchTicks);
}

void cleanUp(GameRoot& root, Character& busboy, const Litter& litter, Point offset) {
    const int number = busboy.actionWhat;
    const Zone zone = litter.zoneOf(root.userVars, number);
    // The ring may have moved it to another room, to which there is no straight way.
    if (zone != Zone::None && zone != busboy.zoneIn) busboy.dropTarget();
    approach(busboy, zone, {litter.family, number}, offset);
    if (busboy.moving) return;

    busboy.back = true;
    if (!busboy.work(root.slowmotion)) return;
    // Zeroing the stored zone takes the litter away. It waits until the work is done, so an
    // interrupted job leaves the litter for a later search.
    root.userVars[litter.zone(number)] = 0;
    finishTask(root, busboy);
}

}  // namespace

double choreTicks(const Character& busboy) {
    return seconds(1) - 2 * busboy.lvl;
}

void decideBusboy(GameRoot& root, Character& busboy) {
    if (root.random.chance(50)) return actionGo(root, busboy, Action::FetchLiquor);
    if (root.random.chance(50)) return actionGo(root, busboy, Action::PickCleaningJob);
    // Reached only when both draws fail. The highest number is taken first here, whereas
    // takeFirstJob takes the lowest.
    for (int bottle : oneTo(droppedBottles.count) | std::views::reverse) {
        if (droppedBottles.lies(root.userVars, bottle)) {
            return busboy.start(Action::PickUpBottle, snatchTicks, bottle);
        }
    }
}

void fetchLiquor(GameRoot& root, Character& busboy) {
    const bool inStockRoom = busboy.goTo(Zone::LockerRoom);
    // Chosen afresh on each pass, as the bars' stock may change while he walks; load fixes the
    // choice in actionWhat.
    int bar = barToFill(root.userVars);
    if (bar == 0) {
        if (busboy.work(root.slowmotion)) clearActions(root, busboy);
        return;
    }

    int othersAtIt = 0;
    for (int slot : busboySlots) {
        const Character& other = characterIn(root, slot);
        if (&other == &busboy || !(other.does(Action::FetchLiquor) || other.does(Action::CarryLiquor)))
            continue;
        ++othersAtIt;
        // A bar that another busboy already has as his target is left to him.
        if (other.actionWhat == bar) bar = bar == 1 ? 2 : 1;
    }
    if (othersAtIt >= shell::barCount) clearActions(root, busboy);
    if (inStockRoom) load(root, busboy, bar);
}

void carryLiquor(GameRoot& root, Character& busboy) {
    const int bar = busboy.actionWhat;
    if (!busboy.goTo(behindBar(bar))) return;
    sfxGo(root, Sfx::BarFilled, busboy.position());
    root.userVars[key::beersBar(bar)] = capacityOf(root.userVars, bar);
    clearActions(root, busboy);
}

void pickCleaningJob(GameRoot& root, Character& busboy) {
    takeFirstJob(root, busboy);
    // takeFirstJob may just have replaced the search with a job, which must not be cleared here.
    // If it found nothing, the search is repeated on each pass until its time is up.
    if (busboy.work(root.slowmotion) && busboy.action == Action::PickCleaningJob) clearActions(root, busboy);
}

void clearTable(GameRoot& root, Character& busboy) {
    const int table = busboy.actionWhat;
    if (!approach(busboy, Zone::MainFloor, Scene::tableId(table), behindTable)) return;
    busboy.back = false;
    if (!busboy.work(root.slowmotion)) return;

    busboy.stadeTrash += root.userVars.index(key::tableBeers(table), 0, Table::mostEmpties);
    root.userVars[key::tableBeers(table)] = 0;
    finishTask(root, busboy);
    // Comes after finishTask, so that a full load sends him to the dumpster instead of on to the
    // next search: 8 carried and 3 from this table make 11, which is enough.
    if (busboy.stadeTrash >= fullLoad) actionGo(root, busboy, Action::EmptyTrash);
}

void emptyTrash(GameRoot& root, Character& busboy) {
    if (!approach(busboy, Zone::StaffDoor, Scene::dumpsterId, beforeDumpster)) return;
    // This is reached on each pass while he stands there; the test keeps the sound and the clip
    // from starting again while the lid still shows.
    if (ShowClip& lid = scene(root).dumpster().lid(); !lid.showing()) {
        sfxGo(root, Sfx::Dumpster, busboy.position());
        lid.playOnce();
    }
    if (!busboy.work(root.slowmotion)) return;
    busboy.stadeTrash = 0;
    clearActions(root, busboy);
}

void mopPuddle(GameRoot& root, Character& busboy) {
    cleanUp(root, busboy, puddles, {});
}

void pickUpBottle(GameRoot& root, Character& busboy) {
    cleanUp(root, busboy, droppedBottles, beforeBottle);
}

}  // namespace velmora::club
