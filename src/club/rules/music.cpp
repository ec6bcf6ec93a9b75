/*
 * Chooses the club's music and how long it plays, using one timer in the root. When the timer is
 * out, a random track is drawn that was not among the last ones. Panels for building work override
 * the rotation.
 */
#include "club/rules/music.h"

#include "club/overlay/feedback.h"
#include "club/panel_slot.h"
#include "shell/sound.h"

namespace velmora::club {
namespace {

using shell::Panel;
using shell::Track;

/// A draw that falls on one of the last three tracks changes nothing; the next second draws again.
void drawTrack(GameRoot& root) {
    const auto track = static_cast<Track>(root.random.between(1, static_cast<int>(Track::LastInRotation)));
    if (std::ranges::count(root.musicLastTrack, track) > 0) return;
    root.music = track;
    root.musicTimer = shell::minutes(2);
    flash(root);
    root.musicLastTrack[root.musicLastTrackNb] = track;
    // The position runs 1, 2, 3, 1, so the oldest remembered track is replaced.
    root.musicLastTrackNb = root.musicLastTrackNb % root.musicLastTrack.size() + 1;
}

}  // namespace

void checkMusic(GameRoot& root) {
    const Panel shown = panel(root);
    // Relies on the order of Panel. The short time is renewed on each call, so the rotation
    // returns soon after the panel closes.
    if (shown >= Panel::Construction && shown <= Panel::Billboard) {
        root.music = Track::Works;
        root.musicTimer = shell::seconds(2);
    }
    if (!(root.musicTimer > 0)) {
        drawTrack(root);
        return;
    }
    if (shown != Panel::UpgradeTimer && !shell::announcerSpeaks(root)) {
        root.musicTimer -= shell::ticksPerSecond * root.slowmotion;
    }
    // Leaving Party makes this happen once; the rest of the timer passes in silence.
    if (root.music == Track::Party && root.musicTimer <= shell::seconds(8)) {
        root.music = Track::Silence;
        shell::rewindMusic(root);
        shell::sfxGo(root, shell::Sfx::PartyOver);
    }
}

}  // namespace velmora::club
