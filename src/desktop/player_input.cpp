#include "desktop/player_input.h"

namespace velmora::desktop {
namespace {

/// Empty for a key that means nothing to the game, or that arrives as typed text.
std::string_view nameOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return stage::keys::back;
        case SDLK_SPACE: return stage::keys::space;
        case SDLK_BACKSPACE: return stage::keys::backspace;
        case SDLK_TAB: return stage::keys::tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return stage::keys::enter;
        default: return {};
    }
}

void forwardKey(const SDL_KeyboardEvent& event, stage::Input& input) {
    const std::string_view name = nameOf(event.keysym.sym);
    // A back key held a little too long would otherwise run through every page and out of the game.
    if (name.empty() || (event.repeat != 0 && name != stage::keys::backspace)) return;
    input.key(std::string(name));
}

}  // namespace

void forwardInput(const SDL_Event& event, const stage::Matrix& toStage, stage::Input& input) {
    const auto pointOf = [&toStage](const auto& mouse) {
        return toStage(stage::Point{static_cast<double>(mouse.x), static_cast<double>(mouse.y)});
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: input.move(pointOf(event.motion)); break;
        case SDL_MOUSEBUTTONDOWN:
            // Behind the black bars lies what has slid off the stage.
            if (event.button.button == SDL_BUTTON_LEFT && stage::stageRect.contains(pointOf(event.button)))
                input.press(pointOf(event.button));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.release();
            break;
        case SDL_KEYDOWN: forwardKey(event.key, input); break;
        case SDL_TEXTINPUT:
            if (std::string_view(event.text.text) != " ") input.key(event.text.text);
            break;
        default: break;
    }
}

}  // namespace velmora::desktop
