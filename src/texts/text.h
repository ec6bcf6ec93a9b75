#pragma once

namespace velmora::texts {

/// An interface text. Its number is its key under "interface" in every language file.
enum class Text {
    // Menus and options
    Options = 1,
    Sound = 2,
    Graphics = 3,
    Language = 4,
    Auto = 5,
    Low = 6,
    Medium = 7,
    High = 8,
    ExistingGame = 9,
    ExistingFacebookGameQuestion = 10,
    Continue = 11,
    NewGame = 12,
    Yes = 13,
    No = 14,
    OverwriteData = 15,
    OverwriteQuestion = 16,
    Achievements = 17,
    ShareReward = 18,
    IGot = 19,
    TryToCompleteIt = 20,
    Vibration = 21,
    Play = 22,
    MenuMoreGames = 23,
    MainMenu = 24,
    Music = 25,
    Theatre = 26,
    AdForCoinsQuestion = 27,
    SoundEffects = 28,
    On = 29,
    Off = 30,
    Connect = 31,
    Resolution = 32,
    Menu = 33,
    Leave = 34,
    LeaveQuestion = 35,
    GetCash = 36,
    FreeCash = 37,
    WatchAnAd = 38,
    TopClubs = 39,
    Empty = 40,

    // Kinds of character, in the order of their kind numbers
    Boss = 41,
    Stripper = 42,
    Barmaid = 43,
    Bouncer = 44,
    Busboy = 45,
    Client = 46,
    Celebrity = 47,
    Dj = 48,
    PoliceOfficer = 49,
    Manager = 50,

    // Safe, ranking and roster
    Upgrade = 51,
    Safe = 52,
    Notice = 53,
    SafeNotice = 54,
    Establishment = 55,
    Value = 56,
    Rank = 57,
    Fire = 58,
    FireQuestion = 59,
    Hire = 60,
    NewEmployeesSoon = 61,
    Capacity = 62,
    UpgradeSafeQuestion = 63,
    Maxed = 64,

    // Promotions: the four names, then the four descriptions
    RadioAds = 65,
    BillboardAds = 66,
    InviteDj = 67,
    InviteDoruv = 68,
    RadioAdsDescription = 69,
    BillboardAdsDescription = 70,
    InviteDjDescription = 71,
    InviteDoruvDescription = 72,
    Promo = 73,
    Activated = 74,

    // Office and achievements
    MoreGames = 75,
    AchievementDone = 76,
    Share = 77,

    // Bills and the police
    PayBills = 78,
    Staff = 79,
    BuildingAndUtilities = 80,
    LiquorLicence = 81,
    Taxes = 82,
    Warning = 83,
    BillsWarning = 84,
    Bills = 85,
    PayStaff = 86,
    PayBuilding = 87,
    PayLiquorLicence = 88,
    PayTaxes = 89,
    PayOfficer = 90,
    Credits = 91,
    SendAGirl = 92,
    DontPay = 93,
    PoliceWarning = 94,
    OfficerJohn = 95,

    // Cards and construction
    UpgradeEmployeeQuestion = 96,
    UpgradeClub = 97,
    UpgradeItemQuestion = 98,
    Hi = 99,
    BossIntroduction = 100,
    Table = 101,
    Bar = 102,
    Urinals = 103,
    Cabins = 104,
    SafeItem = 105,
    Stage = 106,
    DressingTable = 107,
    Lockers = 108,
    DaysWorked = 109,
    Salary = 110,
    IncomeGenerated = 111,
    NotorietyGenerated = 112,
    Performances = 113,
    PrivateDance = 114,
    Upgrades = 115,
    BarEmptyAlert = 116,
    StageEmptyAlert = 117,
    Exterior = 118,
    Parking = 119,
    ToUnlock = 120,

    // Liquor stock and upgrade timers
    NewStaffAvailable = 121,
    LiquorInventory = 122,
    LiquorNotice = 123,
    Liquor = 124,
    LiquorInventoryEmpty = 125,
    Upgrading = 126,
    ItemReadySoon = 127,
    EmployeeReadySoon = 128,
    UseGoldNow = 129,
    Unlock = 130,

    // What an upgrade brings
    BonusNotoriety = 131,
    BonusLongerStay = 132,
    BonusMoreSpending = 133,
    BonusMoreLiquor = 134,
    BonusLessFilth = 135,
    BonusCapacity = 136,
    BonusFasterDances = 137,
    BonusFasterDressing = 138,
    BonusGreatNotoriety = 139,
    BonusMoreMoney = 140,
    BonusAutonomy = 141,
    BonusFasterActions = 142,

    // The intro comic
    IntroName = 143,
    IntroBiggestClub = 144,
    IntroFellInLove = 145,
    IntroBestDancer = 146,
    IntroGoodLife = 147,
    IntroCaught = 148,
    IntroBossWife = 149,
    IntroShrug = 150,
    IntroLostJob = 151,
    IntroEmpire = 152,
    Skip = 153,

    // The first visit to the rank map
    MapGoodbye = 154,
    MapOnSale = 155,
    MapPerfectPlace = 156,
    MapGoInside = 157,

    // Tutorial prompts
    TutorialHireStripper = 158,
    TutorialMove = 159,
    TutorialSendStripper = 160,
    TutorialSendBarmaid = 161,
    TutorialMainObjective = 162,
    TutorialBecomeBest = 163,
    TutorialPromote = 164,
    TutorialCheckRank = 165,
    TutorialCollectCash = 166,
    TutorialMoreClients = 167,
    TutorialUpgradeStaff = 168,
    TutorialStaffBenefit = 169,
    TutorialGreat = 170,
    TutorialWillLevelUp = 171,
    TutorialClubBenefit = 172,
    TutorialNoLiquor = 173,
    TutorialFillFridge = 174,
    TutorialPayBills = 175,
    TutorialBillsReason = 176,
    TutorialDirtyTable = 177,
    TutorialDirtyFloor = 178,
    TutorialFight = 179,
    TutorialPolice = 180,
    TutorialHarassment = 181,

    // Saving and loading
    DayOff = 182,
    SaveGame = 183,
    SaveNeedsFacebook = 184,
    Loading = 185,
    ConnectionProblem = 186,
    TryAgain = 187,
    Cancel = 188,
    GameSaved = 189,

    // Fragments of feed lines: Your + an object + JustGotUpgraded, or a name + one of the endings
    JustGotUpgraded = 190,
    Your = 191,
    FeedTable = 192,
    FeedDancefloor = 193,
    FeedBar = 194,
    FeedUrinal = 195,
    FeedSafe = 196,
    FeedLocker = 197,
    FeedCabin = 198,
    FeedDressingTable = 199,
    FeedExterior = 200,
    FeedParking = 201,
    SheQuit = 202,
    HeQuit = 203,

    // Seizure
    Seizure = 204,
    SeizureNotice = 205,
    ClubSeized = 206,
    Deficit = 207,

    // Orders, in the order of their order numbers
    OrderDance = 208,
    OrderFlirt = 209,
    OrderServeLiquor = 210,
    OrderDoTrick = 211,
    OrderPatrol = 212,
    OrderIntervene = 213,
    OrderBringLiquor = 214,
    OrderClean = 215,
    OrderTakeBreak = 216,

    // Staff at work and the outfit shop
    TutorialWaitingForOrders = 217,
    TutorialShiftDone = 218,
    StaffAtWorkNotice = 219,
    Swag = 220,
    Buy = 221,

    // Victory, offers and the saved game
    Congrats = 222,
    BecameBestClub = 223,
    CostumeUnlocked = 224,
    StayTuned = 225,
    WatchAnAdQuestion = 226,
    StartingIn = 227,
    Receive = 228,
    ComingSoon = 229,
    RateGame = 230,
    RateAndReceive = 231,
    ExistingGameQuestion = 232,
    ConnectInvitation = 233,
    ProfileHoldsAGameFurtherOn = 234,
};

constexpr int textCount = static_cast<int>(Text::ProfileHoldsAGameFurtherOn);

/// The text `steps` further on in a run of texts: `Text::RadioAds + 2` is `Text::InviteDj`.
constexpr Text operator+(Text first, int steps) {
    return static_cast<Text>(static_cast<int>(first) + steps);
}

/// The daily gift's own texts, kept under "gift".
enum class GiftText { Greeting = 1, Instruction = 2 };

constexpr int giftTextCount = static_cast<int>(GiftText::Instruction);

/// The developer tools' own texts, kept under "tools".
enum class ToolText { TimeSkip = 1 };

constexpr int toolTextCount = static_cast<int>(ToolText::TimeSkip);

}  // namespace velmora::texts
