/*
 * Runs the game against a local test server and checks what the promotion box makes of the files
 * it gets. Most tests change one entry of a complete configuration, serve it, walk to a page and
 * read the box's state as text. The files are fetched in a chain, where the first names the folder
 * of later ones and a missing file ends it, so what did not arrive matters as much as what did.
 * Showing a thing is a separate step that depends on the page, which is why the helpers tell the
 * title from the home page proper. Two tests swap the server for a bare socket to control the
 * reply itself.
 */
#include <SDL_image.h>
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <thread>

#include "desktop/file_descriptor.h"
#include "desktop/typesetter.h"
#include "frontend/promo_box.h"
#include "shell/navigation.h"
#include "stage/clip.h"
#include "stage/shapes.h"
#include "support/files.h"
#include "support/scenario.h"
#include "support/test_server.h"
#include "texts/language.h"

namespace velmora::testing {
namespace {

using Files = std::map<std::string, std::string>;

/// A whole configuration, in the folders that the game asks in.
Files configuration() {
    // The first file names the folder that url.txt and video_url.txt are asked in. A test that
    // changes it has to move those two as well.
    return {{"28/promo.txt", "noodlenight"},
            {"28/adsTypes.txt", "3,2,1"},
            {"28/ratio.txt", "4"},
            {"28/ratio_shots.txt", "2"},
            {"28/skip.txt", "1"},
            {"noodlenight/url.txt", "https://example.com/noodles"},
            {"28/rabate.txt", "25"},
            {"28/rabate_text.txt", " ON EVERY PRICE\n"},
            {"28/news.txt", "Noodle Night is open"},
            {"noodlenight/video_url.txt", "https://example.com/noodles.webm"},
            {"28/moregames.txt", "1"}};
}

// Goes through a file because the picture is saved by path. The folder is removed on return, after
// the bytes have been read into the result.
std::string png(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, 0xff35e0e8);
    const TempDir folder;
    IMG_SavePNG(surface, (folder.path() / "picture.png").c_str());
    SDL_FreeSurface(surface);
    return readFile(folder.path() / "picture.png");
}

class PromoBoxTest : public Scenario {
protected:
    // The settings have to point at the server before the first command starts the game.
    PromoBoxTest() { options.settings = server.settings(); }
    /// The game goes first, so that the server is not left waiting on a request that it abandoned.
    ~PromoBoxTest() override { restart(); }

    // Adds or replaces files but removes none, so a file from an earlier round in the same test
    // stays on the server.
    void serve(const Files& files) {
        for (const auto& [name, content] : files) server.addPromoFile(name, content);
    }
    /// Up to the home page as the title leaves it, with the whole chain arrived.
    void title() { run("until gotoPlace 1 2000; settle; until menuu.frame 1 1000; frames 2; settle"); }
    /// Up to the home page as the other pages come back to it, which is where the box shows its wares.
    void home() {
        title();
        run("tap menuu.boxx_1.mc_4; frames 12; back; frames 1; settle");
        decoded();
    }
    /// Shows the pictures that have come.
    void decoded() { run("settle; frames 1"); }
    // Step one is set as done in either case, so the second step is the one thing that varies.
    void rankMap(bool stepTwoDone) {
        root().userVars.setFlag(key::tuto(1), true);
        root().userVars.setFlag(key::tuto(2), stepTwoDone);
        shell::gotoSubMenu(root());
        run("frames 2; settle");
        decoded();
    }
    std::string config(std::string_view key) { return get("orvikApps." + std::string(key)); }
    bool shows(std::string_view part) { return get("orvikAppsBox." + std::string(part) + ".visible") == "1"; }
    // The text begins with the picture's size, such as 136x80, and is empty while there is no
    // picture.
    std::string thumbnail() { return get("orvikAppsBox.thumb.videoBox"); }

    TestServer server;
};

TEST_F(PromoBoxTest, FetchesTheElevenFilesInTurnAndKeepsThemAsTheyCame) {
    Files files = configuration();
    // The promoted game's folder is named exactly as the file says, blanks and all.
    files["28/promo.txt"] = "noodle night ";
    files["noodle night /url.txt"] = files["noodlenight/url.txt"];
    files["noodle night /video_url.txt"] = files["noodlenight/video_url.txt"];
    serve(files);
    home();
    for (const auto& [name, content] : files) {
        // Cuts the folder and the ending away; the 5 stands for the slash and the four characters
        // of .txt. For 28/adsTypes.txt that is 15 - 2 - 5 = 8 characters from position 3, which
        // gives adsTypes.
        const std::string key = name.substr(name.find('/') + 1, name.size() - name.find('/') - 5);
        EXPECT_EQ(config(key), content) << key;
    }
    // The list 3,2,1 is also split into one entry for each kind of advert, in the order of the
    // file.
    EXPECT_EQ(config("adsPreload"), "3");
    EXPECT_EQ(config("adsInterLvl"), "2");
    EXPECT_EQ(config("adsTheater"), "1");
    EXPECT_EQ(get("orvikApps.startGo"), "1");
}

TEST_F(PromoBoxTest, AShortAdvertListLeavesTheMissingKindsEmpty) {
    Files files = configuration();
    files["28/adsTypes.txt"] = "3";
    serve(files);
    home();
    EXPECT_EQ(config("adsPreload"), "3");
    EXPECT_EQ(config("adsInterLvl"), "");
    EXPECT_EQ(config("adsTheater"), "");
    // The chain went on past the short list, since this file is fetched after it.
    EXPECT_EQ(config("rabate"), "25");
}

TEST_F(PromoBoxTest, AFileThatDoesNotArriveEndsTheChainForTheRun) {
    Files files = configuration();
    files.erase("28/ratio_shots.txt");
    serve(files);
    home();
    EXPECT_EQ(config("ratio"), "4");
    // The entry fetched before the gap keeps its value, while the missing file and those after it
    // stay empty.
    for (const char* key : {"ratio_shots", "skip", "rabate", "news", "moregames"}) EXPECT_EQ(config(key), "");
    EXPECT_EQ(number("orvikAppsBox.txtStade"), 12);

    // Nothing is asked again, not even by a later visit to the main menu.
    server.addPromoFile("28/ratio_shots.txt", "2");
    shell::gotoMainMenu(root());
    run("frames 3; settle; frames 1");
    EXPECT_EQ(config("ratio_shots"), "");
    EXPECT_FALSE(shows("news"));
    EXPECT_EQ(root().rabate, 0);
}

TEST_F(PromoBoxTest, APromotedFolderThatIsNoSegmentOfAPathIsNeverAskedFor) {
    for (const char* folder : {"..", "."}) {
        Files files = configuration();
        files["28/promo.txt"] = folder;
        // What a path that climbs out of the folder would reach.
        files["url.txt"] = "https://example.com/elsewhere";
        files["thumb.gif"] = png(20, 20);
        files["28/url.txt"] = "https://example.com/elsewhere";
        files["28/thumb.gif"] = png(20, 20);
        serve(files);
        restart();
        home();
        // The name itself is kept as it came. It is the first request built from it that is not
        // made, and the chain ends there, which is why the discount is missing too.
        EXPECT_EQ(config("promo"), folder);
        EXPECT_EQ(config("url"), "") << folder;
        EXPECT_EQ(config("rabate"), "") << folder;
        EXPECT_EQ(thumbnail(), "") << folder;
    }
}

TEST_F(PromoBoxTest, TheDiscountFollowsAtOnceButThePricesAndTheBannerWaitForAHubPage) {
    // Taken from freshly built prices, so the test follows the price list when that changes.
    const double fullPrice = shell::Prices{}.table;
    Files files = configuration();
    files["noodlenight/thumb.gif"] = png(30, 10);
    serve(files);
    // On the title, and on the home page that it hands over to, the badges already know the discount; the
    // prices do not yet, and nothing is offered.
    run("until gotoPlace 1 2000; settle; frames 2");
    ASSERT_EQ(number("menuu.frame"), 7);
    EXPECT_EQ(root().rabate, 25);
    EXPECT_EQ(number("cost.table"), fullPrice);
    EXPECT_FALSE(shows("rabate"));
    title();
    decoded();
    ASSERT_EQ(number("menuu.frame"), 1);
    EXPECT_EQ(number("cost.table"), fullPrice);
    EXPECT_FALSE(shows("rabate"));
    EXPECT_FALSE(shows("news"));
    EXPECT_EQ(number("orvikAppsBox.thumb.frame"), 1);

    // The home page at its second position is a hub.
    run("tap menuu.boxx_1.mc_4; frames 12; back; frames 1; settle");
    decoded();
    ASSERT_EQ(number("menuu.frame"), 2);
    // A quarter off, rounded to the nearest whole with halves going up: a price of 250 would give
    // 187.5 and so 188.
    EXPECT_EQ(number("cost.table"), std::floor(fullPrice * 0.75 + 0.5));
    EXPECT_TRUE(shows("rabate"));
    EXPECT_EQ(get("orvikAppsBox.rabate.txx_1"), "25% OFF");
    EXPECT_EQ(get("orvikAppsBox.rabate.txx_2"), " ON EVERY PRICE\n");
    EXPECT_EQ(config("rabateGo"), "1");
    EXPECT_TRUE(shows("news"));
    EXPECT_EQ(thumbnail(), "30x10 1");

    // The banner takes the taps that land on it, and goes for the run when it is closed.
    run("tap 400 260; frames 2");
    EXPECT_EQ(number("menuu.frame"), 2);
    run("tap orvikAppsBox.rabate.bt; frames 2");
    EXPECT_FALSE(shows("rabate"));

    // A later main-menu entry builds the prices whole; the home page brings the discount back, silently.
    shell::gotoMainMenu(root());
    run("frames 1");
    EXPECT_EQ(number("cost.table"), fullPrice);
    run("until menuu.frame 1 1000; frames 3; tap menuu.boxx_1.mc_4; frames 12; back; frames 1");
    // The reduced price with no banner beside it: closing the banner hides the offer but does not
    // end the discount.
    EXPECT_EQ(number("cost.table"), std::floor(fullPrice * 0.75 + 0.5));
    EXPECT_FALSE(shows("rabate"));
}

/// Where the first picture of `picture` under `node` stands on the stage.
stage::Rect placeOf(const stage::Node& node, std::string_view picture) {
    if (const auto* image = dynamic_cast<const stage::Image*>(&node);
        image != nullptr && image->picture->name == picture)
        return image->stageBounds();
    if (const auto* plate = dynamic_cast<const stage::NineSlice*>(&node);
        plate != nullptr && plate->picture->name == picture)
        return plate->stageBounds();
    // Searches depth first and takes the first place that is not empty. An empty rectangle
    // therefore also means that nothing was found, and callers have to check for it before
    // comparing positions.
    if (const stage::Clip* clip = node.asClip())
        for (const auto& child : clip->children())
            if (const stage::Rect place = placeOf(*child, picture); !place.empty()) return place;
    return {};
}

TEST_F(PromoBoxTest, TheBannersPointsKeepOutOfTheBossCaptionWhileHeBuysTheClub) {
    serve(configuration());
    title();
    shell::gotoSubMenu(root());
    run("frames 2; settle; frames 1");
    ASSERT_TRUE(shows("rabate"));
    const stage::Rect oval =
        placeOf(*driver().game().find("orvikAppsBox.rabate").node, "promo/discount_burst");
    const stage::Rect caption = placeOf(*driver().game().find("submenuu.boxx_2.tuto_1").node, "ui/paper");
    // An empty rectangle would make the comparison below meaningless, so both pictures must have
    // been found.
    ASSERT_FALSE(oval.empty() || caption.empty());
    // y grows downwards, so this puts the whole oval, points included, above the caption.
    EXPECT_LT(oval.bottom(), caption.y);
}

/// Its second line stays inside the oval at any length: a long one wraps and shrinks, and past what the oval
/// can hold at letters that can still be read it is cut after a word.
TEST_F(PromoBoxTest, TheBannersSecondLineKeepsInsideItsOval) {
    // The language is used for measuring the text; line is what the server sends and shown what
    // the field must hold afterwards.
    struct Case {
        texts::Language language;
        std::string line;
        std::string shown;
    };
    const std::string english =
        "HAPPY HOUR ON EVERY PRICE IN THE CLUB, FROM THE BAR TO THE BACK ROOM, ALL WEEKEND LONG";
    const std::string japanese =
        "クラブのすべての価格がハッピーアワー！バーから奥の部屋まで、週末ずっと、そして次の週も続きます";
    // Filled with whole phrases of 26 bytes up to a limit of 16 << 10 = 16384: 630 of them make
    // 16380, and one more would go over.
    std::string everyPrice;
    while (everyPrice.size() + 26 <= std::size_t{16} << 10) everyPrice += "HAPPY HOUR ON EVERY PRICE ";
    const std::vector<Case> cases{
        {texts::Language::English, "HAPPY HOUR ON EVERY PRICE", "HAPPY HOUR ON EVERY PRICE"},
        {texts::Language::English, english,
         "HAPPY HOUR ON EVERY PRICE IN THE CLUB, FROM THE BAR TO THE BACK ROOM\u2026"},
        {texts::Language::German,
         "HAPPY HOUR AUF JEDEN PREIS IM CLUB, VON DER BAR BIS ZUM HINTERZIMMER, DAS GANZE WOCHENENDE",
         "HAPPY HOUR AUF JEDEN PREIS IM CLUB, VON DER BAR BIS ZUM HINTERZIMMER\u2026"},
        {texts::Language::Arabic,
         "ساعة سعيدة على كل الأسعار في النادي، من البار إلى الغرفة الخلفية، طوال عطلة نهاية الأسبوع",
         "ساعة سعيدة على كل الأسعار في النادي، من البار إلى الغرفة الخلفية، طوال\u2026"},
        {texts::Language::Japanese, japanese,
         "クラブのすべての価格がハッピーアワー！バーから奥の部屋まで、週末ずっと\u2026"},
        // As much as the box takes from the server.
        {texts::Language::English, everyPrice,
         "HAPPY HOUR ON EVERY PRICE HAPPY HOUR ON EVERY PRICE HAPPY HOUR ON EVERY\u2026"},
    };
    desktop::Typesetter typesetter;
    for (const Case& shown : cases) {
        Files files = configuration();
        files["28/rabate_text.txt"] = shown.line;
        serve(files);
        // The configuration is read once in a run, so each line needs a new game.
        restart();
        home();
        ASSERT_TRUE(shows("rabate"));
        const auto& line =
            dynamic_cast<const stage::TextField&>(*driver().game().find("orvikAppsBox.rabate.txx_2").node);
        EXPECT_EQ(line.text(), shown.shown);
        // Measures the field's own text block, so font, size and wrapping are those the game has
        // settled on.
        const desktop::TextFit fit = typesetter.measure(line.block(), texts::languageCode(shown.language));
        EXPECT_FALSE(fit.overflows) << shown.shown;
        // Every corner of its letters lies within the oval, which is centred on the stage.
        const stage::Rect ink = line.stageMatrix()(fit.ink);
        for (const stage::Point corner :
             {stage::Point{ink.x, ink.y}, stage::Point{ink.right(), ink.y}, stage::Point{ink.x, ink.bottom()},
              stage::Point{ink.right(), ink.bottom()}}) {
            // Divided by the half axes 128 and 104, a point is inside when the squares add up to
            // at most 1: (490, 300) gives 0.49 + 0.33 = 0.82. The oval is convex, so four corners
            // inside put the whole rectangle inside.
            const double dx = (corner.x - 400) / 128;
            const double dy = (corner.y - 240) / 104;
            EXPECT_LE(dx * dx + dy * dy, 1) << shown.shown;
        }
    }
}

TEST_F(PromoBoxTest, TheBannerOfADiscountWhoseSecondLineIsLateStaysWithoutIt) {
    Files files = configuration();
    // This file comes after the discount in the chain, so the percentage is already known when the
    // chain ends.
    files.erase("28/rabate_text.txt");
    serve(files);
    home();
    EXPECT_TRUE(shows("rabate"));
    EXPECT_EQ(get("orvikAppsBox.rabate.txx_1"), "25% OFF");
    EXPECT_EQ(get("orvikAppsBox.rabate.txx_2"), "");
}

TEST_F(PromoBoxTest, ADiscountThatIsNoShareOfThePriceIsNone) {
    // Above 100, zero, negative, empty and not a number: in each case the price factor stays 1.
    for (const char* rabate : {"150", "100.5", "0", "-10", "", "a lot"}) {
        Files files = configuration();
        files["28/rabate.txt"] = rabate;
        serve(files);
        restart();
        home();
        // Written as a negation, so a value that is not a number would pass as well, because
        // comparing it gives false.
        EXPECT_FALSE(root().rabate > 0) << rabate;
        EXPECT_EQ(root().costMulti, 1) << rabate;
        EXPECT_FALSE(shows("rabate")) << rabate;
        // Unlike a missing file, an unusable value does not end the chain.
        EXPECT_EQ(config("news"), "Noodle Night is open") << rabate;
    }
}

TEST_F(PromoBoxTest, TheNewsAndTheThumbnailShowOnTheRankMapOnlyOnceStepTwoIsDone) {
    Files files = configuration();
    files["noodlenight/thumb.gif"] = readFile(sourceDir() / "server/promo/noodlenight/thumb.gif");
    serve(files);
    home();
    EXPECT_TRUE(shows("news"));
    EXPECT_EQ(get("orvikAppsBox.news.txx"), "Noodle Night is open");
    // Frame 2 is the thumbnail's open state and frame 1 its closed one. The picture inside it is
    // checked apart from that.
    EXPECT_EQ(number("orvikAppsBox.thumb.frame"), 2);
    EXPECT_EQ(thumbnail(), "136x80 8");

    rankMap(false);
    EXPECT_FALSE(shows("news"));
    EXPECT_EQ(number("orvikAppsBox.thumb.frame"), 1);
    // Going to the map before the step is done also drops the picture, so the next one shown has
    // to be fetched.
    EXPECT_EQ(thumbnail(), "");

    // The thumbnail is fetched anew on each return.
    server.addPromoFile("noodlenight/thumb.gif", png(30, 10));
    rankMap(true);
    EXPECT_TRUE(shows("news"));
    EXPECT_EQ(thumbnail(), "30x10 1");

    // Nowhere else.
    shell::gotoLoadingGameplay(root());
    run("frames 2");
    EXPECT_FALSE(shows("news"));
    EXPECT_EQ(number("orvikAppsBox.thumb.frame"), 1);
}

TEST_F(PromoBoxTest, AHugeOrBrokenThumbnailShowsNothing) {
    const std::string gif = readFile(sourceDir() / "server/promo/noodlenight/thumb.gif");
    // A picture of 600 by 600, an animation with its last 20 bytes cut off, 3 MiB that are no
    // picture at all, and a text in a format other than the expected one.
    const std::vector<std::string> bad{png(600, 600), gif.substr(0, gif.size() - 20),
                                       std::string(3 << 20, 'G'), "<svg onload='alert(1)'/>"};
    for (const std::string& thumb : bad) {
        Files files = configuration();
        files["noodlenight/thumb.gif"] = thumb;
        serve(files);
        restart();
        home();
        // The place for the thumbnail opens as usual. What is refused is the picture, so the place
        // stays empty.
        EXPECT_EQ(number("orvikAppsBox.thumb.frame"), 2);
        EXPECT_EQ(thumbnail(), "") << thumb.size() << " bytes";
    }
}

/// A socket on a free loopback port that takes connections and answers none of itself.
struct Listener {
    Listener() {
        // The port is left at zero, which lets the system choose a free one. getsockname then
        // writes the chosen port back into the address for the url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(socket.get(), reinterpret_cast<sockaddr*>(&address), size);
        // From here on the system completes connections by itself, so a caller gets through and
        // then waits, although nobody calls accept.
        listen(socket.get(), 4);
        getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }

    desktop::FileDescriptor socket{::socket(AF_INET, SOCK_STREAM, 0)};
    std::string url;
};

TEST_F(PromoBoxTest, AServerThatNeverAnswersHoldsNoFrame) {
    const Listener silent;
    // Set before the first command, since the game takes its settings when it starts.
    options.settings.server.promoUrl = silent.url;

    run("until gotoPlace 1 2000; until menuu.frame 1 1000; frames 30");
    // The request is still open, yet the waits above were met, so the frames went on without it.
    EXPECT_TRUE(driver().game().root().platform.http.busy());
    EXPECT_EQ(config("promo"), "");
    EXPECT_FALSE(shows("news"));
    EXPECT_EQ(thumbnail(), "");
}

TEST_F(PromoBoxTest, APictureIsTakenOnlyFromTheServerThatItWasAskedOf) {
    const std::string thumb = readFile(sourceDir() / "server/promo/noodlenight/thumb.gif");
    server.addPromoFile("noodlenight/thumb.gif", thumb);
    const std::string there = server.settings().server.promoUrl + "/prod/orvikApps/noodlenight/thumb.gif";
    // Answers its first caller with a redirect to a picture that is there.
    const Listener pointing;
    // accept blocks until the redirected picture is asked for, so the thread has to run beside the
    // game. It serves that one caller and ends.
    std::thread answer([&pointing, &there] {
        const desktop::FileDescriptor caller(accept(pointing.socket.get(), nullptr, nullptr));
        std::array<char, 4096> request{};
        [[maybe_unused]] const auto heard = read(caller.get(), request.data(), request.size());
        // The reply carries no content of its own. The address it points to is the very one that
        // the direct picture uses.
        const std::string reply =
            "HTTP/1.1 302 Found\r\nLocation: " + there + "\r\nContent-Length: 0\r\n\r\n";
        [[maybe_unused]] const auto said = write(caller.get(), reply.data(), reply.size());
    });

    run("until gotoPlace 1 2000");
    auto& direct = root().add<frontend::FetchedPicture>("direct", root(), stage::Rect{0, 0, 200, 100},
                                                        platform::PictureLimits{});
    auto& redirected = root().add<frontend::FetchedPicture>("redirected", root(), stage::Rect{0, 0, 200, 100},
                                                            platform::PictureLimits{});
    direct.fetch(there);
    redirected.fetch(pointing.url + "/thumb.gif");
    run("settle; frames 1");
    // Joined before the checks, while the socket that the thread uses still exists.
    answer.join();
    // The control: the picture is there and can be shown, so the redirect is what keeps the other
    // one empty.
    EXPECT_TRUE(direct.showing());
    EXPECT_FALSE(redirected.showing());
}

TEST_F(PromoBoxTest, TheMoreGamesPageOpensOnlyForOurOwnPage) {
    const std::string page = readFile(sourceDir() / "server/promo/moregames/moregames.gif");
    // A null pointer stands for a file that is absent, which counts as a yes just like 1. Blanks
    // around the number do not matter.
    for (const auto& [moregames, opens] : std::vector<std::pair<const char*, bool>>{
             {nullptr, true}, {"1", true}, {" 1 ", true}, {"2", false}}) {
        Files files = configuration();
        files.erase("28/moregames.txt");
        if (moregames != nullptr) files["28/moregames.txt"] = moregames;
        files["moregames/moregames.gif"] = page;
        serve(files);
        // Leaving the entry out of the map does not take the file off the server, so it is removed
        // by hand.
        if (moregames == nullptr) std::filesystem::remove(server.promoDir() / "28/moregames.txt");
        restart();
        home();
        // Called directly, because the test is about the answer to the request and not about a
        // button that makes it.
        dynamic_cast<frontend::PromoBox&>(*root().orvikAppsBox).moreGamesGo();
        run("settle");
        decoded();
        EXPECT_EQ(shows("moreGames"), opens) << (moregames ? moregames : "absent");
        if (!opens) continue;
        EXPECT_EQ(get("orvikAppsBox.moreGames.videoBox"), "680x400 8");
        // It takes the taps that land on it, until its own button closes it.
        run("tap 400 300; frames 2");
        // Still the home page: the tap stopped at the page lying over it.
        EXPECT_EQ(number("menuu.frame"), 2);
        run("tap orvikAppsBox.moreGames.bt; frames 1");
        EXPECT_FALSE(shows("moreGames"));
    }
}

TEST_F(PromoBoxTest, InTheBackgroundTheGameIsSilentAndTheScreenStaysAwake) {
    run("until gotoPlace 1 2000");
    // Made active first, so the silence that follows is known to come from the change. The last
    // step checks that the volume returns in full.
    driver().game().setActive(true);
    EXPECT_EQ(driver().audio().volume, 1);
    EXPECT_TRUE(driver().device().awake);
    driver().game().setActive(false);
    EXPECT_EQ(driver().audio().volume, 0);
    EXPECT_TRUE(driver().device().awake);
    driver().game().setActive(true);
    EXPECT_EQ(driver().audio().volume, 1);
}

}  // namespace
}  // namespace velmora::testing
