#include "capture/automation_reader.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "lookup/word_chars.h"

namespace vokabix {

namespace {

using RangePtr = std::unique_ptr<AutomationTextRange>;
using ElementPtr = std::unique_ptr<AutomationElement>;
using PatternPtr = std::unique_ptr<AutomationTextPattern>;

// A stub of the client's own calls means the platform has no UI Automation worth trying;
// a provider that lacks a range call is only this window's failure.
enum class Caller { Client, Provider };

struct UnitSpan {
    std::int32_t begin = 0;
    std::int32_t end = 0;
};

bool IsBreak(char16_t unit) {
    return unit == u'\r' || unit == u'\n' || unit == u'\v' || unit == u'\f' || unit == 0x2028 ||
           unit == 0x2029;
}

bool Contains(const TipRect& rect, hook::ScreenPoint point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
           point.y < rect.bottom;
}

TipRect Union(const TipRect& a, const TipRect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// The word of centre characters holding text[offset], or ending just before it: a
// degenerate range after a word's last letter is where a point on that letter's right
// half lands.
std::optional<UnitSpan> WordAround(std::u16string_view text, std::int32_t offset) {
    const auto size = static_cast<std::int32_t>(text.size());
    std::int32_t begin = 0;
    if (offset < size && IsCentreWordChar(text[offset])) {
        begin = offset;
    } else if (offset > 0 && IsCentreWordChar(text[offset - 1])) {
        begin = offset - 1;
    } else {
        return std::nullopt;
    }
    std::int32_t end = begin;
    while (begin > 0 && IsCentreWordChar(text[begin - 1])) {
        --begin;
    }
    while (end < size && IsCentreWordChar(text[end])) {
        ++end;
    }
    return UnitSpan{begin, end};
}

// The paragraph of text around offset: no break inside.
UnitSpan ParagraphAround(std::u16string_view text, std::int32_t offset) {
    std::int32_t begin = offset;
    while (begin > 0 && !IsBreak(text[begin - 1])) {
        --begin;
    }
    std::int32_t end = offset;
    while (end < static_cast<std::int32_t>(text.size()) && !IsBreak(text[end])) {
        ++end;
    }
    return {begin, end};
}

class Reading {
public:
    Reading(AutomationClient& client, hook::ScreenPoint point, AutomationBudget& budget)
        : client_(client), point_(point), budget_(budget) {}

    AutomationRead Run();

private:
    struct PatternHolder {
        ElementPtr element;
        PatternPtr pattern;
        // The element at the point itself, already asked whether it may be read.
        bool atPoint = false;
    };
    struct Span {
        RangePtr range;
        std::u16string text;
        std::int32_t offset = 0;
    };

    // The value of a call that went well; otherwise the read ends with what it says.
    template <typename T>
    std::optional<T> Take(Automated<T> result, Caller caller) {
        if (!Went(result.status, caller)) {
            return std::nullopt;
        }
        return std::move(result.value);
    }
    bool Went(AutomationStatus status, Caller caller);
    AutomationRead End(AutomationOutcome outcome) {
        if (outcome_ == AutomationOutcome::Read) {
            outcome_ = outcome;
        }
        AutomationRead read;
        read.outcome = outcome_;
        return read;
    }

    std::optional<bool> Refuses(AutomationElement& element);
    std::optional<PatternHolder> FindPattern(ElementPtr element);
    std::optional<PatternHolder> PatternOfChildAtPoint(AutomationElement& element);
    RangePtr Clone(AutomationTextRange& range);
    std::optional<Span> ReadSpan(AutomationTextRange& at);
    std::optional<std::u16string> TextOf(AutomationTextRange& range, std::int32_t maxLength);
    RangePtr ProviderWord(AutomationTextRange& at, std::u16string_view expected);
    RangePtr CharacterWord(AutomationTextRange& span, UnitSpan word);
    std::optional<TipRect> LineBox(AutomationTextRange& span, const TipRect& word);

    AutomationClient& client_;
    hook::ScreenPoint point_;
    AutomationBudget& budget_;
    AutomationOutcome outcome_ = AutomationOutcome::Read;
};

bool Reading::Went(AutomationStatus status, Caller caller) {
    if (outcome_ != AutomationOutcome::Read) {
        return false;
    }
    if (budget_.Spent()) {
        outcome_ = AutomationOutcome::Spent;
        return false;
    }
    switch (status) {
        case AutomationStatus::Ok:
            return true;
        case AutomationStatus::NotImplemented:
            outcome_ = caller == Caller::Client ? AutomationOutcome::Unavailable
                                                : AutomationOutcome::Failed;
            return false;
        case AutomationStatus::Failed:
            break;
    }
    outcome_ = AutomationOutcome::Failed;
    return false;
}

AutomationRead Reading::Run() {
    // The cursor may have moved on before this thread took the read up.
    if (budget_.Spent()) {
        return End(AutomationOutcome::Spent);
    }
    std::optional<ElementPtr> element = Take(client_.ElementFromPoint(point_), Caller::Client);
    if (!element || !*element) {
        return End(AutomationOutcome::Nothing);
    }
    const std::optional<bool> refused = Refuses(**element);
    if (!refused || *refused) {
        return End(AutomationOutcome::Refused);
    }
    std::optional<PatternHolder> holder = FindPattern(std::move(*element));
    if (!holder) {
        return End(AutomationOutcome::Nothing);
    }
    if (!holder->atPoint) {
        const std::optional<bool> holderRefused = Refuses(*holder->element);
        if (!holderRefused || *holderRefused) {
            return End(AutomationOutcome::Refused);
        }
    }
    std::optional<RangePtr> at = Take(holder->pattern->RangeFromPoint(point_), Caller::Provider);
    if (!at || !*at) {
        return End(AutomationOutcome::Nothing);
    }
    std::optional<Span> span = ReadSpan(**at);
    if (!span) {
        return End(AutomationOutcome::Nothing);
    }
    const std::optional<UnitSpan> word = WordAround(span->text, span->offset);
    if (!word) {
        return End(AutomationOutcome::Nothing);
    }
    RangePtr wordRange;
    if (span->offset < word->end) {
        wordRange =
            ProviderWord(**at, std::u16string_view(span->text)
                                   .substr(static_cast<std::size_t>(word->begin),
                                           static_cast<std::size_t>(word->end - word->begin)));
    }
    if (!wordRange) {
        wordRange = CharacterWord(*span->range, *word);
    }
    if (!wordRange) {
        return End(AutomationOutcome::Nothing);
    }
    const std::optional<std::vector<TipRect>> rows =
        Take(wordRange->BoundingRectangles(), Caller::Provider);
    if (!rows) {
        return End(AutomationOutcome::Nothing);
    }
    const auto hit = std::find_if(rows->begin(), rows->end(),
                                  [this](const TipRect& row) { return Contains(row, point_); });
    if (hit == rows->end()) {
        return End(AutomationOutcome::Nothing);
    }
    std::optional<TipRect> line = LineBox(*span->range, *hit);
    if (!line) {
        return End(AutomationOutcome::Nothing);
    }
    const UnitSpan paragraph = ParagraphAround(span->text, word->begin);
    AutomationRead read;
    read.outcome = AutomationOutcome::Read;
    read.request =
        CaptureRequest{span->text.substr(static_cast<std::size_t>(paragraph.begin),
                                         static_cast<std::size_t>(paragraph.end - paragraph.begin)),
                       word->begin - paragraph.begin, word->end - paragraph.begin};
    read.line = line;
    read.word = *hit;
    return read;
}

// The element itself must say it is neither; a failed question counts as a yes.
std::optional<bool> Reading::Refuses(AutomationElement& element) {
    const std::optional<bool> password = Take(element.IsPassword(), Caller::Client);
    if (!password) {
        return std::nullopt;
    }
    const std::optional<bool> offscreen = Take(element.IsOffscreen(), Caller::Client);
    if (!offscreen) {
        return std::nullopt;
    }
    return *password || *offscreen;
}

// The element's own pattern, then a child's under the point (a pane around a document),
// then the nearest ancestor's (a run of text inside a document).
std::optional<Reading::PatternHolder> Reading::FindPattern(ElementPtr element) {
    std::optional<PatternPtr> pattern = Take(element->TextPattern(), Caller::Client);
    if (!pattern) {
        return std::nullopt;
    }
    if (*pattern) {
        return PatternHolder{std::move(element), std::move(*pattern), true};
    }
    if (std::optional<PatternHolder> child = PatternOfChildAtPoint(*element)) {
        return child;
    }
    ElementPtr current = std::move(element);
    for (int level = 0; level < kAutomationAncestors && outcome_ == AutomationOutcome::Read;
         ++level) {
        std::optional<ElementPtr> parent = Take(current->Parent(), Caller::Provider);
        if (!parent || !*parent) {
            return std::nullopt;
        }
        current = std::move(*parent);
        pattern = Take(current->TextPattern(), Caller::Client);
        if (!pattern) {
            return std::nullopt;
        }
        if (*pattern) {
            return PatternHolder{std::move(current), std::move(*pattern)};
        }
    }
    return std::nullopt;
}

std::optional<Reading::PatternHolder> Reading::PatternOfChildAtPoint(AutomationElement& element) {
    std::optional<std::vector<ElementPtr>> children =
        Take(element.Children(kAutomationChildren), Caller::Provider);
    if (!children) {
        return std::nullopt;
    }
    for (ElementPtr& child : *children) {
        if (!child) {
            continue;
        }
        const std::optional<TipRect> box = Take(child->BoundingRectangle(), Caller::Provider);
        if (!box) {
            return std::nullopt;
        }
        if (!Contains(*box, point_)) {
            continue;
        }
        std::optional<PatternPtr> pattern = Take(child->TextPattern(), Caller::Client);
        if (!pattern) {
            return std::nullopt;
        }
        if (*pattern) {
            return PatternHolder{std::move(child), std::move(*pattern)};
        }
    }
    return std::nullopt;
}

RangePtr Reading::Clone(AutomationTextRange& range) {
    std::optional<RangePtr> copy = Take(range.Clone(), Caller::Provider);
    return copy ? std::move(*copy) : nullptr;
}

std::optional<std::u16string> Reading::TextOf(AutomationTextRange& range, std::int32_t maxLength) {
    return Take(range.Text(maxLength), Caller::Provider);
}

// The line at the point, its text and the point's offset in it. A line too long to take
// whole (the provider gave a larger unit) becomes the characters around the point.
std::optional<Reading::Span> Reading::ReadSpan(AutomationTextRange& at) {
    Span span;
    span.range = Clone(at);
    if (!span.range ||
        !Went(span.range->ExpandToEnclosingUnit(AutomationUnit::Line), Caller::Provider)) {
        return std::nullopt;
    }
    std::optional<std::u16string> text = TextOf(*span.range, kAutomationMaxLine + 1);
    if (!text) {
        return std::nullopt;
    }
    if (static_cast<std::int32_t>(text->size()) > kAutomationMaxLine) {
        span.range = Clone(at);
        if (!span.range ||
            !Take(span.range->MoveEndpointByUnit(AutomationEndpoint::Start,
                                                 AutomationUnit::Character, -kAutomationReach),
                  Caller::Provider) ||
            !Take(span.range->MoveEndpointByUnit(AutomationEndpoint::End, AutomationUnit::Character,
                                                 kAutomationReach),
                  Caller::Provider)) {
            return std::nullopt;
        }
        text = TextOf(*span.range, 2 * kAutomationReach + 1);
        if (!text) {
            return std::nullopt;
        }
    }
    span.text = std::move(*text);
    const RangePtr before = Clone(*span.range);
    if (!before ||
        !Went(before->MoveEndpointByRange(AutomationEndpoint::End, at, AutomationEndpoint::Start),
              Caller::Provider)) {
        return std::nullopt;
    }
    const std::optional<std::u16string> prefix =
        TextOf(*before, static_cast<std::int32_t>(span.text.size()) + 1);
    if (!prefix || prefix->size() > span.text.size() ||
        span.text.compare(0, prefix->size(), *prefix) != 0) {
        return std::nullopt;
    }
    span.offset = static_cast<std::int32_t>(prefix->size());
    return span;
}

// The provider's own word at the point, when it agrees with the letters of the line; its
// trailing white space is moved off, so that its box ends with the word. Null where the
// provider has no word unit (it falls back to a larger one) or cuts words otherwise.
RangePtr Reading::ProviderWord(AutomationTextRange& at, std::u16string_view expected) {
    RangePtr word = Clone(at);
    if (!word) {
        return nullptr;
    }
    const AutomationStatus expanded = word->ExpandToEnclosingUnit(AutomationUnit::Word);
    if (expanded == AutomationStatus::NotImplemented && !budget_.Spent()) {
        return nullptr;
    }
    if (!Went(expanded, Caller::Provider)) {
        return nullptr;
    }
    const std::optional<std::u16string> text =
        TextOf(*word, static_cast<std::int32_t>(expected.size()) + kAutomationReach);
    if (!text || !std::u16string_view(*text).starts_with(expected)) {
        return nullptr;
    }
    const std::u16string_view rest = std::u16string_view(*text).substr(expected.size());
    if (!std::all_of(rest.begin(), rest.end(), IsRangeSpace)) {
        return nullptr;
    }
    if (!rest.empty()) {
        const auto back = -static_cast<std::int32_t>(rest.size());
        const std::optional<std::int32_t> moved =
            Take(word->MoveEndpointByUnit(AutomationEndpoint::End, AutomationUnit::Character, back),
                 Caller::Provider);
        if (!moved || *moved != back) {
            return nullptr;
        }
    }
    return word;
}

// The word cut out of the span by character moves from its start.
RangePtr Reading::CharacterWord(AutomationTextRange& span, UnitSpan word) {
    RangePtr range = Clone(span);
    if (!range ||
        !Went(range->MoveEndpointByRange(AutomationEndpoint::End, span, AutomationEndpoint::Start),
              Caller::Provider)) {
        return nullptr;
    }
    const std::optional<std::int32_t> end = Take(
        range->MoveEndpointByUnit(AutomationEndpoint::End, AutomationUnit::Character, word.end),
        Caller::Provider);
    if (!end || *end != word.end) {
        return nullptr;
    }
    const std::optional<std::int32_t> begin = Take(
        range->MoveEndpointByUnit(AutomationEndpoint::Start, AutomationUnit::Character, word.begin),
        Caller::Provider);
    if (!begin || *begin != word.begin) {
        return nullptr;
    }
    return range;
}

// The rows of the span beside the word's row: a span across a wrap covers several rows,
// of which only the word's is the line being read.
std::optional<TipRect> Reading::LineBox(AutomationTextRange& span, const TipRect& word) {
    const std::optional<std::vector<TipRect>> rows =
        Take(span.BoundingRectangles(), Caller::Provider);
    if (!rows) {
        return std::nullopt;
    }
    TipRect line = word;
    for (const TipRect& row : *rows) {
        if (row.top < word.bottom && word.top < row.bottom) {
            line = Union(line, row);
        }
    }
    return line;
}

}  // namespace

// A provider of another program may throw through our side of the client; that ends the
// read as a failure of that program.
AutomationRead ReadAutomationText(AutomationClient& client, hook::ScreenPoint point,
                                  AutomationBudget& budget) noexcept {
    try {
        return Reading(client, point, budget).Run();
    } catch (...) {
        AutomationRead read;
        read.outcome = AutomationOutcome::Failed;
        return read;
    }
}

}  // namespace vokabix
