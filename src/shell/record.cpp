/*
 * Converts a saved game between JSON text and an array of numbers indexed by key, and creates,
 * checks and mends such records. fromJson sorts the entries into numbers, texts and leftover JSON,
 * and toJson merges the three again, so an entry that play cannot use still survives a load and a
 * save. A number that is absent is held as not-a-number rather than zero.
 */
#include "shell/record.h"

#include <nlohmann/json.hpp>

#include "shell/random.h"

namespace velmora::shell {
namespace {

using Json = nlohmann::json;

constexpr Numbered<double, 5> firstBillAfter{
    {minutes(10), minutes(20), minutes(30), minutes(40), minutes(15)}};

constexpr std::array textEntries{std::pair{"username", &Record::username},
                                 std::pair{"dailyGiftDate", &Record::dailyGiftDate}};

std::string dump(const Json& value) {
    // The library's default handler throws on text that is not valid UTF-8; with replace, one bad
    // byte does not stop a save.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Writing a value out again recurses, so one that is nested absurdly deep is dropped.
Json parseShallow(std::string_view text) {
    constexpr int deepest = 32;
    // With exceptions turned off, malformed text comes back as a discarded value, which fromJson
    // then turns down because it is no object.
    return Json::parse(
        text, [](int depth, Json::parse_event_t, Json&) { return depth <= deepest; }, false);
}

double asNumber(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string() && !value.get_ref<const std::string&>().empty())
        return numberOf(value.get<std::string>());
    return notANumber;
}

}  // namespace

Record Record::newGame(Random& random) {
    Record record;
    // Slot 0 belongs to no key and stays not-a-number. The families fill the rest one after
    // another, so their order in the schema must match the key indexes.
    auto next = record.numbers_.begin() + 1;
    for (const auto& family : schema::families) next = std::fill_n(next, family.size, family.initial);

    record[key::level(Item::Facade)] = 0;  // The building is still for sale.
    for (int bar : oneTo(barCount)) record[key::beersBar(bar)] = random.between(4, 16);
    for (Bill bill : allBills) record[key::billsTimer(bill)] = firstBillAfter[static_cast<int>(bill)];
    return record;
}

std::optional<Record> Record::fromJson(std::string_view json) {
    Json object = parseShallow(json);
    if (!object.is_object()) return std::nullopt;

    Record record;
    for (const auto& [name, member] : textEntries) {
        if (!object.contains(name) || !object[name].is_string()) continue;
        record.*member = object[name].get<std::string>();
        // Taken out so that the loop below does not keep the text a second time. A text entry of
        // the wrong kind stays in for that loop.
        object.erase(name);
    }
    for (const auto& [name, value] : object.items()) {
        const auto key = Key::named(name);
        if (key) record[*key] = asNumber(value);
        // A known key that holds null reads as absent, yet its JSON is kept here and written back
        // until the key gains a finite number.
        if ((!key || !record.has(*key)) && !value.is_discarded()) record.others_[name] = dump(value);
    }
    return record;
}

std::string Record::toJson() const {
    std::string json = "{";
    const auto append = [&json](std::string_view quotedName, std::string_view value) {
        json.append(json.size() > 1 ? "," : "").append(quotedName).append(":").append(value);
    };
    // A copy, because finite numbers and texts replace a leftover of the same name, which would
    // otherwise be written twice or with its old value.
    auto others = others_;
    for (int index : oneTo(schema::keyCount)) {
        if (!std::isfinite(numbers_[index])) continue;
        const std::string& name = Key{index}.name();
        append('"' + name + '"', numberText(numbers_[index]));
        others.erase(name);
    }
    for (const auto& [name, member] : textEntries) {
        if (const auto& text = this->*member) others[name] = dump(*text);
    }
    for (const auto& [name, value] : others) append(dump(name), value);
    return json + "}";
}

std::vector<Key> Record::unusableEssentials() const {
    std::vector<Key> unusable;
    std::ranges::copy_if(essentials, std::back_inserter(unusable),
                         [this](Key key) { return !std::isfinite((*this)[key]); });
    return unusable;
}

void Record::mendEssentials() {
    // Relies on each essential having a schema family of exactly its name, as the search result is
    // dereferenced directly.
    for (const Key key : unusableEssentials())
        (*this)[key] = std::ranges::find(schema::families, key.name(), &schema::Family::name)->initial;
}

int Record::numberCount() const {
    return static_cast<int>(
        std::ranges::count_if(numbers_, [](double number) { return std::isfinite(number); }));
}

stage::Field Record::asField() {
    return stage::Field::record([this](std::string_view wanted) -> stage::Field {
        if (const auto key = Key::named(wanted)) {
            // The closures refer to the slot itself, so after another record is assigned to this
            // object they read and write the new number.
            double& number = (*this)[*key];
            return {.read = [&number] { return std::isnan(number) ? "" : numberText(number); },
                    .write = [&number](double value) { number = value; }};
        }
        for (const auto& [name, member] : textEntries) {
            if (name != wanted) continue;
            auto& text = this->*member;
            return {.read = [&text] { return text.value_or(""); },
                    .write = [&text](double value) { text = numberText(value); }};
        }
        // Leftovers can only be read, and show their raw JSON: a string still has its quotes.
        const auto other = others_.find(wanted);
        return other != others_.end() ? stage::Field::constant(other->second) : stage::Field{};
    });
}

}  // namespace velmora::shell
