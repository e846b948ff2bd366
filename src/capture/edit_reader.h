#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "hooklib/edit_line.h"
#include "hooklib/hook_protocol.h"
#include "tooltip/tip_component.h"
#include "words/capture_request.h"

namespace vokabix {

// The messages a standard edit control of another process answers.
class EditControl : public hook::EditLineMessages {
public:
    virtual ~EditControl() = default;
    virtual std::optional<hook::ScreenPoint> ScreenToClient(hook::ScreenPoint screen) = 0;
    // EM_GETLINE: the buffer's first unit holds its size; returns the units copied.
    virtual std::int32_t GetLine(std::int32_t line, std::span<char16_t> buffer) = 0;
    // WM_GETTEXT: at most buffer.size() - 1 units and a terminator; returns the units copied.
    virtual std::int32_t GetText(std::span<char16_t> buffer) = 0;
    virtual std::optional<hook::ScreenPoint> ClientToScreen(hook::ScreenPoint client) = 0;
};

// A line's box in the control's client area, on the screen.
std::optional<TipRect> ScreenLineBox(EditControl& edit, const hook::ClientBox& box);

// Whether EM_GETLINE into another process copies the whole line. Where it is known to be
// cut (and into some programs to kill them), the line is taken from the text instead and
// the message is never sent.
enum class LineCopies { kWhole, kCut };

// Reads the line under a point and the cursor's place in it. Keeps its buffer between
// captures. Every message crosses into the other process, so a read asks as few as it can:
// once a line read has come back cut, later reads take the text straight away.
class EditReader {
public:
    // The longest text read whole when the line read answers short.
    static constexpr std::int32_t kMaxTextUnits = 1 << 20;

    explicit EditReader(std::int32_t maxTextUnits = kMaxTextUnits,
                        LineCopies lineCopies = LineCopies::kWhole)
        : maxTextUnits_(maxTextUnits), linesCut_(lineCopies == LineCopies::kCut) {}

    std::optional<CaptureRequest> Read(EditControl& edit, hook::ScreenPoint screen);
    // The screen box of the line the last Read took its text from, when the control tells it.
    std::optional<TipRect> LastLineBox() const { return lineBox_; }

private:
    bool ReadLine(EditControl& edit, const hook::EditLinePlace& place, std::u16string& text);
    // The reused buffer, grown to at least units.
    std::span<char16_t> Buffer(std::int64_t units);
    bool ReadLineFromText(EditControl& edit, std::int32_t lineStart, std::int32_t length,
                          std::u16string& text);

    std::int32_t maxTextUnits_;
    bool linesCut_;
    // The next line's start where the text read shows the line break after the line;
    // else -1, and the control is asked.
    std::int32_t nextStartRead_ = -1;
    std::vector<char16_t> buffer_;
    std::optional<TipRect> lineBox_;
};

}  // namespace vokabix
