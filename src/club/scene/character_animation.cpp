#include "club/scene/character_animation.h"

namespace velmora::club {

std::unique_ptr<CharacterAnimation> makeAnimation(GameRoot&, Character&, int) {
    return std::make_unique<CharacterAnimation>();
}

}  // namespace velmora::club
