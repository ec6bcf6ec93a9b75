/*
 * Plays short clips from a local server through the whole path of download, decoding, pictures and
 * sound. A test opens an address on a player and then alternates http.poll with advance, one frame
 * at a time, while callbacks and a RecordingSink note what happens. Other cases feed it damaged
 * files, limits that are too small, a server that falls silent, or a stop halfway. The last test
 * checks the message for a video module that cannot be loaded.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "desktop/curl_http.h"
#include "desktop/file_descriptor.h"
#include "desktop/video_player.h"
#include "support/paths.h"
#include "support/test_server.h"

namespace velmora::desktop {
namespace {

// The clips are made by tools/video/make_test_clips.sh: two seconds of a 64 x 48 test card at 10 pictures a
// second, with a 440 Hz tone.
constexpr double clipSeconds = 2;
constexpr double frameSeconds = 1.0 / 30;

// A clip that is missing yields no bytes rather than an error, which is why the playback test
// asserts that it got some.
std::string clip(const std::string& name) {
    std::ifstream file(testing::sourceDir() / "tests/desktop/clips" / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

class RecordingSink final : public SoundSink {
public:
    void queueSound(std::span<const float> samples) override {
        // Counts single values, so a moment of stereo sound adds two.
        count += samples.size();
        for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    }
    void dropSound() override { ++drops; }

    std::size_t count = 0;
    float loudest = 0;
    int drops = 0;
};

/// What a player did while it was advanced a frame at a time.
struct Playback {
    std::vector<std::pair<std::size_t, std::size_t>> progress;
    // A set, so a picture that stays up for several frames counts once.
    std::set<std::vector<std::uint32_t>> pictures;
    stage::Rect size;
    int frames = 0;
    bool completed = false;
    bool failed = false;
};

class VideoTest : public ::testing::Test {
protected:
    std::string promoUrl(const std::string& name) const {
        return server.settings().server.httpUrl + "/prod/orvikApps/" + name;
    }

    /// Frames come much faster than in the game, so what limits the test is the wall's clock.
    Playback play(const std::string& url, int mostFrames = 100'000, bool start = true) {
        Playback seen;
        const auto player = video.makePlayer();
        // The callbacks write into a local by reference. The player is declared after it and so is
        // destroyed first, before they could dangle. They are set before open, so that a failure
        // reported there is not missed.
        player->onProgress = [&](std::size_t loaded, std::size_t total) {
            seen.progress.emplace_back(loaded, total);
        };
        player->onComplete = [&] { seen.completed = true; };
        player->onFailure = [&] { seen.failed = true; };
        player->open(url);
        if (start) player->play();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (; seen.frames < mostFrames && !seen.completed && !seen.failed; ++seen.frames) {
            // Leaves both completed and failed false, so a playback that hangs fails the caller's
            // checks. At a millisecond or more per frame, this deadline comes before the default
            // 100,000 frames are used up.
            if (std::chrono::steady_clock::now() > deadline) break;
            http.poll();
            player->advance(frameSeconds);
            if (const stage::Bitmap* picture = player->picture()) {
                seen.pictures.insert(picture->pixels);
                seen.size = {0, 0, static_cast<double>(picture->width), static_cast<double>(picture->height)};
            }
            nap();
        }
        return seen;
    }

    void nap() {
        http.wait(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // The order matters: the HTTP client takes its settings from the server, and the video uses
    // the client and the sink. Destruction runs the other way round.
    testing::TestServer server;
    CurlHttp http{server.settings()};
    RecordingSink sound;
    // Two seconds of patience lie well inside play's 30-second deadline, so a stalled server is
    // given up before the test is.
    StreamingVideo video{http, &sound, MediaLimits{.patienceSeconds = 2}};
};

TEST_F(VideoTest, PlaysBothFormatsWithTheirSoundToTheEnd) {
    for (const std::string name : {"card.mp4", "card.webm"}) {
        SCOPED_TRACE(name);
        const std::string bytes = clip(name);
        ASSERT_FALSE(bytes.empty());
        server.addPromoFile(name, bytes);
        // Starts the counts afresh, or the second clip would be credited with the sound of the
        // first.
        sound = {};

        const Playback seen = play(promoUrl(name));
        ASSERT_TRUE(seen.completed);
        EXPECT_EQ(seen.progress.back(), std::pair(bytes.size(), bytes.size()));
        EXPECT_EQ(seen.size, (stage::Rect{0, 0, 64, 48}));
        // The test card moves from picture to picture.
        EXPECT_GE(seen.pictures.size(), 15U);
        // Playback runs on the frames' clock: two seconds take at least sixty of them.
        EXPECT_GE(seen.frames, clipSeconds / frameSeconds - 1);
        // Two channels make 2 * sampleRate values a second.
        const double soundSeconds = static_cast<double>(sound.count) / (2 * VideoDecoder::sampleRate);
        EXPECT_NEAR(soundSeconds, clipSeconds, 0.2);
        EXPECT_GT(sound.loudest, 0.1F);
    }
}

TEST_F(VideoTest, WaitsForPlayBeforeItShowsAnything) {
    server.addPromoFile("card.webm", clip("card.webm"));
    // Forty frames without play: the file may load, but neither a picture nor sound may come out.
    const Playback seen = play(promoUrl("card.webm"), 40, false);
    EXPECT_FALSE(seen.completed || seen.failed);
    EXPECT_TRUE(seen.pictures.empty());
    EXPECT_EQ(sound.count, 0U);
    EXPECT_FALSE(seen.progress.empty());
}

TEST_F(VideoTest, BadFilesAndAddressesFailWithoutAPicture) {
    const std::string webm = clip("card.webm");
    const std::string mp4 = clip("card.mp4");
    server.addPromoFile("garbage.mp4", std::string(20'000, '\x17'));
    // Well marked as a picture and still refused, although its name ends like a video's.
    server.addPromoFile("picture.mp4", std::string("\x89PNG\r\n\x1a\n") + std::string(200, '\0'));
    // The index of this MP4 comes after its pictures.
    server.addPromoFile("truncated.mp4", mp4.substr(0, mp4.size() / 2));

    for (const std::string& url :
         {promoUrl("garbage.mp4"), promoUrl("picture.mp4"), promoUrl("truncated.mp4"),
          promoUrl("absent.webm"), "file://" + (server.promoDir() / "card.webm").string(), std::string("")}) {
        SCOPED_TRACE(url);
        const Playback seen = play(url);
        EXPECT_TRUE(seen.failed);
        EXPECT_FALSE(seen.completed);
        EXPECT_TRUE(seen.pictures.empty());
    }

    // Larger than it may be, in pixels or in bytes.
    server.addPromoFile("card.webm", webm);
    // The clip is 64 pixels wide, just over the 60 allowed here; the other limit is on the file's
    // length.
    for (const MediaLimits limits : {MediaLimits{.largestSide = 60}, MediaLimits{.largestFile = 5000}}) {
        StreamingVideo small{http, &sound, limits};
        const auto player = small.makePlayer();
        bool failed = false;
        player->onFailure = [&] { failed = true; };
        player->open(promoUrl("card.webm"));
        player->play();
        // Bounded, so that a limit which is not applied shows as a failed check instead of an
        // endless loop.
        for (int frame = 0; frame < 10'000 && !failed; ++frame) {
            http.poll();
            player->advance(frameSeconds);
            nap();
        }
        EXPECT_TRUE(failed);
    }
}

TEST_F(VideoTest, APartOfAStreamPlaysAsFarAsItGoes) {
    const std::string webm = clip("card.webm");
    server.addPromoFile("half.webm", webm.substr(0, webm.size() / 2));
    const Playback seen = play(promoUrl("half.webm"));
    // Running out of data after some pictures counts as the end, not as a failure.
    EXPECT_TRUE(seen.completed);
    EXPECT_FALSE(seen.pictures.empty());
    // Fewer than the 15 asked of a whole clip, so the missing half was not made up in some way.
    EXPECT_LT(seen.pictures.size(), 15U);
}

/// Answers one request with a part of a body that it promises in full, then says nothing more.
class StallingServer {
public:
    // The constructor returns with the port known and the socket listening, so url can be used at
    // once, even before the thread reaches accept.
    explicit StallingServer(std::string part, std::size_t promised)
        : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        // The port was left at 0, so the system picks a free one; getsockname then reads back
        // which.
        bind(listener_.get(), reinterpret_cast<sockaddr*>(&address), size);
        listen(listener_.get(), 1);
        getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        // Started last, when the members that it uses are ready. The text is moved in, so the
        // thread does not depend on the caller's string.
        thread_ = std::thread([this, part = std::move(part), promised] {
            const FileDescriptor client(accept(listener_.get(), nullptr, nullptr));
            // No client came: the destructor woke accept by shutting the listener down.
            if (!client.isOpen()) return;
            std::array<char, 4096> request{};
            // What was asked does not matter, but it is read before the answer goes out.
            recv(client.get(), request.data(), request.size(), 0);
            const std::string answer =
                "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(promised) + "\r\n\r\n" + part;
            // MSG_NOSIGNAL turns a client that has hung up into an error code; the default signal
            // would end the whole test program.
            send(client.get(), answer.data(), answer.size(), MSG_NOSIGNAL);
            // Wakes the read below every 50 ms, so that it notices done_ even while the client
            // stays connected and silent.
            const timeval tick{.tv_sec = 0, .tv_usec = 50'000};
            setsockopt(client.get(), SOL_SOCKET, SO_RCVTIMEO, &tick, sizeof tick);
            // A timeout returns -1 and the wait goes on; 0 means that the client has closed the
            // connection. Leaving sooner would close the socket and turn the stall into a plain
            // disconnect.
            while (!done_ && recv(client.get(), request.data(), request.size(), 0) != 0) {
            }
        });
    }
    ~StallingServer() {
        // Set before the join: a thread in the read loop stops by this flag, one still in accept
        // by the shutdown. The join must follow both, since destroying a running std::thread
        // terminates the program.
        done_ = true;
        shutdown(listener_.get(), SHUT_RDWR);
        thread_.join();
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/video.webm"; }

private:
    FileDescriptor listener_;
    std::atomic<bool> done_ = false;
    int port_ = 0;
    std::thread thread_;
};

TEST_F(VideoTest, AServerThatStallsEndsTheVideoWhereItStands) {
    const std::string webm = clip("card.webm");
    {
        // Before the first picture: the video fails.
        const StallingServer stalling(webm.substr(0, 200), webm.size());
        // The whole length was promised, so the client goes on waiting until the fixture's
        // patience runs out.
        const Playback seen = play(stalling.url());
        EXPECT_TRUE(seen.failed);
        EXPECT_TRUE(seen.pictures.empty());
    }
    {
        // After some pictures: it ends as if it were over.
        const StallingServer stalling(webm.substr(0, webm.size() * 2 / 3), webm.size());
        const Playback seen = play(stalling.url());
        EXPECT_TRUE(seen.completed);
        EXPECT_FALSE(seen.pictures.empty());
    }
}

TEST_F(VideoTest, StoppingDropsThePictureAndTheSoundAndSilencesIt) {
    server.addPromoFile("card.mp4", clip("card.mp4"));
    const auto player = video.makePlayer();
    bool heard = false;
    // One handler for both outcomes, since neither may be reported after stop.
    player->onComplete = player->onFailure = [&] { heard = true; };
    player->open(promoUrl("card.mp4"));
    player->play();
    // Stopping has to happen in mid-play, so this runs until a first picture is up, with a bound
    // in case none comes.
    for (int frame = 0; frame < 10'000 && player->picture() == nullptr; ++frame) {
        http.poll();
        player->advance(frameSeconds);
        nap();
    }
    ASSERT_NE(player->picture(), nullptr);
    player->stop();
    EXPECT_EQ(player->picture(), nullptr);
    EXPECT_EQ(sound.drops, 1);
    // Keeps advancing after the stop, where a late report of an end or a failure would set heard.
    for (int frame = 0; frame < 100; ++frame) player->advance(frameSeconds);
    EXPECT_FALSE(heard);
}

TEST(VideoModuleTest, OneThatCannotBeLoadedIsSaidInALine) {
    const testing::TempDir folder;
    const std::filesystem::path missing = folder.path() / "missing/velmora-video.so";
    const std::filesystem::path broken = folder.path() / "velmora-video.so";
    std::ofstream(broken) << "not a library";
    // The files are tried in order. With two that fail, the single line of the message must still
    // name the last.
    for (const std::vector<std::filesystem::path>& files :
         {std::vector{missing}, std::vector{missing, broken}}) {
        SCOPED_TRACE(files.back());
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(openVideoModule(files), nullptr);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, ::testing::StartsWith("velmora: cannot play videos: "));
        EXPECT_THAT(said, ::testing::HasSubstr(files.back().string()));
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
    }
}

}  // namespace
}  // namespace velmora::desktop
