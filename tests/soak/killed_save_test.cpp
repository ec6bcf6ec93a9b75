#include <fmt/core.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "child_process.h"
#include "shell/navigation.h"
#include "shell/persistence.h"
#include "soak_game.h"
#include "support/files.h"
#include "support/paths.h"

namespace velmora::soak {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

/// The game's own load: the file store, then the record.
std::optional<shell::Record> load(const fs::path& folder) {
    const desktop::FileStore store(folder);
    return shell::Record::fromJson(store.read("userVars").value_or(""));
}

/// Plays in the club and saves after every frame, each time with one dollar more, and tells the parent
/// each sum once it is on the disk.
void saveAndSaveAgain(ChildProcess& child, const fs::path& folder, std::uint64_t seed) {
    SoakGame game(folder, seed);
    game.enterClub();
    Monkey monkey(seed);
    for (;;) {
        double& cash = game.root().userVars[key::cash];
        cash = std::floor(cash) + 1;
        shell::saveGo(game.root());
        child.report(fmt::format("{}", cash));
        monkey.play(game);
    }
}

TEST(KilledWhileSaving, EveryKillLeavesTheLastSaveThatWasMadeOrTheOneUnderWay) {
    const TempDir folder;
    std::mt19937_64 random(5);
    const int kills = count(50, 200);
    for (int kill = 1; kill <= kills; ++kill) {
        double lastSaved = 0;
        {
            ChildProcess child([&](ChildProcess& self) { saveAndSaveAgain(self, folder.path(), kill); });
            lastSaved = std::stod(child.nextLine());
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
            child.kill();
            for (std::string line = child.nextLine(); !line.empty(); line = child.nextLine()) {
                lastSaved = std::stod(line);
            }
            ASSERT_EQ(child.outcome(), "killed by signal 9");
        }
        const std::optional<shell::Record> record = load(folder.path());
        ASSERT_TRUE(record.has_value()) << "kill " << kill;
        const double cash = (*record)[key::cash];
        ASSERT_TRUE(cash == lastSaved || cash == lastSaved + 1)
            << "kill " << kill << ": " << cash << " in the file, " << lastSaved << " saved";
    }
}

/// Saves after every frame on a store that writes aside, each time with one dollar more, and waits for the
/// disk after every eighth. The club's own saves are switched off, so that every sum in the file is one told
/// here.
void saveAsideAndSaveAgain(ChildProcess& child, const fs::path& folder, std::uint64_t seed) {
    SoakGame game(folder, seed, {}, 1.7e12, {.writeAside = true});
    game.enterClub();
    game.root().lockCode = shell::Block::PeriodicCheck;
    for (int save = 1;; ++save) {
        double& cash = game.root().userVars[key::cash];
        cash = std::floor(cash) + 1;
        child.report(fmt::format("saving {}", cash));
        shell::saveGo(game.root());
        if (save % 8 == 0) {
            game.root().platform.store.settle();
            child.report(fmt::format("written {}", cash));
        }
        game.frames(1);
    }
}

TEST(KilledWhileSavingAside, EveryKillLeavesAWholeSaveNoOlderThanTheLastOneWaitedFor) {
    const TempDir folder;
    std::mt19937_64 random(11);
    const int kills = count(50, 200);
    const auto cashIn = [](const std::optional<shell::Record>& record) {
        return record ? std::optional((*record)[key::cash]) : std::nullopt;
    };
    for (int kill = 1; kill <= kills; ++kill) {
        // What the file held at the start or at the last wait for the disk, and every sum saved since.
        std::vector<std::optional<double>> mayBeOnDisk{cashIn(load(folder.path()))};
        {
            ChildProcess child([&](ChildProcess& self) { saveAsideAndSaveAgain(self, folder.path(), kill); });
            const auto take = [&mayBeOnDisk](const std::string& line) {
                if (line.starts_with("written")) mayBeOnDisk.clear();
                mayBeOnDisk.emplace_back(std::stod(line.substr(line.find(' ') + 1)));
            };
            take(child.nextLine());
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
            child.kill();
            for (std::string line = child.nextLine(); !line.empty(); line = child.nextLine()) take(line);
            ASSERT_EQ(child.outcome(), "killed by signal 9");
        }
        const std::optional<double> onDisk = cashIn(load(folder.path()));
        ASSERT_TRUE(std::ranges::find(mayBeOnDisk, onDisk) != mayBeOnDisk.end())
            << "kill " << kill << ": " << onDisk.value_or(-1) << " in the file, of " << mayBeOnDisk.size()
            << " sums that may be there";
    }
}

// As a disk that was full a moment ago does, the last save is refused once; the player then leaves.
TEST(AWriteThatFailsOnce, IsMadeAgainBeforeTheGameLeavesTheClubOrCloses) {
    const std::pair<const char*, void (*)(SoakGame&)> ways[] = {
        {"quitting", [](SoakGame& game) { game.game().close(); }},
        {"leaving the club", [](SoakGame& game) { shell::gotoSubMenu(game.root()); }},
        {"going to the main menu", [](SoakGame& game) { shell::gotoMainMenu(game.root()); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        const TempDir folder;
        std::atomic<bool> refuse = false;
        SoakGame game(folder.path(), 1, {}, 1.7e12, {.writeAside = true, .whileWriting = [&refuse] {
                                                         if (refuse.exchange(false))
                                                             throw std::runtime_error("no space left");
                                                     }});
        game.enterClub();
        game.root().lockCode = shell::Block::PeriodicCheck;
        game.root().platform.store.settle();
        game.root().userVars[key::cash] = 123456;
        refuse = true;
        shell::saveGo(game.root());
        leave(game);
        const std::optional<std::string> saved = savedRecord(folder.path());
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ((*shell::Record::fromJson(*saved))[key::cash], 123456);
    }
}

/// Runs `work` in a child with a small file system of its own on `folder`, where the child may also make it
/// read-only. Skips where the system lets no process have one.
class OwnDisk : public ::testing::Test {
protected:
    static constexpr std::size_t diskBytes = 256 * 1024;

    void inChild(const std::function<void(ChildProcess&)>& work) {
        ChildProcess child([&](ChildProcess& self) {
            const uid_t user = ::getuid();
            const gid_t group = ::getgid();
            if (::unshare(user == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0) {
                return self.report("skip: no mount namespace");
            }
            if (user != 0) {
                testing::writeFile("/proc/self/setgroups", "deny");
                testing::writeFile("/proc/self/uid_map", fmt::format("0 {} 1", user));
                testing::writeFile("/proc/self/gid_map", fmt::format("0 {} 1", group));
            }
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", folder.path().c_str(), "tmpfs", 0,
                        fmt::format("size={}", diskBytes).c_str()) != 0) {
                return self.report("skip: no tmpfs");
            }
            work(self);
            self.report("done");
        });
        const std::string first = child.nextLine();
        if (first.starts_with("skip: ")) GTEST_SKIP() << first;
        EXPECT_EQ(child.outcome(), "");
        EXPECT_EQ(first, "done");
    }

    void remountReadOnly() const {
        if (::mount(nullptr, folder.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            throw std::runtime_error("cannot make the disk read-only");
    }

    /// Plays in the club with one dollar more every frame; returns the record as it was last saved.
    static std::string playAndSave(const fs::path& folder, int frames) {
        SoakGame game(folder, 9);
        game.enterClub();
        Monkey monkey(9);
        for (int frame = 0; frame < frames; ++frame) {
            game.root().userVars[key::cash] += 1;
            monkey.play(game);
        }
        shell::saveGo(game.root());
        return game.root().userVars.toJson();
    }

    static void expectRecord(const fs::path& folder, const std::string& json) {
        const std::optional<shell::Record> record = load(folder);
        if (!record || record->toJson() != json)
            throw std::runtime_error("the save is not the last one made");
    }

    TempDir folder;
};

TEST_F(OwnDisk, WhenFullKeepsTheLastSaveAndSavesAgainOnceThereIsRoom) {
    inChild([this](ChildProcess&) {
        const std::string saved = playAndSave(folder.path(), 200);
        {
            std::ofstream filler(folder.path() / "filler", std::ios::binary);
            const std::string block(4096, 'x');
            while (filler.write(block.data(), block.size())) {
            }
        }
        playAndSave(folder.path(), 2000);
        expectRecord(folder.path(), saved);

        fs::remove(folder.path() / "filler");
        const std::string savedWithRoom = playAndSave(folder.path(), 400);
        expectRecord(folder.path(), savedWithRoom);
    });
}

TEST_F(OwnDisk, WhenReadOnlyIsPlayedOnAndKeepsTheSave) {
    inChild([this](ChildProcess&) {
        const std::string saved = playAndSave(folder.path(), 200);
        remountReadOnly();
        playAndSave(folder.path(), 2000);
        expectRecord(folder.path(), saved);
    });
}

}  // namespace
}  // namespace velmora::soak
