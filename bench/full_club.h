#pragma once

#include <atomic>
#include <chrono>
#include <memory>

#include "desktop/temp_dir.h"
#include "drive/driver.h"
#include "shell/game_root.h"

namespace velmora::bench {

/// Rank 1, the tutorial behind, no bill falling due, and every staff slot filled and on shift.
void settleRecord(shell::Record& record);
/// Brings the clients back up to eight, and the celebrity, the DJ and the officer back.
void refillClub(GameRoot& root);
/// Keeps the clients coming and the bars stocked.
void keepBusy(GameRoot& root);

/// The club at its fullest: every staff slot filled and on shift, eight clients, the celebrity, the DJ and
/// the officer; rank 1 and the tutorial behind it, and no bill falling due. Saves go to a real folder,
/// written aside as the game writes them.
class FullClub {
public:
    FullClub();

    /// A frame without drawing.
    void frame();
    /// The stage drawn at 1600 x 960 as the window draws it; what it cost.
    desktop::Offscreen::FrameCost frameDrawn();
    /// Brings the clients back up to eight, and the guests back.
    void refill();
    /// Whether each write of the store takes a further `slowDiskWrite`, as on a disk that another program
    /// keeps busy.
    void slowDisk(bool slow) { slowDisk_ = slow; }

    static constexpr std::chrono::milliseconds slowDiskWrite{300};

    GameRoot& root() { return driver_.game().root(); }
    drive::Driver& driver() { return driver_; }

private:
    desktop::TempDir folder_;
    std::atomic<bool> slowDisk_ = false;
    drive::Driver driver_;
};

using Clock = std::chrono::steady_clock;

inline double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace velmora::bench
