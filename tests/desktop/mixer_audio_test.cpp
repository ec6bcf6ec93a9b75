#include "desktop/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <cmath>
#include <cstring>
#include <map>

#include "desktop/limiter.h"
#include "shell/sounds.h"
#include "support/files.h"
#include "support/paths.h"

namespace velmora::desktop {
namespace {

using ::testing::HasSubstr;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

const std::filesystem::path recordings = testing::assetsDir() / "audio";

// Reads the bytes as floats in the machine's own order. A trailing part of a sample is dropped: 10
// bytes make 2 samples and 8 bytes are copied. No bytes at all give a peak of 0.
float peakOf(std::string_view bytes) {
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The loudest sample that reaches the sound device in the moments after `play`.
float peakAfter(const std::function<void(MixerAudio&)>& play) {
    const testing::TempDir folder;
    // SDL reads these when audio starts, so they must be set before MixerAudio is built.
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", (folder.path() / "out").c_str(), 1);
    {
        MixerAudio audio(recordings);
        play(audio);
        // The device takes sound in real time, so the file grows only while this waits. The block
        // then ends and destroys the player before the file is read.
        SDL_Delay(400);
    }
    return peakOf(testing::readFile(folder.path() / "out"));
}

std::vector<std::string> everyRecording() {
    std::vector<std::string> names;
    const auto add = [&names](const char* folder, int first, int last, int step) {
        for (int id = first; id <= last; id += step) names.push_back(folder + std::to_string(id) + ".ogg");
    };
    // Inclusive runs walked in steps of two: {12, 14} gives effects/12.ogg and effects/14.ogg. The
    // odd 253 needs a run of its own, as steps from an even number would pass it by.
    const std::pair<int, int> effectRuns[] = {{2, 4},     {12, 14},   {22, 34},   {38, 58},
                                              {64, 86},   {92, 96},   {102, 244}, {248, 248},
                                              {253, 253}, {252, 252}, {256, 274}, {302, 460}};
    for (const auto& [first, last] : effectRuns) add("effects/", first, last, 2);
    for (const auto& [first, last] : {std::pair{1, 10}, {12, 12}, {14, 16}}) add("music/", first, last, 1);
    add("announcer/", 1, 10, 1);
    return names;
}

TEST(Recordings, EachDecodesIsAudibleAndIsLikeNoOther) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Mix_LoadWAV fails without an open device and converts what it loads to that device's format,
    // which peakOf expects to be floats.
    const MixerAudio openDevice(recordings);
    std::map<std::size_t, std::string> seen;
    for (const std::string& name : everyRecording()) {
        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> sound(Mix_LoadWAV((recordings / name).c_str()),
                                                                     &Mix_FreeChunk);
        ASSERT_NE(sound, nullptr) << name;
        const std::string_view samples(reinterpret_cast<const char*>(sound->abuf), sound->alen);
        EXPECT_GT(peakOf(samples), 0.01) << name;
        // emplace keeps the earlier entry when the hash is already there, so a repeated recording
        // fails with both names: the first one's and its own.
        EXPECT_EQ(seen.emplace(std::hash<std::string_view>()(samples), name).first->second, name);
    }
}

TEST(MixerAudio, APileOfEffectsNeverClips) {
    const float peak = peakAfter([](MixerAudio& audio) {
        audio.playTrack(1);
        for (int copy = 0; copy < 100; ++copy) audio.playEffect(static_cast<int>(shell::Sfx::Slap));
    });
    // Close to the ceiling from both sides: a plain upper bound would also pass on silence.
    EXPECT_NEAR(peak, Limiter::ceiling, 0.001);
}

TEST(MixerAudio, TheSwitchesAndTheVolumeSilenceIt) {
    const auto peakWith = [](bool muted, double volume) {
        return peakAfter([=](MixerAudio& audio) {
            audio.setMuted(muted, muted);
            audio.setVolume(volume);
            audio.playTrack(1);
            audio.playEffect(static_cast<int>(shell::Sfx::Slap));
        });
    };
    EXPECT_EQ(peakWith(true, 1), 0);
    EXPECT_EQ(peakWith(false, 0), 0);
}

TEST(MixerAudio, ReportsAMissingOrBrokenRecordingOnceAndNeedsNoDevice) {
    const testing::TempDir folder;
    testing::writeFile(folder.path() / "music/1.ogg", "not a recording");
    const auto complaints = [&](const char* driver) {
        SDL_setenv("SDL_AUDIODRIVER", driver, 1);
        MixerAudio audio(folder.path());
        // Capturing starts after construction, so what is counted comes from the three rounds of
        // playing.
        CaptureStderr();
        for (int again = 0; again < 3; ++again) {
            audio.playTrack(1);
            audio.playEffect(2);
            audio.stopAll();
        }
        return GetCapturedStderr();
    };
    const std::string report = complaints("dummy");
    EXPECT_THAT(report, ::testing::AllOf(HasSubstr("music/1.ogg"), HasSubstr("effects/2.ogg")));
    // Two lines for six failed plays: one for the unreadable track, one for the effect that has no
    // file.
    EXPECT_EQ(std::ranges::count(report, '\n'), 2);
    EXPECT_EQ(complaints("none-such"), "");
}

TEST(MixerAudio, MixesInTheSoundThatItIsHandedOverTheRest) {
    constexpr int samplesPerSecond = 44100;
    // A quarter of a second in two channels: 44100 / 4 * 2 = 22050 values. Below, n / 2 gives the
    // left and right value of a pair the same moment.
    std::vector<float> tone(samplesPerSecond / 4 * 2);
    for (std::size_t n = 0; n < tone.size(); ++n)
        tone[n] = 0.5F * static_cast<float>(
                             std::sin(static_cast<double>(n / 2) * 2 * M_PI * 440 / samplesPerSecond));
    EXPECT_GT(peakAfter([&tone](MixerAudio& audio) { audio.queueSound(tone); }), 0.2F);
}

}  // namespace
}  // namespace velmora::desktop
