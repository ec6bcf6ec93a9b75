#include "shell/persistence.h"

#include "shell/game_root.h"

namespace velmora::shell {

void startNewRecord(GameRoot& root) {
    root.userVars = Record::newGame(root.random);
}
bool hasLocalSave(const GameRoot&) {
    return false;
}
void saveGo(GameRoot&) {}
void loadGo(GameRoot&) {}
void flushStore(GameRoot&) {}
void loadLangue(GameRoot&) {}
void chooseLanguage(GameRoot& root, texts::Language language) {
    root.langue = language;
}
void saveJsonVars(GameRoot&) {}
void loadVarsStart(GameRoot&, std::function<bool()>) {}
void requestServerTime(GameRoot&) {}
void updateTimeStamp(GameRoot& root) {
    root.userVars[key::timeStamp] = root.platform.clock.now();
}

}  // namespace velmora::shell
