#include "shell/persistence.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "platform/json.h"
#include "platform/protocol.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "platform/url.h"
#include "shell/game_root.h"
#include "shell/navigation.h"

namespace velmora::shell {
namespace {

namespace protocol = platform::protocol;
using nlohmann::json;

constexpr std::string_view recordEntry = "userVars";
constexpr std::string_view languageEntry = "langue";
constexpr std::string_view profileEntry = "facebookProfileId";

/// What one copy of the store holds where the saved game belongs.
struct SavedGame {
    explicit SavedGame(std::optional<std::string> text)
        : entry(std::move(text)), record(Record::fromJson(entry.value_or(""))) {}

    bool usable() const { return record && record->usable(); }
    /// A saved game that no game can go on from as it stands.
    bool damaged() const { return entry && !usable(); }
    /// A usable record first; of two that are not, the one that lacks fewer essentials, then the one with
    /// more entries; then no saved game at all, and last an entry that is no record.
    std::tuple<int, int, int> worth() const {
        if (!entry) return {0, 0, 0};
        if (!record) return {-1, 0, 0};
        if (usable()) return {2, 0, 0};
        return {1, -static_cast<int>(record->unusableEssentials().size()), record->numberCount()};
    }
    std::string problem() const {
        if (!entry) return "it holds no saved game";
        if (!record) return "its saved game is not a record";
        return fmt::format("its saved game has no usable {}", lacking());
    }
    std::string lacking() const {
        std::vector<std::string> names;
        for (const Key key : record->unusableEssentials()) names.push_back(key.name());
        return fmt::format("{}", fmt::join(names, ", "));
    }

    std::optional<std::string> entry;
    std::optional<Record> record;
};

/// The store, once what it read has been looked at. A saved game that no game can go on from is set aside
/// as an unreadable file is, and the copy before it is read instead: taken for no saved game, or played on
/// with its money lost, it would be saved over that copy, which may still hold the player's progress. Where
/// neither copy is usable the better one is kept, with a new game's value for each entry that it lacks.
/// Other entries of the wrong kind are only ignored, as ignoring them costs no progress (the language is
/// chosen again, the profile linked again).
platform::Store& store(const GameRoot& root) {
    platform::Store& store = root.platform.store;
    if (std::exchange(root.persistence->storeLookedAt, true)) return store;
    const SavedGame read(store.read(recordEntry));
    const SavedGame previous(store.readPrevious(recordEntry));
    if (previous.worth() > read.worth()) {
        store.setAsideWhatWasRead(read.problem());
    } else {
        if (previous.damaged()) store.setAsideThePreviousCopy(previous.problem());
        if (read.entry && !read.record) store.setAsideWhatWasRead(read.problem());
    }

    const SavedGame kept(store.read(recordEntry));
    if (kept.record && !kept.usable()) {
        fmt::print(stderr, "velmora: no copy of the save holds a usable value of {}; a new game's is taken\n",
                   kept.lacking());
        Record mended = *kept.record;
        mended.mendEssentials();
        store.write(recordEntry, mended.toJson());
    }
    return store;
}

json storedValue(const GameRoot& root, std::string_view entry) {
    return platform::parseUntrusted(store(root).read(entry).value_or(""));
}

void storeValue(GameRoot& root, std::string_view entry, const json& value) {
    store(root).write(entry, value.dump(-1, ' ', false, json::error_handler_t::replace));
    flushStore(root);
}

std::optional<Record> localSave(const GameRoot& root) {
    if (root.persistence->playingStoredRecord) return root.userVars;
    return Record::fromJson(store(root).read(recordEntry).value_or(""));
}

void updateStoredRecord(GameRoot& root) {
    if (root.persistence->playingStoredRecord) store(root).write(recordEntry, root.userVars.toJson());
}

/// The store keeps the record that it shared with the game as that record stands now.
void replaceRecord(GameRoot& root, Record record) {
    updateStoredRecord(root);
    root.persistence->playingStoredRecord = false;
    root.userVars = std::move(record);
}

/// Sends nothing where no server is set. A failure is told to nobody.
std::unique_ptr<platform::Transfer> ask(GameRoot& root, const std::string& server, const std::string& path,
                                        std::optional<std::string> form,
                                        std::function<void(const std::string&)> onAnswer) {
    if (server.empty()) return nullptr;
    return root.platform.http.send({.url = server + path,
                                    .form = std::move(form),
                                    .onDone = [onAnswer = std::move(onAnswer)](const auto& body) {
                                        if (body) onAnswer(*body);
                                    }});
}

double numberIn(const json& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() && member->is_number() ? member->get<double>() : notANumber;
}

/// An error object is JSON too, and must not wipe out a game. Held to what a local save is held to, as
/// the next local save writes it.
std::optional<Record> usableRecordIn(const std::string& answer) {
    std::optional<Record> record = Record::fromJson(answer);
    if (!record || !record->usable()) return std::nullopt;
    return record;
}

/// Whether `game` is the profile's own and further on than the server's copy of it, as after playing
/// offline. Continue keeps such a local save over the server's record; Connect sends no other game over it.
bool furtherOn(const Record& game, const Record& cloud, std::string_view profile) {
    return game.username == profile && game[key::timeStamp] > cloud[key::timeStamp];
}

bool localSaveIsAhead(const GameRoot& root, const Record& cloud) {
    const std::optional<Record> local = localSave(root);
    return local && furtherOn(*local, cloud, root.username);
}

std::string loadPathFor(const std::string& profile) {
    return protocol::loadPath +
           ("?" + std::string(protocol::profileKey) + "=" + platform::percentEncode(profile));
}

void loadVarsCompleted(GameRoot& root, const std::string& answer, const std::function<bool()>& stillWanted) {
    root.testBoxx = "load start 4 : " + answer;
    std::optional<Record> cloud = usableRecordIn(answer);
    if (!cloud) return;
    root.testBoxx = "load start 5 : " + numberText((*cloud)[key::cash]);
    if (!stillWanted()) return;

    if (localSaveIsAhead(root, *cloud)) {
        loadGo(root);
    } else {
        replaceRecord(root, std::move(*cloud));
    }
    root.testBoxx = "load start 6 : " + numberText(root.userVars[key::cash]);
    gotoSubMenu(root);
}

void txtLoaderCompleted(GameRoot& root, const std::string& answer) {
    const double time = numberIn(platform::parseUntrusted(answer), protocol::timeKey);
    if (!std::isfinite(time) || time <= 0) return;
    root.timeStamp = time;
    root.timeStampServer = true;
}

}  // namespace

void startNewRecord(GameRoot& root) {
    replaceRecord(root, Record::newGame(root.random));
    root.persistence->cloudLoad.reset();
    root.persistence->serverTime.reset();
}

bool hasLocalSave(const GameRoot& root) {
    return localSave(root).has_value();
}

void saveGo(GameRoot& root) {
    root.persistence->playingStoredRecord = true;
    flushStore(root);
}

void loadGo(GameRoot& root) {
    std::optional<Record> saved = localSave(root);
    if (!saved) return;
    root.userVars = std::move(*saved);
    root.persistence->playingStoredRecord = true;
    if (!root.userVars.has(key::lastStage)) root.userVars[key::lastStage] = 1;
}

void flushStore(GameRoot& root) {
    updateStoredRecord(root);
    store(root).flush();
}

void loadLangue(GameRoot& root) {
    const json stored = storedValue(root, languageEntry);
    if (stored.is_number())
        root.langue = texts::languageFromNumber(stored.get<double>()).value_or(root.langue);
}

void chooseLanguage(GameRoot& root, texts::Language language) {
    root.langue = language;
    storeValue(root, languageEntry, static_cast<int>(language));
}

std::string storedProfileId(const GameRoot& root) {
    const json stored = storedValue(root, profileEntry);
    return stored.is_string() ? stored.get<std::string>() : std::string();
}

void storeProfileId(GameRoot& root) {
    storeValue(root, profileEntry, root.facebookProfileId);
}

void saveJsonVars(GameRoot& root) {
    root.userVars.username = root.username;
    root.testBoxx = "save 1 : " + root.username;
    // A save still under way is abandoned, so that it does not overtake this newer one.
    root.persistence->cloudSave =
        ask(root, root.platform.settings.server.httpsUrl, std::string(protocol::savePath) + "?save=1",
            std::string(protocol::recordField) + "=" + platform::percentEncode(root.userVars.toJson()),
            [&root](const std::string& /*answer*/) { root.testBoxx = "save 4"; });
}

void loadVarsStart(GameRoot& root, std::function<bool()> stillWanted) {
    root.persistence->cloudLoad =
        ask(root, root.platform.settings.server.httpsUrl, loadPathFor(root.username), "",
            [&root, stillWanted = std::move(stillWanted)](const std::string& answer) {
                loadVarsCompleted(root, answer, stillWanted);
            });
    root.testBoxx = "load start 2 : " + root.username;
}

std::unique_ptr<platform::Transfer> askCloudGame(GameRoot& root, const std::string& profile,
                                                 const std::function<void(CloudGame)>& answered) {
    const std::string& server = root.platform.settings.server.httpsUrl;
    if (server.empty()) {
        answered(CloudGame::None);
        return nullptr;
    }
    constexpr int notFound = 404;
    // No longer than Continue waits for the same record.
    constexpr int seconds = 6;
    return root.platform.http.send(
        {.url = server + loadPathFor(profile),
         .form = "",
         .timeoutSeconds = seconds,
         .onDone =
             [&root, profile, answered](const std::optional<std::string>& body) {
                 const std::optional<Record> cloud = body ? usableRecordIn(*body) : std::nullopt;
                 if (!cloud) return answered(CloudGame::Unreached);
                 answered(furtherOn(root.userVars, *cloud, profile) ? CloudGame::Behind
                                                                    : CloudGame::FurtherOn);
             },
         .onRefused =
             [answered](int status) {
                 answered(status == notFound ? CloudGame::None : CloudGame::Unreached);
             }});
}

void requestServerTime(GameRoot& root) {
    root.timeStampServer = false;
    root.persistence->serverTime =
        ask(root, root.platform.settings.server.httpUrl, protocol::timePath, std::nullopt,
            [&root](const std::string& answer) { txtLoaderCompleted(root, answer); });
}

void updateTimeStamp(GameRoot& root) {
    root.userVars[key::timeStamp] = root.platform.clock.now();
}

}  // namespace velmora::shell
