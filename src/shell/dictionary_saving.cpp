#include "shell/dictionary_saving.h"

#include <algorithm>

#include "shell/save_failure_text.h"

namespace vokabix {

void DictionarySaving::Changing() {
    if (!writing_) {
        return;
    }
    FinishWrite();
}

void DictionarySaving::Committed() {
    // The first change of a run starts the delay; those that follow ride along with it.
    if (!scheduled_) {
        Schedule(kSaveDelayMs);
    }
}

void DictionarySaving::OnTimer() {
    SaveNow();
}

void DictionarySaving::SaveNow() {
    timer_.StopSaveTimer();
    scheduled_ = false;
    // Every change waits for the write in flight, so that it holds them all.
    if (writing_) {
        return;
    }
    PreparedSave save = set_.PrepareSave();
    if (save.WritesNothing()) {
        Report(set_.FinishSave(save), true);
        return;
    }
    writing_ = std::move(save);
    writer_.StartWrite([this] { set_.WriteSave(*writing_); });
}

void DictionarySaving::OnWritten() {
    if (!writing_) {
        return;
    }
    FinishWrite();
}

void DictionarySaving::SaveAndClose() {
    timer_.StopSaveTimer();
    scheduled_ = false;
    if (writing_) {
        FinishWrite();
    }
    Report(set_.SaveAndClose(), false);
}

void DictionarySaving::Schedule(unsigned milliseconds) {
    scheduled_ = true;
    timer_.StartSaveTimer(milliseconds);
}

void DictionarySaving::FinishWrite() {
    writer_.WaitForWrite();
    const SaveReport report = set_.FinishSave(*writing_);
    writing_.reset();
    Report(report, true);
}

void DictionarySaving::Report(const SaveReport& report, bool setStaysOpen) {
    std::vector<Failed> failed;
    for (const DictionarySaveFailure& failure : report.failedDictionaries) {
        failed.push_back({failure.name, failure.reason});
    }
    if (!report.OrderFileSaved()) {
        failed.push_back({u"", report.orderFailure});
    }
    const bool news = std::any_of(failed.begin(), failed.end(), [this](const Failed& f) {
        return std::find(shown_.begin(), shown_.end(), f) == shown_.end();
    });
    // Remembered before the message, which runs a message loop of its own and so may
    // see the next save.
    shown_ = std::move(failed);
    if (setStaysOpen && !shown_.empty() && !scheduled_) {
        Schedule(kRetryDelayMs);
    }
    if (news) {
        log_.Write("save", SaveFailureLogText(report));
        view_.ShowSaveFailure(SaveFailureText(report, setStaysOpen));
    }
}

}  // namespace vokabix
