#pragma once

#include <string_view>

namespace velmora::widgets {

/// The picture on a button.
enum class Icon {
    None = 0,
    Options = 1,
    Play = 2,
    MusicOn = 3,
    MusicOff = 4,
    SoundOn = 5,
    SoundOff = 6,
    Back = 7,
    Next = 8,
    NewGame = 9,
    FlagEnglish = 11,
    FlagArabic = 12,
    FlagChinese = 13,
    FlagGerman = 14,
    FlagSpanish = 15,
    FlagFrench = 16,
    FlagJapanese = 17,
    FlagKorean = 18,
    FlagPortuguese = 19,
    FlagRussian = 20,
    FlagVietnamese = 21,
    Connect = 32,
    Leave = 35,
    No = 41,
    Yes = 42,
    QualityLow = 45,
    QualityMedium = 46,
    QualityHigh = 47,
    Safe = 49,
    Menu = 50,
    Proceed = 51,
    Binder = 53,
    Office = 54,
    Collect = 55,
    Upgrade = 56,
    Trophy = 57,
    Credits = 59,
    Door = 60,
    Construction = 61,
    Card = 63,
    Dance = 71,
    Flirt = 72,
    Serve = 73,
    Trick = 74,
    Guard = 75,
    Intervene = 76,
    Liquor = 77,
    Clean = 78,
    Outfit = 79,
};

/// The entries of the office menu.
enum class OfficeIcon {
    Promo = 1,
    MoreGames = 2,
    Rank = 3,
    Bills = 4,
};

/// The buttons of a row of the staff roster.
enum class RosterIcon {
    Card = 1,
    Fire = 2,
    Hire = 3,
    Vacant = 4,
};

/// What a line of the activity feed is about.
enum class FeedIcon {
    Bills = 1,
    Notice = 2,
    Upgraded = 3,
    Quit = 4,
};

/// The four staff types.
enum class StaffIcon {
    Stripper = 1,
    Barmaid = 2,
    Bouncer = 3,
    Busboy = 4,
};

/// The flag of a language, by its number from 1.
constexpr Icon flagOf(int language) {
    return static_cast<Icon>(static_cast<int>(Icon::FlagEnglish) + language - 1);
}

/// The name of an icon's picture; empty for `Icon::None` and for a number that is no icon.
std::string_view pictureOf(Icon icon);
std::string_view pictureOf(OfficeIcon icon);
std::string_view pictureOf(RosterIcon icon);
std::string_view pictureOf(FeedIcon icon);
std::string_view pictureOf(StaffIcon icon);

}  // namespace velmora::widgets
