/*
 * Gives each key number its text name and finds the key for a name. The names are listed once, on
 * first use, in the order of `schema::families` and behind a placeholder at 0, so a name's
 * position is its key's index. The reverse map is then filled from that list.
 */
#include "shell/keys.h"

#include <fmt/core.h>

#include <map>
#include <vector>

namespace velmora::shell {
namespace {

std::string memberName(const schema::Family& family, int number) {
    switch (family.shape) {
        case schema::Shape::Single: break;
        case schema::Shape::Numbered: return fmt::format("{}{}", family.name, number);
        case schema::Shape::PerBill: return fmt::format("{}{}", family.name, billTerms[number]);
        case schema::Shape::PerItem: return fmt::format("{}{}", itemNames[number], family.name);
        case schema::Shape::PerRow: {
            const Row row = allRows[number - 1];
            return fmt::format("{}{}_{}", family.name, static_cast<int>(row.type), row.slot);
        }
    }
    return std::string(family.name);
}

}  // namespace

const std::string& Key::name() const {
    static const auto names = [] {
        std::vector<std::string> all{""};
        for (const auto& family : schema::families) {
            for (int number : oneTo(family.size)) all.push_back(memberName(family, number));
        }
        return all;
    }();
    return names[index];
}

std::optional<Key> Key::named(std::string_view name) {
    static const auto keys = [] {
        std::map<std::string_view, Key> all;
        // The map's views point into the strings that `name` returns by reference; those are
        // static and never change, so the views stay valid.
        for (int index : oneTo(schema::keyCount)) all[Key{index}.name()] = Key{index};
        return all;
    }();
    const auto found = keys.find(name);
    return found != keys.end() ? std::optional(found->second) : std::nullopt;
}

stage::Field Key::asField() {
    // A number is the name of no entry.
    return {.read = [this] { return name(); }, .write = [this](double) { *this = {}; }};
}

}  // namespace velmora::shell
