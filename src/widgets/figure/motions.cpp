/*
 * Builds the tracks of every motion for each build and facing, then finds them by index. The table
 * is filled on the first lookup and kept, so the references that trackOf() returns stay valid
 * while the program runs.
 */
#include "widgets/figure/motions.h"

#include <array>

namespace velmora::widgets {
namespace rig {
namespace {

constexpr std::array builds{Build::Woman, Build::Bouncer, Build::Man};
constexpr std::array facings{Facing::Front, Facing::Back};

/// In the order of `Motion`.
constexpr std::array choreographers{stand,      walk,   poleDance, serve,      clearTable, mop,   carryCrate,
                                    carryTrash, harass, fight,     mixRecords, pickUp,     slap,  hurt,
                                    sit,        urinal, pose,      wave,       cheer,      proud, shocked,
                                    angry,      shrug,  sad,       point,      swoon,      groove};
// This catches a missing entry but not a swapped one, which would play the wrong motion.
static_assert(choreographers.size() == motionCount);

std::vector<Track> allTracks() {
    std::vector<Track> tracks;
    for (const auto choreograph : choreographers) {
        for (const Build build : builds) {
            for (const Facing facing : facings) tracks.push_back(choreograph(build, facing));
        }
    }
    return tracks;
}

}  // namespace

const Track& trackOf(Motion motion, Build build, Facing facing) {
    static const std::vector<Track> tracks = allTracks();
    // The index repeats the nesting of the loops in allTracks(): Walk, Man, Back gives row 1 * 3 +
    // 2 = 5 and index 5 * 2 + 1 = 11.
    const auto row = static_cast<std::size_t>(motion) * builds.size() + static_cast<std::size_t>(build);
    return tracks.at(row * facings.size() + static_cast<std::size_t>(facing));
}

}  // namespace rig

int framesOf(Motion motion, Build build, Facing facing) {
    return rig::trackOf(motion, build, facing).frames();
}

}  // namespace velmora::widgets
