#pragma once

#include <string_view>

#include "club/characters/action.h"
#include "club/characters/pose.h"
#include "club/characters/routes.h"

// A character's fields, grouped by role. Each starts at the value that a newcomer has; times are ticks.
namespace velmora::club {

enum class Arrival { Inside = 1, ByDoor };
enum class Drink { None = 1, Holding, Waiting, BeingServed };
enum class Injury { None = 0, Slapped, KnockedOut };
/// How a barmaid's action, her serving clip and the bottle on the bar hand over to one another.
enum class Delivery { None = 1, BottleReady, Serving, TrickBottleReady };

inline constexpr int streetClothes = 59;

/// What a spawner says about whom it sends.
struct Casting {
    Kind typee = Kind::None;
    /// An employee's line of the roster.
    int staff = 1;
    Arrival arriveClub = Arrival::ByDoor;
    /// Until the next pass has set the character up.
    bool resett = true;
};

struct Person {
    std::string_view persoName;
    int lvl = 1;
    int head = 1;
    int skin = 1;
    int clothes = 1;

    /// What is left of the stay or the shift, and all of it.
    double energy = 0;
    double energy_st = 0;
    double bladder = 0;
    double thirst = 0;
    /// Leaves the scene at the end of this pass.
    bool clearGo = false;
};

struct Doing {
    Action action = Action::None;
    /// The player's order.
    Action actionNext = Action::None;
    double actionTimer = 0;
    /// The number of the bar, zone, table, pole, urinal, puddle, bottle or character slot; 0 for none yet.
    int actionWhat = 0;
    /// While there is one, the character walks straight to it instead of following a route.
    shell::SceneId actionTarget;
    double actionTargetAdjustX = 0;
    double actionTargetAdjustY = 0;

    /// An employee's rest after an action, and whether it is over.
    double distracted = 0;
    bool actionCan = false;

    /// Each holds for one pass.
    bool dancing = false;
    bool arrassing = false;
    bool fighting = false;
    bool slapping = false;
};

struct EmployeeState {
    /// Has lost the roster row, which may be somebody else's by now.
    bool fired = false;
    /// Will walk out at half the shift unless the wages are paid.
    bool stadeQuitJob = false;
    /// In the work outfit.
    bool stadeSuit = false;
    bool stadeArrested = false;

    /// A stripper who has danced on the pole flirts next.
    bool stadeDanced = false;
    /// Frames before the dance may turn her round.
    double stadeDanceSideTimer = 0;
    /// The dance clip's own count.
    double shots = 0;

    bool stadeBarTrick = false;
    Delivery stadeDeliverBeer = Delivery::None;

    /// Empties that a busboy carries, and tasks that he has done in a row.
    int stadeTrash = 0;
    int stadeBusboyTasks = 0;
};

struct GuestState {
    /// Has paid at the door.
    bool stadeEnterClub = false;
    Drink stadeBeer = Drink::None;
    /// The table (0 for none) and the seat at it.
    int stadeSit = 0;
    int stadePlace = 1;
    double throwCashTimer = 0;
    /// A draw that makes a harasser when it is 2.
    int willArass = 1;
    bool willFight = false;
    Injury stadeHurt = Injury::None;

    /// The officer has yet to ask.
    bool stadeAskForMoney = true;
};

struct Walk {
    /// Where the character may go of its own accord or be sent.
    Numbered<bool, zoneDraws> zoneOn{};
    /// Where it rests, or where its route starts; none before it has arrived.
    Zone zoneIn = Zone::None;
    Zone zoneGo = Zone::None;
    /// Where its action wants it.
    Zone zoneForceGo = Zone::None;
    /// None while it walks.
    Zone currentZone = Zone::None;

    /// The rest before it wanders on, and the seconds that such a rest lasts.
    double moveTimer = 5;
    double waitingMin = 2;
    double waitingMax = 8;

    Route path;
    /// The last route that re-routing tried: the one it took, or none when none would do.
    Route pathCheck;
    int pathNb = 0;
    shell::SceneId moveTarget;
    /// The point that it aims at inside the target, so that people do not walk in single file.
    double moveAdjustX = 0;
    double moveAdjustY = 0;
    double moveAdjustTimer = 0;

    /// Pixels a tick.
    double speedX = 0;
    double speedY = 0;
    double speedWalk = 5;
    bool moving = false;
};

struct Stance {
    /// How far a step lowers the figure; the stage raises it.
    double high = 0;
    /// Faces away from the viewer.
    bool back = false;
    int lastDepth = 0;
    Pose animFrame = Pose::Standing;
};

/// All that the set-up of a newcomer starts afresh.
struct CharacterState : Person, Doing, EmployeeState, GuestState, Walk, Stance {};

}  // namespace velmora::club
