#pragma once

#include <array>

#include "widgets/figure/motion.h"

namespace velmora::club {

/// How the frames of a pole dance are strung together. Its poses are in widgets/figure/motions_pole.cpp.
struct Dance {
    struct Routine {
        int first;
        int last;
    };
    /// A stretch that is played again while a count, drawn on the frame `countedAt`, lasts.
    struct Repeat {
        int countedAt;
        int first;
        int last;
        double fewest = 3;
        double most = 6;
    };

    std::array<Routine, 3> routines;
    std::array<Repeat, 6> repeats;
};

inline constexpr Dance frontDance{{{{2, 130}, {131, 210}, {211, 625}}},
                                  {{{20, 21, 50, 1, 2},
                                    {105, 106, 120},
                                    {140, 141, 155},
                                    {156, 157, 200, 1, 2},
                                    {570, 571, 585},
                                    {602, 603, 612}}}};

inline constexpr Dance backDance{{{{2, 260}, {261, 613}, {614, 746}}},
                                 {{{60, 61, 75},
                                   {76, 77, 90},
                                   {91, 91, 130, 0, 3},
                                   {625, 626, 636},
                                   {645, 646, 655},
                                   {665, 666, 690, 1, 3}}}};

constexpr const Dance& danceFacing(widgets::Facing facing) {
    return facing == widgets::Facing::Front ? frontDance : backDance;
}

}  // namespace velmora::club
