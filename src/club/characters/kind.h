/*
 * Numbers the kinds of character and fixes which stage slots belong to which kind. The conversions
 * to and from shell::StaffType are plain arithmetic, so the order of the enumerators is part of
 * the logic.
 */
#pragma once

#include <ranges>

#include "shell/terms.h"

namespace velmora::club {

enum class Kind {
    None = 0,
    Boss,
    Stripper,
    Barmaid,
    Bouncer,
    Busboy,
    Client,
    Celebrity,
    Dj,
    Officer,
    Manager,
};

// Relies on the four staff kinds standing side by side in the enum.
constexpr bool isEmployee(Kind kind) {
    return kind >= Kind::Stripper && kind <= Kind::Busboy;
}
// The two enums run one apart: Stripper is 2 here and 1 as a StaffType.
constexpr Kind kindOf(shell::StaffType type) {
    return static_cast<Kind>(static_cast<int>(type) + 1);
}
constexpr shell::StaffType staffTypeOf(Kind kind) {
    return isEmployee(kind) ? static_cast<shell::StaffType>(static_cast<int>(kind) - 1)
                            : shell::StaffType::None;
}

/// A run of character slots: `for (int slot : clientSlots)`.
using Slots = std::ranges::iota_view<int, int>;

// iota_view leaves out its end, hence the + 1: slotsFrom(2, 5) gives 2, 3, 4 and 5.
constexpr Slots slotsFrom(int first, int last) {
    return {first, last + 1};
}

inline constexpr int bossSlot = 1;
inline constexpr Slots stripperSlots = slotsFrom(2, 5);
inline constexpr Slots barmaidSlots = slotsFrom(6, 7);
inline constexpr Slots bouncerSlots = slotsFrom(8, 10);
inline constexpr Slots busboySlots = slotsFrom(11, 13);
inline constexpr int celebritySlot = 14;
inline constexpr int djSlot = 15;
inline constexpr int officerSlot = 16;
inline constexpr Slots clientSlots = slotsFrom(17, shell::characterSlots);
// Runs from 2 to 13 without a gap, which holds while the staff ranges stay adjacent.
inline constexpr Slots employeeSlots = slotsFrom(stripperSlots.front(), busboySlots.back());
inline constexpr Slots allSlots = slotsFrom(1, shell::characterSlots);

/// As many of a type may be on shift as it has slots.
constexpr Slots slotsOf(shell::StaffType type) {
    switch (type) {
        case shell::StaffType::Stripper: return stripperSlots;
        case shell::StaffType::Barmaid: return barmaidSlots;
        case shell::StaffType::Bouncer: return bouncerSlots;
        case shell::StaffType::Busboy: return busboySlots;
        default: return {};
    }
}

}  // namespace velmora::club
