/*
 * Defines the shared vocabulary of the shell: time units, staff, bills, upgradeable items, panels
 * and the names of scene children. Many enums double as numbers that index tables, so an
 * enumerator's value, the matching count and the order of the table's entries have to change
 * together. The compile-time lists allRows and allItems are built from those same counts. SceneId
 * pairs a family with a number, and terms.cpp turns the pair into a name.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "stage/field.h"

namespace velmora::shell {

/// Game time is counted in ticks.
inline constexpr double ticksPerSecond = 30;
// Converts a length of time to ticks: seconds(2) is 60, and minutes(1) is 1800.
constexpr double seconds(double count) {
    return count * ticksPerSecond;
}
constexpr double minutes(double count) {
    return seconds(count * 60);
}

// The order of staffTypes below, not these values, decides the order of allRows.
enum class StaffType { None = 0, Stripper, Barmaid, Bouncer, Busboy };
inline constexpr std::array staffTypes{StaffType::Stripper, StaffType::Barmaid, StaffType::Bouncer,
                                       StaffType::Busboy};
constexpr bool isWoman(StaffType type) {
    return type == StaffType::Stripper || type == StaffType::Barmaid;
}

inline constexpr int rosterSlots = 8;
inline constexpr int topStaffLevel = 10;

/// A line of the roster, or of the list of candidates.
struct Row {
    // The default is a real row, the first of the first type, and not an empty marker.
    StaffType type = StaffType::Stripper;
    int slot = 1;

    bool operator==(const Row&) const = default;
};

/// Every row, type by type.
inline constexpr auto allRows = [] {
    std::array<Row, staffTypes.size() * rosterSlots> rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The division picks the type and the remainder the slot: row 9 gives staffTypes[1],
        // Barmaid, and slot 2. Types are counted from 0 here but slots from 1.
        rows[i] = {staffTypes[i / rosterSlots], static_cast<int>(i % rosterSlots) + 1};
    }
    return rows;
}();

enum class Bill { Staff = 1, Building, Alcool, Taxes, Police };
inline constexpr std::array allBills{Bill::Staff, Bill::Building, Bill::Alcool, Bill::Taxes, Bill::Police};
// Looked up by the number of a Bill, so the terms follow the order of that enum.
inline constexpr Numbered<std::string_view, 5> billTerms{{"staff", "building", "alcool", "taxes", "police"}};

inline constexpr int tableCount = 8;
inline constexpr int barCount = 2;
inline constexpr int poleCount = 3;
inline constexpr int urinalCount = 3;
inline constexpr int bottleCount = 10;
inline constexpr int puddleCount = 6;
inline constexpr int promotionCount = 4;
inline constexpr int achievementCount = 20;
inline constexpr int tutorialCount = 20;
inline constexpr int characterSlots = 30;
inline constexpr double fullBeerStock = 192;

/// What can be upgraded. The eight tables are 1 to 8.
enum class Item {
    None = 0,
    Table1,
    Table8 = 8,
    Dancefloor,
    Bar1,
    Bar2,
    Urinals,
    Safe,
    Lockers,
    Cabins,
    DressingTable,
    Facade,
    Parking,
};
// Equals the number of the last item, Parking. allItems and itemNames both take their size from
// it.
inline constexpr int itemCount = 18;
inline constexpr int topItemLevel = 3;

inline constexpr auto allItems = [] {
    std::array<Item, itemCount> items{};
    // Items count from 1 and the array from 0, so the item with number n sits at n - 1.
    for (int number : oneTo(itemCount)) items[number - 1] = static_cast<Item>(number);
    return items;
}();

/// The name of each item's level in the record.
inline constexpr Numbered<std::string_view, itemCount> itemNames{
    {"table_1", "table_2", "table_3", "table_4", "table_5", "table_6", "table_7", "table_8", "dancefloor",
     "bar_1", "bar_2", "urinals", "safe", "lockers", "cabins", "dressingtable", "facade", "parking"}};

// The number is not checked: 9 would give Dancefloor.
constexpr Item tableItem(int table) {
    return static_cast<Item>(table);
}
constexpr Item barItem(int bar) {
    // Any number other than 1 gives the second bar.
    return bar == 1 ? Item::Bar1 : Item::Bar2;
}
constexpr bool isTable(Item item) {
    // A range test, so that the tables without an enumerator count as well.
    return item >= Item::Table1 && item <= Item::Table8;
}
constexpr bool isExterior(Item item) {
    return item == Item::Facade || item == Item::Parking;
}

/// What the panel slot shows.
enum class Panel {
    None = 0,
    Hud = 1,
    GameMenu = 2,
    Options = 3,
    Language = 4,
    LeaveGame = 5,
    GetCash = 6,
    TopClubs = 8,
    Roster = 10,
    Fire = 11,
    Safe = 12,
    SafeUpgrade = 13,
    Promotions = 14,
    NotorietyGain = 15,
    Office = 16,
    Achievements = 17,
    AchievementDone = 18,
    Bills = 19,
    PoliceBill = 20,
    LevelUp = 21,
    BossCard = 22,
    EmployeeCard = 23,
    LiquorStock = 24,
    UpgradeTimer = 25,
    Seizure = 26,
    TimeSkip = 27,
    StaffAtWork = 28,
    OutfitShop = 29,
    RatingOffer = 30,
    Construction = 51,
    ObjectUpgrade = 52,
    ExteriorUpgrade = 53,
    Billboard = 54,
    BestClub = 55,
};

/// Names a child of the club scene, such as `c_3`, `zone_2` or `safe`. The default names none.
struct SceneId {
    // The values index the table of stems in SceneId::name, so a new family needs its stem at the
    // same position there.
    enum Family {
        None,
        // Numbered
        Character,
        Zone,
        Waypoint,
        Object,
        Depth,
        Bottle,
        Puddle,
        Star,
        Bar,
        BarBottle,
        Cabin,
        Locker,
        // One of each
        Binder,
        Office,
        Safe,
        Trophies,
        Fridge,
        Construction,
        SpinZone,
        Dancefloor,
        DressingTable,
        Facade,
        Parking,
    };
    // Relies on Parking being last; a family added after it would fall outside the table of names.
    static constexpr int familyCount = Parking + 1;

    Family family = None;
    int number = 0;

    static constexpr SceneId character(int slot) { return {Character, slot}; }
    static constexpr SceneId zone(int number) { return {Zone, number}; }
    static constexpr SceneId waypoint(int number) { return {Waypoint, number}; }
    static constexpr SceneId object(int number) { return {Object, number}; }

    // Looks at the family alone, so a numbered family with number 0 still counts as set.
    constexpr explicit operator bool() const { return family != None; }
    // Compares the number even for families that exist once: {Safe, 0} and {Safe, 1} differ
    // although both are named "safe".
    bool operator==(const SceneId&) const = default;

    std::string name() const;
    stage::Field asField();
};

}  // namespace velmora::shell
