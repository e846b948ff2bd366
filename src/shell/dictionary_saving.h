#pragma once

#include <string>
#include <vector>

#include "diagnostics/diagnostic_log.h"
#include "dictionaries/dictionary_changes.h"
#include "dictionaries/dictionary_set.h"

namespace vokabix {

class SaveTimer {
public:
    virtual ~SaveTimer() = default;
    // Calls back OnTimer once after the delay, replacing a delay still running.
    virtual void StartSaveTimer(unsigned milliseconds) = 0;
    virtual void StopSaveTimer() = 0;
};

class SaveFailureView {
public:
    virtual ~SaveFailureView() = default;
    virtual void ShowSaveFailure(const std::u16string& text) = 0;
};

// Every committed change is written about a second after the first of a quick run of
// them, in one save for the run. A file that cannot be written stays changed and is tried
// again every few seconds; the user hears of each failure once, not of every retry.
class DictionarySaving final : public DictionaryChanges {
public:
    static constexpr unsigned kSaveDelayMs = 1000;
    static constexpr unsigned kRetryDelayMs = 5000;

    DictionarySaving(DictionarySet& set, SaveTimer& timer, SaveFailureView& view,
                     DiagnosticLog& log)
        : set_(set), timer_(timer), view_(view), log_(log) {}

    void Committed() override;
    void SaveNow() override;
    void OnTimer();
    // The end of the program: everything left is written and the set closed.
    void SaveAndClose();

private:
    struct Failed {
        std::u16string name;
        FileFailure reason;
        bool operator==(const Failed&) const = default;
    };

    void Report(const SaveReport& report, bool setStaysOpen);

    DictionarySet& set_;
    SaveTimer& timer_;
    SaveFailureView& view_;
    DiagnosticLog& log_;
    bool scheduled_ = false;
    // What the user was last told of; the order file is named by an empty name.
    std::vector<Failed> shown_;
};

}  // namespace vokabix
