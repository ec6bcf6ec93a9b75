#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace velmora::texts {

enum class Language {
    English = 1,
    Arabic,
    Chinese,
    German,
    Spanish,
    French,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Vietnamese
};

constexpr int languageCount = static_cast<int>(Language::Vietnamese);

constexpr std::array<Language, languageCount> allLanguages{
    Language::English,    Language::Arabic,  Language::Chinese,   Language::German,
    Language::Spanish,    Language::French,  Language::Japanese,  Language::Korean,
    Language::Portuguese, Language::Russian, Language::Vietnamese};

/// The language that a stored number stands for; none unless it is a whole number from 1 to 11.
std::optional<Language> languageFromNumber(double number);

/// The ISO 639-1 code, which also names the language's file. Empty for a value that is no language.
std::string_view languageCode(Language language);

/// What the language calls itself. Empty for a value that is no language.
std::string_view nativeName(Language language);

}  // namespace velmora::texts
