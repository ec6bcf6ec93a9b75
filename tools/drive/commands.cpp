/*
 * Carries out the driver's text commands, one line in and one line out. answerTo splits the line
 * at blanks, looks its first word up in the commands table, checks how many words follow and calls
 * the function of that entry, which converts the words and hands the work to the Driver. Whatever
 * goes wrong is thrown on the way, and execute turns it into an "error: " answer, so that a bad
 * line does not end the run.
 */
#include "drive/commands.h"

#include <fmt/format.h>

#include <climits>
#include <span>
#include <sstream>
#include <stdexcept>

#include "drive/driver.h"
#include "stage/stage.h"

namespace velmora::drive {
namespace {

using Words = std::span<const std::string>;

double toNumber(const std::string& word) {
    const double number = numberOf(word);
    // Refuses infinity as well as text that is no number, so the commands only ever work with
    // finite values.
    if (!std::isfinite(number)) throw std::runtime_error(fmt::format("\"{}\" is no number", word));
    return number;
}

int toCount(const std::string& word) {
    const double number = toNumber(word);
    const int count = wholeWithin(number, 0, INT_MAX);
    // A count that had to be changed to fit differs from the number given: 3 passes, while 2.5 and
    // -1 are refused.
    if (count != number) throw std::runtime_error(fmt::format("\"{}\" is no number of frames", word));
    return count;
}

stage::Point toPoint(Words words) {
    return {toNumber(words[0]), toNumber(words[1])};
}

std::string joined(Words words) {
    return fmt::format("{}", fmt::join(words, " "));
}

std::string onOneLine(std::string_view text) {
    std::string line;
    // A line break becomes the two characters \n, since whoever reads the answers expects one line
    // for each command.
    for (const char c : text) c == '\n' || c == '\r' ? line += "\\n" : line += c;
    return line;
}

stage::Input& inputOf(Driver& driver) {
    return driver.game().stage().input();
}

void away(Driver& driver, Words words) {
    constexpr double millisecondsPerSecond = 1000;
    constexpr double longestSeconds = 1e10;
    const double seconds = toNumber(words[0]);
    // The limit holds both ways, so a negative time within it is let through.
    if (std::abs(seconds) > longestSeconds) throw std::runtime_error("that is too long to be away");
    // Only the clock moves here; the game notices the gap when its next frame runs.
    driver.clock().advance(seconds * millisecondsPerSecond);
}

/// The value may hold blanks.
void until(Driver& driver, Words words) {
    // The first word is the path, the last the limit, and all between them is the value: "until
    // a.b Pay Bills 30" waits for "Pay Bills". Several blanks in a row come out as one.
    driver.until(words.front(), joined(words.subspan(1, words.size() - 2)), toCount(words.back()));
}

void tap(Driver& driver, Words words) {
    words.size() == 1 ? driver.tap(words[0]) : driver.tap(toPoint(words));
}

void shot(Driver& driver, Words words) {
    driver.screen().savePng(driver.drawList(), joined(words));
}

/// Either acts, and is answered with "ok", or asks.
struct Command {
    std::string_view usage;
    std::size_t fewestWords;
    std::size_t mostWords;
    // Each entry sets exactly one of the two pointers. answerTo looks at ask first and otherwise
    // calls act without a check.
    void (*act)(Driver&, Words) = nullptr;
    std::string (*ask)(Driver&, Words) = nullptr;

    // A usage without a blank, such as "release", is the name as a whole: find then gives npos,
    // and substr takes everything.
    std::string_view name() const { return usage.substr(0, usage.find(' ')); }
};

constexpr std::size_t any = SIZE_MAX;
constexpr std::array commands{
    Command{"frames N", 1, 1, [](Driver& driver, Words words) { driver.frames(toCount(words[0])); }},
    Command{"until PATH VALUE MAX", 3, any, until},
    Command{"tap X Y, or tap PATH", 1, 2, tap},
    Command{"press X Y", 2, 2, [](Driver& driver, Words words) { inputOf(driver).press(toPoint(words)); }},
    Command{"move X Y", 2, 2, [](Driver& driver, Words words) { inputOf(driver).move(toPoint(words)); }},
    Command{"release", 0, 0, [](Driver& driver, Words) { inputOf(driver).release(); }},
    Command{"back", 0, 0, [](Driver& driver, Words) { driver.key(std::string(stage::keys::back)); }},
    Command{"key NAME", 1, 1, [](Driver& driver, Words words) { driver.key(words[0]); }},
    Command{"get PATH", 1, 1, nullptr, [](Driver& driver, Words words) { return driver.get(words[0]); }},
    Command{"set PATH NUMBER", 2, 2,
            [](Driver& driver, Words words) { driver.set(words[0], toNumber(words[1])); }},
    Command{"away SECONDS", 1, 1, away},
    Command{"settle", 0, 0, [](Driver& driver, Words) { driver.settle(); }},
    Command{"events", 0, 0, nullptr, [](Driver& driver, Words) { return joined(driver.takeEvents()); }},
    Command{"shot FILE.png", 1, any, shot},
};

std::string answerTo(Driver& driver, std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::string name;
    if (!(stream >> name)) return "ok";
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);

    const auto* command = std::ranges::find(commands, name, &Command::name);
    if (command == commands.end()) throw std::runtime_error("there is no command " + name);
    // The functions index their words without looking, so the count has to be checked before the
    // call.
    if (words.size() < command->fewestWords || words.size() > command->mostWords)
        throw std::runtime_error(fmt::format("usage: {}", command->usage));
    if (command->ask != nullptr) return command->ask(driver, words);
    command->act(driver, words);
    return "ok";
}

}  // namespace

Answer execute(Driver& driver, std::string_view line) {
    try {
        return {onOneLine(answerTo(driver, line))};
    } catch (const std::exception& failure) {
        return {"error: " + onOneLine(failure.what()), true};
    }
}

}  // namespace velmora::drive
