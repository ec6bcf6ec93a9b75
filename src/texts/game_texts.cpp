/*
 * Loads every language's JSON file into five families of lists and answers lookups from them. The
 * constructor does all the reading and checking, so a GameTexts that exists has the full count of
 * entries in each list. The lookups by enum and the lookup by flat name both end in entry, which
 * turns numbers counted from 1 into list positions and refuses those out of range. They differ on
 * a miss: find gives null, the others the shared empty text.
 */
#include "texts/game_texts.h"

#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace velmora::texts {
namespace {

using Json = nlohmann::json;

Json readJson(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("the file cannot be opened");
    try {
        return Json::parse(stream);
    } catch (const Json::parse_error& error) {
        throw std::runtime_error(fmt::format("not valid JSON at byte {}", error.byte));
    }
}

std::vector<std::string> readSection(const Json& document, const char* name, int count) {
    const auto section = document.find(name);
    if (section == document.end()) throw std::runtime_error(fmt::format("\"{}\" is missing", name));

    std::vector<std::string> entries;
    entries.reserve(count);
    for (int number = 1; number <= count; ++number) {
        // Keys are the numbers written out, "1" up to count, and further keys are ignored. A
        // section that is no object finds nothing here, so it fails at number 1.
        const auto entry = section->find(std::to_string(number));
        if (entry == section->end() || !entry->is_string()) {
            throw std::runtime_error(fmt::format("\"{}\" has no text {}", name, number));
        }
        entries.push_back(entry->get<std::string>());
    }
    return entries;
}

/// A number as names spell it, in decimal with no leading zero. Anything else is 0, which no entry has.
int parseNumber(std::string_view digits) {
    int number = 0;
    const char* const end = digits.data() + digits.size();
    // Empty and overflowing digits also reach the end, but leave number at 0; "7x" stops at the x
    // and is refused.
    const bool whole = std::from_chars(digits.data(), end, number).ptr == end;
    return whole && !digits.starts_with('0') ? number : 0;
}

}  // namespace

GameTexts::GameTexts(const std::filesystem::path& folder) {
    // allLanguages runs in number order, so index is the language's number less one, the position
    // that entry reads.
    for (std::size_t index = 0; index < allLanguages.size(); ++index) {
        const auto file = folder / fmt::format("{}.json", languageCode(allLanguages[index]));
        try {
            const Json document = readJson(file);
            interface_[index] = readSection(document, "interface", textCount);
            dialogue_[index] = readSection(document, "dialogue", lineCount);
            achievements_[index] = readSection(document, "achievements", achievementNameCount);
            gift_[index] = readSection(document, "gift", giftTextCount);
            tools_[index] = readSection(document, "tools", toolTextCount);
        } catch (const std::exception& error) {
            throw std::runtime_error(
                fmt::format("Cannot load the texts in {}: {}", file.string(), error.what()));
        }
    }
}

const std::string& GameTexts::text(Language language, Text text) const {
    return entryOrEmpty(interface_, language, static_cast<int>(text));
}

const std::string& GameTexts::line(Language language, Line line) const {
    return entryOrEmpty(dialogue_, language, static_cast<int>(line));
}

const std::string& GameTexts::achievement(Language language, int number) const {
    return entryOrEmpty(achievements_, language, number);
}

const std::string& GameTexts::gift(Language language, GiftText text) const {
    return entryOrEmpty(gift_, language, static_cast<int>(text));
}

const std::string& GameTexts::tool(Language language, ToolText text) const {
    return entryOrEmpty(tools_, language, static_cast<int>(text));
}

const std::string* GameTexts::find(std::string_view name) const {
    const std::size_t first = name.find('_');
    const std::size_t last = name.rfind('_');
    // Equal when the name has one underscore or none. "dial_1_34" has them at 4 and 6, giving
    // family "dial", language 1 and number 34; a third underscore would land in the language part
    // and make it 0.
    if (first == last) return nullptr;

    const std::string_view family = name.substr(0, first);
    const int language = parseNumber(name.substr(first + 1, last - first - 1));
    const int number = parseNumber(name.substr(last + 1));
    if (family == "txx") return entry(interface_, language, number);
    if (family == "dial") return entry(dialogue_, language, number);
    if (family == "ac") return entry(achievements_, language, number);
    return nullptr;
}

// Both numbers count from 1: language 10, number 3 is family[9][2]. The language is checked first,
// since it indexes an array that has no check of its own.
const std::string* GameTexts::entry(const Family& family, int language, int number) {
    if (!languageFromNumber(language)) return nullptr;
    const std::vector<std::string>& entries = family[language - 1];
    return number >= 1 && number <= std::ssize(entries) ? &entries[number - 1] : nullptr;
}

const std::string& GameTexts::entryOrEmpty(const Family& family, Language language, int number) const {
    const std::string* found = entry(family, static_cast<int>(language), number);
    return found ? *found : empty_;
}

}  // namespace velmora::texts
