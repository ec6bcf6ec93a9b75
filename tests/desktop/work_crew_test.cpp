/*
 * Runs batches through crews of several sizes and checks from the counts and worker numbers that
 * each job is done once and that the work is spread over threads.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "desktop/work_crew.h"

namespace velmora::desktop {
namespace {

TEST(WorkCrew, DoesEachJobOnceOnTheCallersThreadOrAHelpersAndReturnsWhenAllAreDone) {
    for (const int helpers : {0, 1, 6}) {
        WorkCrew crew(helpers);
        for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{257}}) {
            std::vector<std::atomic<int>> done(count);
            // Jobs may run at the same time, so the tallies are atomic. They are read straight
            // after run, which must therefore not return before the last job.
            std::atomic<int> strayWorker = 0;
            crew.run(count, [&](std::size_t index, int worker) {
                if (worker < 0 || worker > helpers) ++strayWorker;
                ++done[index];
            });
            EXPECT_EQ(strayWorker, 0);
            EXPECT_TRUE(std::ranges::all_of(done, [](const auto& times) { return times == 1; }))
                << count << " jobs, " << helpers << " helpers";
        }
    }
}

TEST(WorkCrew, SharesABatchOut) {
    WorkCrew crew(3);
    std::mutex mutex;
    std::set<int> workers;
    // Each job waits a little, so that the helpers wake up before the caller has done them all.
    crew.run(64, [&](std::size_t, int worker) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // Taken after the sleep: waiting under the lock would put the jobs one behind another.
        const std::scoped_lock lock(mutex);
        workers.insert(worker);
    });
    EXPECT_GT(workers.size(), 1U);
}

}  // namespace
}  // namespace velmora::desktop
