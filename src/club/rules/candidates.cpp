/*
 * Fills the list of job candidates in the saved record each time its timer runs out. Until the
 * second tutorial flag is on, the list has a fixed length and narrower looks, and the feed stays
 * silent. After that, length and looks are drawn freely. Slots above the drawn count are not
 * touched.
 */
#include "club/rules/candidates.h"

#include "club/overlay/feedback.h"
#include "shell/wording.h"

namespace velmora::club {
namespace {

using shell::StaffType;

struct Range {
    int low;
    int high;
};

struct Looks {
    Range head;
    /// The first list keeps the dancers' and the barmaids' faces apart.
    Range firstHead;
    Range clothes;
};

// Indexed by the number of the staff type, so the rows must stay in the order of StaffType.
constexpr Numbered<Looks, 4> looksByType{{{
    {{1, 16}, {1, 8}, {1, 8}},
    {{1, 16}, {9, 16}, {41, 41}},
    {{1, 5}, {1, 5}, {1, 1}},
    {{18, 20}, {18, 20}, {18, 18}},
}}};

void drawCandidate(GameRoot& root, shell::Row row, bool firstList) {
    shell::Record& userVars = root.userVars;
    const auto draw = [&root](Range range) { return root.random.between(range.low, range.high); };
    const bool woman = shell::isWoman(row.type);
    const Looks& looks = looksByType[static_cast<int>(row.type)];

    userVars.setFlag(key::newStaff(row), true);
    userVars[key::newStaffLvl(row)] = 1;
    // Men's names follow the women's in one numbering, so a man's draw is moved up by the number
    // of women's names.
    userVars[key::newStaffName(row)] = draw({1, shell::womensNames}) + (woman ? 0 : shell::womensNames);
    const double roll = root.random.next() * 100;
    // Half the rolls give skin 1 and the next 35 percent skin 2. A roll of 90 gives 3, but 2 for a
    // woman on the first list.
    userVars[key::newStaffSkin(row)] = roll <= 50 ? 1 : (roll <= 85 || (firstList && woman) ? 2 : 3);
    userVars[key::newStaffHead(row)] = draw(firstList ? looks.firstHead : looks.head);
    userVars[key::newStaffClothes(row)] = draw(looks.clothes);
}

}  // namespace

void timersGameplay(GameRoot& root) {
    double& timer = root.userVars[key::newStaffTimer];
    if (timer > 0) {
        timer -= root.slowmotion;
        return;
    }
    // The timer is set, not added to. After a long absence it can be far below zero, and still
    // only one new list is drawn.
    timer = shell::minutes(5);
    const bool firstList = !root.userVars.isOn(key::tuto(2));
    if (!firstList) {
        activityGo(root, shell::tx(root, texts::Text::NewStaffAvailable, shell::Case::Upper),
                   widgets::FeedIcon::Notice);
    }
    for (const StaffType type : shell::staffTypes) {
        const int count = firstList ? 3 : root.random.between(1, 3);
        root.userVars[key::newStaffTypeeMax(type)] = count;
        for (int slot : oneTo(count)) drawCandidate(root, {type, slot}, firstList);
    }
}

}  // namespace velmora::club
