#include "diagnostics/queued_log.h"

#include <chrono>
#include <utility>

#include "diagnostics/log_line.h"

namespace vokabix {

QueuedLog::QueuedLog(LogStorage& storage, std::uint64_t limit)
    : file_(storage, limit), writer_([this] { Run(); }) {}

QueuedLog::~QueuedLog() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

void QueuedLog::Write(std::string_view where, std::string_view reason) noexcept {
    try {
        std::string line = LogLine(std::chrono::system_clock::now(), where, reason);
        {
            const std::lock_guard lock(mutex_);
            if (queued_.size() >= kMaxQueuedLines) {
                ++dropped_;
                return;
            }
            queued_.push_back(std::move(line));
        }
        wake_.notify_one();
    } catch (...) {
        // Out of memory: a log line is not worth more.
    }
}

// The lock is held only to take the queue: the file is written without it.
void QueuedLog::Run() {
    std::vector<std::string> lines;
    for (;;) {
        std::size_t dropped = 0;
        bool ending = false;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return ending_ || !queued_.empty(); });
            lines.swap(queued_);
            dropped = std::exchange(dropped_, 0);
            ending = ending_;
        }
        for (const std::string& line : lines) {
            file_.Append(line);
        }
        lines.clear();
        if (dropped > 0) {
            file_.Append(LogLine(std::chrono::system_clock::now(), "log",
                                 std::to_string(dropped) + " lines left out, the queue was full"));
        }
        if (ending) {
            return;
        }
    }
}

}  // namespace vokabix
