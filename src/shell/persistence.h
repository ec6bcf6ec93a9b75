#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/http.h"
#include "texts/language.h"

namespace velmora::shell {

class GameRoot;

/// The requests under way, and whether the store's saved game is the very record being played.
struct Persistence {
    /// From a local save or load on, every flush writes the record as it stands at that moment.
    bool playingStoredRecord = false;
    /// Whether what the store read at start-up has been checked, as it is before the store is first used.
    bool storeLookedAt = false;
    std::unique_ptr<platform::Transfer> cloudSave;
    std::unique_ptr<platform::Transfer> cloudLoad;
    std::unique_ptr<platform::Transfer> serverTime;
};

/// Puts a new game in place of the record being played, and stops waiting for the server's answers.
void startNewRecord(GameRoot& root);

bool hasLocalSave(const GameRoot& root);
void saveGo(GameRoot& root);
void loadGo(GameRoot& root);
void flushStore(GameRoot& root);

void loadLangue(GameRoot& root);
/// Switches to a language and remembers it.
void chooseLanguage(GameRoot& root, texts::Language language);

/// Empty if no profile has been linked.
std::string storedProfileId(const GameRoot& root);
void storeProfileId(GameRoot& root);

void saveJsonVars(GameRoot& root);

/// What the server holds for a profile, beside the game being played.
enum class CloudGame {
    /// No answer came, or one that is no saved game.
    Unreached,
    /// The server has no record for the profile, or there is no server to send one to.
    None,
    /// The game being played is the profile's own, and further on than the server's copy of it.
    Behind,
    /// Any other record: Continue would play it in place of the game being played.
    FurtherOn,
};
/// Asks the server for the record of `profile` and tells `answered` how it stands, by the rule by which
/// Continue picks the server's record or the local save. With no server, `answered` is told None at once.
/// Dropping the request drops its answer.
[[nodiscard]] std::unique_ptr<platform::Transfer> askCloudGame(
    GameRoot& root, const std::string& profile, const std::function<void(CloudGame)>& answered);
/// Asks the server for the record of `username`. If `stillWanted` when it arrives, the game goes on
/// with it in the sub-menu.
void loadVarsStart(GameRoot& root, std::function<bool()> stillWanted);

void requestServerTime(GameRoot& root);
void updateTimeStamp(GameRoot& root);

}  // namespace velmora::shell
