#include "app/game.h"

#include "app/places.h"
#include "club/scene/scene.h"
#include "frontend/promo_box.h"
#include "platform/audio.h"
#include "platform/http.h"
#include "platform/store.h"
#include "shell/game_root.h"
#include "shell/persistence.h"
#include "shell/services.h"
#include "stage/draw_list.h"
#include "stage/stage.h"
#include "texts/game_texts.h"

namespace velmora::app {

struct Game::Parts {
    Parts(const platform::Platform& platform, const std::filesystem::path& assets, std::uint64_t seed)
        : art(assets / "art"), texts(assets / "texts"), root(stage, platform, texts, assets, seed) {}

    stage::Art art;
    texts::GameTexts texts;
    stage::Stage stage{art};
    GameRoot root;
};

Game::Game(const platform::Platform& platform, const std::filesystem::path& assets, std::uint64_t seed)
    : parts_(std::make_unique<Parts>(platform, assets, seed)) {
    startUp(root());
}

Game::~Game() = default;

void Game::runFrame() {
    root().platform.http.poll();
    root().platform.store.reportFlushes();
    shell::pollServices(root());
    stage().runFrame();
}

void Game::render(stage::DrawList& list) const {
    list.language = texts::languageCode(parts_->root.langue);
    parts_->stage.render(list);
    // The backdrop of every full-screen panel is a whole screen of gradients, too slow to paint in the frame
    // a panel opens: it is painted aside from the loading screen on, and kept while the club is open.
    const shell::Place place = parts_->root.gotoPlace;
    if (place == shell::Place::Loading || place == shell::Place::Club)
        list.upcoming.push_back(&parts_->art.picture("ui/backdrop"));
    // And the next client, who would otherwise bring a few dozen new pictures into the frame they come in.
    if (place == shell::Place::Club && parts_->root.cnt != nullptr) {
        if (const auto& next = club::scene(parts_->root).nextClient)
            std::ranges::copy(next->pictures, std::back_inserter(list.upcoming));
    }
}

void Game::setActive(bool active) {
    auto& box = dynamic_cast<frontend::PromoBox&>(*root().orvikAppsBox);
    active ? box.handleActivate() : box.handleDeactivate();
}

void Game::close() {
    shell::flushStore(root());
    root().platform.store.settle();
}

stage::Stage& Game::stage() {
    return parts_->stage;
}

GameRoot& Game::root() {
    return parts_->root;
}

stage::Field Game::find(std::string_view path) {
    return stage::Field::of(root()).at(path);
}

}  // namespace velmora::app
