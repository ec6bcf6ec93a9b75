/*
 * Plays the game's music and effects. The wanted track is the root's `music`; the invisible
 * `SoundPlayer` compares it with the position of its `MusicClip`, whose frames start and stop the
 * audio, and moves the clip when they differ. Effects go straight to the platform's audio. Until
 * `createSoundPlayer` has run, effects and announcements are dropped.
 */
#include "shell/sound.h"

#include "platform/audio.h"
#include "shell/announcer.h"
#include "shell/game_root.h"

namespace velmora::shell {
namespace {

constexpr int lastTrack = static_cast<int>(Track::Works);

/// Its position is the track in place: 1 is silence, and track N stands at 2N and 2N + 1.
class MusicClip : public stage::Clip {
public:
    explicit MusicClip(platform::Audio& audio) : Clip(2 * lastTrack + 1), audio_(audio) {}

    // Halving undoes the numbering: position 1 gives 0, silence, while 6 and 7 both give track 3.
    bool holds(Track track) const { return frame() / 2 == numberOf(track); }
    void rewind() { gotoAndStop(1); }
    void start(Track track) {
        // Going back to 1 first lets the track already in place start over; for silence the clip
        // stays there.
        rewind();
        if (numberOf(track) > 0) gotoAndStop(2 * numberOf(track));
    }

protected:
    void frameScript(int frame) override {
        if (frame == 1) audio_.stopTrack();
        if (frame % 2 == 0) audio_.playTrack(frame / 2);
    }

private:
    // `start` and `holds` share this clamp, so an out-of-range track matches the position it led
    // to and is not restarted again and again.
    static int numberOf(Track track) { return std::clamp(static_cast<int>(track), 0, lastTrack); }

    platform::Audio& audio_;
};

bool inView(const GameRoot& root, stage::Point scenePoint) {
    if (root.cnt == nullptr) return false;
    const double x = scenePoint.x + root.cnt->x;
    const double y = scenePoint.y + root.cnt->y;
    return x >= 0 && x <= stage::stageWidth && y >= 0 && y <= stage::stageHeight;
}

}  // namespace

/// Follows the root's wanted track and its two sound switches.
class SoundPlayer : public stage::Clip {
public:
    explicit SoundPlayer(GameRoot& root)
        : muz(add<MusicClip>("muz", root.platform.audio)),
          announcer(add<Clip>("sfx").add<Announcer>("featuredGirlShow", root)),
          root_(root) {
        visible = false;
    }

    std::string symbol() const override { return "muzsfx"; }

    MusicClip& muz;
    Announcer& announcer;

protected:
    void prog() override {
        if (const std::pair switches{root_.noMuz, root_.noSfx}; switches != muted_) {
            muted_ = switches;
            root_.platform.audio.setMuted(root_.noMuz, root_.noSfx);
        }
        if (!muz.holds(root_.music)) {
            // This cuts effects too. `startTrack` avoids that by moving the clip itself, so the
            // comparison above already matches.
            stopAllSounds(root_);
            muz.start(root_.music);
        }
    }

private:
    GameRoot& root_;
    std::pair<bool, bool> muted_;
};

void createSoundPlayer(GameRoot& root) {
    if (root.muzsfx != nullptr) return;
    root.muzsfx = &root.add<SoundPlayer>("muzsfx", root);
    root.setIndex(*root.muzsfx, 0);
}

void sfxGo(GameRoot& root, Sfx effect, stage::Point scenePoint) {
    sfxGo(root, effect, variantsOf(effect), scenePoint);
}

void sfxGo(GameRoot& root, Sfx effect, int variants, stage::Point scenePoint) {
    if (root.muzsfx == nullptr || effect == Sfx::None) return;
    const Sfx variant = variants > 1 ? nth(effect, root.random.between(1, variants)) : effect;
    // The default point (0, 0) stands for none, so an effect placed exactly there plays whether or
    // not it is in view.
    const bool positioned = scenePoint.x != 0 || scenePoint.y != 0;
    if (!positioned || inView(root, scenePoint)) root.platform.audio.playEffect(static_cast<int>(variant));
}

void stopAllSounds(GameRoot& root) {
    // The clip keeps its position, so `prog` sees no difference and leaves the music silent.
    root.platform.audio.stopAll();
}

void startTrack(GameRoot& root, Track track) {
    root.music = track;
    if (root.muzsfx != nullptr) root.muzsfx->muz.start(track);
}

void rewindMusic(GameRoot& root) {
    // Position 1 matches only silence, so `prog` then finds a difference and starts the wanted
    // track.
    if (root.muzsfx != nullptr) root.muzsfx->muz.rewind();
}

void announceDancer(GameRoot& root) {
    if (root.muzsfx != nullptr) root.muzsfx->announcer.announce(root.featuredGirlShow_nb);
}

bool announcerSpeaks(const GameRoot& root) {
    return root.muzsfx != nullptr && root.muzsfx->announcer.speaking();
}

void featuredGirlShowNameGo(GameRoot& root) {
    const int name = root.featuredGirlShow_name;
    if (name >= 1 && name <= womensNames) sfxGo(root, nth(Sfx::DancerName, name));
}

}  // namespace velmora::shell
