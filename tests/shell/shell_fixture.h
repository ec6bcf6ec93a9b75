/*
 * Gives the shell tests a game root on a real file store and HTTP client, with audio mocked, a
 * machine that does next to nothing and no services until a test sets them. The constructor and
 * restart() share one path, so a test may start the game over on the same folder at any point. The
 * clock stands still at 0, and a test moves the game on with runFrames().
 */
#pragma once

#include <gmock/gmock.h>
#include <optional>

#include "desktop/curl_http.h"
#include "desktop/file_store.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/services.h"
#include "shell/game_root.h"
#include "shell/persistence.h"
#include "stage/stage.h"
#include "support/paths.h"
#include "texts/game_texts.h"

namespace velmora::testing {

class MockAudio : public platform::Audio {
public:
    MOCK_METHOD(void, playEffect, (int), (override));
    MOCK_METHOD(void, playAnnouncement, (int), (override));
    MOCK_METHOD(void, playTrack, (int), (override));
    MOCK_METHOD(void, stopTrack, (), (override));
    MOCK_METHOD(void, stopAll, (), (override));
    MOCK_METHOD(void, setVolume, (double), (override));
    MOCK_METHOD(void, setMuted, (bool, bool), (override));
};

// One object stands in for both the device and the clock. Only traces are kept, and they outlast a
// restart.
class IdleMachine : public platform::Device, public platform::Clock {
public:
    double now() const override { return 0; }
    double uptime() const override { return 0; }
    void openUrl(const std::string& /*url*/) override {}
    void quit() override {}
    void keepAwake(bool /*awake*/) override {}
    void setQuality(platform::Quality /*quality*/) override {}
    void collectGarbage() override {}
    std::size_t memoryInUse() const override { return 0; }
    void trace(std::string_view line) override { traces.emplace_back(line); }

    std::vector<std::string> traces;
};

/// A root with no place on it, on the real store and the real HTTP client.
class ShellFixture : public ::testing::Test {
protected:
    ShellFixture() { restart(); }

    /// Ends the run without a flush, as a crash would, and starts another with the present settings.
    void restart() {
        // The root was built on the display, the store and the client, so it goes before they are
        // replaced.
        root.reset();
        store.emplace(folder.path() / "data");
        http.emplace(settings);
        display.emplace(art);
        root.emplace(*display, platform::Platform{settings, audio, *store, *http, machine, machine, services},
                     texts, folder.path(), 1);
        shell::startNewRecord(*root);
    }

    void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame) display->runFrame();
    }

    // Members are destroyed in reverse order, so of these the root goes first and the folder last.
    TempDir folder;
    platform::Settings settings;
    platform::Services services;
    ::testing::NiceMock<MockAudio> audio;
    IdleMachine machine;
    stage::Art art{assetsDir() / "art"};
    texts::GameTexts texts{assetsDir() / "texts"};
    std::optional<desktop::FileStore> store;
    std::optional<desktop::CurlHttp> http;
    std::optional<stage::Stage> display;
    std::optional<GameRoot> root;
};

}  // namespace velmora::testing
