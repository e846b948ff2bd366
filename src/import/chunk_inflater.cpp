/*
 * Inflates dictzip chunks on one background thread, so that a reader can queue chunk numbers and
 * collect the text later. Ask queues a job and starts the thread when there is none; Run works
 * through the queue in order, inflating with the mutex released, and marks each job done; Take and
 * DropOldest remove jobs. The mutex guards the queue and the stop flag. One condition variable
 * carries the news in both directions, so every wait tests its own condition again.
 */
#include "import/chunk_inflater.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace vokabix {

ChunkInflater::ChunkInflater(const DictzipFile& file) : file_(file) {}

ChunkInflater::~ChunkInflater() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so that the thread cannot test the flag, miss the notification and
        // then sleep for good.
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

bool ChunkInflater::Ask(std::size_t chunk, std::string buffer) {
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread([this] { Run(); });
        } catch (const std::system_error&) {
            return false;
        }
    }
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({chunk, std::move(buffer), {}, {}, false, false});
    }
    changed_.notify_all();
    return true;
}

bool ChunkInflater::Asked(std::size_t chunk) const {
    const std::lock_guard lock(mutex_);
    return std::any_of(jobs_.begin(), jobs_.end(),
                       [chunk](const Job& job) { return job.chunk == chunk; });
}

std::size_t ChunkInflater::Waiting() const {
    const std::lock_guard lock(mutex_);
    return jobs_.size();
}

std::optional<ChunkInflater::Inflated> ChunkInflater::Take(std::size_t chunk) {
    std::unique_lock lock(mutex_);
    if (Find(chunk) == jobs_.end()) {
        return std::nullopt;
    }
    // The thread goes in queue order, so with chunks 5, 6 and 7 just queued, Take(7) waits for 5
    // and 6 as well.
    changed_.wait(lock, [&] { return Find(chunk)->done; });
    const auto job = Find(chunk);
    Inflated inflated{std::move(job->text), std::move(job->error)};
    const std::exception_ptr failure = job->failure;
    jobs_.erase(job);
    lock.unlock();
    if (failure) {
        std::rethrow_exception(failure);
    }
    return inflated;
}

void ChunkInflater::DropOldest() {
    std::unique_lock lock(mutex_);
    if (jobs_.empty()) {
        return;
    }
    // The thread holds no reference into the list while it inflates, but it comes back
    // for the job it started.
    changed_.wait(lock, [&] { return !jobs_.front().started || jobs_.front().done; });
    jobs_.pop_front();
}

std::deque<ChunkInflater::Job>::iterator ChunkInflater::Find(std::size_t chunk) {
    return std::find_if(jobs_.begin(), jobs_.end(),
                        [chunk](const Job& job) { return job.chunk == chunk; });
}

void ChunkInflater::Run() {
    const auto next = [this] {
        return std::find_if(jobs_.begin(), jobs_.end(),
                            [](const Job& job) { return !job.started; });
    };
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return stopping_ || next() != jobs_.end(); });
        if (stopping_) {
            return;
        }
        Job& job = *next();
        job.started = true;
        // Number and buffer leave the job before the lock goes. While the chunk inflates, other
        // jobs may be added or erased, which can invalidate iterators and references into the
        // deque, so the job is found again by its chunk number.
        const std::size_t chunk = job.chunk;
        std::string text = std::move(job.text);
        lock.unlock();
        ImportStatus error;
        std::exception_ptr failure;
        try {
            error = file_.Inflate(chunk, text);
        } catch (...) {
            // Out of memory, most likely: the reader meets it as if it had inflated itself.
            failure = std::current_exception();
        }
        lock.lock();
        // A started job is neither taken nor dropped before it is done.
        const auto done = Find(chunk);
        done->text = std::move(text);
        done->error = std::move(error);
        done->failure = failure;
        done->done = true;
        changed_.notify_all();
    }
}

}  // namespace vokabix
