#include "capture/automation_source_win.h"

#include "capture/automation_client_win.h"
#include "platform/com_handles_win.h"

namespace vokabix {

namespace {

using Clock = std::chrono::steady_clock;

std::uint64_t NowMs() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
            .count());
}

// Spent at the deadline, or as soon as a later rest (or a move) took the read's number.
class DeadlineBudget final : public AutomationBudget {
public:
    DeadlineBudget(Clock::time_point deadline, const std::atomic<std::uint64_t>& latest,
                   std::uint64_t number)
        : deadline_(deadline), latest_(latest), number_(number) {}
    bool Spent() override { return latest_.load() != number_ || Clock::now() >= deadline_; }

private:
    Clock::time_point deadline_;
    const std::atomic<std::uint64_t>& latest_;
    std::uint64_t number_;
};

void LogSwitchedOff(HRESULT result) {
    wchar_t line[96] = {};
    ::wsprintfW(line, L"Vokabix: UI Automation is not usable here (0x%08lX); reading without it\n",
                static_cast<unsigned long>(result));
    ::OutputDebugStringW(line);
}

}  // namespace

AutomationSourceWin::~AutomationSourceWin() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    Cancel();
    wake_.notify_one();
    if (worker_.joinable()) {
        worker_.join();
    }
}

bool AutomationSourceWin::StartRead(HWND window, hook::ScreenPoint point) noexcept {
    if (settings_.UIAutomation == 0) {
        return false;
    }
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    try {
        const std::lock_guard lock(mutex_);
        if (gate_.IsOff() || busy_ || !gate_.MayRead(processId, NowMs())) {
            return false;
        }
        if (!worker_.joinable()) {
            worker_ = std::thread([this] { Run(); });
        }
        job_ = Job{latest_.fetch_add(1) + 1, point, processId, Clock::now() + kBudget};
        answer_.reset();
        busy_ = true;
    } catch (...) {
        // No thread could be made: the program goes on without this source.
        gate_.SwitchOff();
        return false;
    }
    wake_.notify_one();
    return true;
}

std::optional<SourceText> AutomationSourceWin::TakeAnswer(WPARAM number) noexcept {
    const std::lock_guard lock(mutex_);
    if (!answer_ || answer_->number != number || number != latest_.load()) {
        return std::nullopt;
    }
    std::optional<SourceText> read = std::move(answer_->read);
    answer_.reset();
    return read;
}

bool AutomationSourceWin::IsSwitchedOff() noexcept {
    const std::lock_guard lock(mutex_);
    return gate_.IsOff();
}

void AutomationSourceWin::Run() noexcept {
    const ComApartment apartment(COINIT_MULTITHREADED);
    HRESULT created = apartment.Result();
    std::unique_ptr<AutomationClientWin> client;
    if (SUCCEEDED(created)) {
        client = AutomationClientWin::Create(created);
    }
    if (!client) {
        LogSwitchedOff(created);
        const std::lock_guard lock(mutex_);
        gate_.SwitchOff();
        busy_ = false;
        return;
    }
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || job_.has_value(); });
            if (stop_) {
                return;
            }
            job = *job_;
            job_.reset();
        }
        DeadlineBudget budget(job.deadline, latest_, job.number);
        const AutomationRead read = ReadAutomationText(*client, job.point, budget);
        if (!Finish(job, read)) {
            LogSwitchedOff(E_NOTIMPL);
            return;
        }
    }
}

bool AutomationSourceWin::Finish(const Job& job, const AutomationRead& read) {
    bool answered = false;
    {
        const std::lock_guard lock(mutex_);
        busy_ = false;
        const bool cancelled = latest_.load() != job.number;
        if (!cancelled || read.outcome == AutomationOutcome::Unavailable) {
            gate_.Record(job.processId, read.outcome, NowMs());
        }
        if (gate_.IsOff()) {
            return false;
        }
        if (!cancelled && read.outcome == AutomationOutcome::Read) {
            try {
                answer_ =
                    Answer{job.number, SourceText{.request = read.request, .line = read.line}};
                answered = true;
            } catch (...) {
            }
        }
    }
    if (answered) {
        ::PostMessageW(receiver_, kAutomationAnswerMessage, static_cast<WPARAM>(job.number), 0);
    }
    return true;
}

}  // namespace vokabix
