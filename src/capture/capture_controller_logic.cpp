#include "capture/capture_controller_logic.h"

#include <cstdlib>

#include "capture/program_list.h"
#include "capture/rich_text_record.h"
#include "lookup/word_extraction.h"
#include "presentation/study_record.h"

namespace vokabix {

namespace {

constexpr std::uint64_t kKeyUp = 0x26;
constexpr std::uint64_t kKeyDown = 0x28;

// The high 16 bits of the wheel message's wParam, signed.
std::int16_t WheelRotation(std::uint64_t wParam) {
    return static_cast<std::int16_t>((wParam >> 16) & 0xFFFF);
}

using Corner = hook::ScreenPoint;

// Twice the signed area of a, b, c: positive when c lies left of the line from a to b.
std::int64_t Cross(Corner a, Corner b, Corner c) {
    return (std::int64_t{b.x} - a.x) * (std::int64_t{c.y} - a.y) -
           (std::int64_t{b.y} - a.y) * (std::int64_t{c.x} - a.x);
}

bool InTriangle(Corner a, Corner b, Corner c, Corner p) {
    const std::int64_t ab = Cross(a, b, p);
    const std::int64_t bc = Cross(b, c, p);
    const std::int64_t ca = Cross(c, a, p);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

bool InRect(const TipRect& rect, hook::ScreenPoint point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
           point.y < rect.bottom;
}

}  // namespace

// The hull of the rest point and the widened reach is the reach itself and the triangles
// from the point to each of its edges; a square of slack around the point covers the first
// reported move, which the narrow end of the hull may miss.
bool OnTheWayToMark(hook::ScreenPoint rest, const TipRect& reach, int slack,
                    hook::ScreenPoint point) {
    if (reach.Empty()) {
        return false;
    }
    const TipRect wide{reach.left - slack, reach.top - slack, reach.right + slack,
                       reach.bottom + slack};
    if (InRect(wide, point) ||
        (std::abs(point.x - rest.x) <= slack && std::abs(point.y - rest.y) <= slack)) {
        return true;
    }
    const Corner corners[] = {{wide.left, wide.top},
                              {wide.right, wide.top},
                              {wide.right, wide.bottom},
                              {wide.left, wide.bottom}};
    for (std::size_t i = 0; i < 4; ++i) {
        if (InTriangle(rest, corners[i], corners[(i + 1) % 4], point)) {
            return true;
        }
    }
    return false;
}

// Processes silenced by an earlier run may still be named in the shared section.
void CaptureController::SwitchOn() {
    active_ = true;
    excludedProgramsApplied_ = settings_.ExcludedPrograms;
    system_.SetData(hook::SD_CLEAREXCLUSIONS, 0);
    system_.SetData(hook::SD_RECEIVER, static_cast<std::int64_t>(system_.ReceiverWindow()));
}

// A capture still waiting for its rest is dropped as well: once switched off, nothing
// more is shown.
void CaptureController::SwitchOff() {
    active_ = false;
    system_.SetData(hook::SD_RECEIVER, 0);
    EndTranslation();
    StopTimer(kRestTimer);
}

bool CaptureController::OnReport(std::uint32_t message, std::uint64_t wParam, std::int64_t lParam) {
    FollowExcludedPrograms();
    switch (message) {
        case hook::HM_ACTIVITY:
            OnActivity(wParam, lParam);
            return true;
        case hook::HM_DOUBLECLICK:
            OnDoubleClick(wParam, lParam);
            return true;
        case hook::HM_WHEEL:
            OnWheel(wParam);
            return true;
        case hook::HM_ARROW:
            OnArrow(wParam);
            return true;
        case hook::HM_STUDY:
            view_.AddToStudyList();
            return true;
        case hook::HM_PRESS:
            OnPress(hook::UnpackPoint(lParam));
            return true;
        default:
            return false;
    }
}

void CaptureController::OnTimer(std::uint32_t id) {
    if (id != kRestTimer && id != kDoubleClickTimer) {
        return;
    }
    const bool pending = Pending(id);
    StopTimer(id);
    if (!pending) {
        return;
    }
    if (id == kRestTimer) {
        OnRest();
    } else {
        OnDoubleClickDelay();
    }
}

// Only the answer to the request of the current rest is shown: one that comes after the
// cursor moved on (its program was busy) would open a tip for a word no longer under it.
void CaptureController::OnRichText(std::uint64_t dataId, std::span<const std::byte> data) {
    if (!active_ || !richTextAwaited_) {
        return;
    }
    const std::optional<CaptureRequest> request = ParseRichTextRecord(dataId, data);
    if (!request) {
        return;
    }
    richTextAwaited_ = false;
    CandidateList candidates;
    extractCandidates(*request, candidates);
    NoteSourceOf(*request, targetWindow_);
    Translate(candidates, ParseRichTextWordBox(data));
}

void CaptureController::OnAutomationText(const SourceText& read) {
    if (!active_ || !automationAwaited_) {
        return;
    }
    automationAwaited_ = false;
    CandidateList candidates;
    if (read.request) {
        extractCandidates(*read.request, candidates);
    }
    Translate(candidates, read.line);
}

void CaptureController::OnTranslateSelectionKey() {
    if (!active_) {
        return;
    }
    targetWindow_ = system_.ForegroundWindow();
    targetPoint_ = system_.CursorPosition();
    StopTimer(kRestTimer);
    if (!system_.IsOwnProcessWindow(targetWindow_)) {
        TranslateWindowSelection(targetWindow_);
    }
}

// The simulated Ctrl of the copy must neither hide nor capture; key triggers come back
// at the next rest.
void CaptureController::TranslateWindowSelection(std::uint64_t window) {
    if (IsExcludedProgram(window)) {
        return;
    }
    keyTriggerArmed_ = false;
    const std::optional<CaptureRequest> request = selection_.CopySelectionOf(window);
    CandidateList candidates;
    if (request) {
        extractCandidates(*request, candidates);
    }
    if (!candidates.empty()) {
        NoteSourceOf(*request, window);
        Translate(candidates, std::nullopt);
    }
}

void CaptureController::NoteSourceOf(const CaptureRequest& request, std::uint64_t window) {
    if (settings_.StudyList != 0) {
        view_.NoteSource(SentenceAround(request, kStudySentenceUnits),
                         system_.ProcessOf(window).name);
    }
}

// A cursor report whose packed point happens to equal 1 is still a cursor report: only
// a report without a window is a Ctrl or Shift transition.
void CaptureController::OnActivity(std::uint64_t window, std::int64_t lParam) {
    const bool modifier = window == 0 && lParam == hook::kActivityCtrlOrShift;
    if (modifier && !keyTriggerArmed_) {
        return;
    }
    if (window != 0 && KeepsTipForMove(hook::UnpackPoint(lParam))) {
        keptOnTheWay_ = true;
        targetWindow_ = window;
        targetPoint_ = hook::UnpackPoint(lParam);
        StartTimer(kRestTimer, kRestAfterMoveMs);
        return;
    }
    EndTranslation();
    if (window != 0) {
        targetWindow_ = window;
        targetPoint_ = hook::UnpackPoint(lParam);
        StartTimer(kRestTimer, kRestAfterMoveMs);
    } else if (modifier) {
        StartTimer(kRestTimer, kRestAfterModifierMs);
    }
}

// Only a tip that shows the study mark is worth reaching.
bool CaptureController::KeepsTipForMove(hook::ScreenPoint point) {
    const std::optional<TipStudyMark> mark = view_.StudyMark();
    return mark && OnTheWayToMark(tipPoint_, mark->reach, mark->slack, point);
}

// A press anywhere but on the mark ends the translation, as any other activity does.
void CaptureController::OnPress(hook::ScreenPoint point) {
    const std::optional<TipStudyMark> mark = view_.StudyMark();
    if (mark && InRect(mark->mark, point)) {
        view_.AddToStudyList();
        return;
    }
    OnActivity(0, hook::kActivityOther);
}

void CaptureController::OnDoubleClick(std::uint64_t window, std::int64_t lParam) {
    targetWindow_ = window;
    targetPoint_ = hook::UnpackPoint(lParam);
    StopTimer(kRestTimer);
    StartTimer(kDoubleClickTimer, kDoubleClickDelayMs);
}

void CaptureController::OnWheel(std::uint64_t wParam) {
    const std::int16_t rotation = WheelRotation(wParam);
    if (rotation < 0) {
        view_.NextResult();
    } else if (rotation > 0) {
        view_.PreviousResult();
    }
}

void CaptureController::OnArrow(std::uint64_t key) {
    if (key == kKeyDown) {
        view_.NextResult();
    } else if (key == kKeyUp) {
        view_.PreviousResult();
    } else if (view_.IsShownWithoutResults()) {
        EndTranslation();
    }
}

void CaptureController::OnRest() {
    keyTriggerArmed_ = true;
    if (!active_ || targetWindow_ == 0) {
        return;
    }
    // The pointer stopped on its way to the mark, but not on the tip: it reads here now, and
    // a word that is not there must not leave the old tip on show.
    if (keptOnTheWay_ && !system_.IsOwnProcessWindow(targetWindow_)) {
        EndTranslation();
    }
    if (settings_.JustWithCtrl != 0 && !system_.IsCtrlDown()) {
        return;
    }
    if (system_.IsOwnProcessWindow(targetWindow_) || IsExcludedProgram(targetWindow_)) {
        return;
    }
    const SourceText read = source_.CaptureAt(targetWindow_, targetPoint_);
    if (read.answerPending) {
        richTextAwaited_ = true;
        system_.RequestRichText(targetWindow_);
        return;
    }
    if (read.automationPending) {
        automationAwaited_ = true;
        return;
    }
    CandidateList candidates;
    if (read.request) {
        extractCandidates(*read.request, candidates);
        NoteSourceOf(*read.request, targetWindow_);
    }
    Translate(candidates, read.line);
}

void CaptureController::Translate(const CandidateList& candidates, std::optional<TipRect> line) {
    tipPoint_ = targetPoint_;
    view_.TranslateCandidates(candidates, line);
}

void CaptureController::OnDoubleClickDelay() {
    if (!active_ || settings_.DoubleClick == 0 || system_.IsOwnProcessWindow(targetWindow_)) {
        return;
    }
    TranslateWindowSelection(targetWindow_);
}

void CaptureController::EndTranslation() {
    keptOnTheWay_ = false;
    richTextAwaited_ = false;
    if (automationAwaited_) {
        automationAwaited_ = false;
        source_.CancelPendingRead();
    }
    view_.HideTranslation();
    system_.SetData(hook::SD_NAVIGATION, 0);
    // Also with the list switched off: it may have been switched off under a shown tip.
    system_.SetData(hook::SD_STUDYKEY, 0);
    StopTimer(kDoubleClickTimer);
}

// A listed program gets no tip; the hooks in its process are told to fall silent, so that
// it costs nothing more.
bool CaptureController::IsExcludedProgram(std::uint64_t window) {
    if (settings_.ExcludedPrograms.empty()) {
        return false;
    }
    const WindowProcess process = system_.ProcessOf(window);
    if (!IsListedProgram(settings_.ExcludedPrograms, process.name)) {
        return false;
    }
    if (process.stamp != 0) {
        system_.SetData(hook::SD_EXCLUDEPROCESS, static_cast<std::int64_t>(process.stamp));
    }
    return true;
}

// A program taken off the list speaks again: the next report after an edit clears what
// the hooks were told.
void CaptureController::FollowExcludedPrograms() {
    if (settings_.ExcludedPrograms != excludedProgramsApplied_) {
        excludedProgramsApplied_ = settings_.ExcludedPrograms;
        system_.SetData(hook::SD_CLEAREXCLUSIONS, 0);
    }
}

void CaptureController::StartTimer(std::uint32_t id, std::uint32_t milliseconds) {
    Pending(id) = true;
    system_.StartTimer(id, milliseconds);
}

void CaptureController::StopTimer(std::uint32_t id) {
    Pending(id) = false;
    system_.StopTimer(id);
}

}  // namespace vokabix
