#include "club/characters/behaviours.h"
#include "club/overlay/feedback.h"
#include "club/panel_slot.h"
#include "shell/sound.h"

namespace velmora::club {
namespace {

using texts::Line;

/// `doruvEvents` is odd while she comes to talk, and her meeting with the boss makes it even.
constexpr int guestPerformance = 4;
constexpr int endOfStory = 8;

struct Meeting {
    int count;
    int countAfter;
    Line opening;
    Sfx voice;
};

constexpr Meeting meetings[] = {
    {1, 2, Line::FirstVisit1, Sfx::CelebrityGreets},
    {3, guestPerformance, Line::SecondVisit1, Sfx::CelebrityGreets},
    {guestPerformance, guestPerformance, Line::ThirdVisit1, Sfx::CelebrityConfides},
    {5, 6, Line::Farewell1, Sfx::CelebritySad},
    {7, endOfStory, Line::Return1, Sfx::CelebrityConfides},
};

constexpr int travellingHead = 19;
constexpr int firstStageHead = 17;
constexpr int lastStageHead = 18;
/// Each of her heads has its own costume, this many numbers on.
constexpr int costumeAfterHead = 34;

constexpr double ordinaryStay = minutes(2);
constexpr double endOfPerformance = seconds(3);
/// More than any stay: it marks that she has performed and has yet to talk about it.
constexpr double stayUntilTalked = minutes(120);
constexpr Point besideBoss{40, 20};

int storyCount(const GameRoot& root) {
    return root.userVars.index(key::doruvEvents, 0, endOfStory);
}

void wear(Character& celebrity, int head) {
    celebrity.head = head;
    celebrity.clothes = head + costumeAfterHead;
}

void talk(GameRoot& root, Character& celebrity) {
    const auto* meeting = std::ranges::find(meetings, storyCount(root), &Meeting::count);
    if (meeting == std::end(meetings)) return;
    if (meeting->count == guestPerformance) {
        if (celebrity.energy <= ordinaryStay) return;
        celebrity.energy = ordinaryStay;
    }
    root.userVars[key::doruvEvents] = meeting->countAfter;
    dialGo(root, meeting->opening);
    sfxGo(root, meeting->voice);
    root.camWhat = celebrity.id();
}

}  // namespace

bool storyOver(const GameRoot& root) {
    return storyCount(root) == endOfStory;
}

bool storyUnderWay(const GameRoot& root) {
    return storyCount(root) > 0 && !storyOver(root);
}

bool celebrityTalks(const GameRoot& root) {
    return root.dialOn >= Line::FirstVisit1 && root.dialOn <= Line::Return4;
}

void wearArrivalLook(GameRoot& root, Character& celebrity) {
    if (storyOver(root)) return wearStageLook(root, celebrity);
    wear(celebrity, travellingHead);
}

void wearStageLook(GameRoot& root, Character& celebrity) {
    wear(celebrity, root.random.between(firstStageHead, lastStageHead));
}

void decideCelebrity(GameRoot& root, Character& celebrity) {
    const int count = storyCount(root);
    if (celebrity.idle()) {
        if (count % 2 == 1) {
            celebrity.start(Action::VisitBoss, 0, bossSlot);
        } else if (count == guestPerformance || count == endOfStory) {
            if (celebrity.stadeSuit) {
                celebrity.start(Action::PoleDance, seconds(45));
            } else {
                celebrity.start(Action::Dress, seconds(1));
            }
        }
    }
    if (celebrity.action == Action::PoleDance && count == guestPerformance &&
        celebrity.energy <= endOfPerformance) {
        clearActions(root, celebrity);
        celebrity.energy = stayUntilTalked;
        celebrity.start(Action::VisitBoss, 0, bossSlot);
    }
}

void visitBoss(GameRoot& root, Character& celebrity) {
    Character& boss = characterIn(root, bossSlot);
    // There is no straight way to a boss who has left the room.
    if (boss.currentZone != celebrity.zoneIn) celebrity.dropTarget();
    if (boss.currentZone == Zone::None) return;

    boss.moveTimer = seconds(3);
    if (!approach(celebrity, boss.currentZone, boss.id(), besideBoss)) return;
    celebrity.face(Facing::AwayLeft);
    boss.face(Facing::TowardsRight);
    // She waits for whatever line shows: a boss's tip or the officer's demand would swallow her opening.
    if (hudShown(root) && root.dialOn == Line::None) talk(root, celebrity);
}

}  // namespace velmora::club
