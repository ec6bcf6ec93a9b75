/*
 * Takes dancers through pole dances, flirting and private dances, and pays out what these earn.
 * startPoleDance sets the time and has the stripper announced, and poleDance claims a pole and
 * holds her there until the time is up. flirt looks for a client and, through leadToCabins, puts
 * both into a private dance, which privateDance then runs for each of them separately. Poles and
 * tables are shared through poleTaken and tablePlaces in the game root.
 */
#include "club/characters/behaviours.h"
#include "club/overlay/feedback.h"
#include "club/rules/economy.h"
#include "shell/sound.h"

namespace velmora::club {
namespace {

constexpr int announcerTakes = 10;
/// The stage raises her by as much, so that she is drawn at the pole's foot.
constexpr Point belowPole{0, 50};
constexpr Point overTable{0, -10};
constexpr int harasserDraw = 2;
constexpr double energyForDance = seconds(10);
/// The client stays behind the curtain this much longer than she does.
constexpr double clientLingers = seconds(2);

void announce(GameRoot& root, const Character& stripper) {
    // The roster test comes before her name is read, because a fired stripper's row may belong to
    // somebody else.
    if (root.featuredGirlShow_timer > 0 || !stripper.onRoster()) return;
    root.featuredGirlShow_timer = root.featuredGirlShow_timer_st;
    root.featuredGirlShow_name = root.userVars.index(key::staffName(stripper.row()), 1, shell::womensNames);
    // Runs from 1 to 10 and round again: 9 gives 10, and 10 gives 1.
    root.featuredGirlShow_nb = root.featuredGirlShow_nb % announcerTakes + 1;
    announceDancer(root);
}

// Free poles are tried from the highest number down. If all are taken, she gets no target, and
// poleDance tries again on its next pass.
void takePole(GameRoot& root, Character& dancer) {
    for (int pole : oneTo(shell::poleCount) | std::views::reverse) {
        if (root.poleTaken[pole]) continue;
        root.poleTaken[pole] = true;
        dancer.actionWhat = pole;
        dancer.aimAt(Scene::poleId(pole), belowPole);
        if (dancer.typee == Kind::Celebrity) sfxGo(root, Sfx::CelebrityOnPole);
        return;
    }
}

void finishPoleDance(GameRoot& root, Character& dancer) {
    // Whole-number division: levels 1 and 2 give one star, level 3 gives two, level 10 gives five.
    const int stars = (dancer.lvl + 1) / 2;
    dancer.stadeDanced = true;
    starsGo(root, dancer.position(), stars);
    credit(root, dancer, key::staffStat_notoriety, notorietyPerStar * stars);
    credit(root, dancer, key::staffStat_dances, 1);
    clearActions(root, dancer);
}

// tablePlaces counts free places and drops when a seat is claimed, so a table counts as occupied
// while its first client is still on his way.
bool occupied(const GameRoot& root, int table) {
    return root.tablePlaces[table] < shell::seatsPerTable;
}

void eyeTable(GameRoot& root, Character& stripper) {
    const int table = root.random.between(1, shell::tableCount);
    if (!occupied(root, table)) return;
    bubbleGo(root, stripper.slot(), root.random.between(bubble::firstFlirt, bubble::lastFlirt));
    // flirt reads this number again to notice when the table has emptied.
    stripper.actionWhat = table;
    stripper.aimAt(Scene::tableId(table), overTable);
    stallGuys(root, Scene::tableId(table));
    sfxGo(root, Sfx::Admiration);
}

void leadToCabins(GameRoot& root, Character& stripper, Character& client) {
    // Her level shortens the dance and the cabins divide it: level 1 with cabins at 1 takes 10 / 1
    // = 10 seconds, level 5 with cabins at 3 takes 8 / 2 = 4.
    const double ticks = seconds(10.5 - 0.5 * stripper.lvl) / (0.5 * root.userVars.level(Item::Cabins) + 0.5);
    stripper.stadeDanced = false;
    clearActions(root, stripper);
    stripper.start(Action::PrivateDance, ticks);
    clearActions(root, client);
    client.start(Action::PrivateDance, ticks + clientLingers);
    // Lifts a tired client to ten seconds' worth of energy for the dance, and leaves a fresher one
    // as he is.
    client.energy = std::max(client.energy, energyForDance);
    bubbleGo(root, client.slot(), bubble::love);

    // startHarassing clears the dance that both have just begun, so this one earns nothing.
    if (client.willArass == harasserDraw) return startHarassing(root, client, stripper);
    sfxGo(root, Sfx::WomanTeases, stripper.position());
}

void earnPrivateDance(GameRoot& root, Character& stripper) {
    // Cabins at level 2 and a stripper of level 3 give (5 + 10) * 3 = 45. The stars below are
    // rounded up: level 3 gives 0.9 and so one, level 4 gives 1.2 and so two.
    const int payment = (5 + 5 * root.userVars.level(Item::Cabins)) * stripper.lvl;
    const int stars = static_cast<int>(std::ceil(stripper.lvl * 3 / 10.0));
    stripper.stadeDanced = false;
    cashGo(root, stripper.position(), payment);
    starsGo(root, stripper.position(), stars);
    credit(root, stripper, key::staffStat_income, payment);
    credit(root, stripper, key::staffStat_dances, 1);
}

}  // namespace

void startPoleDance(GameRoot& root, Character& stripper) {
    stripper.start(Action::PoleDance, seconds(10 + 20 * root.userVars.level(Item::Dancefloor)));
    announce(root, stripper);
}

void poleDance(GameRoot& root, Character& dancer) {
    if (stopsForFight(root, dancer) || !dancer.goTo(Zone::Stage)) return;
    if (!dancer.actionTarget) return takePole(root, dancer);

    // Holds until her pose has changed to dancing, so the camera is pointed at a celebrity on
    // arrival and not throughout the dance.
    const bool justThere = dancer.animFrame != Pose::Dancing;
    if (justThere && dancer.typee == Kind::Celebrity && !storyOver(root)) root.camWhat = dancer.id();
    dancer.dancing = true;
    // The two shifts cancel out: with high at 10 she is placed 10 higher and her figure is drawn
    // 10 lower, so she stays at the pole's foot.
    dancer.moveTo(scene(root).positionOf(dancer.actionTarget) - Point{0, dancer.high});
    dancer.setLift(dancer.high);
    if (dancer.work(root.slowmotion)) finishPoleDance(root, dancer);
}

void flirt(GameRoot& root, Character& stripper) {
    if (!stripper.goTo(Zone::MainFloor)) return;
    if (!stripper.actionTarget) {
        // With the target dropped, she eyes another table on her next pass.
        eyeTable(root, stripper);
    } else if (!occupied(root, stripper.actionWhat)) {
        stripper.dropTarget();
    }

    // The client need not be at the table she eyed, nor be seated yet: it is enough that he is
    // after a seat and stands on the main floor.
    Character* client = firstOf(root, clientSlots, [](const Character& other) {
        return other.action == Action::SitAtTable && other.standsIn(Zone::MainFloor);
    });
    if (client != nullptr) {
        // Her time counts down only on passes that find no client.
        leadToCabins(root, stripper, *client);
    } else if (stripper.work(root.slowmotion)) {
        clearActions(root, stripper);
    }
}

void privateDance(GameRoot& root, Character& character) {
    // The time runs only in the cabins, so the walk there does not shorten the dance. Both dancer
    // and client come through here, and only the stripper's pass brings in the payment.
    if (!character.goTo(Zone::Cabins) || !character.work(root.slowmotion)) return;
    if (character.typee == Kind::Stripper) earnPrivateDance(root, character);
    if (character.typee == Kind::Officer) character.energy = 0;
    clearActions(root, character);
}

}  // namespace velmora::club
