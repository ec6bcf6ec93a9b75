#pragma once

#include <functional>

#include "texts/language.h"

namespace velmora::shell {

class GameRoot;

/// The requests under way, and whether the store's saved game is the very record being played.
struct Persistence {};

/// Puts a new game in place of the record being played, and abandons the cloud requests.
void startNewRecord(GameRoot& root);

bool hasLocalSave(const GameRoot& root);
void saveGo(GameRoot& root);
void loadGo(GameRoot& root);
void flushStore(GameRoot& root);

void loadLangue(GameRoot& root);
/// Switches to a language and remembers it.
void chooseLanguage(GameRoot& root, texts::Language language);

void saveJsonVars(GameRoot& root);
/// Asks the server for the record of `username`. If `stillWanted` when it arrives, the game goes on
/// with it in the sub-menu.
void loadVarsStart(GameRoot& root, std::function<bool()> stillWanted);

void requestServerTime(GameRoot& root);
void updateTimeStamp(GameRoot& root);

}  // namespace velmora::shell
