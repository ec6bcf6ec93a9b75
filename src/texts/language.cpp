/*
 * Maps stored numbers to languages, and languages to their codes and names through one table.
 */
#include "texts/language.h"

#include <cmath>

namespace velmora::texts {
namespace {

struct Names {
    std::string_view code;
    std::string_view native;
};

// In the order of Language, because namesOf takes number - 1 as the position: Arabic, 2, is
// names[1].
constexpr std::array<Names, languageCount> names{{
    {"en", "English"},
    {"ar", "العربية"},
    {"zh", "简体中文"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fr", "Français"},
    {"ja", "日本語"},
    {"ko", "한국어"},
    {"pt", "Português"},
    {"ru", "Русский"},
    {"vi", "Tiếng Việt"},
}};

Names namesOf(Language language) {
    const int number = static_cast<int>(language);
    return languageFromNumber(number) ? names[number - 1] : Names{};
}

}  // namespace

std::optional<Language> languageFromNumber(double number) {
    // The range is tested before the cast to int, and NaN fails it; 2.5 is in range but differs
    // from its floor, 2.
    const bool known = number >= 1 && number <= languageCount && number == std::floor(number);
    if (!known) return std::nullopt;
    return static_cast<Language>(static_cast<int>(number));
}

std::string_view languageCode(Language language) {
    return namesOf(language).code;
}

std::string_view nativeName(Language language) {
    return namesOf(language).native;
}

}  // namespace velmora::texts
