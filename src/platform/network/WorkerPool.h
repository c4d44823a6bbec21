#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// Starts jobs in the order they were added, on threads that are made when first needed.
///
/// Destroying it drops the waiting jobs, asks the running ones to stop, and waits for those.
class WorkerPool {
public:
    /// Must not throw.
    using Job = std::function<void(const std::stop_token&)>;

    explicit WorkerPool(std::size_t threadLimit) : threadLimit(threadLimit) {}
    ~WorkerPool();

    void add(Job job);
    void waitUntilIdle();

private:
    void work(const std::stop_token& stop);
    Job nextJob(const std::stop_token& stop);

    std::size_t threadLimit;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job> waiting;
    std::size_t unfinished = 0;
    std::vector<std::jthread> threads;
};

} // namespace platform
