// Plays a busy minute in a full club through the real mixer, in real time, and tells what was played. Run
// with SDL_AUDIODRIVER=disk and SDL_DISKAUDIOFILE=FILE to keep the mix: tools/measure_mix.sh does.
#include <fmt/core.h>

#include <thread>

#include "app/game.h"
#include "desktop/curl_http.h"
#include "desktop/file_store.h"
#include "desktop/frame_pacer.h"
#include "desktop/mixer_audio.h"
#include "desktop/process.h"
#include "desktop/program.h"
#include "desktop/system_clock.h"
#include "desktop/temp_dir.h"
#include "drive/stand_ins.h"
#include "full_club.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "shell/navigation.h"
#include "shell/persistence.h"
#include "stage/stage.h"

namespace {

using namespace velmora;

/// Passes every call on, and counts the sounds.
class CountingAudio final : public platform::Audio {
public:
    // The output is held by reference, so it has to outlive this object.
    explicit CountingAudio(platform::Audio& output) : output_(output) {}

    void playEffect(int id) override {
        // Counted before the switch is looked at, so a music-only run still reports the effects
        // that it withheld.
        ++effects;
        if (!musicOnly) output_.playEffect(id);
    }
    void playAnnouncement(int take) override {
        ++announcements;
        if (!musicOnly) output_.playAnnouncement(take);
    }
    void playTrack(int number) override { ++tracks, output_.playTrack(number); }
    void stopTrack() override { output_.stopTrack(); }
    void stopAll() override { output_.stopAll(); }
    void setVolume(double volume) override { output_.setVolume(volume); }
    void setMuted(bool music, bool effects) override { output_.setMuted(music, effects); }

    bool musicOnly = false;
    // The counts start with the object, so they take in whatever sounds during start-up and in the
    // menu.
    int effects = 0;
    int announcements = 0;
    int tracks = 0;

private:
    platform::Audio& output_;
};

// The order of the locals matters, because they are destroyed in reverse: the game goes before the
// platform it was given, the store before the folder it writes to, and the counting wrapper before
// the mixer that it refers to.
int capture(double seconds, bool musicOnly) {
    const std::filesystem::path assets = desktop::findAssets();
    const desktop::TempDir folder;
    const platform::Settings settings;
    desktop::MixerAudio mixer(assets / "audio");
    // Taken once the mixer is constructed, so the time reported at the end leaves out what the
    // constructor itself took and tells roughly where in the kept mix the club begins.
    const auto opened = std::chrono::steady_clock::now();
    CountingAudio audio(mixer);
    // Set before the game is built, so that no effect gets through while it starts.
    audio.musicOnly = musicOnly;
    desktop::FileStore store(folder.path());
    desktop::CurlHttp http(settings);
    desktop::SystemClock clock;
    drive::Events events;
    drive::RecordingDevice device(events);
    const platform::Services services;
    const platform::Platform platform{settings, audio, store, http, clock, device, services};
    app::Game game(platform, assets, 1);
    GameRoot& root = game.root();

    const auto pacedFrames = [&game](double forSeconds, auto eachFrame) {
        // Each run has a pacer and a deadline of its own, both counted from now, so that a slow
        // start-up takes nothing off the seconds in the club.
        desktop::FramePacer pacer(desktop::FramePacer::Clock::now());
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(forSeconds);
        for (int frame = 0; std::chrono::steady_clock::now() < end && eachFrame(frame); ++frame) {
            eachFrame(frame);
            game.runFrame();
            // The mix is made in real time, so the frames have to keep to it too. The rate is read
            // anew for each frame, so a change made by the stage counts from the next wait.
            std::this_thread::sleep_until(
                pacer.nextDue(desktop::FramePacer::Clock::now(), game.stage().frameRate));
        }
    };
    // An upper limit and not a wait: the run ends as soon as the main menu is the current place.
    constexpr double longestStartUp = 30;
    pacedFrames(longestStartUp, [&root](int) { return root.gotoPlace != shell::Place::MainMenu; });
    shell::startNewRecord(root);
    // Settled after the new record is started, so that the levels and flags land on the fresh
    // record, and before the save that follows.
    bench::settleRecord(root.userVars);
    shell::saveGo(root);
    shell::gotoGameplay(root);
    const std::chrono::duration<double> beforeTheClub = std::chrono::steady_clock::now() - opened;
    pacedFrames(seconds, [&root](int frame) {
        bench::keepBusy(root);
        if (frame % 20 == 2) bench::refillClub(root);
        return true;
    });
    fmt::print("club from {:.2f} s\n{:.0f} seconds in a full club: {} effects, {} announcements, {} tracks\n",
               beforeTheClub.count(), seconds, audio.effects, audio.announcements, audio.tracks);
    return EXIT_SUCCESS;
}

}  // namespace

// Only setting up the command line can throw past runProgram, and only for want of memory.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    double seconds = 60;
    bool musicOnly = false;
    CLI::App commandLine("Plays a busy minute in a full club through the real mixer.", "velmora-capture");
    commandLine.add_option("--seconds", seconds, "How long to play in the club");
    // The option and the flag write into the locals above, whose values stand when the command
    // line leaves them out. The capture reads them by reference, when it is called.
    commandLine.add_flag("--music-only", musicOnly,
                         "Leave out the effects and the voices, to hear the music bed");
    return desktop::runProgram(commandLine, argc, argv, [&] { return capture(seconds, musicOnly); });
}
