#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/game.h"
#include "desktop/file_store.h"
#include "drive/stand_ins.h"
#include "platform/http.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "shell/game_root.h"

namespace velmora::soak {

/// The usual count, or the long run's where VELMORA_SOAK is "long", as `make soak` sets it.
int count(int usual, int inTheLongRun);
/// What the program has taken from the heap and not given back, under a sanitizer too.
std::size_t heapInUse();

/// The text, cut short, with bytes changed, values of the wrong kind, deep nesting or members lost.
std::string damage(std::string text, std::mt19937_64& random);

/// The record as the file in a data folder holds it; nothing if there is none or it cannot be read.
std::optional<std::string> savedRecord(const std::filesystem::path& dataDir);

/// Answers every request a few frames late, at random: with nothing, with a plausible answer, or with a
/// damaged one. A plausible answer to a load is the record that `cloudRecord` holds.
class JunkHttp final : public platform::Http {
public:
    explicit JunkHttp(std::uint64_t seed) : random_(seed) {}

    std::unique_ptr<platform::Transfer> send(platform::HttpRequest request) override;
    void poll() override;
    bool busy() const override { return !waiting_.empty(); }

    std::string cloudRecord = "{}";
    int answered = 0;

private:
    struct Waiting;
    std::string answerTo(const std::string& url);

    std::mt19937_64 random_;
    std::deque<std::shared_ptr<Waiting>> waiting_;
};

/// Settings that make the game ask every server it knows, and link a profile, so that it saves to the cloud.
platform::Settings askingSettings();

/// The whole game on a data folder, with the real file store, a clock that moves only with the frames or when
/// it is told to, and junk for answers.
class SoakGame {
public:
    SoakGame(const std::filesystem::path& dataDir, std::uint64_t seed,
             const platform::Settings& settings = askingSettings(), double startTime = 1.7e12,
             const desktop::FileStore::Options& store = {});
    ~SoakGame();

    void frames(int count);
    /// Runs frames until the game reaches a place, at most `most` of them.
    bool reaches(shell::Place place, int most = 2000);
    /// Starts at the main menu, and goes on with the saved game if there is one, else with a new one.
    void enterClub();

    app::Game& game() { return game_; }
    GameRoot& root() { return game_.root(); }
    drive::SteppedClock& clock() { return clock_; }
    JunkHttp& http() { return http_; }

private:
    platform::Settings settings_;
    drive::Events events_;
    drive::RecordingAudio audio_{events_};
    drive::RecordingDevice device_{events_};
    drive::SteppedClock clock_;
    desktop::FileStore store_;
    JunkHttp http_;
    platform::Services services_;
    platform::Platform platform_{settings_, audio_, store_, http_, clock_, device_, services_};
    app::Game game_;
};

/// Closes the game as the window would. If it was playing the stored record, the file now holds that record
/// as it stood; in any case what the file holds loads.
void closeAndCheckSave(SoakGame& game, const std::filesystem::path& dataDir);

/// Plays as someone would who does not know the game: taps, mostly on what can be tapped, drags, presses
/// back, and now and then leaves the game and comes back hours later, or finds the clock turned back.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    /// One frame of play, with or without a new act.
    void play(SoakGame& game);

    int taps = 0;
    int drags = 0;
    int backs = 0;
    int jumps = 0;

private:
    stage::Point somethingToTap(const stage::Node& root);

    std::mt19937_64 random_;
    int dragFrames_ = 0;
};

}  // namespace velmora::soak
