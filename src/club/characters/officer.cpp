/*
 * Runs the officer's visit: he follows the boss to ask for money, claims a dancer in the cabins,
 * or has the women arrested. The steps are repeated from pass to pass, with progress kept in the
 * characters' own fields such as stadeAskForMoney and actionWhat. A raid marks the women with
 * stadeArrested, and stayArrested and leaveArrested see them out through the entrance.
 */
#include "club/characters/behaviours.h"
#include "club/overlay/feedback.h"
#include "shell/sound.h"

namespace velmora::club {
namespace {

using shell::Track;
using texts::Line;

constexpr double talkingRange = 100;
constexpr double waitForAnswer = seconds(30);
/// The dancer's time behind the curtain until he has come.
constexpr double untilHeComes = seconds(10000);
constexpr double raidAftermath = minutes(2);

void demand(GameRoot& root, Character& officer, Character& boss) {
    officer.stadeAskForMoney = false;
    dialGo(root, Line::OfficerDemand);
    sfxGo(root, Sfx::OfficerAsks);
    boss.moveTimer = officer.moveTimer = waitForAnswer;
    root.camWhat = officer.id();
}

void chooseDancer(GameRoot& root, Character& officer) {
    // Her shift starts over, which would bring back one who has lost her job.
    Character* dancer = firstOf(root, stripperSlots, [](const Character& one) { return one.onRoster(); });
    if (dancer == nullptr) return;
    clearActions(root, *dancer);
    dancer->energy = dancer->energy_st;
    dancer->goTo(Zone::Cabins);
    dancer->start(Action::PrivateDance, untilHeComes);
    officer.actionWhat = dancer->slot();
}

}  // namespace

void playPoliceMusic(GameRoot& root) {
    // Trouble is left to play on; girlsGoWithPolice sets it for the two minutes after a raid.
    if (root.music == Track::Trouble) return;
    root.music = Track::Police;
    root.musicTimer = seconds(3);
}

void askForMoney(GameRoot& root, Character& officer) {
    Character& boss = characterIn(root, bossSlot);
    // Taken before dropTarget and goTo, since it describes how the last pass left him.
    const bool offRoute = !officer.moving || officer.actionTarget;
    officer.dropTarget();
    officer.goTo(boss.zoneGo);
    if (!offRoute || officer.zoneIn != boss.zoneIn) return;

    if (checkDist(root, officer, boss) > talkingRange) {
        // He aims at the boss himself once the boss has settled in the zone; while the boss walks,
        // goTo follows his destination.
        if (boss.zoneGo == boss.zoneIn) officer.aimAt(boss.id());
    } else if (officer.stadeAskForMoney && root.userVars.isOn(key::tuto(14)) && !celebrityTalks(root)) {
        demand(root, officer, boss);
    }
}

void claimDancer(GameRoot& root, Character& officer) {
    const bool inCabins = officer.goTo(Zone::Cabins);
    if (officer.actionWhat == 0) return chooseDancer(root, officer);

    Character& dancer = characterIn(root, officer.actionWhat);
    if (!inCabins || !dancer.present() || !dancer.standsIn(Zone::Cabins)) return;
    // Both are now in place, so these times replace the placeholder of 10000 seconds. The dancer's
    // is a second shorter than his.
    officer.start(Action::PrivateDance, seconds(6));
    dancer.start(Action::PrivateDance, seconds(5));
}

void girlsGoWithPolice(GameRoot& root) {
    root.userVars[key::billsWarnings(shell::Bill::Police)] = 0;
    sfxGo(root, Sfx::WomanProtests);
    root.userVars[key::notoriety] = 0;
    root.music = Track::Trouble;
    root.musicTimer = raidAftermath;

    for (int slot : slotsFrom(stripperSlots.front(), barmaidSlots.back())) {
        if (Character& woman = characterIn(root, slot); woman.present()) woman.stadeArrested = true;
    }
    // Rows are covered as well as slots, so women who are not in the club get the break too. The
    // random part spreads out their return.
    for (const shell::Row row : shell::allRows) {
        if (isWoman(row.type))
            root.userVars[key::staffBreak(row)] = raidAftermath + root.random.within(0, 200);
    }
    characterIn(root, officerSlot).energy = 0;
}

void stayArrested(GameRoot& root, Character& employee) {
    // allowZones closes the entrance to dancers, and leaveArrested has to send them there.
    employee.zoneOn[zoneNumber(Zone::Entrance)] = true;
    if (employee.action == Action::Arrested) return;
    clearActions(root, employee);
    employee.start(Action::Arrested);
}

void leaveArrested(GameRoot& root, Character& employee) {
    if (!employee.goTo(Zone::Entrance)) return;
    employee.clearGo = true;
    if (employee.slot() == stripperSlots.front()) sfxGo(root, Sfx::WomanProtests);
}

}  // namespace velmora::club
