/*
 * Lays out the numeric entries of the saved game as one unbroken run of integer keys. The
 * `families` table gives each family's name, starting value, naming shape and size, and the sizes
 * in front of a family fix where its keys begin. `single` and `Keys` look families up by name
 * while compiling, and the constants in `key` are the handles made that way. keys.cpp walks the
 * same table in the same order to spell out the names.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/terms.h"

namespace velmora::shell {

/// A numeric entry of the saved game. The default is no entry.
struct Key {
    // `name` uses this directly as an index, so it must lie between 0 and `schema::keyCount`.
    int index = 0;

    explicit operator bool() const { return index != 0; }
    bool operator==(const Key&) const = default;

    const std::string& name() const;
    static std::optional<Key> named(std::string_view name);
    // The field holds a pointer to this key, which must therefore outlive it and stay where it is.
    // It reads as the entry's name, and writing a number through it resets the key to no entry.
    stage::Field asField();
};

/// Which entries a saved game has, and what they hold in a new one.
namespace schema {

// How a member's text name is put together. PerRow adds the staff type, an underscore and the
// slot, as in `staff_1_1`; PerItem puts the item's name in front; Single uses the family name
// without a number.
enum class Shape { Single, Numbered, PerBill, PerRow, PerItem };

// Entries that share a starting value. `memberName` looks up bills, items and rows by member
// number, so the size must not exceed those lists; the helpers below take care of that by setting
// it themselves.
struct Family {
    std::string_view name;
    double initial = 0;
    Shape shape = Shape::Single;
    int size = 1;
};

constexpr Family numbered(std::string_view name, int size, double initial) {
    return {name, initial, Shape::Numbered, size};
}
constexpr Family perBill(std::string_view name) {
    return {name, 0, Shape::PerBill, allBills.size()};
}
constexpr Family perRow(std::string_view name, double initial) {
    return {name, initial, Shape::PerRow, allRows.size()};
}
/// The entries are named by the item, then `suffix`.
constexpr Family perItem(std::string_view suffix, double initial) {
    return {suffix, initial, Shape::PerItem, itemCount};
}

// A not-a-number equals nothing, itself included, so a comparison with `==` would not find the
// entries that start with it.
inline constexpr double addedInPlay = notANumber;

// The order decides the key numbers: `cash` is 1, `gold` 2 and `clubValue` 3, and a family put in
// between shifts all the later ones. Family names must differ, as `spanOf` stops at the first
// match; `notorietyTimer` and `notorietyTimer_` are two families.
inline constexpr std::array families{
    Family{"cash", 250000},
    Family{"gold", 10},
    Family{"clubValue", 1900},
    Family{"safeCash"},
    Family{"seizure"},
    Family{"doruvEvents"},
    Family{"starsCollected"},
    Family{"duvodJokes", 1},
    Family{"clubFinalRankMsg", 2},
    Family{"rateGame", 1},
    Family{"newStaffTimer", 100000000000},
    Family{"newStaffMax"},
    Family{"costBillStaff"},
    Family{"timeStamp"},
    Family{"timePlayed"},
    Family{"offerTimer_1"},
    perItem("", 1),
    perItem("_UpTimer", 0),
    Family{"beersInventory", 48},
    numbered("beersBar_", barCount, 0),
    numbered("tableBeers_", tableCount, 0),
    Family{"piss_nb", 1},
    numbered("pissX_", puddleCount, 0),
    numbered("pissY_", puddleCount, 0),
    numbered("pissZone_", puddleCount, 0),
    Family{"bottles_nb", 1},
    numbered("bottleX_", bottleCount, 0),
    numbered("bottleY_", bottleCount, 0),
    numbered("bottleZone_", bottleCount, 0),
    numbered("promo_", promotionCount, 1),
    numbered("promoDid_", promotionCount, 1),
    Family{"notoriety"},
    Family{"notorietyTimer"},
    numbered("notorietyTimer_", promotionCount, 0),
    perBill("bills_"),
    perBill("billsTimer_"),
    perBill("billsWarnings_"),
    numbered("ac_", achievementCount, 1),
    numbered("tuto_", tutorialCount, 1),
    perRow("staff_", 1),
    perRow("staffShift_", 1),
    perRow("staffBreak_", 0),
    perRow("staffName_", 1),
    perRow("staffLvl_", 1),
    perRow("staffHead_", 1),
    perRow("staffSkin_", 1),
    perRow("staffClothes_", 1),
    perRow("staffUpTimer_", 0),
    perRow("staffStat_days_", 0),
    perRow("staffStat_salary_", 0),
    perRow("staffStat_income_", 0),
    perRow("staffStat_notoriety_", 0),
    perRow("staffStat_dances_", 0),
    perRow("staffStat_upgrades_", 0),
    Family{"lastStage", addedInPlay},
    Family{"cashValue", addedInPlay},
    numbered("newStaffTypeeMax_", staffTypes.size(), addedInPlay),
    perRow("newStaff_", addedInPlay),
    perRow("newStaffName_", addedInPlay),
    perRow("newStaffLvl_", addedInPlay),
    perRow("newStaffHead_", addedInPlay),
    perRow("newStaffSkin_", addedInPlay),
    perRow("newStaffClothes_", addedInPlay),
};

/// Keys run from 1 to this.
inline constexpr int keyCount = [] {
    int count = 0;
    for (const Family& family : families) count += family.size;
    return count;
}();

// The adjoining keys of one family. With first 17 and size 4, number 3 gives key 19, while 0 gives
// 17 and 9 gives 20.
struct Span {
    int first = 0;
    int size = 0;

    /// A number outside the family gives its nearest member.
    constexpr Key at(int number) const { return {first + std::clamp(number, 1, size) - 1}; }
};

// Adds up the sizes of the families in front: `clubValue`, behind two single entries, starts at 1
// + 1 + 1 = 3. As this runs only while compiling, reaching the `throw` is a compile error, so a
// misspelt name stops the build.
consteval Span spanOf(std::string_view name) {
    int first = 1;
    for (const Family& family : families) {
        if (family.name == name) return {first, family.size};
        first += family.size;
    }
    throw "the saved game has no such entry";
}

// Takes member 1 whatever the size, so it suits families of one entry.
consteval Key single(std::string_view name) {
    return spanOf(name).at(1);
}

/// The keys of a family whose members go by a number, a bill, an item, a staff type or a row.
template <class Member>
class Keys {
public:
    consteval explicit Keys(std::string_view name) : span_(spanOf(name)) {}

    constexpr Key operator()(Member member) const {
        if constexpr (std::is_same_v<Member, Row>) {
            // Type and slot become one member number, with `rosterSlots` members in a row for each
            // type. If there were 5 slots, type 2 and slot 3 would give (2 - 1) * 5 + 3 = 8. The
            // slot is clamped first because a slot of 6 would otherwise land on the next type's
            // first row. `allRows` has to follow the same order, since `memberName` names member n
            // after its element n - 1.
            const int type = std::clamp<int>(static_cast<int>(member.type), 1, staffTypes.size());
            return span_.at((type - 1) * rosterSlots + std::clamp(member.slot, 1, rosterSlots));
        } else {
            return span_.at(static_cast<int>(member));
        }
    }

private:
    Span span_;
};

}  // namespace schema

/// `userVars[key::cash]`, `userVars[key::tableBeers(3)]`, `userVars[key::staffLvl(row)]`.
namespace key {

using schema::Keys;
using schema::single;

inline constexpr Key cash = single("cash");
inline constexpr Key gold = single("gold");
inline constexpr Key clubValue = single("clubValue");
inline constexpr Key cashValue = single("cashValue");
inline constexpr Key safeCash = single("safeCash");
inline constexpr Key seizure = single("seizure");
inline constexpr Key doruvEvents = single("doruvEvents");
inline constexpr Key starsCollected = single("starsCollected");
inline constexpr Key duvodJokes = single("duvodJokes");
inline constexpr Key clubFinalRankMsg = single("clubFinalRankMsg");
inline constexpr Key rateGame = single("rateGame");
inline constexpr Key costBillStaff = single("costBillStaff");
inline constexpr Key timeStamp = single("timeStamp");
inline constexpr Key timePlayed = single("timePlayed");
inline constexpr Key lastStage = single("lastStage");

inline constexpr Keys<Item> level{""};
inline constexpr Keys<Item> upTimer{"_UpTimer"};

inline constexpr Key beersInventory = single("beersInventory");
inline constexpr Keys<int> beersBar{"beersBar_"};
inline constexpr Keys<int> tableBeers{"tableBeers_"};

inline constexpr Key piss_nb = single("piss_nb");
inline constexpr Keys<int> pissX{"pissX_"};
inline constexpr Keys<int> pissY{"pissY_"};
inline constexpr Keys<int> pissZone{"pissZone_"};
inline constexpr Key bottles_nb = single("bottles_nb");
inline constexpr Keys<int> bottleX{"bottleX_"};
inline constexpr Keys<int> bottleY{"bottleY_"};
inline constexpr Keys<int> bottleZone{"bottleZone_"};

inline constexpr Keys<int> promo{"promo_"};
inline constexpr Keys<int> promoDid{"promoDid_"};
inline constexpr Key notoriety = single("notoriety");
/// Ticks during which notoriety does not fade.
inline constexpr Key notorietyTimer = single("notorietyTimer");
/// Ticks before a promotion may run again.
inline constexpr Keys<int> notorietyTimerOf{"notorietyTimer_"};

inline constexpr Keys<Bill> bills{"bills_"};
inline constexpr Keys<Bill> billsTimer{"billsTimer_"};
inline constexpr Keys<Bill> billsWarnings{"billsWarnings_"};

inline constexpr Keys<int> ac{"ac_"};
inline constexpr Keys<int> tuto{"tuto_"};

// A further family of this kind has to be added to `wholeRow` below as well, or code that goes
// through that array passes it over.
inline constexpr Keys<Row> staff{"staff_"};
inline constexpr Keys<Row> staffShift{"staffShift_"};
inline constexpr Keys<Row> staffBreak{"staffBreak_"};
inline constexpr Keys<Row> staffName{"staffName_"};
inline constexpr Keys<Row> staffLvl{"staffLvl_"};
inline constexpr Keys<Row> staffHead{"staffHead_"};
inline constexpr Keys<Row> staffSkin{"staffSkin_"};
inline constexpr Keys<Row> staffClothes{"staffClothes_"};
inline constexpr Keys<Row> staffUpTimer{"staffUpTimer_"};
inline constexpr Keys<Row> staffStat_days{"staffStat_days_"};
inline constexpr Keys<Row> staffStat_salary{"staffStat_salary_"};
inline constexpr Keys<Row> staffStat_income{"staffStat_income_"};
inline constexpr Keys<Row> staffStat_notoriety{"staffStat_notoriety_"};
inline constexpr Keys<Row> staffStat_dances{"staffStat_dances_"};
inline constexpr Keys<Row> staffStat_upgrades{"staffStat_upgrades_"};
/// Everything that the roster holds about one employee.
inline constexpr std::array wholeRow{staff,
                                     staffShift,
                                     staffBreak,
                                     staffName,
                                     staffLvl,
                                     staffHead,
                                     staffSkin,
                                     staffClothes,
                                     staffUpTimer,
                                     staffStat_days,
                                     staffStat_salary,
                                     staffStat_income,
                                     staffStat_notoriety,
                                     staffStat_dances,
                                     staffStat_upgrades};

inline constexpr Key newStaffTimer = single("newStaffTimer");
inline constexpr Key newStaffMax = single("newStaffMax");
inline constexpr Keys<StaffType> newStaffTypeeMax{"newStaffTypeeMax_"};
// These use the same row order as the `staff` families, so one `Row` picks the matching entry in
// both sets. There is no counterpart here for the shift, the break, the upgrade timer or the
// statistics.
inline constexpr Keys<Row> newStaff{"newStaff_"};
inline constexpr Keys<Row> newStaffName{"newStaffName_"};
inline constexpr Keys<Row> newStaffLvl{"newStaffLvl_"};
inline constexpr Keys<Row> newStaffHead{"newStaffHead_"};
inline constexpr Keys<Row> newStaffSkin{"newStaffSkin_"};
inline constexpr Keys<Row> newStaffClothes{"newStaffClothes_"};

}  // namespace key
}  // namespace velmora::shell
