/*
 * Runs the whole game with one in-memory object in place of sound, storage, network, clock and
 * device. Machine implements these five interfaces, and the constructor passes it once for each,
 * then runs frames until the main menu shows. Time moves only in frames, ahead of each game frame,
 * so a run does not depend on the real clock.
 */
#include "support/test_game.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "shell/navigation.h"
#include "stage/stage.h"
#include "support/paths.h"

namespace velmora::testing {

struct TestGame::Machine : platform::Audio,
                           platform::Store,
                           platform::Http,
                           platform::Clock,
                           platform::Device {
    void playEffect(int id) override { effects.push_back(static_cast<shell::Sfx>(id)); }
    void playAnnouncement(int) override {}
    void playTrack(int) override {}
    void stopTrack() override {}
    void stopAll() override {}
    void setVolume(double) override {}
    void setMuted(bool, bool) override {}

    std::optional<std::string> read(std::string_view name) const override {
        const auto found = entries.find(name);
        return found != entries.end() ? std::optional(found->second) : std::nullopt;
    }
    void write(std::string_view name, std::string json) override {
        entries[std::string(name)] = std::move(json);
    }
    void flush() override {}
    void setAsideWhatWasRead(std::string_view) override { entries.clear(); }

    // The request is dropped and its onDone is not called. As busy stays false, a loop that waits
    // for the network ends at once.
    std::unique_ptr<platform::Transfer> send(platform::HttpRequest) override {
        return std::make_unique<platform::Transfer>();
    }
    void poll() override {}
    bool busy() const override { return false; }

    // Whole milliseconds here, fractions in uptime: after one frame at 60 a second, elapsed is
    // 16.67 and this adds 16.
    double now() const override { return switchedOn + std::floor(elapsed); }
    double uptime() const override { return elapsed; }

    void openUrl(const std::string&) override {}
    void quit() override {}
    void keepAwake(bool) override {}
    void setQuality(platform::Quality) override {}
    void collectGarbage() override {}
    std::size_t memoryInUse() const override { return 0; }
    void trace(std::string_view) override {}

    static constexpr double switchedOn = 1.7e12;
    double elapsed = 0;
    platform::Settings settings;
    platform::Services services;
    // The transparent comparator lets read look up a string_view without building a string.
    std::map<std::string, std::string, std::less<>> entries;
    std::vector<shell::Sfx> effects;
};

TestGame::TestGame(std::uint64_t seed) : machine_(std::make_unique<Machine>()) {
    Machine& all = *machine_;
    // machine_ is declared before game_, so the game is destroyed first and does not outlive what
    // it runs on.
    game_ = std::make_unique<app::Game>(
        platform::Platform{all.settings, all, all, all, all, all, all.services}, assetsDir(), seed);
    constexpr int longestStartUp = 1000;
    if (!until([this] { return root().gotoPlace == shell::Place::MainMenu; }, longestStartUp)) {
        throw std::runtime_error("the game did not reach its main menu");
    }
}

// Defined here because unique_ptr needs the complete Machine to delete it.
TestGame::~TestGame() = default;

void TestGame::frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        machine_->elapsed += 1000.0 / game_->stage().frameRate;
        game_->runFrame();
    }
}

bool TestGame::until(const std::function<bool()>& condition, int most) {
    // Tested before each frame and once after the last, so a condition that already holds runs no
    // frame.
    for (int frame = 0; frame < most; ++frame) {
        if (condition()) return true;
        frames(1);
    }
    return condition();
}

void TestGame::enterClub() {
    shell::gotoGameplay(root());
}

std::vector<shell::Sfx> TestGame::takeEffects() {
    // Leaves an empty list behind, so an effect is reported once; the first call also includes
    // those of the start-up.
    return std::exchange(machine_->effects, {});
}

}  // namespace velmora::testing
