/*
 * Maps the numbered icons of buttons, the office menu, the roster, the feed and the staff to the
 * names of their pictures. Each overload is a plain switch over its own enum, so the argument's
 * type picks the table and equal numbers do not clash: 1 is the options picture as an `Icon` but
 * the promo picture as an `OfficeIcon`. The views point to string literals, so they stay valid for
 * the whole run and a caller may keep them.
 */
#include "widgets/icon.h"

namespace velmora::widgets {

std::string_view pictureOf(Icon icon) {
    switch (icon) {
        // Leaves the switch for the empty view at the end, so having no picture is an ordinary
        // answer and not an error.
        case Icon::None: break;
        case Icon::Options: return "icons/options";
        case Icon::Play: return "icons/play";
        case Icon::MusicOn: return "icons/music_on";
        case Icon::MusicOff: return "icons/music_off";
        case Icon::SoundOn: return "icons/sound_on";
        case Icon::SoundOff: return "icons/sound_off";
        case Icon::Back: return "icons/back";
        // The picture is not named after the enumerator here, so names cannot be derived from the
        // enum.
        case Icon::Next: return "icons/forward";
        case Icon::NewGame: return "icons/new_game";
        // `flagOf` reaches the flags by counting on from `FlagEnglish`: language 3 becomes 13,
        // `FlagChinese`. Their numbers must stay one unbroken run, now 11 to 21.
        case Icon::FlagEnglish: return "icons/flag_english";
        case Icon::FlagArabic: return "icons/flag_arabic";
        case Icon::FlagChinese: return "icons/flag_chinese";
        case Icon::FlagGerman: return "icons/flag_german";
        case Icon::FlagSpanish: return "icons/flag_spanish";
        case Icon::FlagFrench: return "icons/flag_french";
        case Icon::FlagJapanese: return "icons/flag_japanese";
        case Icon::FlagKorean: return "icons/flag_korean";
        case Icon::FlagPortuguese: return "icons/flag_portuguese";
        case Icon::FlagRussian: return "icons/flag_russian";
        case Icon::FlagVietnamese: return "icons/flag_vietnamese";
        case Icon::Connect: return "icons/connect";
        case Icon::Leave: return "icons/leave";
        case Icon::No: return "icons/no";
        case Icon::Yes: return "icons/yes";
        case Icon::QualityLow: return "icons/quality_low";
        case Icon::QualityMedium: return "icons/quality_medium";
        case Icon::QualityHigh: return "icons/quality_high";
        case Icon::Safe: return "icons/safe";
        case Icon::Menu: return "icons/menu";
        case Icon::Proceed: return "icons/proceed";
        case Icon::Binder: return "icons/binder";
        case Icon::Office: return "icons/office";
        case Icon::Collect: return "icons/collect";
        case Icon::Upgrade: return "icons/upgrade";
        case Icon::Trophy: return "icons/trophy";
        case Icon::Credits: return "icons/credits";
        case Icon::Door: return "icons/door";
        case Icon::Construction: return "icons/construction";
        case Icon::Card: return "icons/card";
        case Icon::Dance: return "icons/dance";
        case Icon::Flirt: return "icons/flirt";
        case Icon::Serve: return "icons/serve";
        case Icon::Trick: return "icons/trick";
        case Icon::Guard: return "icons/guard";
        case Icon::Intervene: return "icons/intervene";
        case Icon::Liquor: return "icons/liquor";
        case Icon::Clean: return "icons/clean";
        case Icon::Outfit: return "icons/outfit";
    }
    // Also reached by a number cast to `Icon` that has no enumerator, such as 10. The data pointer
    // of this view is null, so test for emptiness before using it as a C string.
    return {};
}

std::string_view pictureOf(OfficeIcon icon) {
    switch (icon) {
        case OfficeIcon::Promo: return "icons/promo";
        case OfficeIcon::MoreGames: return "icons/more_games";
        case OfficeIcon::Rank: return "icons/rank";
        case OfficeIcon::Bills: return "icons/bills";
    }
    return {};
}

std::string_view pictureOf(RosterIcon icon) {
    switch (icon) {
        case RosterIcon::Card: return "icons/card";
        case RosterIcon::Fire: return "icons/fire";
        case RosterIcon::Hire: return "icons/hire";
        case RosterIcon::Vacant: return "icons/vacant";
    }
    return {};
}

std::string_view pictureOf(FeedIcon icon) {
    switch (icon) {
        // Shares its picture with `OfficeIcon::Bills`, so a change to that picture shows in both
        // places.
        case FeedIcon::Bills: return "icons/bills";
        case FeedIcon::Notice: return "icons/notice";
        case FeedIcon::Upgraded: return "icons/upgraded";
        case FeedIcon::Quit: return "icons/walk_out";
    }
    return {};
}

std::string_view pictureOf(StaffIcon icon) {
    // `StaffTypeIcon` casts a `StaffType` to this enum, so the numbers of the two must agree.
    switch (icon) {
        case StaffIcon::Stripper: return "icons/stripper";
        case StaffIcon::Barmaid: return "icons/barmaid";
        case StaffIcon::Bouncer: return "icons/bouncer";
        case StaffIcon::Busboy: return "icons/busboy";
    }
    return {};
}

}  // namespace velmora::widgets
