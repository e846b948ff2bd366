#pragma once

#include <memory>
#include <optional>

#include "hooklib/hook_protocol.h"
#include "hooklib/word_range.h"

namespace vokabix::hook {

// The part of the rich edit text object model the text answer uses (ITextRange).
// Points are screen coordinates of the control's thread.
class TextRange : public WordRange {
public:
    // Expand (tomWord): the whole word unit around the range.
    virtual bool ExpandToWord() = 0;
    // GetPoint (tomStart | TA_TOP | TA_LEFT).
    virtual std::optional<ScreenPoint> StartTopLeft() = 0;
    // GetPoint (tomEnd | TA_BOTTOM | TA_RIGHT).
    virtual std::optional<ScreenPoint> EndBottomRight() = 0;
};

// ITextDocument.
class TextDocument {
public:
    virtual ~TextDocument() = default;
    virtual std::unique_ptr<TextRange> RangeFromPoint(ScreenPoint point) = 0;
};

}  // namespace vokabix::hook
