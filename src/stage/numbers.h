#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

/// The nearest whole number, halves going up: the rounding of every rule in the game.
inline double rounded(double value) {
    return std::floor(value + 0.5);
}

/// Any number at all as a whole number from `low` to `high`. What is no number gives `low`.
constexpr int wholeWithin(double value, int low, int high) {
    if (!(value > low)) return low;
    return value >= high ? high : static_cast<int>(value);
}

/// In decimal, whole numbers without a fraction.
std::string numberText(double value);

/// White space is ignored and the empty text is 0; anything else that is no number gives `notANumber`.
double numberOf(std::string_view text);

/// The N of "<prefix>N", for N from 0 up.
std::optional<int> numberAfter(std::string_view prefix, std::string_view name);

/// `for (int table : oneTo(8))`
constexpr auto oneTo(int last) {
    return std::views::iota(1, std::max(last, 0) + 1);
}

/// A family whose members count from 1. A number outside it gives the nearest member.
template <class T, int Size>
struct Numbered {
    std::array<T, Size> members{};

    static constexpr Numbered filled(const T& value) {
        Numbered family;
        family.members.fill(value);
        return family;
    }

    static constexpr int size() { return Size; }
    constexpr T& operator[](int number) { return members[std::clamp(number, 1, Size) - 1]; }
    constexpr const T& operator[](int number) const { return members[std::clamp(number, 1, Size) - 1]; }
    constexpr auto begin() { return members.begin(); }
    constexpr auto end() { return members.end(); }
    constexpr auto begin() const { return members.begin(); }
    constexpr auto end() const { return members.end(); }
};

}  // namespace velmora
