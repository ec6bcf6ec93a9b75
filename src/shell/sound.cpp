#include "shell/sound.h"

#include "shell/game_root.h"

namespace velmora::shell {

void createSoundPlayer(GameRoot&) {}
void sfxGo(GameRoot&, Sfx, stage::Point) {}
void sfxGo(GameRoot&, Sfx, int, stage::Point) {}
void stopAllSounds(GameRoot&) {}
void startTrack(GameRoot& root, Track track) {
    root.music = track;
}
void rewindMusic(GameRoot&) {}
void announceDancer(GameRoot&) {}
bool announcerSpeaks(const GameRoot&) {
    return false;
}
void featuredGirlShowNameGo(GameRoot&) {}

}  // namespace velmora::shell
