/*
 * Splits a batch of indexed jobs between the calling thread and its helpers. run() publishes the
 * batch under the mutex, takes jobs itself as worker 0, then waits until the finished count
 * reaches the total. The mutex guards all batch state and is let go while a job runs.
 */
#include "desktop/work_crew.h"

#include <algorithm>

namespace velmora::desktop {

WorkCrew::WorkCrew(int helpers) {
    for (int helper = 1; helper <= helpers; ++helper) threads_.emplace_back([this, helper] { work(helper); });
}

WorkCrew::~WorkCrew() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    // threads_ is the last member declared, so it is destroyed first: its jthreads join while the
    // mutex and conditions still exist.
    batchCame_.notify_all();
}

int WorkCrew::helpersFor(int most) {
    // An unknown core count comes back as 0, and the clamp turns the resulting -1 into no helpers.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, most);
}

void WorkCrew::run(std::size_t count, const Job& job) {
    if (count == 0) return;
    std::unique_lock lock(mutex_);
    job_ = &job;
    count_ = count;
    next_ = 0;
    finished_ = 0;
    ++batch_;
    // A single job is done sooner than a helper wakes up.
    if (count > 1) batchCame_.notify_all();
    takeJobs(lock, 0);
    batchDone_.wait(lock, [this] { return finished_ == count_; });
    job_ = nullptr;
}

void WorkCrew::work(int worker) {
    std::unique_lock lock(mutex_);
    std::uint64_t seen = 0;
    for (;;) {
        batchCame_.wait(lock, [&] { return stopping_ || (batch_ != seen && next_ < count_); });
        if (stopping_) return;
        seen = batch_;
        takeJobs(lock, worker);
    }
}

void WorkCrew::takeJobs(std::unique_lock<std::mutex>& lock, int worker) {
    while (job_ != nullptr && next_ < count_) {
        const std::size_t index = next_++;
        // The job outlives the unlock, as run() cannot return before this index is counted as
        // finished.
        const auto& job = *job_;
        lock.unlock();
        job(index, worker);
        lock.lock();
        if (++finished_ == count_) batchDone_.notify_all();
    }
}

}  // namespace velmora::desktop
