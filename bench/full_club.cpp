/*
 * Brings a game to the same crowded club for each measurement and keeps it crowded. The
 * constructor drives a game from its start through a new, settled record and the loading screen
 * into the club, then fills it up. After that each frame first restocks the bars and the
 * notoriety, while clients and guests who left come back only when a refill is asked for. The free
 * functions work on a bare game root, so a program that runs a game of its own can use them
 * without the class.
 */
#include "full_club.h"

#include <thread>

#include "club/characters/cast.h"
#include "club/scene/scene.h"
#include "desktop/process.h"
#include "shell/navigation.h"
#include "shell/persistence.h"
#include "stage/stage.h"
#include "support/settled_record.h"

namespace velmora::bench {
namespace {

constexpr double never = 1e12;
constexpr int clientsWanted = 8;
constexpr int settlingFrames = 60;
constexpr int loadingFramesAtMost = 300;

// The store's callback keeps a reference to the flag, so the flag has to outlive the driver made
// from these options. It is read at each write, so switching it takes effect without a new store.
drive::Options optionsIn(const std::filesystem::path& folder, const std::atomic<bool>& slowDisk) {
    drive::Options options;
    options.assets = desktop::findAssets();
    options.dataDir = folder;
    options.store = {.writeAside = true, .whileWriting = [&slowDisk] {
                         if (slowDisk) std::this_thread::sleep_for(FullClub::slowDiskWrite);
                     }};
    return options;
}

}  // namespace

void settleRecord(shell::Record& record) {
    testing::settleRecord(record);
    record[key::level(shell::Item::Facade)] = 1;
    for (const shell::Row row : shell::allRows) {
        // Slots count from 1: a type with two slots keeps rows 1 and 2 and skips row 3.
        if (row.slot > std::ssize(club::slotsOf(row.type))) continue;
        record.setFlag(key::staff(row), true);
        record.setFlag(key::staffShift(row), true);
        // Slot 1 gets level 3, slot 2 level 4, and so on.
        record[key::staffLvl(row)] = 2 + row.slot;
    }
}

void keepBusy(GameRoot& root) {
    root.userVars[key::notoriety] = 100;
    root.userVars[key::beersInventory] = shell::fullBeerStock;
}

void refillClub(GameRoot& game) {
    const auto present = [&game](club::Slots slots) {
        return std::ranges::count_if(
            slots, [&game](int slot) { return club::scene(game).character(slot).present(); });
    };
    // Counted once and then stepped up, whether or not a slot was free, so the loop ends even in a
    // club without room. With five clients present it tries three times.
    for (auto count = present(club::clientSlots); count < clientsWanted; ++count) {
        if (club::Character* empty = club::firstEmpty(game, club::clientSlots))
            club::spawn(game, *empty, club::Kind::Client);
    }
    const std::pair<int, club::Kind> guests[] = {{club::celebritySlot, club::Kind::Celebrity},
                                                 {club::djSlot, club::Kind::Dj},
                                                 {club::officerSlot, club::Kind::Officer}};
    for (const auto& [slot, kind] : guests) {
        club::Character& guest = club::scene(game).character(slot);
        if (!guest.present()) club::spawn(game, guest, kind);
    }
}

// The folder and the flag are declared before the driver, so they exist when it is built and are
// still there when it is destroyed.
FullClub::FullClub() : driver_(optionsIn(folder_.path(), slowDisk_)) {
    driver_.frames(settlingFrames);
    shell::startNewRecord(root());
    settleRecord(root().userVars);
    shell::saveGo(root());
    // Into the club as a player comes, by the loading screen, drawn at the pace that it is shown at: what the
    // renderer prepares meanwhile is ready for the club, as it would be in the game.
    shell::gotoLoadingGameplay(root());
    for (int frame = 0; root().gotoPlace != shell::Place::Club && frame < loadingFramesAtMost; ++frame) {
        const Clock::time_point start = Clock::now();
        frameDrawn();
        // Measured from the start of the frame, so drawing time is part of the pace: at 60 frames
        // a second a frame gets 16,666 microseconds, and one that took longer is followed by no
        // sleep.
        std::this_thread::sleep_until(start +
                                      std::chrono::microseconds(1'000'000 / root().display.frameRate));
    }
    if (root().gotoPlace != shell::Place::Club) throw std::runtime_error("the loading screen did not end");
    driver_.frames(2);
    root().duvodTipTimer = never;
    refill();
    driver_.frames(settlingFrames);
    // Makes up for whoever left during the settling frames.
    refill();
}

void FullClub::frame() {
    keepBusy(root());
    driver_.frames(1);
}

desktop::Offscreen::FrameCost FullClub::frameDrawn() {
    frame();
    return driver_.screen().drawFrame(driver_.drawList());
}

void FullClub::refill() {
    refillClub(root());
}

}  // namespace velmora::bench
