#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "stage/numbers.h"

namespace velmora::stage {

class Node;

/// What a dotted path such as `cnt.c_2.action` leads to. Only the developer tools and tests go by name.
struct Field {
    std::function<std::string()> read;
    std::function<void(double)> write;
    std::function<Field(std::string_view)> member;
    Node* node = nullptr;

    explicit operator bool() const { return read || member; }
    /// The value, or the empty text where there is none.
    std::string text() const { return read ? read() : std::string(); }
    /// Follows a dotted path from here; the result is empty where the path leads nowhere.
    Field at(std::string_view path) const;

    static Field constant(std::string text);
    static Field constant(double number) { return constant(numberText(number)); }
    static Field number(std::function<double()> get, std::function<void(double)> set = {});
    static Field record(std::function<Field(std::string_view)> member);

    static Field of(Node& node);
    static Field of(double& value);
    static Field of(std::string& value);
    /// A flag reads and is written as 1 (no) or 2 (yes).
    static Field of(bool& flag);

    template <class T>
    requires std::is_enum_v<T> || std::is_same_v<T, int>
    static Field of(T& value) {
        constexpr int limit = 1'000'000'000;
        return number([&value] { return static_cast<double>(value); },
                      [&value](double written) {
                          value =
                              static_cast<T>(std::isnan(written) ? 0 : wholeWithin(written, -limit, limit));
                      });
    }

    /// A type with a `Field asField()` of its own.
    template <class T>
    requires requires(T& value) { value.asField(); }
    static Field of(T& value) { return value.asField(); }
};

/// A table of names, searched for one of them:
/// `return Lookup(name)("energy", energy).family("path_", path).orElse(Clip::field(name));`
class Lookup {
public:
    explicit Lookup(std::string_view wanted) : wanted_(wanted) {}

    template <class T>
    Lookup& operator()(std::string_view name, T& value) {
        if (name == wanted_) found_ = Field::of(value);
        return *this;
    }

    Lookup& constant(std::string_view name, double number) {
        if (name == wanted_) found_ = Field::constant(number);
        return *this;
    }

    template <class T, int Size>
    Lookup& family(std::string_view prefix, Numbered<T, Size>& members) {
        if (const int number = memberOf(prefix, Size)) found_ = Field::of(members[number]);
        return *this;
    }

    template <class T, int Size>
    Lookup& family(std::string_view prefix, const Numbered<T, Size>& constants) {
        if (const int number = memberOf(prefix, Size)) found_ = Field::constant(constants[number]);
        return *this;
    }

    Field found() const { return found_; }
    Field orElse(const Field& other) const { return found_ ? found_ : other; }

private:
    int memberOf(std::string_view prefix, int size) const {
        const int number = numberAfter(prefix, wanted_).value_or(0);
        return number <= size ? number : 0;
    }

    std::string_view wanted_;
    Field found_;
};

}  // namespace velmora::stage
