#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "hooklib/text_document.h"

namespace vokabix::hook {

// Where a character is drawn, in client coordinates: the left edge and the top and
// bottom of its line.
struct CharPlace {
    std::int32_t x = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;
};

// The rich edit messages that still work inside the control's thread when its text
// object model lacks the point and word operations (or is missing altogether).
class RichEditMessages {
public:
    virtual ~RichEditMessages() = default;
    // EM_CHARFROMPOS with a POINTL.
    virtual std::optional<std::int32_t> CharFromPos(ScreenPoint client) = 0;
    // EM_POSFROMCHAR and the height of the line there.
    virtual std::optional<CharPlace> PlaceOfChar(std::int32_t index) = 0;
    virtual std::int32_t TextLength() = 0;
    // EM_GETTEXTRANGE; may deliver fewer units than asked for.
    virtual bool ReadText(std::int32_t begin, std::int32_t end, std::u16string& text) = 0;
    virtual ScreenPoint ClientOrigin() = 0;
};

// A text document built from those messages over a bounded window of text around the
// point, with word units cut as the text object model cuts them.
class FallbackTextDocument final : public TextDocument {
public:
    static constexpr std::int32_t kWindowRadius = 1024;

    explicit FallbackTextDocument(RichEditMessages& messages) : messages_(messages) {}

    std::unique_ptr<TextRange> RangeFromPoint(ScreenPoint point) override;

    // Text around the point, and the unit boundaries inside it that are known to be
    // real (units cut by the window's edges are left out).
    struct TextWindow {
        std::int32_t base = 0;
        std::u16string text;
        std::int32_t low = 0;
        std::int32_t high = 0;
    };

private:
    RichEditMessages& messages_;
    TextWindow window_;
};

}  // namespace vokabix::hook
