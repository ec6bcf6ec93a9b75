#include <benchmark/benchmark.h>

#include <fstream>

#include "club/characters/cast.h"
#include "club/panel_slot.h"
#include "club/scene/scene.h"
#include "full_club.h"
#include "platform/store.h"
#include "shell/persistence.h"

namespace velmora::bench {
namespace {

constexpr int framesBetweenRefills = 100;
/// Enough for a panel to slide in and settle, or a newcomer to walk in.
constexpr int framesAfterAnEvent = 30;

FullClub& fullClub() {
    static FullClub club;
    return club;
}

/// What /proc says of this process, in bytes: "VmHWM" is the peak of its resident memory.
double statusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string name; status >> name;) {
        double kilobytes = 0;
        if (name == field + ":" && status >> kilobytes) return kilobytes * 1024;
    }
    return 0;
}

void ClubFrame(benchmark::State& state) {
    FullClub& club = fullClub();
    int frame = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop
        club.frame();
        if (++frame % framesBetweenRefills == 0) club.refill();
    }
    state.counters["paused"] = club.root().pausedd ? 1 : 0;
}
BENCHMARK(ClubFrame)->Unit(benchmark::kMicrosecond);

void ClubFrameDrawn(benchmark::State& state) {
    FullClub& club = fullClub();
    int frame = 0;
    double drawCalls = 0;
    double paintings = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop
        const auto cost = club.frameDrawn();
        drawCalls += cost.drawCalls;
        paintings += cost.paintings;
        if (++frame % framesBetweenRefills == 0) club.refill();
    }
    state.counters["draw_calls"] = benchmark::Counter(drawCalls, benchmark::Counter::kAvgIterations);
    state.counters["paintings"] = benchmark::Counter(paintings, benchmark::Counter::kAvgIterations);
    state.counters["peak_MB"] = statusBytes("VmHWM") / 1e6;
}
BENCHMARK(ClubFrameDrawn)->Unit(benchmark::kMillisecond)->MinTime(5);

/// Each iteration brings on an event in its first frame, as the game's own events come, and its time is that
/// of the slowest frame, drawn, from then on. Before the first and between iterations, untimed, the club is
/// filled up again and whoever came is drawn once, so that one event's cost, or the last benchmark's, does
/// not fall on the next.
template <typename Event>
void worstFrameAfter(benchmark::State& state, Event event) {
    FullClub& club = fullClub();
    club.refill();
    for (int frame = 0; frame < framesAfterAnEvent; ++frame) club.frameDrawn();
    double worst = 0;
    double worstOwnFrame = 0;
    double worstEvent = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop
        double slowest = 0;
        for (int frame = 0; frame < framesAfterAnEvent; ++frame) {
            const Clock::time_point start = Clock::now();
            if (frame == 0) {
                event(club);
                worstEvent = std::max(worstEvent, millisecondsSince(start));
            }
            club.frameDrawn();
            const double took = millisecondsSince(start);
            slowest = std::max(slowest, took);
            if (frame == 0) worstOwnFrame = std::max(worstOwnFrame, took);
        }
        state.SetIterationTime(slowest / 1000);
        worst = std::max(worst, slowest);
        state.PauseTiming();
        club.refill();
        for (int frame = 0; frame < framesAfterAnEvent; ++frame) club.frameDrawn();
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worst;
    // The frame that the event came in, apart from what the club's own comings and goings cost after it.
    state.counters["own_frame_ms"] = worstOwnFrame;
    // The event alone, before the frame is run and drawn.
    state.counters["event_ms"] = worstEvent;
}

/// Every panel that the club can show over itself, in turn.
void PanelOpens(benchmark::State& state) {
    static constexpr std::array panels{
        shell::Panel::GameMenu,    shell::Panel::Roster,   shell::Panel::Achievements,
        shell::Panel::BossCard,    shell::Panel::Options,  shell::Panel::OutfitShop,
        shell::Panel::StaffAtWork, shell::Panel::TopClubs, shell::Panel::EmployeeCard};
    std::size_t next = 0;
    worstFrameAfter(state, [&next](FullClub& club) {
        club::closePanel(club.root());
        club.frame();
        club::openPanel(club.root(), panels[next++ % panels.size()]);
    });
    club::closePanel(fullClub().root());
}
BENCHMARK(PanelOpens)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(36);

/// A client leaves and another, of a new look, comes in by the door.
void SomeoneArrives(benchmark::State& state) {
    worstFrameAfter(state, [](FullClub& club) {
        club::Character& leaving = club::scene(club.root()).character(club::clientSlots.front());
        club::spawn(club.root(), leaving, club::Kind::Client);
    });
}
BENCHMARK(SomeoneArrives)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void GameSaves(benchmark::State& state) {
    worstFrameAfter(state, [](FullClub& club) {
        club.root().userVars[key::cash] += 1;
        shell::saveGo(club.root());
    });
}
BENCHMARK(GameSaves)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

/// The same where each write takes a further 300 ms: the frame goes on while the store is written.
void GameSavesOnASlowDisk(benchmark::State& state) {
    fullClub().slowDisk(true);
    GameSaves(state);
    fullClub().slowDisk(false);
    fullClub().root().platform.store.settle();
}
BENCHMARK(GameSavesOnASlowDisk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
}  // namespace velmora::bench
