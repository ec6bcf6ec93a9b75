/*
 * Listens to what the sound code asks of the audio and checks it as a list of short notes, in
 * order. The constructor sets the mock to note effects, tracks, announcements and full stops, and
 * after() runs some frames and takes the notes heard since the last call. Effects sound at once,
 * while changes of root fields such as music and noMuz reach the audio as frames run.
 */
#include "shell/sound.h"

#include "shell_fixture.h"
#include "support/files.h"

namespace velmora::shell {
namespace {

using Heard = std::vector<std::string>;

class SoundTest : public testing::ShellFixture {
protected:
    SoundTest() {
        const auto note = [this](std::string what) {
            return [this, what](int number) { heard_.push_back(what + std::to_string(number)); };
        };
        ON_CALL(audio, playEffect).WillByDefault(note(""));
        ON_CALL(audio, playTrack).WillByDefault(note("track "));
        ON_CALL(audio, playAnnouncement).WillByDefault(note("take "));
        ON_CALL(audio, stopAll).WillByDefault([this] { heard_.emplace_back("cut"); });

        sfxGo(*root, Sfx::Slap);
        EXPECT_EQ(after(1), Heard{}) << "there is no player yet";
        createSoundPlayer(*root);
        EXPECT_EQ(after(3), (Heard{"cut", "track 6"}));
    }

    Heard after(int frames) {
        runFrames(frames);
        return std::exchange(heard_, {});
    }

private:
    Heard heard_;
};

TEST_F(SoundTest, EveryWayOfChangingTheMusic) {
    root->music = Track::Credits;
    EXPECT_EQ(after(3), (Heard{"cut", "track 12"}));

    stopAllSounds(*root);
    EXPECT_EQ(after(3), Heard{"cut"}) << "a stop is no change of track";
    // The music field still names this track, so it takes an explicit start to hear it again.
    startTrack(*root, root->music);
    EXPECT_EQ(after(3), Heard{"track 12"});

    startTrack(*root, Track::IntroFinale);
    EXPECT_EQ(after(3), Heard{"track 10"}) << "the voice line goes on";

    rewindMusic(*root);
    EXPECT_EQ(after(3), (Heard{"cut", "track 10"}));

    EXPECT_CALL(audio, stopTrack);
    root->music = Track::Silence;
    rewindMusic(*root);
    EXPECT_EQ(after(3), Heard{}) << "effects go on";
}

TEST_F(SoundTest, TheSwitchesReachTheMixer) {
    // Each call is expected once over two frames, so the mixer hears of a change and not of every
    // frame.
    EXPECT_CALL(audio, setMuted(true, false));
    EXPECT_CALL(audio, setMuted(false, true));
    root->noMuz = true;
    runFrames(2);
    std::swap(root->noMuz, root->noSfx);
    runFrames(2);
}

TEST_F(SoundTest, TheOuterVariantsComeHalfAsOften) {
    for (int draw = 0; draw < 4000; ++draw) sfxGo(*root, Sfx::PartyOver);
    const Heard heard = after(0);
    EXPECT_THAT(heard, ::testing::Each(::testing::AnyOf("52", "54", "56")));
    // Of 4000 draws, 1000 each should go to 52 and 56 and 2000 to 54; 120 is over four standard
    // deviations.
    EXPECT_NEAR(std::ranges::count(heard, "52"), 1000, 120);
    EXPECT_NEAR(std::ranges::count(heard, "56"), 1000, 120);
}

TEST_F(SoundTest, APlacedEffectSoundsOnlyInView) {
    root->cnt = &root->place<stage::Clip>("cnt");
    root->cnt->moveTo({-100, -50});
    // With the container at -100, -50 the view of 800 by 480 covers 100 to 900 across and 50 to
    // 530 down, edges included. The point 0, 0 lies outside it and sounds all the same.
    const std::pair<stage::Point, bool> cases[] = {
        {{0, 0}, true},      {{100, 50}, true},   {{900, 530}, true}, {{99, 50}, false},
        {{901, 530}, false}, {{900, 531}, false}, {{0, 100}, false}};
    for (const auto& [point, sounds] : cases) {
        sfxGo(*root, Sfx::Slap, point);
        EXPECT_EQ(after(0), sounds ? Heard{"80"} : Heard{}) << point.x << ", " << point.y;
    }
}

TEST_F(SoundTest, TheAnnouncerSaysTheNameInTheGapAtAnyFrameRate) {
    std::string cues = "[";
    for (int take = 1; take < 10; ++take) cues += R"({"name_at":9,"length":9},)";
    testing::writeFile(folder.path() / "audio/announcer/cues.json",
                       cues + R"({"name_at":0.99,"length":1.99}])");
    root->featuredGirlShow_nb = 10;
    root->featuredGirlShow_name = 80;

    // At 20 frames a second, frame 19 is at 0.95 and frame 20 at 1.0, so the name at 0.99 falls on
    // frame 20 and the end at 1.99 on frame 40.
    for (const int second : {20, 30}) {
        display->frameRate = second;
        announceDancer(*root);
        EXPECT_EQ(after(second - 1), Heard{"take 10"});
        EXPECT_EQ(after(1), Heard{"460"});
        EXPECT_EQ(after(second - 1), Heard{});
        EXPECT_TRUE(announcerSpeaks(*root));
        runFrames(1);
        EXPECT_FALSE(announcerSpeaks(*root));
    }
}

}  // namespace
}  // namespace velmora::shell
