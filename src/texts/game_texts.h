#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "texts/language.h"
#include "texts/line.h"
#include "texts/text.h"

namespace velmora::texts {

/// Achievement names in each language; those past the twentieth are empty.
constexpr int achievementNameCount = 25;

/// Every text of the game in every language, in its natural case. Read once and never changed.
/// A number with no entry gives the empty text.
class GameTexts {
public:
    /// Reads one file a language ("en.json", ...). Throws std::runtime_error, naming the file and the
    /// cause, if one is unreadable or lacks an entry.
    explicit GameTexts(const std::filesystem::path& folder);

    const std::string& text(Language language, Text text) const;
    const std::string& line(Language language, Line line) const;
    const std::string& achievement(Language language, int number) const;
    const std::string& gift(Language language, GiftText text) const;
    const std::string& tool(Language language, ToolText text) const;

    /// The entry with a flat name (family, language, number): "txx_6_22", "dial_1_34", "ac_10_3".
    /// Null if there is none.
    const std::string* find(std::string_view name) const;

private:
    /// One family of texts: a list for each language, both in the order of their numbers.
    using Family = std::array<std::vector<std::string>, languageCount>;

    static const std::string* entry(const Family& family, int language, int number);
    const std::string& entryOrEmpty(const Family& family, Language language, int number) const;

    Family interface_;
    Family dialogue_;
    Family achievements_;
    Family gift_;
    Family tools_;
    std::string empty_;
};

}  // namespace velmora::texts
