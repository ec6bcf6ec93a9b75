/*
 * Decides which head, clothes and skin numbers have drawings for each build, and swaps the others
 * for 1. The ranges have gaps: a Man with head 13 falls between 12 and 15 and gets head 1.
 */
#include "widgets/figure/look.h"

namespace velmora::widgets {
namespace {

constexpr bool within(int number, int first, int last) {
    return number >= first && number <= last;
}

}  // namespace

bool hasHead(Build build, int head) {
    switch (build) {
        case Build::Woman: return within(head, 1, 19);
        case Build::Bouncer: return within(head, 1, 5);
        case Build::Man: return within(head, 1, 12) || within(head, 15, 21);
    }
    return false;
}

bool hasClothes(Build build, int clothes) {
    // Tested before the ranges because street clothes, 59, lie outside those of every build.
    if (clothes == streetClothes) return true;
    switch (build) {
        case Build::Woman:
            return within(clothes, 1, 17) || within(clothes, 41, 44) || within(clothes, 51, 53);
        case Build::Bouncer: return within(clothes, 1, 4);
        case Build::Man: return within(clothes, 1, 10) || within(clothes, 15, 21);
    }
    return false;
}

Look drawable(Look look) {
    if (!hasHead(look.build, look.head)) look.head = 1;
    if (!hasClothes(look.build, look.clothes)) look.clothes = 1;
    if (!within(look.skin, 1, skinCount)) look.skin = 1;
    return look;
}

}  // namespace velmora::widgets
