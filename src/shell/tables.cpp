/*
 * Holds the fixed tables of given names, rival clubs and dialogue lines, and answers questions
 * about them by number. The field functions open the same data to lookups by text, such as
 * "name_3" or "who_13": they split off the number, check its range and return an empty Field for
 * anything else. Ranking is the one part with changing state: update works out every club's place
 * from the player's club value, and clubAt and asField then read those places.
 */
#include "shell/tables.h"

namespace velmora::shell {
namespace {

using texts::Line;

// An employee is stored as a position in this table, which nameOf in wording.cpp looks up, so a
// changed order would rename existing staff. Women fill 1 to 80 and men start at 81 with Jacob.
constexpr Numbered<std::string_view, nameCount> givenNames{
    {"Emily",       "Emma",      "Madison",  "Abigail",   "Olivia",    "Isabella",  "Hannah",    "Samantha",
     "Ava",         "Ashley",    "Sophia",   "Elizabeth", "Alexis",    "Grace",     "Sarah",     "Alyssa",
     "Mia",         "Natalie",   "Chloe",    "Brianna",   "Lauren",    "Ella",      "Anna",      "Taylor",
     "Kayla",       "Hailey",    "Jessica",  "Victoria",  "Jasmine",   "Ophélia",   "Julia",     "Destiny",
     "Morgan",      "Kaitlyn",   "Savannah", "Katherine", "Alexandra", "Rachel",    "Lily",      "Megan",
     "Kaylee",      "Jennifer",  "Angelina", "Makayla",   "Allison",   "Brooke",    "Maria",     "Trinity",
     "Lillian",     "Mackenzie", "Faith",    "Sofia",     "Riley",     "Haley",     "Gabrielle", "Nicole",
     "Kylie",       "Katelyn",   "Zoe",      "Paige",     "Gabriella", "Jenna",     "Kimberly",  "Stephanie",
     "Alexa",       "Avery",     "Andrea",   "Leah",      "Madeline",  "Nevaeh",    "Evelyn",    "Maya",
     "Mary",        "Michelle",  "Jada",     "Sara",      "Audrey",    "Brooklyn",  "Vanessa",   "Amanda",
     "Jacob",       "Michael",   "Joshua",   "Matthew",   "Ethan",     "Andrew",    "Daniel",    "Anthony",
     "Christopher", "Joseph",    "William",  "Alexander", "Ryan",      "David",     "Nicholas",  "Tyler",
     "James",       "John",      "Jonathan", "Nathan",    "Samuel",    "Christian", "Noah",      "Dylan",
     "Benjamin",    "Logan",     "Brandon",  "Gabriel",   "Zachary",   "Jose",      "Elijah",    "Angel",
     "Kevin",       "Jack",      "Caleb",    "Justin",    "Austin",    "Evan",      "Robert",    "Thomas",
     "Luke",        "Mason",     "Aidan",    "Jackson",   "Isaiah",    "Jordan",    "Gavin",     "Connor",
     "Aiden",       "Isaac",     "Jason",    "Cameron",   "Hunter",    "Jayden",    "Juan",      "Charles",
     "Aaron",       "Lucas",     "Luis",     "Owen",      "Landon",    "Diego",     "Brian",     "Adam",
     "Adrian",      "Kyle",      "Eric",     "Ian",       "Nathaniel", "Carlos",    "Alex",      "Bryan",
     "Jesus",       "Julian",    "Sean",     "Carter",    "Hayden",    "Jeremiah",  "Cole",      "Carl"}};

// The base value is not the one compared with the player's; Ranking::value multiplies it by
// valueMulti first.
struct Rival {
    std::string_view name;
    double baseValue;
};

constexpr double valueMulti = 2;
// Sorted from the highest value down, which Ranking::update depends on. The last entry is the
// player's own slot, playersClub. Names are not unique (Mamamia is both 6 and 13), so a club has
// to be identified by its number.
constexpr Numbered<Rival, clubCount> clubs{{{
    {"Moes Hoes", 330000},      {"Felinaz", 270000},
    {"The Golden", 237750},     {"Grand Star", 207750},
    {"Pepe's Place", 180000},   {"Mamamia", 154000},
    {"Diva's Luv", 131250},     {"Couchy", 110250},
    {"Get Touchy ", 91500},     {"Chicks Magnet", 75000},
    {"Pink Legs", 60750},       {"Dark Heaven", 48000},
    {"Mamamia", 36750},         {"Glamour Bar", 27000},
    {"Candies Palace", 18750},  {"Downtown Strip", 12000},
    {"George's Hideout", 5000}, {"Silver Club", 2000},
    {"Uncle Paul", 1000},       {"De Varov", 0},
}}};

constexpr int spokenLines = 81;
// Lines in neither this list nor the officer's belong to the boss.
constexpr std::array celebrityLines{1, 34, 36, 38, 40, 42, 44, 47, 49, 50, 52, 54, 56, 58, 60, 62, 64};
constexpr std::array officerLines{12, 13, 15, 16, 17, 18};

/// First and last line of each conversation of several lines.
constexpr std::array<std::pair<int, int>, 9> conversations{
    {{1, 2}, {13, 14}, {15, 16}, {17, 19}, {34, 41}, {42, 49}, {50, 55}, {56, 61}, {62, 65}}};

}  // namespace

// The range is tested before the cast, so 0, 160.5 and NaN all give the empty text, while 2.7 is
// cut to 2. The view points into the constant table and stays valid for the whole run.
std::string_view givenName(double index) {
    return index >= 1 && index <= nameCount ? givenNames[static_cast<int>(index)] : "";
}

stage::Field namesField() {
    return stage::Field::record([](std::string_view name) {
        // A name without a usable number becomes 0, which the range test below turns down.
        const int number = numberAfter("name_", name).value_or(0);
        return number >= 1 && number <= nameCount ? stage::Field::constant(std::string(givenName(number)))
                                                  : stage::Field{};
    });
}

Speaker speakerOf(Line line) {
    const int number = static_cast<int>(line);
    if (std::ranges::count(celebrityLines, number) > 0) return Speaker::Celebrity;
    return std::ranges::count(officerLines, number) > 0 ? Speaker::Officer : Speaker::Boss;
}

bool endsConversation(Line line) {
    return std::ranges::none_of(conversations, [number = static_cast<int>(line)](auto lines) {
        return number >= lines.first && number < lines.second;
    });
}

stage::Field dialField() {
    // "who_13" gives 3, the number of Speaker::Officer. "close_14" gives 2 because 14 ends its
    // conversation, while "close_13" gives an empty Field.
    return stage::Field::record([](std::string_view name) -> stage::Field {
        const auto lineAfter = [name](std::string_view prefix) {
            const int number = numberAfter(prefix, name).value_or(0);
            return number <= spokenLines ? static_cast<Line>(number) : Line::None;
        };
        if (const Line line = lineAfter("who_"); line != Line::None) {
            return stage::Field::constant(static_cast<int>(speakerOf(line)));
        }
        const Line line = lineAfter("close_");
        return line != Line::None && endsConversation(line) ? stage::Field::constant(2) : stage::Field{};
    });
}

std::string_view Ranking::name(int club) {
    return clubs[club].name;
}

double Ranking::value(int club) {
    return clubs[club].baseValue * valueMulti;
}

int Ranking::clubAt(int place) const {
    // rank maps club to place, so the reverse needs a search. The position found counts from 0,
    // hence the + 1. The modulo matters only if the place is not in rank: the end position, 20,
    // then wraps round to club 1.
    return static_cast<int>(std::ranges::find(rank, std::clamp(place, 1, clubCount)) - rank.begin()) %
               clubCount +
           1;
}

void Ranking::update(double clubValue) {
    // Starts again from the initial order on each call, so the player can also drop back when the
    // club value falls.
    for (int club : oneTo(clubCount)) rank[club] = club;
    // Climbs from the weakest rival, trading places with each one the player equals or beats. With
    // 5000 the player passes club 19 (2000) and club 18 (4000) but not club 17 (10000), and ends
    // in place 18 with those two moved down to 20 and 19. Out of descending order, a swap could
    // skip over a rival that was not beaten.
    for (int club = playersClub - 1; club >= 1; --club) {
        if (clubValue >= value(club)) std::swap(rank[club], rank[playersClub]);
    }
}

stage::Field Ranking::asField() {
    return stage::Field::record([this](std::string_view wanted) {
        // An empty optional compares less than 1, so the callers dereference it only when a number
        // was found.
        const auto isClub = [](std::optional<int> club) { return club >= 1 && club <= clubCount; };
        if (const auto club = numberAfter("name_", wanted); isClub(club))
            return stage::Field::constant(std::string(name(*club)));
        if (const auto club = numberAfter("value_", wanted); isClub(club))
            return stage::Field::constant(value(*club));
        // The lookup works on this object's rank, so the Ranking must outlive the Field.
        return stage::Lookup(wanted).family("rank_", rank).constant("valueMulti", valueMulti).found();
    });
}

}  // namespace velmora::shell
