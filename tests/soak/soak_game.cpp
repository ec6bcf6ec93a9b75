/*
 * Runs the whole game with no person or network: the code steps the clock, Monkey gives the input,
 * and JunkHttp answers requests late, damaged or with no body. Control goes through
 * SoakGame::frames, which moves the clock and then runs the game, so time passes only there or in
 * an explicit advance. Random choices come from seeded generators, held by JunkHttp and Monkey or
 * handed in by the caller. closeAndCheckSave compares the record in memory with the one read back
 * from disk.
 */
#include "soak_game.h"

#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/json.h"
#include "platform/protocol.h"
#include "shell/navigation.h"
#include "shell/persistence.h"
#include "stage/shapes.h"
#include "stage/stage.h"
#include "support/files.h"
#include "support/paths.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count; its header does not come with every compiler.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace velmora::soak {
namespace {

constexpr double millisecondsPerSecond = 1000;

bool chance(std::mt19937_64& random, double probability) {
    return std::bernoulli_distribution(probability)(random);
}

template <typename T>
T among(std::mt19937_64& random, std::initializer_list<T> choices) {
    // Both bounds are inclusive, hence size() - 1. The list must not be empty, or the subtraction
    // would wrap round.
    return *(choices.begin() + std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random));
}

// Walks depth first, owners before children; an invisible node hides all that is under it. The
// pointers are borrowed from the tree, so use them before a frame can remove nodes.
void collectTargets(const stage::Node& node, std::vector<const stage::Node*>& targets) {
    if (!node.visible) return;
    if (node.takesPointer && !node.bounds().empty()) targets.push_back(&node);
    if (const stage::Clip* clip = node.asClip()) {
        for (const auto& child : clip->children()) collectTargets(*child, targets);
    }
}

}  // namespace

int count(int usual, int inTheLongRun) {
    const char* length = std::getenv("VELMORA_SOAK");
    // The null test comes first because a string_view must not be made from a null pointer.
    return length != nullptr && std::string_view(length) == "long" ? inTheLongRun : usual;
}

std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer puts its own allocator in place of malloc, so mallinfo2 would not count these
    // blocks.
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    // Blocks mapped on their own are counted in hblkhd and not in uordblks, so the sum needs both.
    return info.uordblks + info.hblkhd;
#endif
}

std::optional<std::string> savedRecord(const std::filesystem::path& dataDir) {
    std::ostringstream content;
    content << std::ifstream(dataDir / desktop::FileStore::fileName, std::ios::binary).rdbuf();
    const nlohmann::json file = platform::parseUntrusted(content.str());
    if (!file.is_object() || !file.contains("userVars")) return std::nullopt;
    // On a const json, operator[] needs the key to exist, which the test above ensures. The text
    // is written anew, so compare it as parsed JSON, not byte for byte with the file.
    return file["userVars"].dump();
}

std::string damage(std::string text, std::mt19937_64& random) {
    // Reads the size at each call, so the position stays valid while a loop changes the text. The
    // end itself can be drawn, which suits resize, insert and find.
    const auto anywhere = [&] { return std::uniform_int_distribution<std::size_t>(0, text.size())(random); };
    switch (std::uniform_int_distribution(0, 6)(random)) {
        case 0: text.resize(anywhere()); break;
        case 1:
            for (int flips = std::uniform_int_distribution(1, 8)(random); flips > 0 && !text.empty();
                 --flips) {
                // The remainder is needed because anywhere() may give size(): in a text of 5
                // bytes, 5 becomes 0.
                text[anywhere() % text.size()] = static_cast<char>(random());
            }
            break;
        case 2: {
            // A value of another type, size or sign where a number stood.
            const std::size_t colon = text.find(':', anywhere());
            if (colon == std::string::npos) break;
            // In {"a":12,"b":3} with the colon at 4, the end is at 7 and the two characters of 12
            // are replaced. Where no delimiter follows, the junk is inserted after the colon and
            // nothing is removed.
            const std::size_t end = text.find_first_of(",}]", colon);
            const char* junk = among<const char*>(
                random, {"1e308", "-1e308", "1e999", "-0", "NaN", "null", "\"x\"", "[]", "{}", "true",
                         "99999999999999999999", "-7", "0.5", "2147483648", "-2147483649", "\"\\u0000\""});
            text.replace(colon + 1, end == std::string::npos ? 0 : end - colon - 1, junk);
            break;
        }
        case 3: {
            constexpr std::size_t depth = 5000;
            text.insert(anywhere(), std::string(depth, '[') + std::string(depth, ']'));
            break;
        }
        case 4: {
            // A member lost, or the same one twice.
            const std::size_t comma = text.find(',', anywhere());
            // Without the test for npos, comma + 1 would wrap to 0 and the search would start
            // again at the front.
            const std::size_t next = comma == std::string::npos ? comma : text.find(',', comma + 1);
            if (next == std::string::npos) break;
            if (chance(random, 0.5)) {
                // The piece runs from one comma up to the next, so it brings its own separator. In
                // {"a":1,"b":2,"c":3} it can be ,"b":2 and the list still parses whether that is
                // cut out or doubled.
                text.erase(comma, next - comma);
            } else {
                text.insert(next, text.substr(comma, next - comma));
            }
            break;
        }
        case 5:
            for (int count = std::uniform_int_distribution(1, 64)(random); count > 0; --count) {
                text.insert(anywhere(), 1, static_cast<char>(random()));
            }
            break;
        default: text.clear();
    }
    return text;
}

// Shared by the queue and the Transfer that send returns, so either may go first. Destroying the
// Transfer sets abandoned, which is how a caller cancels.
struct JunkHttp::Waiting {
    platform::HttpRequest request;
    int framesLeft = 0;
    bool abandoned = false;
};

std::unique_ptr<platform::Transfer> JunkHttp::send(platform::HttpRequest request) {
    auto waiting = std::make_shared<Waiting>();
    waiting->request = std::move(request);
    // Counts polls that pass without an answer: 0 is answered at the next poll, 2 at the third.
    waiting->framesLeft = std::uniform_int_distribution(0, 40)(random_);
    waiting_.push_back(waiting);

    struct Abandoning final : platform::Transfer {
        explicit Abandoning(std::shared_ptr<Waiting> one) : waiting(std::move(one)) {}
        ~Abandoning() override { waiting->abandoned = true; }
        std::shared_ptr<Waiting> waiting;
    };
    return std::make_unique<Abandoning>(std::move(waiting));
}

void JunkHttp::poll() {
    // Due requests leave the queue before any callback runs, because a callback may call send, and
    // adding to waiting_ during erase_if would break the iteration.
    std::vector<std::shared_ptr<Waiting>> due;
    std::erase_if(waiting_, [&due](const std::shared_ptr<Waiting>& waiting) {
        if (waiting->abandoned) return true;
        if (waiting->framesLeft-- > 0) return false;
        due.push_back(waiting);
        return true;
    });
    for (const auto& waiting : due) {
        // A callback earlier in this loop may have destroyed this request's Transfer.
        if (waiting->abandoned) continue;
        platform::HttpRequest& request = waiting->request;
        std::optional<std::string> body;
        // One request in five gets no body. The rest are split evenly by answerTo, so about 40%
        // get a plausible answer and 40% go through damage.
        if (!chance(random_, 0.2)) body = answerTo(request.url);
        if (body && body->size() > request.maxBytes) body.reset();
        ++answered;
        // As the real client does: the pieces, if they are wanted, then the end, with what is left
        // undelivered.
        if (request.onData && body) {
            // A view into body, which must therefore stay unchanged until the loop ends.
            std::string_view rest = *body;
            while (!rest.empty() && !waiting->abandoned) {
                const std::size_t piece = std::min<std::size_t>(rest.size(), 1 + random_() % 4096);
                request.onData(rest.substr(0, piece), body->size());
                rest.remove_prefix(piece);
            }
            // Emptied but still present, so that onDone can tell an answer already delivered in
            // pieces from a failed one, which has no value.
            if (body) body->clear();
        }
        if (request.onDone && !waiting->abandoned) request.onDone(std::move(body));
    }
}

std::string JunkHttp::answerTo(const std::string& url) {
    namespace protocol = platform::protocol;
    std::string plausible;
    if (url.find(protocol::loadPath) != std::string::npos) {
        plausible = cloudRecord;
    } else if (url.find(protocol::timePath) != std::string::npos) {
        plausible =
            nlohmann::json{{protocol::timeKey, 1.7e12 + static_cast<double>(random_() % 100'000'000)}}.dump();
    } else {
        plausible = among<const char*>(random_, {R"({"ratio":3,"ratio_shots":1,"adsTheater":2})", "OK", "[]",
                                                 "1\n2\n3", "<html><body>Bad gateway</body></html>"});
    }
    // Not every text that goes through damage changes: a case that finds no colon or no second
    // comma returns it as it was.
    return chance(random_, 0.5) ? plausible : damage(plausible, random_);
}

void closeAndCheckSave(SoakGame& game, const std::filesystem::path& dataDir) {
    // The flag and the record are taken before close(), so the file is held against the state the
    // game had while it was still running.
    const bool sharesRecord = game.root().persistence->playingStoredRecord;
    const std::string record = game.root().userVars.toJson();
    game.game().close();
    const std::optional<std::string> saved = savedRecord(dataDir);
    if (sharesRecord) {
        // A missing record becomes JSON null, which fails the comparison instead of throwing in
        // the parser.
        EXPECT_EQ(nlohmann::json::parse(saved.value_or("null")), nlohmann::json::parse(record));
    }
    if (saved) {
        EXPECT_TRUE(shell::Record::fromJson(*saved).has_value()) << *saved;
    }
    const std::filesystem::path file = dataDir / desktop::FileStore::fileName;
    if (std::filesystem::exists(file)) {
        EXPECT_TRUE(platform::parseUntrusted(testing::readFile(file)).is_object()) << testing::readFile(file);
    }
}

platform::Settings askingSettings() {
    platform::Settings settings;
    settings.server.httpsUrl = "https://cloud.invalid";
    settings.server.httpUrl = "http://time.invalid";
    settings.server.promoUrl = "http://promo.invalid";
    settings.social.profileId = "soak-profile";
    return settings;
}

// Members are built in the order of their declaration: platform_ takes those before it, and game_
// takes platform_. Keep that order in the class.
SoakGame::SoakGame(const std::filesystem::path& dataDir, std::uint64_t seed,
                   const platform::Settings& settings, double startTime,
                   const desktop::FileStore::Options& store)
    : settings_(settings),
      clock_(startTime),
      store_(dataDir, store),
      http_(seed),
      game_(platform_, testing::assetsDir(), seed) {}

SoakGame::~SoakGame() {
    // After closeAndCheckSave this is a second close(), so the game has to accept being closed
    // twice.
    game_.close();
}

void SoakGame::frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // At 40 frames a second this is 25 ms. The clock moves first, so the frame runs at its new
        // time.
        clock_.advance(millisecondsPerSecond / game_.stage().frameRate);
        game_.runFrame();
        // Emptied each frame, or the recorded events would pile up and count as heap growth in a
        // long run.
        events_.clear();
    }
}

bool SoakGame::reaches(shell::Place place, int most) {
    // Looks before each frame, so a place already reached costs none; the check after the loop
    // covers the last frame.
    for (int frame = 0; frame < most; ++frame) {
        if (root().gotoPlace == place) return true;
        frames(1);
    }
    return root().gotoPlace == place;
}

// Calls the shell directly instead of tapping through the menu. A record is loaded or started
// before gotoGameplay is called.
void SoakGame::enterClub() {
    reaches(shell::Place::MainMenu);
    if (shell::hasLocalSave(root())) {
        shell::loadGo(root());
    } else {
        shell::startNewRecord(root());
    }
    shell::gotoGameplay(root());
    frames(2);
}

void Monkey::play(SoakGame& game) {
    stage::Input& input = game.game().stage().input();
    const auto anywhere = [this] {
        return stage::Point{std::uniform_real_distribution<double>(0, stage::stageWidth)(random_),
                            std::uniform_real_distribution<double>(0, stage::stageHeight)(random_)};
    };
    // A drag under way excludes other acts until its release. The later chances apply only when
    // the earlier ones fail, so a free frame starts a drag with 0.96 * 0.006, about 0.58%.
    if (dragFrames_ > 0) {
        const stage::Point at = input.pointer();
        const double dx = std::uniform_real_distribution<double>(-40, 40)(random_);
        const double dy = std::uniform_real_distribution<double>(-40, 40)(random_);
        // The pointer may stray up to 50 past an edge but cannot wander off for good.
        input.move({std::clamp(at.x + dx, -50.0, stage::stageWidth + 50),
                    std::clamp(at.y + dy, -50.0, stage::stageHeight + 50)});
        if (--dragFrames_ == 0) input.release();
    } else if (chance(random_, 0.04)) {
        input.press(chance(random_, 0.8) ? somethingToTap(game.root()) : anywhere());
        input.release();
        ++taps;
    } else if (chance(random_, 0.006)) {
        input.press(anywhere());
        dragFrames_ = std::uniform_int_distribution(1, 30)(random_);
        ++drags;
    } else if (chance(random_, 0.004)) {
        input.key(std::string(
            chance(random_, 0.9)
                ? stage::keys::back
                : among<std::string_view>(random_, {stage::keys::enter, stage::keys::space, "a"})));
        ++backs;
    } else if (chance(random_, 0.0008)) {
        // Days on, or back by up to one: the machine's clock is set by hand, or the game slept.
        constexpr double aDay = 24 * 3600 * millisecondsPerSecond;
        // The range runs from -1 to 3 days, so about one jump in four goes back. The clock moves
        // before the game is made inactive, and one frame runs in that state.
        game.clock().advance(std::uniform_real_distribution<double>(-aDay, 3 * aDay)(random_));
        game.game().setActive(false);
        game.frames(1);
        game.game().setActive(true);
        ++jumps;
    }
    game.frames(1);
}

stage::Point Monkey::somethingToTap(const stage::Node& root) {
    std::vector<const stage::Node*> targets;
    collectTargets(root, targets);
    // collectTargets looked at visibility and bounds; this also drops nodes that are not shown or
    // whose centre is off the stage, where a tap would miss them.
    std::erase_if(targets, [](const stage::Node* node) {
        return !node->shown() || !stage::stageRect.contains(node->stageBounds().centre());
    });
    if (targets.empty()) return {};
    const stage::Node& chosen = *targets[random_() % targets.size()];
    return chosen.stageBounds().centre();
}

}  // namespace velmora::soak
