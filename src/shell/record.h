#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/keys.h"

namespace velmora::shell {

class Random;

/// The saved game. An entry that is absent reads as not-a-number: every test against it fails and
/// arithmetic leaves it absent.
class Record {
public:
    /// With no entry at all.
    Record() { numbers_.fill(notANumber); }
    static Record newGame(Random& random);

    /// Nothing, unless the text is a JSON object.
    static std::optional<Record> fromJson(std::string_view json);
    std::string toJson() const;

    /// What a record must hold, each as a finite number, for a game to go on from it: the money in hand
    /// and in the safe, the gold and the club's value. Every save holds them, every income and purchase
    /// goes through them, and nothing in play sets them afresh, so a bad one would stay for good.
    static constexpr std::array essentials{key::cash, key::gold, key::clubValue, key::safeCash};
    /// The essential entries that the record lacks or holds as no finite number.
    std::vector<Key> unusableEssentials() const;
    bool usable() const { return unusableEssentials().empty(); }
    /// Gives each of those its value in a new game.
    void mendEssentials();
    /// How many entries hold a finite number.
    int numberCount() const;

    double& operator[](Key key) { return numbers_[key.index]; }
    double operator[](Key key) const { return numbers_[key.index]; }
    bool has(Key key) const { return !std::isnan((*this)[key]); }

    /// Flags are stored as 1 (no) and 2 (yes). An entry can be neither.
    bool isOn(Key key) const { return (*this)[key] == 2; }
    bool isOff(Key key) const { return (*this)[key] == 1; }
    void setFlag(Key key, bool on) { (*this)[key] = on ? 2 : 1; }

    /// The way to use an entry as an index, whatever a damaged save holds there.
    int index(Key key, int low, int high) const { return wholeWithin((*this)[key], low, high); }
    int level(Item item) const { return index(key::level(item), 1, topItemLevel); }
    int level(Row row) const { return index(key::staffLvl(row), 1, topStaffLevel); }
    bool hired(Row row) const { return isOn(key::staff(row)); }
    bool onShift(Row row) const { return isOn(key::staffShift(row)); }

    std::optional<std::string> username;
    std::optional<std::string> dailyGiftDate;

    stage::Field asField();

private:
    std::array<double, schema::keyCount + 1> numbers_;
    /// Entries that this version does not know or cannot use, as JSON; they are saved as they came.
    std::map<std::string, std::string, std::less<>> others_;
};

}  // namespace velmora::shell
