#include <fmt/core.h>

#include "shell/navigation.h"
#include "shell/persistence.h"
#include "soak_game.h"
#include "support/paths.h"

namespace velmora::soak {
namespace {

/// A million frames in all under `make soak`, over the eight seeds.
constexpr int shortRunFrames = 30'000;
constexpr int longRunFrames = 125'000;
constexpr int framesBetweenRestarts = 10'000;
constexpr int framesBetweenVisits = 1500;
/// Caches of pictures and texts fill as new screens are seen; past that, nothing may pile up.
constexpr std::size_t heapGrowthAllowed = std::size_t{24} << 20;

class RandomPlay : public ::testing::TestWithParam<int> {};

TEST_P(RandomPlay, NoCrashNoHangNoLostSaveAndTheHeapStaysFlat) {
    const int seed = GetParam();
    const int total = count(shortRunFrames, longRunFrames);
    const testing::TempDir folder;
    Monkey monkey(seed);
    double clockAt = 1.7e12;
    auto game = std::make_unique<SoakGame>(folder.path(), seed, askingSettings(), clockAt);

    std::size_t heapAfterWarmUp = 0;
    std::size_t heapHighest = 0;
    int framesInClub = 0;
    for (int frame = 1; frame <= total; ++frame) {
        monkey.play(*game);
        if (game->root().gotoPlace == shell::Place::Club) ++framesInClub;
        // Someone who taps at random rarely finds the way in, and the club is where most can go wrong.
        if (frame % framesBetweenVisits == 0 && game->root().gotoPlace != shell::Place::Club) {
            game->enterClub();
        }
        if (frame % framesBetweenRestarts == 0) {
            closeAndCheckSave(*game, folder.path());
            clockAt = game->clock().now() + 3600e3;
            game.reset();
            game = std::make_unique<SoakGame>(folder.path(), seed + frame, askingSettings(), clockAt);
        }
        if (frame == total / 4) heapAfterWarmUp = heapInUse();
        if (frame > total / 4) heapHighest = std::max(heapHighest, heapInUse());
    }
    closeAndCheckSave(*game, folder.path());

    fmt::print(
        "{} frames, {} in the club; {} taps, {} drags, {} keys, {} clock jumps; heap {:.1f} MB "
        "after a quarter, at most {:.1f} MB after\n",
        total, framesInClub, monkey.taps, monkey.drags, monkey.backs, monkey.jumps, heapAfterWarmUp / 1e6,
        heapHighest / 1e6);
    EXPECT_GT(framesInClub, total / 3);
    EXPECT_LT(heapHighest, heapAfterWarmUp + heapGrowthAllowed);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Range(1, 9));

}  // namespace
}  // namespace velmora::soak
