#pragma once

#include <functional>
#include <optional>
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

// Writes off the user-interface thread, so that a large dictionary does not stall it.
class SaveWriter {
public:
    virtual ~SaveWriter() = default;
    // Runs write on a thread of its own; when it has run, OnWritten is called on the
    // user-interface thread.
    virtual void StartWrite(std::function<void()> write) = 0;
    // Returns once the write started last has run.
    virtual void WaitForWrite() = 0;
};

class SaveFailureView {
public:
    virtual ~SaveFailureView() = default;
    virtual void ShowSaveFailure(const std::u16string& text) = 0;
};

// Every committed change is written about a second after the first of a quick run of
// them, in one save for the run, by the writer's thread; a change waits for a write that
// still reads the set. A file that cannot be written stays changed and is tried again
// every few seconds; the user hears of each failure once, not of every retry.
class DictionarySaving final : public DictionaryChanges {
public:
    static constexpr unsigned kSaveDelayMs = 1000;
    static constexpr unsigned kRetryDelayMs = 5000;

    DictionarySaving(DictionarySet& set, SaveTimer& timer, SaveWriter& writer,
                     SaveFailureView& view, DiagnosticLog& log)
        : set_(set), timer_(timer), writer_(writer), view_(view), log_(log) {}

    void Changing() override;
    void Committed() override;
    void SaveNow() override;
    void OnTimer();
    void OnWritten();
    // The end of the program: everything left is written and the set closed.
    void SaveAndClose();

private:
    struct Failed {
        std::u16string name;
        FileFailure reason;
        bool operator==(const Failed&) const = default;
    };

    void Schedule(unsigned milliseconds);
    // The write in flight has ended: its results go to the set and to the user.
    void FinishWrite();
    void Report(const SaveReport& report, bool setStaysOpen);

    DictionarySet& set_;
    SaveTimer& timer_;
    SaveWriter& writer_;
    SaveFailureView& view_;
    DiagnosticLog& log_;
    bool scheduled_ = false;
    // The save whose files the writer's thread writes.
    std::optional<PreparedSave> writing_;
    // What the user was last told of; the order file is named by an empty name.
    std::vector<Failed> shown_;
};

}  // namespace vokabix
