/*
 * Follows employees through their working life: arriving, changing, taking orders, earning,
 * cleaning, quitting and being fired. callIn() lets somebody go through a normal arrival, whereas
 * bring() is used where the test wants a rested person in a given zone. Much of what is checked
 * lies in the user record, which is kept by row, while the person on the floor is a Character in a
 * slot; several tests depend on the two being kept apart.
 */
#include "club_floor.h"

namespace velmora::club {
namespace {

using shell::Item;
using shell::Row;
using shell::StaffType;

class Staff : public ClubFloor {
protected:
    // Unlike bring(), this leaves the arrival untouched, so the employee still wears street
    // clothes and goes on to the lockers unaided. The caller chooses the row, and the person takes
    // the first empty slot of that type, so row and slot need not match.
    Character& callIn(Row row, int level) {
        hire(row, level);
        userVars().setFlag(key::staffShift(row), true);
        Character& employee = *firstEmpty(root(), slotsOf(row.type));
        spawn(root(), employee, kindOf(row.type), Arrival::ByDoor, row.slot);
        frames(1);
        return employee;
    }
};

TEST(ClubEntry, PlacesTheHiredWhoAreOnShiftAndRepairsEmptyRows) {
    SettledClub club;
    for (int slot : oneTo(6)) {
        const Row row{StaffType::Stripper, slot};
        // Row 1 is put on shift without being hired, which is the broken record that entering the
        // club has to repair.
        if (slot != 1) club.hire(row, 1);
        club.userVars().setFlag(key::staffShift(row), true);
    }
    club.open();

    EXPECT_FALSE(club.userVars().onShift({StaffType::Stripper, 1}));
    // Row 1 drops out, so row 2 takes the first stripper slot. That slot is number 2 as well,
    // which is why the row held in staff equals the slot number.
    for (int slot : stripperSlots) EXPECT_EQ(club.slot(slot).staff, slot);
    EXPECT_FALSE(club.slot(barmaidSlots.front()).present());
    club.frames(1);
    EXPECT_TRUE(club.slot(stripperSlots.front()).stadeSuit);
}

TEST_F(Staff, AShiftRunsFromTheStaffDoorThroughTheLockersAndBack) {
    const Row row{StaffType::Barmaid, 3};
    Character& barmaid = callIn(row, 5);
    EXPECT_EQ(barmaid.energy_st, 8100);
    EXPECT_EQ(barmaid.clothes, streetClothes);
    ASSERT_TRUE(comesTo(barmaid, Action::ServeAtBar));
    EXPECT_EQ(barmaid.clothes, 42);

    barmaid.energy = 0;
    ASSERT_TRUE(comesTo(barmaid, Action::LeaveByStaffDoor));
    EXPECT_EQ(barmaid.clothes, streetClothes);
    ASSERT_TRUE(leaves(barmaid));
    EXPECT_FALSE(userVars().onShift(row));
    EXPECT_EQ(userVars()[key::staffBreak(row)], 1800);
    EXPECT_EQ(userVars()[key::staffStat_days(row)], 1);
}

TEST_F(Staff, OnlyABeginnerWaitsForOrders) {
    Character& beginner = callIn({StaffType::Stripper, 1}, 1);
    Character& trained = callIn({StaffType::Stripper, 2}, 2);
    ASSERT_TRUE(until([&] { return trained.dancing; }, aMinute));
    EXPECT_TRUE(beginner.idle());
    EXPECT_TRUE(beginner.arrow().visible);

    beginner.actionNext = Action::PoleDance;
    ASSERT_TRUE(until([&] { return beginner.dancing; }, aMinute));
    EXPECT_FALSE(beginner.arrow().visible);
    // The trained dancer went up first and holds pole 3, so the beginner, ordered later, gets pole
    // 2.
    EXPECT_EQ(trained.actionWhat, 3);
    EXPECT_EQ(beginner.actionWhat, 2);
}

TEST_F(Staff, AFiredEmployeeLeavesTheRowToHerSuccessor) {
    const Row row{StaffType::Stripper, 1};
    Character& fired = bring(Kind::Stripper, Zone::Stage, 7);
    fireEmployee(root(), row);
    // Fills the row again while the fired dancer is still walking out, so for a while two people
    // on the floor belong to row 1 and a lookup by row has to find the newer one.
    Character& successor = callIn(row, 2);
    EXPECT_EQ(employeeAt(root(), row), &successor);
    // The record now says level 2 for this row; the fired dancer keeps the level she came with.
    EXPECT_EQ(fired.lvl, 7);

    ASSERT_TRUE(leaves(fired));
    // Her departure must not close the shift or count a day in a row that is no longer hers.
    EXPECT_TRUE(userVars().onShift(row));
    EXPECT_EQ(userVars()[key::staffStat_days(row)], 0);
}

TEST_F(Staff, AnUnpaidEmployeeQuitsAtHalfTheShiftUnlessPaidBefore) {
    for (const bool paid : {true, false}) {
        userVars()[key::billsWarnings(shell::Bill::Staff)] = paid ? 0 : 2;
        Character& busboy = bring(Kind::Busboy, Zone::MainFloor);
        busboy.stadeQuitJob = true;
        // Ten above the halfway mark: after three frames the energy is still above it and nothing
        // may happen yet, and the ten further frames carry it past.
        busboy.energy = busboy.energy_st / 2 + 10;
        frames(3);
        EXPECT_TRUE(userVars().hired(busboy.row()));
        frames(10);
        EXPECT_EQ(userVars().hired(busboy.row()), paid);
        EXPECT_EQ(userVars().onShift(busboy.row()), paid);
        EXPECT_EQ(busboy.energy > 0, paid);
    }
}

TEST_F(Staff, APoleDanceIsFollowedByAPaidPrivateDance) {
    userVars()[key::level(Item::Cabins)] = 3;
    Character& stripper = bring(Kind::Stripper, Zone::Stage, 10);
    ASSERT_TRUE(carriesOut(stripper, Action::PoleDance));
    EXPECT_EQ(userVars()[key::staffStat_notoriety(stripper.row())], 10);
    EXPECT_FALSE(root().poleTaken[3]);

    Character& client = seatedClient();
    // A client without energy would be due to go; he has to stay for the dance and leave once it
    // is over.
    client.energy = 0;
    ASSERT_TRUE(comesTo(stripper, Action::PrivateDance));
    EXPECT_EQ(stripper.actionTimer, 82.5);
    EXPECT_EQ(root().tablePlaces[client.stadeSit], shell::seatsPerTable);
    // With the camera on her she would be on screen, so her being invisible below comes from the
    // cabin and not from the edge of the picture.
    root().camWhat = stripper.id();
    ASSERT_TRUE(until([&] { return stripper.standsIn(Zone::Cabins); }, aMinute));
    EXPECT_FALSE(stripper.visible);

    ASSERT_TRUE(comesTo(stripper, Action::None));
    EXPECT_EQ(takeIncome(), 200);
    // The pole dance and the private dance each count as one.
    EXPECT_EQ(userVars()[key::staffStat_dances(stripper.row())], 2);
    EXPECT_TRUE(leaves(client));
}

TEST_F(Staff, ABusboyFillsTheBarThatNeedsItToItsLevel) {
    // A bar holds 24, 36 or 48 bottles at levels 1 to 3, and what is added comes out of the stock.
    // In the second case bar 2 goes from 4 to 36, taking 32 and leaving 16 of 48. In the third,
    // bar 1 has fewer bottles but is full at 24, so bar 2 gets the 18 it lacks. Full bars or an
    // empty stock leave the numbers as they were.
    struct Case {
        int level2, bottles1, bottles2, stock;
        int after1, after2, stockAfter;
    };
    Character& busboy = bring(Kind::Busboy, Zone::LockerRoom);
    for (const Case& one :
         {Case{1, 4, 10, 48, 24, 10, 28}, Case{2, 10, 4, 48, 10, 36, 16}, Case{3, 24, 30, 48, 24, 48, 30},
          Case{1, 24, 24, 48, 24, 24, 48}, Case{1, 4, 10, 0, 4, 10, 0}}) {
        userVars()[key::level(Item::Bar2)] = one.level2;
        userVars()[key::beersBar(1)] = one.bottles1;
        userVars()[key::beersBar(2)] = one.bottles2;
        userVars()[key::beersInventory] = one.stock;
        ASSERT_TRUE(carriesOut(busboy, Action::FetchLiquor));
        EXPECT_EQ(userVars()[key::beersBar(1)], one.after1);
        EXPECT_EQ(userVars()[key::beersBar(2)], one.after2);
        EXPECT_EQ(userVars()[key::beersInventory], one.stockAfter);
    }
}

TEST_F(Staff, CleaningGoesFromPuddlesToBottlesToTablesToTheDumpster) {
    const stage::Point toilets = scene(root()).positionOf(idOf(Zone::Toilets));
    const stage::Point floor = scene(root()).positionOf(idOf(Zone::MainFloor));
    userVars()[key::pissZone(2)] = zoneNumber(Zone::Toilets);
    userVars()[key::pissX(2)] = toilets.x;
    userVars()[key::pissY(2)] = toilets.y;
    userVars()[key::bottleZone(7)] = zoneNumber(Zone::MainFloor);
    userVars()[key::bottleX(7)] = floor.x;
    userVars()[key::bottleY(7)] = floor.y;
    // Four tables with 4 beers each make 16. A full load is 12, so the busboy goes to the dumpster
    // after three tables and 4 beers stay behind.
    for (int table : oneTo(4)) userVars()[key::tableBeers(table)] = 4;

    Character& busboy = bring(Kind::Busboy, Zone::LockerRoom);
    // This is the sole order given; each later job has to follow from the one before it.
    busboy.actionNext = Action::PickCleaningJob;
    for (const Action job :
         {Action::MopPuddle, Action::PickUpBottle, Action::ClearTable, Action::EmptyTrash, Action::None}) {
        ASSERT_TRUE(comesTo(busboy, job)) << static_cast<int>(job);
    }
    EXPECT_EQ(root().pissOnFloor, 0);
    EXPECT_EQ(userVars()[key::bottleZone(7)], 0);
    EXPECT_EQ(root().beersOnTable, 4) << "three tables made a full load";
    EXPECT_EQ(busboy.stadeTrash, 0);
}

}  // namespace
}  // namespace velmora::club
