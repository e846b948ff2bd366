#include "shell/dictionary_saving.h"

#include <algorithm>

#include "shell/save_failure_text.h"

namespace vokabix {

void DictionarySaving::Committed() {
    // The first change of a run starts the delay; those that follow ride along with it.
    if (!scheduled_) {
        scheduled_ = true;
        timer_.StartSaveTimer(kSaveDelayMs);
    }
}

void DictionarySaving::OnTimer() {
    SaveNow();
}

void DictionarySaving::SaveNow() {
    timer_.StopSaveTimer();
    scheduled_ = false;
    Report(set_.SaveChanges(), true);
    if (!shown_.empty()) {
        scheduled_ = true;
        timer_.StartSaveTimer(kRetryDelayMs);
    }
}

void DictionarySaving::SaveAndClose() {
    timer_.StopSaveTimer();
    scheduled_ = false;
    Report(set_.SaveAndClose(), false);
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
    if (news) {
        log_.Write("save", SaveFailureLogText(report));
        view_.ShowSaveFailure(SaveFailureText(report, setStaysOpen));
    }
}

}  // namespace vokabix
