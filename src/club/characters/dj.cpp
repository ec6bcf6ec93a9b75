#include "club/characters/behaviours.h"

namespace velmora::club {
namespace {

void holdMusic(GameRoot& root, Character& dj) {
    root.musicTimer = seconds(2);
    // The police and the builders have music of their own. Taking it back from them on every pass would
    // tie the camera to the booth.
    const bool drownedOut = root.constructionOn || characterIn(root, officerSlot).present();
    if (root.music == shell::Track::Dj || drownedOut) return;
    root.music = shell::Track::Dj;
    root.camWhat = dj.id();
}

}  // namespace

void playSet(GameRoot& root, Character& dj) {
    // However long the way to the booth was, he plays his set to its end.
    dj.energy = std::max(dj.energy, partingEnergy);
    if (!approach(dj, Zone::MainFloor, {SceneId::SpinZone})) return;

    dj.moveTo(scene(root).positionOf(dj.actionTarget));
    dj.face(Facing::TowardsRight);
    holdMusic(root, dj);
    if (!dj.work(root.slowmotion)) return;
    clearActions(root, dj);
    dj.energy = 0;
}

}  // namespace velmora::club
