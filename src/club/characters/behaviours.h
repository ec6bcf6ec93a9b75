#pragma once

#include "club/characters/cast.h"
#include "club/scene/scene.h"

// The steps of the character pass, file by file. A `decide` picks an action; the rest carry one out.
namespace velmora::club {

using shell::Item;
using shell::minutes;
using shell::seconds;
using shell::Sfx;
using stage::Point;

/// The energy at which a troublemaker is held: once the trouble is over he has only time to leave.
inline constexpr double partingEnergy = 5;

inline constexpr double bottlePrice = 10;
inline constexpr double trickBottlePrice = 30;
/// What a star counts for in an employee's statistics.
inline constexpr double notorietyPerStar = 2;

/// What the speech bubbles show.
namespace bubble {
inline constexpr int love = 1;
inline constexpr int firstFlirt = 2;
inline constexpr int lastFlirt = 4;
inline constexpr int angry = 5;
inline constexpr int disgust = 6;
}  // namespace bubble

inline Character& characterIn(const GameRoot& root, int slot) {
    return scene(root).character(slot);
}

/// Kept in the root's `distHyp`, for the developer to read.
inline double checkDist(GameRoot& root, const stage::Node& one, const stage::Node& other) {
    return root.distHyp = std::hypot(one.x - other.x, one.y - other.y);
}

/// The lowest-numbered present character that passes the test, or null.
template <class Test>
Character* firstOf(const GameRoot& root, Slots slots, Test test) {
    for (int slot : slots) {
        Character& character = characterIn(root, slot);
        if (character.present() && test(character)) return &character;
    }
    return nullptr;
}

// set_up.cpp
void setUp(GameRoot& root, Character& character);
void arrive(GameRoot& root, Character& character);

// actions.cpp
/// As `clearActions`, but no rest follows.
void dropAction(GameRoot& root, Character& character);
void decide(GameRoot& root, Character& character);
void leaveWhenSpent(GameRoot& root, Character& character);
void act(GameRoot& root, Character& character);
/// Walks to a zone, then straight to something in it; true while the character stands at that.
bool approach(Character& character, Zone zone, SceneId target, Point offset = {});
/// Dancers and barmaids stop work and keep still while there is a fight; true if this one did.
bool stopsForFight(GameRoot& root, Character& character);

// movement.cpp
void steer(GameRoot& root, Character& character);
void advance(GameRoot& root, Character& character);

// appearance.cpp
void show(GameRoot& root, Character& character);

// employee.cpp
void keepEmployment(GameRoot& root, Character& employee);
void takeOrders(GameRoot& root, Character& employee);
void dressFirst(GameRoot& root, Character& employee);
void dress(GameRoot& root, Character& character);
void undress(GameRoot& root, Character& employee);
void endShift(GameRoot& root, const Character& employee);
/// Adds to one of an employee's statistics.
void credit(GameRoot& root, const Character& character, const shell::schema::Keys<shell::Row>& statistic,
            double amount);

// client.cpp
void decideClient(GameRoot& root, Character& client);
void payAtDoor(GameRoot& root, Character& client);
void fetchBottle(GameRoot& root, Character& client);
void useToilets(GameRoot& root, Character& client);

// client_table.cpp
void sitAtTable(GameRoot& root, Character& client);
void giveUpSeat(GameRoot& root, const Character& client);
/// The clients at a table stay put for a dancer who has picked it.
void stallGuys(GameRoot& root, SceneId table);
inline bool seated(const Character& client) {
    return client.action == Action::SitAtTable && client.stadeSit != 0;
}

// client_trouble.cpp
void startHarassing(GameRoot& root, Character& client, Character& dancer);
void harass(GameRoot& root, Character& client);
void pickFight(GameRoot& root, Character& client, int table);
void fight(GameRoot& root, Character& client);
/// Ends the fight for this fighter; his opponent notices by himself.
void knockOut(GameRoot& root, Character& client);
void lieKnockedOut(Character& client);

// barmaid.cpp
void takeBar(GameRoot& root, Character& barmaid);
void serveAtBar(GameRoot& root, Character& barmaid);
void handOverBottle(GameRoot& root, Character& barmaid);

// busboy.cpp
void decideBusboy(GameRoot& root, Character& busboy);
void fetchLiquor(GameRoot& root, Character& busboy);
void carryLiquor(GameRoot& root, Character& busboy);
void pickCleaningJob(GameRoot& root, Character& busboy);
void clearTable(GameRoot& root, Character& busboy);
void emptyTrash(GameRoot& root, Character& busboy);
void mopPuddle(GameRoot& root, Character& busboy);
void pickUpBottle(GameRoot& root, Character& busboy);
/// How long a busboy takes over a table, a bottle or the dumpster.
double choreTicks(const Character& busboy);
/// How long he, or a bouncer, looks for something to do.
inline constexpr double searchTicks = seconds(2);

// bouncer.cpp
void decideBouncer(GameRoot& root, Character& bouncer);
void stopHarasser(GameRoot& root, Character& bouncer);
void stopFight(GameRoot& root, Character& bouncer);

// dancer.cpp
void startPoleDance(GameRoot& root, Character& stripper);
void poleDance(GameRoot& root, Character& dancer);
void flirt(GameRoot& root, Character& stripper);
/// For the dancer and for her guest alike.
void privateDance(GameRoot& root, Character& character);

// celebrity.cpp
void decideCelebrity(GameRoot& root, Character& celebrity);
void visitBoss(GameRoot& root, Character& celebrity);
void wearArrivalLook(GameRoot& root, Character& celebrity);
void wearStageLook(GameRoot& root, Character& celebrity);
/// From her first visit until her last conversation.
bool storyUnderWay(const GameRoot& root);
bool storyOver(const GameRoot& root);
bool celebrityTalks(const GameRoot& root);

// dj.cpp
void playSet(GameRoot& root, Character& dj);

// boss.cpp
void mindClub(GameRoot& root, Character& boss);

// officer.cpp
void playPoliceMusic(GameRoot& root);
void askForMoney(GameRoot& root, Character& officer);
void claimDancer(GameRoot& root, Character& officer);
void stayArrested(GameRoot& root, Character& employee);
void leaveArrested(GameRoot& root, Character& employee);

}  // namespace velmora::club
