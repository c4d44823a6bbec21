/*
 * Runs queued jobs on up to `threadLimit` threads, which share one queue, one count and one
 * condition under a single mutex.
 */
#include "platform/network/WorkerPool.h"

namespace platform {

WorkerPool::~WorkerPool() {
    for (std::jthread& thread : threads) {
        // Asks every thread before the first is joined, so that they wind down together rather
        // than one after another.
        thread.request_stop();
    }
}

void WorkerPool::add(Job job) {
    const std::scoped_lock lock(mutex);
    waiting.push_back(std::move(job));
    // The count covers waiting and running jobs. With two threads and one unfinished job, a second
    // job makes 2, which is not above 2, so an idle thread takes it.
    if (++unfinished > threads.size() && threads.size() < threadLimit) {
        threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
    changed.notify_all();
}

void WorkerPool::waitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return unfinished == 0; });
}

void WorkerPool::work(const std::stop_token& stop) {
    while (Job job = nextJob(stop)) {
        job(stop);
        // Whoever waits for idleness may destroy what the job refers to, so the job goes first.
        job = nullptr;
        const std::scoped_lock lock(mutex);
        --unfinished;
        changed.notify_all();
    }
}

WorkerPool::Job WorkerPool::nextJob(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    changed.wait(lock, stop, [this] { return !waiting.empty(); });
    if (stop.stop_requested()) {
        return nullptr;
    }
    Job job = std::move(waiting.front());
    waiting.pop_front();
    return job;
}

} // namespace platform
