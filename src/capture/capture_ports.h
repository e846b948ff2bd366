#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "hooklib/hook_protocol.h"
#include "tooltip/tip_component.h"
#include "words/capture_request.h"
#include "words/word_candidate.h"

// What the capture controller needs from the system, the text sources, the
// translation tooltip and the selection translation. Windows are handle values.
namespace vokabix {

// The process a window belongs to.
struct WindowProcess {
    // The base name of its main module; empty when the process cannot be read.
    std::u16string name;
    // Its hook::ProcessStamp; 0 when unknown.
    std::uint64_t stamp = 0;
};

class CaptureSystem {
public:
    virtual ~CaptureSystem() = default;
    // The hook library's SetData; skipped when the library is missing.
    virtual void SetData(std::uint32_t code, std::int64_t value) = 0;
    // Window timers of the controller's window; starting a running timer restarts it.
    virtual void StartTimer(std::uint32_t id, std::uint32_t milliseconds) = 0;
    virtual void StopTimer(std::uint32_t id) = 0;
    virtual bool IsCtrlDown() = 0;
    virtual bool IsOwnProcessWindow(std::uint64_t window) = 0;
    virtual std::uint64_t ForegroundWindow() = 0;
    virtual hook::ScreenPoint CursorPosition() = 0;
    // The controller's own window, the receiver of every report.
    virtual std::uint64_t ReceiverWindow() = 0;
    // Posts HM_GETRICHTEXT to a rich edit window; the answer comes as WM_COPYDATA.
    virtual void RequestRichText(std::uint64_t window) = 0;
    virtual WindowProcess ProcessOf(std::uint64_t window) = 0;
};

// What a text source read at a point of the screen.
struct SourceText {
    // The text and the position in it; none when the window there gave no text.
    std::optional<CaptureRequest> request;
    // A rich edit control: the hook library answers from inside its thread instead.
    bool answerPending = false;
    // A window without a classic source whose text is read through UI Automation on a
    // thread of its own: the answer comes later, through OnAutomationText.
    bool automationPending = false;
    // The screen box of the line (or, from a browser, the word) read, when the source
    // tells it; the tip keeps clear of it.
    std::optional<TipRect> line;
};

// Reads; the capture controller alone cuts the words out and presents them.
class TextSource {
public:
    virtual ~TextSource() = default;
    virtual SourceText CaptureAt(std::uint64_t window, hook::ScreenPoint point) = 0;
    // The cursor moved on: a read still under way is of no use any more.
    virtual void CancelPendingRead() {}
};

class TranslationView {
public:
    virtual ~TranslationView() = default;
    // line: the screen box of the line the candidates came from, when it is known.
    virtual void TranslateCandidates(const CandidateList& candidates,
                                     std::optional<TipRect> line) = 0;
    virtual void HideTranslation() = 0;
    virtual void NextResult() = 0;
    virtual void PreviousResult() = 0;
    virtual bool IsShownWithoutResults() = 0;
    // Where the next candidates come from, for the study list: the sentence around the
    // word and the program's executable name.
    virtual void NoteSource(std::u16string sentence, std::u16string program) = 0;
    virtual void AddToStudyList() = 0;
    // None while no tip with a study mark is on show.
    virtual std::optional<TipStudyMark> StudyMark() = 0;
};

class SelectionSource {
public:
    virtual ~SelectionSource() = default;
    // Copies the window's selection through the clipboard, which is put back as it was;
    // none when the window is excluded or nothing was copied.
    virtual std::optional<CaptureRequest> CopySelectionOf(std::uint64_t window) = 0;
};

}  // namespace vokabix
