#pragma once

#include "shell/sounds.h"
#include "stage/geometry.h"

namespace velmora::shell {

class GameRoot;

/// Makes `muzsfx`, which from then on follows the root's `music`.
void createSoundPlayer(GameRoot& root);

/// Plays an effect, or one of its variants. Given a point of the club scene, only if that is in view.
void sfxGo(GameRoot& root, Sfx effect, stage::Point scenePoint = {});
void sfxGo(GameRoot& root, Sfx effect, int variants, stage::Point scenePoint = {});

/// Effects and music alike. The music then stays silent until another track is wanted or started.
void stopAllSounds(GameRoot& root);
/// Makes `track` the wanted one and starts it at once, from its beginning; effects play on.
void startTrack(GameRoot& root, Track track);
/// Stops the music at once; whatever track is wanted starts afresh on the next frame.
void rewindMusic(GameRoot& root);

/// Starts the announcer's take `featuredGirlShow_nb`, with the name `featuredGirlShow_name` in it.
void announceDancer(GameRoot& root);
bool announcerSpeaks(const GameRoot& root);
void featuredGirlShowNameGo(GameRoot& root);

}  // namespace velmora::shell
