#pragma once

namespace velmora::texts {

/// A line of the dialogue box. Its number is its key under "dialogue" in every language file.
enum class Line {
    None = 0,

    // Held in reserve
    PartyCall = 1,
    PartyAnswer = 2,

    // A full roster, in the order of the staff types
    EnoughStrippers = 3,
    EnoughBarmaids = 4,
    EnoughBouncers = 5,
    EnoughBusboys = 6,

    // Promotions, in the order of their numbers
    RadioAdsStarted = 7,
    BillboardAdsStarted = 8,
    DjInvited = 9,
    DoruvInvited = 10,
    PromotionRunning = 11,

    // Officer John's pay day
    OfficerDemand = 12,
    OfficerThanks = 13,
    BossCurtAnswer = 14,
    OfficerThreat = 15,
    OfficerWarning = 16,
    RaidLastChance = 17,
    RaidGirlsOut = 18,
    RaidRetort = 19,
    GirlSent = 20,

    // The boss on the state of the club
    BackToWork = 21,
    FullyUpgraded = 22,
    TipBillDue = 23,
    TipNoBarmaid = 24,
    TipNobodyDancing = 25,
    TipNoBouncer = 26,
    TipDirty = 27,
    TipBarEmpty = 28,
    TipHarassment = 29,
    TipFight = 30,
    TipSafeFull = 31,
    UpdatesComing = 32,
    PromotionNeedsRank = 33,

    // Doruv's five visits
    FirstVisit1 = 34,
    FirstVisit2 = 35,
    FirstVisit3 = 36,
    FirstVisit4 = 37,
    FirstVisit5 = 38,
    FirstVisit6 = 39,
    FirstVisit7 = 40,
    FirstVisit8 = 41,
    SecondVisit1 = 42,
    SecondVisit2 = 43,
    SecondVisit3 = 44,
    SecondVisit4 = 45,
    SecondVisit5 = 46,
    SecondVisit6 = 47,
    SecondVisit7 = 48,
    SecondVisit8 = 49,
    ThirdVisit1 = 50,
    ThirdVisit2 = 51,
    ThirdVisit3 = 52,
    ThirdVisit4 = 53,
    ThirdVisit5 = 54,
    ThirdVisit6 = 55,
    Farewell1 = 56,
    Farewell2 = 57,
    Farewell3 = 58,
    Farewell4 = 59,
    Farewell5 = 60,
    Farewell6 = 61,
    Return1 = 62,
    Return2 = 63,
    Return3 = 64,
    Return4 = 65,

    // Promotions and liquor
    PromotionAvailable = 66,
    LiquorStockFull = 67,
    TipBuyLiquor = 68,

    // The boss's jokes, told in turn
    Joke1 = 69,
    Joke2 = 70,
    Joke3 = 71,
    Joke4 = 72,
    Joke5 = 73,
    Joke6 = 74,
    Joke7 = 75,
    Joke8 = 76,
    Joke9 = 77,

    // The first night
    TutorialNewClub = 78,
    TutorialClubOpens = 79,

    // Overdue bills
    StaffUnpaid = 80,
    BillsUnpaid = 81,

    // Held in reserve
    LastCall = 82,
    GoodNight = 83,
};

constexpr int lineCount = static_cast<int>(Line::GoodNight);

/// The line `steps` further on: the next of a conversation, or one of a run such as the jokes.
constexpr Line operator+(Line first, int steps) {
    return static_cast<Line>(static_cast<int>(first) + steps);
}

}  // namespace velmora::texts
