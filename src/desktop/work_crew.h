#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora::desktop {

/// A few threads that share out a batch of jobs with the thread that hands it over, and are done when the
/// batch is done.
class WorkCrew {
public:
    /// With no helpers, the caller does every job itself.
    explicit WorkCrew(int helpers);
    ~WorkCrew();
    WorkCrew(const WorkCrew&) = delete;
    WorkCrew& operator=(const WorkCrew&) = delete;

    /// Calls `job(index, worker)` once for each index below `count`, and returns when all have returned.
    /// `worker` tells the threads apart: 0 is the caller's, up to `helpers()`. `job` must not throw.
    using Job = std::function<void(std::size_t index, int worker)>;
    void run(std::size_t count, const Job& job);

    int helpers() const { return static_cast<int>(threads_.size()); }

    /// As many as the machine has cores beside the caller's, within `most`.
    static int helpersFor(int most);

private:
    void work(int worker);
    /// Takes jobs of the current batch until none is left.
    void takeJobs(std::unique_lock<std::mutex>& lock, int worker);

    std::mutex mutex_;
    std::condition_variable batchCame_;
    std::condition_variable batchDone_;
    const Job* job_ = nullptr;
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    std::size_t finished_ = 0;
    std::uint64_t batch_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace velmora::desktop
