#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "diagnostics/diagnostic_log.h"
#include "diagnostics/rolling_log.h"

namespace vokabix {

// A log whose writes return at once: lines wait in a bounded queue for a thread of its own
// that appends them. What does not fit in the queue is counted and said when room is back.
class QueuedLog final : public DiagnosticLog {
public:
    static constexpr std::size_t kMaxQueuedLines = 256;

    QueuedLog(LogStorage& storage, std::uint64_t limit);
    QueuedLog(const QueuedLog&) = delete;
    QueuedLog& operator=(const QueuedLog&) = delete;
    // Writes what is queued, then ends the thread.
    ~QueuedLog() override;

    void Write(std::string_view where, std::string_view reason) noexcept override;

private:
    void Run();

    RollingLog file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::string> queued_;
    std::size_t dropped_ = 0;
    bool ending_ = false;
    std::thread writer_;
};

}  // namespace vokabix
