/*
 * Turns a character's state into its look for the frame: visibility, depth, facing, pose and clip.
 * show() works in a fixed order, because the animation number is made from the back flag that
 * faceTheWay() sets and the pose that poseOf() picks. updateAnims() shows the current frame anew
 * without choosing another.
 */
#include "club/characters/behaviours.h"
#include "club/scene/character_animation.h"

namespace velmora::club {
namespace {

constexpr double screenMargin = 25;
/// Feet this far below the screen still leave a head in view.
constexpr double marginBelow = 100;

// The position is that of the feet, hence the uneven margins: feet 60 below the screen still count
// as in view, feet 60 past a side do not.
bool inView(const GameRoot& root, const Character& character) {
    const Point feet = scene(root).onScreen(character.position());
    return feet.x > -screenMargin && feet.x < stage::stageWidth + screenMargin && feet.y > -screenMargin &&
           feet.y < stage::stageHeight + marginBelow;
}

// A dancer or client still walking to the private dance stays visible.
bool behindCurtain(const Character& character) {
    return character.action == Action::PrivateDance && !character.moving;
}

void faceTheWay(Character& character) {
    // A speed of 0 changes nothing, so a character who stops keeps the way he last faced.
    if (character.speedX != 0) character.scaleX = character.speedX > 0 ? 1 : -1;
    if (character.speedY != 0) character.back = character.speedY < 0;
    // Mirrored twice, the mark reads the right way round.
    character.arrow().scaleX = character.scaleX;
}

/// A serve outlasts the putting down of its bottle: it is the clip's last frame that ends the action.
bool serves(const Character& character) {
    // animFrame still holds the pose of the previous pass here, as show() assigns it only after
    // poseOf() returns. A serve at the bar therefore keeps its pose until something else changes
    // animFrame.
    return character.stadeDeliverBeer == Delivery::Serving ||
           (character.action == Action::ServeAtBar && character.animFrame == Pose::Serving);
}

// The first match wins, so the order is a ranking: a moving character walks or carries whatever
// else is set, and one both fighting and hurt is shown fighting.
Pose poseOf(const Character& character) {
    const Action action = character.action;
    if (character.moving) {
        return action == Action::CarryLiquor || action == Action::EmptyTrash ? Pose::Carrying : Pose::Walking;
    }
    if (action == Action::DjSet) return Pose::Spinning;
    if (action == Action::UseToilets) return Pose::AtUrinal;
    if (seated(character)) return Pose::Seated;
    if (character.fighting) return Pose::Fighting;
    if (character.stadeHurt != Injury::None) return Pose::Hurt;
    if (character.slapping) return Pose::Slapping;
    if (character.arrassing) return Pose::Harassing;
    if (action == Action::PickUpBottle) return Pose::PickingUp;
    if (action == Action::MopPuddle) return Pose::Mopping;
    if (action == Action::ClearTable) return Pose::ClearingTable;
    if (serves(character)) return Pose::Serving;
    return character.dancing ? Pose::Dancing : Pose::Standing;
}

/// A head has four turns: ahead and up the screen (1), ahead and down (2), behind and up (3), and down (4).
int headTurn(const GameRoot& root, const Character& client) {
    if (root.strippersOnStage <= 0) return client.back ? 1 : 2;
    const Point pole = scene(root).positionOf(Scene::centrePoleId);
    const bool stageAhead = (client.x < pole.x) == (client.scaleX > 0);
    // A client left of the pole and facing right has the stage ahead, which gives 1; if he is also
    // above the pole, 1 is added and he looks down, turn 2. Facing left from the same spot gives
    // 4.
    return (stageAhead ? 1 : 3) + (client.y < pole.y ? 1 : 0);
}

void animate(const GameRoot& root, Character& character) {
    AnimationHolder& anims = *character.anims();
    const int number = animationNumber(character.typee, character.back, character.animFrame);
    // Shown only on a change, so a clip that is already running is left to play on.
    if (number != anims.frame()) anims.show(number);

    // Done on each pass and not just on a change, as the head follows the stage while the seated
    // clip stays the same.
    if (character.animFrame == Pose::Seated && anims.clip() != nullptr) {
        const int level = root.userVars.level(shell::tableItem(character.stadeSit));
        anims.clip()->showSeated(level, headTurn(root, character));
    }
}

}  // namespace

// Needs a character whose anims() is not null, as animate() dereferences it. Pose and clip are
// kept up even while the character is hidden, so he is right when he comes back into view.
void show(GameRoot& root, Character& character) {
    character.visible =
        character.placed() && !root.constructionOn && !behindCurtain(character) && inView(root, character);
    if (character.placed()) scene(root).stack(character, character.lastDepth);
    faceTheWay(character);
    character.animFrame = poseOf(character);
    animate(root, character);
}

void updateAnims(Character& character) {
    AnimationHolder* anims = character.anims();
    if (anims != nullptr && anims->clip() != nullptr) anims->show(anims->frame());
}

}  // namespace velmora::club
