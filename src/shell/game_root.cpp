/*
 * Ties the root clip to the display's frame: the handler list is copied before the clips run, and
 * the copy is run after them. A handler added while the clips or handlers run therefore waits for
 * the next frame, whereas `clearPlace` empties both lists and so stops the rest at once. The free
 * functions at the end derive the prices and the club's rank from the shared state.
 */
#include "shell/game_root.h"

#include "shell/navigation.h"
#include "shell/persistence.h"
#include "stage/stage.h"

namespace velmora::shell {

GameRoot::GameRoot(stage::Stage& onStage, const platform::Platform& onPlatform,
                   const texts::GameTexts& allTexts, std::filesystem::path assetsFolder, std::uint64_t seed)
    : Clip(timeline::last),
      display(onStage),
      art(onStage.art()),
      platform(onPlatform),
      txx(allTexts),
      assets(std::move(assetsFolder)),
      random(seed),
      persistence(std::make_unique<Persistence>()),
      placed_(add<Clip>("")) {
    display.show(*this);
    display.beforeClips = [this] { due_ = handlers_; };
    display.afterClips = [this] { runHandlers(); };
}

GameRoot::~GameRoot() = default;

void GameRoot::clearPlace() {
    placed_.removeAll();
    handlers_.clear();
    // Not even this frame's handlers go on: the scene that they work on is gone.
    due_.clear();
}

void GameRoot::addHandler(Handler handler) {
    if (std::ranges::count(handlers_, handler) == 0) handlers_.push_back(handler);
}

void GameRoot::removeHandler(Handler handler) {
    // Leaves `due_` alone, so a handler removed after the copy was made still runs in this frame
    // if its turn has not come.
    std::erase(handlers_, handler);
}

void GameRoot::frameScript(int frame) {
    if (const auto script = scripts.find(frame); script != scripts.end()) script->second(*this);
}

void GameRoot::runHandlers() {
    // By index, since a handler that leaves the place empties the list.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t next = 0; next < due_.size(); ++next) due_[next](*this);

    for (Clip** holder : {&menuu, &submenuu, &cnt, &interr}) {
        if (*holder != nullptr && !(*holder)->onStage()) *holder = nullptr;
    }
}

void rabateGo(GameRoot& root) {
    // `rabate` counts in percent: 0 gives a multiplier of 1, and 100 gives 0.
    root.costMulti = 1 - root.rabate / 100;
    root.cost = Prices::scaled(root.costMulti);
}

void clubRank(GameRoot& root) {
    root.club.update(root.userVars[key::clubValue]);
    // A place of `clubCount` or beyond leaves `root.rank` as it was.
    if (const int place = root.club.rank[playersClub]; place < clubCount) root.rank = place;
}

}  // namespace velmora::shell
