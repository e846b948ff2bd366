#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "capture/capture_ports.h"
#include "hooklib/hook_protocol.h"
#include "settings/settings.h"

namespace vokabix {

inline constexpr std::uint32_t kRestTimer = 100;
inline constexpr std::uint32_t kDoubleClickTimer = 101;
inline constexpr std::uint32_t kRestAfterMoveMs = 500;
inline constexpr std::uint32_t kRestAfterModifierMs = 10;
inline constexpr std::uint32_t kDoubleClickDelayMs = 200;
// Insert: rarely pressed while reading, and never typed.
inline constexpr std::uint32_t kStudyKey = 0x2D;
// The longest sentence the study list keeps, in UTF-16 units.
inline constexpr std::size_t kStudySentenceUnits = 300;

// Whether the pointer at point is over reach (the part of the tip shown for the rest point
// that leads to its study mark) or in the corridor from that point to it, both widened by
// slack: on its way to the mark.
bool OnTheWayToMark(hook::ScreenPoint rest, const TipRect& reach, int slack,
                    hook::ScreenPoint point);

// The state machine of CHook: what each hook report, timer and switch does.
class CaptureController {
public:
    CaptureController(const Settings& settings, CaptureSystem& system, TextSource& source,
                      TranslationView& view, SelectionSource& selection)
        : settings_(settings),
          system_(system),
          source_(source),
          view_(view),
          selection_(selection) {}

    void SwitchOn();
    void SwitchOff();
    bool IsActive() const { return active_; }

    // HM_ACTIVITY, HM_DOUBLECLICK, HM_WHEEL, HM_ARROW, HM_STUDY or HM_PRESS; false for other
    // messages.
    bool OnReport(std::uint32_t message, std::uint64_t wParam, std::int64_t lParam);
    void OnTimer(std::uint32_t id);
    // The WM_COPYDATA answer to a rich text request.
    void OnRichText(std::uint64_t dataId, std::span<const std::byte> data);
    // The answer to a read that CaptureAt left pending on UI Automation.
    void OnAutomationText(const SourceText& read);

    void OnTranslateSelectionKey();
    void TranslateWindowSelection(std::uint64_t window);
    // For the translation tip, when it finds nothing left to step through.
    void StopDoubleClickTimer() { StopTimer(kDoubleClickTimer); }

    std::uint64_t TargetWindow() const { return targetWindow_; }
    hook::ScreenPoint TargetPoint() const { return targetPoint_; }

private:
    void OnActivity(std::uint64_t window, std::int64_t lParam);
    bool KeepsTipForMove(hook::ScreenPoint point);
    void OnPress(hook::ScreenPoint point);
    void Translate(const CandidateList& candidates, std::optional<TipRect> line);
    void OnDoubleClick(std::uint64_t window, std::int64_t lParam);
    void OnWheel(std::uint64_t wParam);
    void OnArrow(std::uint64_t key);
    void OnRest();
    void NoteSourceOf(const CaptureRequest& request, std::uint64_t window);
    void OnDoubleClickDelay();
    void EndTranslation();
    void StartTimer(std::uint32_t id, std::uint32_t milliseconds);
    void StopTimer(std::uint32_t id);
    bool& Pending(std::uint32_t id) { return id == kRestTimer ? restPending_ : clickPending_; }
    bool IsExcludedProgram(std::uint64_t window);
    void FollowExcludedPrograms();

    const Settings& settings_;
    CaptureSystem& system_;
    TextSource& source_;
    TranslationView& view_;
    SelectionSource& selection_;

    bool active_ = false;
    std::uint64_t targetWindow_ = 0;
    hook::ScreenPoint targetPoint_;
    // The point the tip on show was read at.
    hook::ScreenPoint tipPoint_;
    // A move since then kept the tip, on the way to its study mark.
    bool keptOnTheWay_ = false;
    bool keyTriggerArmed_ = true;
    // A WM_TIMER already queued when its timer was stopped is ignored.
    bool restPending_ = false;
    bool clickPending_ = false;
    bool richTextAwaited_ = false;
    // The list the hook library's exclusions were made under.
    std::u16string excludedProgramsApplied_;
    bool automationAwaited_ = false;
};

}  // namespace vokabix
