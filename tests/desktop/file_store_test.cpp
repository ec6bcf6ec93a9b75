/*
 * Checks that saved entries survive damage, failed writes, a second running copy and a sudden
 * kill. The store keeps two files: a flush writes the current one and leaves the content before it
 * in the previous one, which is the fallback when the current one cannot be read. Since a folder
 * takes only one open store, the helpers open a store for a single step and close it again. With
 * writeAside the writing happens on another thread, and settle() waits for it.
 */
#include "desktop/file_store.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <csignal>
#include <semaphore>
#include <thread>

#include "support/files.h"
#include "support/paths.h"

namespace velmora::desktop {
namespace {

using ::testing::HasSubstr;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

class FileStoreTest : public ::testing::Test {
protected:
    void save(const std::string& value) const {
        FileStore store(folder);
        store.write("entry", value);
        store.flush();
    }
    std::optional<std::string> saved() const { return FileStore(folder).read("entry"); }

    testing::TempDir temp;
    // Neither folder exists yet, so the store has to create both.
    std::filesystem::path folder = temp.path() / "new/velmora";
    std::filesystem::path file = folder / FileStore::fileName;
};

TEST_F(FileStoreTest, KeepsEntriesItDoesNotKnowAndRefusesOnesThatAreNotJson) {
    testing::writeFile(file, R"({"later":[1,"é"]})");
    save("1");
    // Not a number, nothing at all, an object cut short and a string that is not valid UTF-8: each
    // is refused, and the 1 saved before stays.
    for (const char* broken : {"nan", "", "{", "\"\xff\""}) save(broken);

    const FileStore store(folder);
    EXPECT_EQ(store.read("entry"), "1");
    EXPECT_EQ(store.read("later"), R"([1,"é"])");
    EXPECT_EQ(store.read("absent"), std::nullopt);
}

TEST_F(FileStoreTest, SetsADamagedFileAsideAndUsesThePreviousCopy) {
    // A file cut short, an empty one, valid JSON of the wrong kind, a block of zero bytes, and
    // brackets nested so deep that a parser calling itself for each level could run out of stack.
    const std::string damages[] = {R"({"entry":)", "", "[]", std::string(64, '\0'),
                                   std::string(200'000, '[')};
    int number = 0;
    for (const std::string& damage : damages) {
        // Two saves, so that the previous file holds 1 when the current one, with 2 in it, is
        // overwritten by the damage.
        save("1");
        save("2");
        testing::writeFile(file, damage);
        CaptureStderr();
        EXPECT_EQ(saved(), "1");
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("cannot be read"));
        EXPECT_EQ(saved(), "1") << "also if the game ended before its next flush";
    }
    for (const std::string& damage : damages) {
        // The number goes up with each damaged file and none replaces an earlier one, so after
        // five rounds there are files 1 to 5, each with its bytes unchanged.
        const std::string aside = file.string() + ".damaged-" + std::to_string(++number);
        EXPECT_TRUE(std::filesystem::exists(aside) && testing::readFile(aside) == damage) << aside;
    }
}

TEST_F(FileStoreTest, SetsAnUnreadableCopyBeforeAsideRatherThanSavingOverIt) {
    save("1");
    const auto previous = folder / FileStore::previousFileName;
    testing::writeFile(previous, R"({"entry":)");
    CaptureStderr();
    // This save moves the good file with 1 into the place of the previous copy. The broken copy
    // there must first be put aside, or it would be lost.
    save("2");
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("cannot be read"));
    EXPECT_EQ(testing::readFile(previous.string() + ".damaged-1"), R"({"entry":)");
    EXPECT_EQ(testing::readFile(previous), "{\"entry\":1}\n");
}

TEST_F(FileStoreTest, ReportsAFailedFlushAndMakesItGoodWithTheNext) {
    for (const bool aside : {false, true}) {
        SCOPED_TRACE(aside ? "written aside" : "written in place");
        save("1");
        FileStore store(folder, {.writeAside = aside});
        const auto obstacle = folder / "Velmora_001.tmp";
        // A folder under the name of the temporary file makes the write fail before the real file
        // is touched, so that one still holds 1.
        create_directory(obstacle);
        store.write("entry", "2");
        CaptureStderr();
        store.flush();
        store.settle();
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("cannot save"));
        EXPECT_EQ(testing::readFile(file), "{\"entry\":1}\n");

        remove(obstacle);
        // Nothing is written to the store in between: it must remember that the 2 never reached
        // the disk and save it with this flush.
        store.flush();
        store.settle();
        EXPECT_EQ(testing::readFile(file), "{\"entry\":2}\n");
    }
}

TEST_F(FileStoreTest, TriesOnceMoreWhenSettlingAndTellsIfItClosesWithTheLastWriteFailed) {
    for (const bool aside : {false, true}) {
        SCOPED_TRACE(aside ? "written aside" : "written in place");
        save("1");
        int writes = 0;
        CaptureStderr();
        {
            FileStore store(folder, {.writeAside = aside, .whileWriting = [&writes] {
                                         ++writes;
                                         throw std::runtime_error("no space left on the device");
                                     }});
            store.write("entry", "2");
            store.flush();
            store.settle();
            // One attempt by the flush and one more by settle(). It is checked before the block
            // ends, since closing the store is a step of its own.
            EXPECT_EQ(writes, 2);
        }
        // Read only after the block, because the message comes when the store closes.
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("closes without its last save: no space left"));
        EXPECT_EQ(saved(), "1");
    }
}

TEST_F(FileStoreTest, WritesAsideOneAtATimeAndTheNewestFlushWins) {
    using namespace std::chrono_literals;
    save("0");
    std::binary_semaphore underWay{0};
    std::binary_semaphore letGo{0};
    int writes = 0;
    {
        FileStore store(folder, {.writeAside = true, .whileWriting = [&] {
                                     ++writes;
                                     underWay.release();
                                     letGo.acquire();
                                 }});
        store.write("entry", "1");
        store.flush();
        // From here the first write is held in the middle until letGo is released. Flush 2 has to
        // wait, and flush 3 takes its place, so the file still shows 0.
        ASSERT_TRUE(underWay.try_acquire_for(10s));
        for (const char* value : {"2", "3"}) {
            store.write("entry", value);
            store.flush();
        }
        EXPECT_EQ(testing::readFile(file), "{\"entry\":0}\n") << "a flush does not wait for the disk";
        letGo.release();
        // The second write has begun and it carries the 3. The previous file then holds 1 and not
        // 2, which proves that 2 was skipped.
        ASSERT_TRUE(underWay.try_acquire_for(10s));
        letGo.release();
        store.settle();
        EXPECT_EQ(testing::readFile(file), "{\"entry\":3}\n");
        EXPECT_EQ(testing::readFile(folder / FileStore::previousFileName), "{\"entry\":1}\n")
            << "the flush that a newer one replaced while it waited is not written";

        store.write("entry", "4");
        store.flush();
        // Lets the third write through in advance, as the store waits for it while closing;
        // without this the test would hang. The settle() above made sure that the last release had
        // been used, since a binary semaphore must not be released twice in a row.
        letGo.release();
    }
    // The writes were 1, 3 and 4. Reading the plain counter is sound here because the store has
    // closed and its writer is done.
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(saved(), "4") << "the store waits for the last flush before it closes";
}

TEST_F(FileStoreTest, RefusesASecondCopyOfTheGame) {
    const FileStore first(folder);
    EXPECT_THAT([&] { saved(); }, ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

TEST_F(FileStoreTest, SurvivesBeingKilledInTheMiddleOfSaving) {
    // Long values of one repeated digit make a save take a while, and a mixture of two saves would
    // equal neither of them.
    const auto filledWith = [](int digit) {
        return '"' + std::string(50'000, static_cast<char>('0' + digit)) + '"';
    };
    save(filledWith(0));
    for (int round = 0; round < 40; ++round) {
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            FileStore store(folder);
            // The child alternates between the two values without end, so it never gets back into
            // the test code and only the kill stops it.
            for (int digit = 0;; digit = 1 - digit) {
                store.write("entry", filledWith(digit));
                store.flush();
            }
        }
        // The delay grows by 317 microseconds a round, from 5,000 to 17,363, so that the kills
        // fall at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(5000 + 317 * round));
        kill(game, SIGKILL);
        // Waits until the child is really gone; a store that it still held open would make saved()
        // throw.
        waitpid(game, nullptr, 0);

        CaptureStderr();
        const auto entry = saved();
        // Silence is required too: a whole value that came from the previous copy after a damaged
        // file would have been reported.
        ASSERT_EQ(GetCapturedStderr(), "");
        ASSERT_TRUE(entry == filledWith(0) || entry == filledWith(1));
    }
}

}  // namespace
}  // namespace velmora::desktop
