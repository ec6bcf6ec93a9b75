#pragma once

#include <memory>

#include "shell/game_root.h"
#include "stage/clip.h"

namespace velmora::club {

class Character;

/// What a character is drawn by: one movement, seen from one side.
class CharacterAnimation : public stage::Clip {
public:
    using Clip::Clip;

    /// For the seated clips, on every pass: the level of the table's furniture, and which of the head's
    /// four turns looks at the stage.
    virtual void showSeated(int /*tableLevel*/, int /*headTurn*/) {}
};

/// The clip of an animation number, playing from its first frame; null for a number that has none.
std::unique_ptr<CharacterAnimation> makeAnimation(GameRoot& root, Character& character, int number);

}  // namespace velmora::club
