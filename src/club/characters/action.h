#pragma once

namespace velmora::club {

/// What a character is doing. Each does one thing at a time.
enum class Action {
    None = 0,
    FetchBottle = 1,
    UseToilets = 2,
    SitAtTable = 3,
    PrivateDance = 4,
    AskForMoney = 5,
    FetchLiquor = 6,
    CarryLiquor = 7,
    StopHarasser = 8,
    StopFight = 9,
    PickCleaningJob = 10,
    Dress = 11,
    Undress = 12,
    LeaveByEntrance = 13,
    LeaveByStaffDoor = 14,
    PoleDance = 17,
    Flirt = 18,
    ServeAtBar = 19,
    ClearTable = 20,
    EmptyTrash = 21,
    MopPuddle = 22,
    PickUpBottle = 23,
    ClaimDancer = 24,
    Harass = 25,
    Fight = 26,
    KnockedOut = 27,
    DjSet = 28,
    VisitBoss = 29,
    Arrested = 30,
};

}  // namespace velmora::club
