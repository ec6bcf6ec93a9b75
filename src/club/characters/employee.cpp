/*
 * Keeps an employee's time in the club in step with the saved record. Whether someone is employed,
 * on shift or on a break lives in root.userVars under keys made from the employee's row, while the
 * Character is the figure on stage. keepEmployment carries the record over to the Character;
 * quitting, firing and the end of a shift write back to it. Orders wait in actionNext until
 * takeOrders hands them to actionGo, and dressFirst starts the change of clothes that dress
 * completes.
 */
#include <utility>

#include "club/characters/behaviours.h"
#include "club/overlay/feedback.h"
#include "shell/sound.h"
#include "shell/wording.h"
#include "texts/upper_case.h"

namespace velmora::club {
namespace {

constexpr int highestOutfit = 99;
constexpr int levelsPerUniform = 4;
constexpr int firstBarmaidUniform = 41;
constexpr int firstBouncerUniform = 1;
constexpr int firstBusboyUniform = 18;

bool isWoman(const Character& employee) {
    return shell::isWoman(employee.row().type);
}

// For a bouncer, rest alone is not enough: without harassment or a fight the answer is false.
// During a fight even a busy one counts as waiting, unless he is already stopping it.
bool waitsForOrders(const GameRoot& root, const Character& employee) {
    const bool resting = employee.idle() && employee.distracted > 0;
    if (employee.typee != Kind::Bouncer) return resting;
    if (root.clientArrassing <= 0 && root.clientFighting <= 0) return false;
    return resting || (root.fightInClub && employee.action != Action::StopFight);
}

void loseJob(GameRoot& root, Character& employee) {
    root.userVars.setFlag(key::staffShift(employee.row()), false);
    employee.fired = true;
    employee.energy = 0;
    if (isWoman(employee)) sfxGo(root, Sfx::WomanTeases);
}

int workOutfit(const GameRoot& root, const Character& employee) {
    // The remainder is dropped, so a barmaid of level 9 has 9 / 4 = 2 promotions and wears 41 + 2
    // = 43.
    const int promotions = employee.lvl / levelsPerUniform;
    switch (employee.typee) {
        case Kind::Barmaid: return firstBarmaidUniform + promotions;
        case Kind::Bouncer: return firstBouncerUniform + promotions;
        case Kind::Busboy: return firstBusboyUniform + promotions;
        default:
            return employee.fired ? employee.clothes
                                  : root.userVars.index(key::staffClothes(employee.row()), 1, highestOutfit);
    }
}

void quit(GameRoot& root, Character& employee) {
    const bool woman = isWoman(employee);
    employee.stadeQuitJob = false;
    employee.energy = 0;
    // Clearing this flag is what ends the job: the next keepEmployment finds it off and calls
    // loseJob, which sets fired and ends the shift.
    root.userVars.setFlag(key::staff(employee.row()), false);

    sfxGo(root, woman ? Sfx::WomanProtests : Sfx::ManGrumbles);
    const std::string why = tx(root, woman ? texts::Text::SheQuit : texts::Text::HeQuit);
    activityGo(root, texts::upperCase(employee.persoName) + " " + why, widgets::FeedIcon::Quit);
    bubbleGo(root, employee.slot(), bubble::angry, seconds(5));
    root.persoOn = 0;
    root.camWhat = employee.id();
}

// The decision falls between half energy and exhaustion: with energy_st at 200 one quits at 100 or
// less, but not at 0. If the warnings on the staff bill are gone before that, the intention is
// dropped.
void weighQuitting(GameRoot& root, Character& employee) {
    if (root.userVars[key::billsWarnings(shell::Bill::Staff)] <= 0) {
        employee.stadeQuitJob = false;
    } else if (employee.energy > 0 && employee.energy <= employee.energy_st / 2) {
        quit(root, employee);
    }
}

}  // namespace

void keepEmployment(GameRoot& root, Character& employee) {
    employee.arrow().visible = waitsForOrders(root, employee);
    // Dismissal comes before the outfit, since workOutfit treats the fired differently. The fired
    // flag also keeps loseJob from running again on later passes.
    if (!employee.fired && root.userVars.isOff(key::staff(employee.row()))) loseJob(root, employee);
    if (!employee.fired) employee.lvl = root.userVars.level(employee.row());
    employee.clothes = employee.stadeSuit ? workOutfit(root, employee) : streetClothes;
    if (employee.stadeQuitJob) weighQuitting(root, employee);
}

void takeOrders(GameRoot& root, Character& employee) {
    // Read before the countdown below, so the pass in which distracted runs out still reports the
    // employee as unable to act.
    employee.actionCan = !(employee.distracted > 0);
    // A beginner's rest never ends by itself: every task must be ordered.
    if (!employee.actionCan && employee.lvl >= 2) employee.distracted -= root.slowmotion;

    if (employee.actionNext == Action::None) return;
    clearActions(root, employee);
    actionGo(root, employee, std::exchange(employee.actionNext, Action::None));
}

void dressFirst(GameRoot& root, Character& employee) {
    // Without the check for Dress the timer would start afresh on each pass and the change would
    // not end.
    if (employee.stadeSuit || employee.stadeArrested || employee.action == Action::Dress) return;
    // A level 2 woman at a level 1 dressing table takes 8 - 1 = 7 seconds, at a level 2 table 3.5.
    const double ticks = isWoman(employee)
                             ? seconds(8 - 0.5 * employee.lvl) / root.userVars.level(Item::DressingTable)
                             : seconds(4 - 0.25 * employee.lvl) / root.userVars.level(Item::Lockers);
    dropAction(root, employee);
    employee.start(Action::Dress, ticks);
}

void dress(GameRoot& root, Character& character) {
    if (!character.goTo(Zone::LockerRoom) || !character.work(root.slowmotion)) return;
    character.stadeSuit = true;
    if (character.typee == Kind::Celebrity) wearStageLook(root, character);
    clearActions(root, character);
}

void undress(GameRoot& root, Character& employee) {
    if (!employee.goTo(Zone::LockerRoom)) return;
    employee.stadeSuit = false;
    clearActions(root, employee);
}

void endShift(GameRoot& root, const Character& employee) {
    root.userVars.setFlag(key::staffShift(employee.row()), false);
    root.userVars[key::staffBreak(employee.row())] = minutes(1);
    credit(root, employee, key::staffStat_days, 1);
}

void credit(GameRoot& root, const Character& character, const shell::schema::Keys<shell::Row>& statistic,
            double amount) {
    if (character.onRoster()) root.userVars[statistic(character.row())] += amount;
}

Character* employeeAt(GameRoot& root, shell::Row row) {
    return firstOf(root, slotsOf(row.type),
                   [row](const Character& employee) { return employee.onRoster() && employee.row() == row; });
}

void fireEmployee(GameRoot& root, shell::Row row) {
    // The record is cleared first, so the dismissal holds even when no character on stage belongs
    // to the row.
    root.userVars.setFlag(key::staff(row), false);
    root.userVars.setFlag(key::staffShift(row), false);
    Character* employee = employeeAt(root, row);
    if (employee == nullptr) return;
    if (employee->resett) {
        // Called in, but not yet through the door.
        employee->gotoAndStop(Character::emptyFrame);
    } else {
        loseJob(root, *employee);
    }
}

// Just the slot number is taken over from the new row; its type is ignored, so both rows have to
// be of one type.
void relinkEmployee(GameRoot& root, shell::Row from, shell::Row to) {
    if (Character* employee = employeeAt(root, from)) employee->staff = to.slot;
}

}  // namespace velmora::club
