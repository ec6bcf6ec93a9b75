#include "texts/shortened.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace velmora::texts {
namespace {

constexpr char16_t ellipsis = u'\u2026';

/// A character as the eye sees it: the code points from `start` to `end` of the text, a letter with its
/// accents, an emoji sequence or a flag. Wide when any of them is, as the emoji presentation selector
/// makes a symbol and two regional indicators a flag; a character of marks alone takes no room.
int columnsOf(const icu::UnicodeString& text, std::int32_t start, std::int32_t end) {
    constexpr UChar32 emojiPresentation = 0xfe0f;
    int columns = 0;
    for (std::int32_t at = start; at < end; at = text.moveIndex32(at, 1)) {
        const UChar32 point = text.char32At(at);
        const auto width = u_getIntPropertyValue(point, UCHAR_EAST_ASIAN_WIDTH);
        if (width == U_EA_WIDE || width == U_EA_FULLWIDTH || point == emojiPresentation ||
            u_hasBinaryProperty(point, UCHAR_REGIONAL_INDICATOR))
            return 2;
        const auto kind = u_charType(point);
        if (kind != U_NON_SPACING_MARK && kind != U_ENCLOSING_MARK && kind != U_FORMAT_CHAR) columns = 1;
    }
    return columns;
}

/// Where the text may be cut, each with the columns before it: the ends of its characters.
struct Cut {
    std::int32_t at;
    int columns;
};

std::vector<Cut> charactersOf(const icu::UnicodeString& text, icu::BreakIterator& characters) {
    characters.setText(text);
    std::vector<Cut> cuts{{0, 0}};
    for (std::int32_t end = characters.next(); end != icu::BreakIterator::DONE; end = characters.next())
        cuts.push_back({end, cuts.back().columns + columnsOf(text, cuts.back().at, end)});
    return cuts;
}

/// The end of the text before `end` once the spaces and the commas that a cut leaves there are dropped.
std::int32_t withoutTrailingPause(const icu::UnicodeString& text, std::int32_t end) {
    constexpr std::array<char16_t, 7> pauses{u' ', u'\n', u',', u';', u':', u'\u060c', u'\u3001'};
    while (end > 0 && std::ranges::count(pauses, text.charAt(end - 1)) > 0) --end;
    return end;
}

std::string utf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

}  // namespace

std::string shortened(std::string_view text, int most) {
    const auto whole =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    const std::unique_ptr<icu::BreakIterator> lines(
        icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) return utf8(whole);

    const std::vector<Cut> cuts = charactersOf(whole, *characters);
    if (cuts.back().columns <= most) return utf8(whole);
    if (most < 1) return {};

    const auto columnsBefore = [&cuts](std::int32_t at) {
        const auto cut = std::ranges::lower_bound(cuts, at, {}, &Cut::at);
        return cut != cuts.end() && cut->at == at ? std::optional(cut->columns) : std::nullopt;
    };
    // The ellipsis takes a column of its own.
    const int room = most - 1;
    std::int32_t end = 0;
    lines->setText(whole);
    for (std::int32_t at = lines->next(); at != icu::BreakIterator::DONE; at = lines->next()) {
        const std::int32_t kept = withoutTrailingPause(whole, at);
        const std::optional<int> columns = columnsBefore(kept);
        // Not a character's end, where the rules for lines and for characters differ.
        if (!columns) continue;
        if (*columns > room) break;
        end = kept;
    }
    if (end == 0) {
        const auto past = std::ranges::find_if(cuts, [room](const Cut& cut) { return cut.columns > room; });
        end = withoutTrailingPause(whole, std::prev(past)->at);
    }
    icu::UnicodeString cut(whole, 0, end);
    return utf8(cut.append(ellipsis));
}

}  // namespace velmora::texts
