/*
 * Numbers the music tracks and sound effects, and picks one recording out of an effect's run of
 * variants. An Sfx value is the number of its first recording; variantsOf gives the length of the
 * run, and nth turns a position from 1 up to that length into a recording. Later variants have no
 * enumerators of their own, so a new effect must not take a number inside another's run.
 */
#pragma once

namespace velmora::shell {

/// The club's own rotation is 1 to 8.
enum class Track {
    Silence = 0,
    Street = 1,
    MainMenu = 6,
    LastInRotation = 8,
    IntroStory = 9,
    IntroFinale = 10,
    Dj = 12,
    Credits = Dj,
    Police = 14,
    Party = 15,
    Works = 16,
    // Shares 16 with Works, so the two compare equal and one switch cannot have a case for both.
    // Dj and Credits share 12 in the same way.
    Trouble = Works,
};

/// An effect's variants follow it, two numbers apart.
enum class Sfx {
    None = 0,
    ButtonTick = 2,
    ButtonPress = 4,
    Fanfare = 12,
    DialogueLine = 14,
    UpgradeDone = 22,
    SafeOpened = 24,
    Income = 26,
    CashPaid = 28,
    ClientSits = 30,
    BeerServed = 32,
    OfficeOpened = 34,
    Settlement = 38,
    UpgradeOffered = 40,
    UpgradePuff = 42,
    UpgradeShine = 44,
    UrinalStart = 46,
    UrinalFlush = 48,
    TableCleared = 50,
    PartyOver = 52,
    GoldSpent = 58,
    WomanStep = 64,
    ManStep = 70,
    WomanOrdered = 76,
    ManOrdered = 78,
    Slap = 80,
    StarCollected = 82,
    StarAppears = 92,
    Departure = 94,
    Mop = 96,
    WomanAnswers = 102,
    BouncerAnswers = 110,
    BusboyAnswers = 114,
    Admiration = 118,
    WomanProtests = 126,
    WomanPleased = 130,
    BouncerPleased = 132,
    BusboyPleased = 134,
    CelebrityGreets = 136,
    BossSmitten = 138,
    OfficerAsks = 140,
    ClientOrders = 142,
    ClientCheers = 150,
    WomanTeases = 170,
    ManGrumbles = 178,
    ManRelieved = 186,
    BossWorried = 194,
    BossPleased = 196,
    FightShout = 198,
    CelebritySad = 210,
    CelebrityConfides = 212,
    Harassment = 214,
    CelebrityOnPole = 222,
    IntroVoice = 224,
    NotorietyTick = 248,
    PanelOpened = 252,
    RosterOpened = 253,
    StaffDoor = 256,
    StockTaken = 258,
    BarFilled = 260,
    Dumpster = 262,
    PageTurned = 264,
    RankChanged = 266,
    Punch = 268,
    CashCollected = 274,
    /// The first of the announcer's eighty names.
    DancerName = 302,
};

/// How many recordings take turns, at random, for this effect.
constexpr int variantsOf(Sfx effect) {
    // Each run has to end below the next effect's number: ClientCheers has 10 recordings, 150 to
    // 168, and WomanTeases starts at 170.
    switch (effect) {
        case Sfx::BouncerAnswers:
        case Sfx::BusboyAnswers:
        case Sfx::WomanProtests: return 2;
        case Sfx::PartyOver:
        case Sfx::WomanStep:
        case Sfx::ManStep:
        case Sfx::Punch: return 3;
        case Sfx::WomanAnswers:
        case Sfx::Admiration:
        case Sfx::ClientOrders:
        case Sfx::WomanTeases:
        case Sfx::ManGrumbles:
        case Sfx::ManRelieved:
        case Sfx::Harassment: return 4;
        case Sfx::FightShout: return 6;
        case Sfx::ClientCheers: return 10;
        // DancerName lands here too, so this count does not cover its eighty names; the last of
        // them is nth(DancerName, 80), or 460.
        default: return 1;
    }
}

/// The recording `number` (from 1) of the run that starts at `first`.
constexpr Sfx nth(Sfx first, int number) {
    // For FightShout, 3 gives 198 + 2 * 2 = 202. The number is not checked: 0 would give 196,
    // which is BossPleased.
    return static_cast<Sfx>(static_cast<int>(first) + 2 * (number - 1));
}

}  // namespace velmora::shell
