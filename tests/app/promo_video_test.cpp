/*
 * Drives the promo overlay with a scripted player and, in the last test, with a real one fed by a
 * test server. A test writes configuration entries, asks for the promo with ourAdsGo and sets
 * flags on the fake player; the overlay's next advance turns them into callbacks. Results are read
 * back as the overlay's textual properties and as the events that left the game. The overlay goes
 * from loading to playing to the end picture and back to idle, and the tests pin down which tap or
 * frame count causes a step.
 */
#include "frontend/promo_video.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "frontend/promo_box.h"
#include "platform/video.h"
#include "support/files.h"
#include "support/scenario.h"
#include "support/test_server.h"

namespace velmora::testing {
namespace {

class FakeVideo;

/// Does what the test tells it, when the overlay next advances it.
class FakePlayer final : public platform::VideoPlayer {
public:
    explicit FakePlayer(FakeVideo& video) : video_(video) {}
    ~FakePlayer() override;

    void open(const std::string& address) override { url = address; }
    void play() override { playing = true; }
    void stop() override { stopped = true; }
    // Delivers in a fixed order: progress, then the end, then failure. std::exchange clears an
    // entry before its callback runs, so it is delivered once, however often the player is
    // advanced afterwards.
    void advance(double /*seconds*/) override {
        if (const auto due = std::exchange(progress, std::nullopt)) onProgress(due->first, due->second);
        if (std::exchange(ends, false)) onComplete();
        if (std::exchange(fails, false)) onFailure();
    }
    // Null before play() and after stop(), so there is a picture to draw only in between.
    const stage::Bitmap* picture() const override { return playing && !stopped ? &frame : nullptr; }

    std::string url;
    bool playing = false;
    bool stopped = false;
    std::optional<std::pair<std::size_t, std::size_t>> progress;
    bool ends = false;
    bool fails = false;
    stage::Bitmap frame{4, 3, std::vector<std::uint32_t>(12, 0xff35e0e8)};

private:
    FakeVideo& video_;
};

class FakeVideo final : public platform::Video {
public:
    std::unique_ptr<platform::VideoPlayer> makePlayer() override {
        ++made;
        auto player = std::make_unique<FakePlayer>(*this);
        last = player.get();
        return player;
    }

    int made = 0;
    /// Null once the overlay has let go of it.
    FakePlayer* last = nullptr;
};

FakePlayer::~FakePlayer() {
    // A newer player may already stand in last, and that pointer has to stay. Tests take a null
    // last as proof that the overlay has destroyed its player.
    if (video_.last == this) video_.last = nullptr;
}

constexpr std::string_view store = "https://example.com/noodles";

/// Made before the game and gone after it, which lets go of its players last.
struct WithFakeVideo {
    FakeVideo video;
};

// Bases are built in the order listed and destroyed in reverse, so the fake outlives Scenario. As
// a plain member it would go before Scenario, and a player still held there would reach for a dead
// FakeVideo in its destructor.
class PromoVideoTest : public WithFakeVideo, public Scenario {
protected:
    PromoVideoTest() { options.video = &video; }

    /// At the home page, with a configuration that names a video.
    void configure(std::string_view skip = "0", std::string_view address = "https://example.com/n.webm") {
        run("until gotoPlace 1 2000; frames 2");
        shell::RemoteConfig& config = root().orvikApps;
        config.entries.insert_or_assign("video_url", std::string(address));
        config.entries.insert_or_assign("url", std::string(store));
        config.entries.insert_or_assign("skip", std::string(skip));
    }
    void start() {
        root().ourAdsGo();
        frames(1);
    }
    /// Delivered on the next frame.
    void arrive(std::size_t loaded, std::size_t total) {
        // Needs a live player: last is null before start() and after the overlay has let go.
        video.last->progress = std::pair(loaded, total);
        frames(1);
    }
    /// Until the close button shows, or `most` frames.
    int framesToClose(int most) {
        // Runs a frame before looking, so the smallest count is 1 and 0 is free to mean that the
        // button did not come.
        for (int frame = 1; frame <= most; ++frame) {
            frames(1);
            if (shown("bt_1")) return frame;
        }
        return 0;
    }
    std::string overlay(std::string_view part) { return get("orvikAppsBox.video." + std::string(part)); }
    bool shown(std::string_view part) {
        return overlay(std::string(part) + ".visible") == "1" && overlay("visible") == "1";
    }
    bool idle() { return overlay("frame") == "1" && overlay("visible") == "0"; }
    /// The game goes first, so that it lets go of its player while the fake stands.
    ~PromoVideoTest() override { restart(); }
    /// What left the game besides the buttons' clicks.
    drive::Events events() {
        // Reading uses the events up, so a bare events() call in a test drops what came before the
        // step of interest.
        drive::Events all = Scenario::events();
        std::erase_if(all, [](const std::string& event) { return event.starts_with("sfx:"); });
        return all;
    }
};

TEST_F(PromoVideoTest, PlaysOnceAFifthOfTheFileHasArrivedInWholeKilobytes) {
    configure();
    start();
    // This request comes while the first is still loading and must not make a second player.
    start();
    EXPECT_EQ(video.made, 1);
    ASSERT_NE(video.last, nullptr);
    EXPECT_EQ(video.last->url, "https://example.com/n.webm");
    EXPECT_EQ(overlay("frame"), "2");
    EXPECT_EQ(overlay("visible"), "0");

    // Sizes are rounded to whole kilobytes of 1000 bytes before the share is taken: 199,499
    // becomes 199 of 1000, or 19.9 %. One byte more rounds up to 200, exactly a fifth, and play
    // begins.
    arrive(199'499, 1'000'000);
    EXPECT_EQ(overlay("perc"), "19.9");
    EXPECT_FALSE(video.last->playing);
    EXPECT_EQ(overlay("visible"), "0");

    arrive(199'500, 1'000'000);
    EXPECT_TRUE(video.last->playing);
    EXPECT_EQ(overlay("videoOn"), "2");
    EXPECT_TRUE(shown("vid"));
    EXPECT_TRUE(shown("bt_2"));
    EXPECT_FALSE(shown("bt_1"));
    EXPECT_FALSE(shown("imgArea"));
}

TEST_F(PromoVideoTest, AFileOfUnknownOrTinySizeStartsWhenAllOfItHasCome) {
    // A total of 0 gives no share to work with, so even 5,000,000 bytes do not start play. A total
    // of 300 rounds to 0 kilobytes and behaves alike: 200 of 300 is two thirds, yet play waits
    // until all 300 have come.
    for (const auto& [partly, whole] : {std::pair{std::pair<std::size_t, std::size_t>{5'000'000, 0},
                                                  std::pair<std::size_t, std::size_t>{6'000'000, 6'000'000}},
                                        {{200, 300}, {300, 300}}}) {
        configure();
        start();
        arrive(partly.first, partly.second);
        EXPECT_FALSE(video.last->playing);
        arrive(whole.first, whole.second);
        EXPECT_TRUE(video.last->playing);
        EXPECT_EQ(overlay("perc"), "100");
        restart();
    }
}

TEST_F(PromoVideoTest, ALongVideoIsCutShortByTheCloseButtonAndThenClosedByIt) {
    configure();
    root().music = shell::Track::MainMenu;
    start();
    arrive(1000, 1000);
    events();
    // The frame that started it counts as the first.
    EXPECT_EQ(framesToClose(300), frontend::PromoVideo::closeDelay - 1);

    // Cutting the video short destroys the player and moves on to the end picture, without closing
    // the overlay. The close button hides again for 50 frames, while the store button stays.
    run("tap orvikAppsBox.video.bt_1");
    EXPECT_TRUE(video.last == nullptr);
    EXPECT_FALSE(shown("vid"));
    EXPECT_TRUE(shown("imgArea"));
    EXPECT_FALSE(shown("bt_1"));
    EXPECT_TRUE(shown("bt_2"));
    EXPECT_EQ(framesToClose(100), 50);
    // Each close stops every sound; only the last brings the music back.
    EXPECT_EQ(events(), drive::Events{});
    EXPECT_EQ(driver().audio().track, 0);

    run("tap orvikAppsBox.video.bt_1");
    EXPECT_TRUE(idle());
    EXPECT_EQ(events(), drive::Events{"track:6"});
}

TEST_F(PromoVideoTest, AShortVideoShowsItsEndPictureAndCloses) {
    configure();
    start();
    arrive(1000, 1000);
    // The frame inside arrive is the first, these are 2 to 100, and the end falls on 101. The wait
    // for the close button runs on from the start of play, hence closeDelay - 101 below.
    frames(99);
    video.last->ends = true;
    frames(1);
    EXPECT_FALSE(shown("vid"));
    EXPECT_TRUE(shown("imgArea"));
    EXPECT_FALSE(video.last->stopped);
    EXPECT_EQ(framesToClose(300), frontend::PromoVideo::closeDelay - 101);
    run("tap orvikAppsBox.video.bt_1");
    EXPECT_TRUE(idle());

    // The next starts afresh.
    start();
    EXPECT_EQ(video.made, 2);
    EXPECT_EQ(overlay("timer"), "0");
    EXPECT_EQ(overlay("videoCleared"), "1");
}

TEST_F(PromoVideoTest, TheStoreButtonOpensTheStoreAndClosesAStepWhateverSkipSays) {
    configure("1");
    start();
    arrive(1000, 1000);
    EXPECT_EQ(framesToClose(400), 0);
    events();

    run("tap orvikAppsBox.video.bt_2");
    EXPECT_EQ(events(), drive::Events{"open:" + std::string(store)});
    EXPECT_TRUE(shown("imgArea"));
    // Going to the store before the video has ended brings the close button after the same 50
    // frames, although skip is set.
    EXPECT_EQ(framesToClose(100), 50);

    run("tap orvikAppsBox.video.bt_2");
    EXPECT_TRUE(idle());
    EXPECT_EQ(events(), (drive::Events{"open:" + std::string(store), "track:6"}));
}

TEST_F(PromoVideoTest, WithSkipAVideoThatEndsByItselfIsClosedOnlyByTheStoreButton) {
    // The blank and the line break around the 1 do not keep skip from being set.
    configure(" 1\n");
    start();
    arrive(1000, 1000);
    video.last->ends = true;
    // This video reached its own end, and no close button follows, unlike after an early tap on
    // the store button. The end picture is already up, so one tap closes the overlay.
    EXPECT_EQ(framesToClose(400), 0);
    run("tap orvikAppsBox.video.bt_2");
    EXPECT_TRUE(idle());
}

TEST_F(PromoVideoTest, AVideoThatCannotBeLoadedLeavesTheOverlayIdleForTheNext) {
    configure();
    start();
    arrive(10, 1000);
    video.last->fails = true;
    frames(1);
    EXPECT_TRUE(idle());
    start();
    EXPECT_EQ(video.made, 2);
    video.last->fails = true;
    frames(1);

    // An address that is not on the web is never opened, nor is an absent one.
    for (const std::string_view address : {"file:///etc/passwd", "ftp://example.com/n.webm", ""}) {
        configure("0", address);
        // configure has just written the key, so it is taken out again. A non-empty address is put
        // back; an empty one leaves the key absent.
        root().orvikApps.entries.erase("video_url");
        if (!address.empty()) root().orvikApps.entries.insert_or_assign("video_url", std::string(address));
        start();
        frames(1);
        EXPECT_TRUE(idle()) << address;
    }
    EXPECT_EQ(video.made, 2);
}

std::string picture(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, 0xffff3d9a);
    // The picture is written to a path, hence the folder. Its bytes are read into the result
    // before the folder object goes out of scope.
    const TempDir folder;
    IMG_SaveJPG(surface, (folder.path() / "img.jpg").c_str(), 80);
    SDL_FreeSurface(surface);
    return readFile(folder.path() / "img.jpg");
}

TEST_F(PromoVideoTest, TheEndPictureIsFittedIntoTheStageButNeverEnlarged) {
    const TestServer server;
    options.settings = server.settings();
    // The scale is the smaller of 800 / width and 480 / height, but at most 1, and the result is
    // centred. 1600 x 600 gives min(0.5, 0.8) = 0.5, so 800 x 300 with (480 - 300) / 2 = 90 above
    // it. 400 x 300 could grow by 1.6 but keeps its size.
    const std::map<std::pair<int, int>, stage::Rect> placed{{{1600, 600}, {0, 90, 800, 300}},
                                                            {{400, 300}, {200, 90, 400, 300}},
                                                            {{1000, 1000}, {160, 0, 480, 480}}};
    for (const auto& [size, where] : placed) {
        server.addPromoFile("noodlenight/img.jpg", picture(size.first, size.second));
        configure();
        root().orvikApps.entries.insert_or_assign("promo", "noodlenight");
        start();
        run("settle; frames 1");
        const auto* area = dynamic_cast<const frontend::FetchedPicture*>(
            driver().game().find("orvikAppsBox.video.imgArea").node);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->placed(), where) << size.first << " x " << size.second;
        restart();
    }
}

std::string clip(const std::string& name) {
    // A clip that cannot be opened gives an empty string, so the failure shows later, in the test
    // that plays it.
    std::ifstream file(sourceDir() / "tests/desktop/clips" / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

class RealPromoVideoTest : public Scenario {
protected:
    RealPromoVideoTest() { options.settings = server.settings(); }
    // Members are destroyed before base classes, so without the restart the server would be gone
    // while Scenario still held the game that uses it.
    ~RealPromoVideoTest() override { restart(); }

    TestServer server;
};

TEST_F(RealPromoVideoTest, StreamsItsVideoOverTheMenuAndEndsOnItsPicture) {
    server.addPromoFile("noodlenight/card.webm", clip("card.webm"));
    server.addPromoFile("noodlenight/img.jpg", picture(320, 200));
    run("until gotoPlace 1 2000; settle");
    root().orvikApps.entries.insert_or_assign("promo", "noodlenight");
    root().orvikApps.entries.insert_or_assign(
        "video_url", server.settings().server.httpUrl + "/prod/orvikApps/noodlenight/card.webm");
    root().ourAdsGo();
    run("until orvikAppsBox.video.videoOn 2 3000");
    // The clip is recognised by its width of 64 pixels. At 480 high it is drawn 640 wide, which
    // leaves (800 - 640) / 2 = 80 on either side.
    const auto showsTheCard = [this] {
        const auto& items = driver().drawList().items();
        return std::ranges::any_of(items, [](const stage::DrawItem& item) {
            const auto* shape = std::get_if<stage::BitmapShape>(&item.shape);
            // Letterboxed to the stage's height.
            return shape != nullptr && shape->bitmap->width == 64 &&
                   shape->target == stage::Rect{80, 0, 640, 480};
        });
    };
    int frame = 0;
    // The bound ends the loop if the card is not drawn, and the check below then reports it.
    for (; frame < 100'000 && !showsTheCard(); ++frame) frames(1);
    EXPECT_TRUE(showsTheCard());
    run("until orvikAppsBox.video.vid.visible 0 100000");
    EXPECT_EQ(get("orvikAppsBox.video.imgArea"), "320x200 1");
    EXPECT_EQ(get("orvikAppsBox.video.imgArea.visible"), "1");
}

}  // namespace
}  // namespace velmora::testing
