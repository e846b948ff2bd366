#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "capture/automation_ports.h"

// A UI Automation provider over a laid-out text, behaving as the documentation says the
// real ones do: characters 10 pixels wide on rows 20 pixels tall, rows broken where the
// layout wraps; RangeFromPoint gives the degenerate range at the nearest insertion point;
// a word unit is a word with the white space after it; a provider without a unit expands
// to the next larger one it has.
namespace vokabix::fake {

inline constexpr int kCharWidth = 10;
inline constexpr int kRowHeight = 20;

struct Provider {
    std::u16string text;
    // Where rows begin besides 0: after each break and at each wrap.
    std::vector<std::int32_t> wraps;
    hook::ScreenPoint origin{100, 200};
    bool wordUnit = true;
    bool lineUnit = true;
    // Every call of every object says E_NOTIMPL.
    bool notImplemented = false;
    // The word unit says E_NOTIMPL instead of falling back to a larger unit.
    bool wordNotImplemented = false;
    bool throws = false;
    // Each call costs this many ticks of the budget's clock.
    int ticksPerCall = 0;
    int clock = 0;
    int calls = 0;

    std::vector<std::int32_t> RowStarts() const {
        std::vector<std::int32_t> starts{0};
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(text.size()); ++i) {
            if (text[i] == u'\n') {
                starts.push_back(i + 1);
            }
        }
        starts.insert(starts.end(), wraps.begin(), wraps.end());
        std::sort(starts.begin(), starts.end());
        return starts;
    }
    int RowOf(std::int32_t index) const {
        const std::vector<std::int32_t> starts = RowStarts();
        return static_cast<int>(std::upper_bound(starts.begin(), starts.end(), index) -
                                starts.begin()) -
               1;
    }
    std::int32_t RowStart(int row) const { return RowStarts()[static_cast<std::size_t>(row)]; }
    std::int32_t Size() const { return static_cast<std::int32_t>(text.size()); }
    // Where a character sits on the screen.
    TipRect CharBox(std::int32_t index) const {
        const int row = RowOf(index);
        const int column = index - RowStart(row);
        return {origin.x + column * kCharWidth, origin.y + row * kRowHeight,
                origin.x + (column + 1) * kCharWidth, origin.y + (row + 1) * kRowHeight};
    }
    // Counts a call; false when it is to answer E_NOTIMPL.
    bool Call() {
        ++calls;
        clock += ticksPerCall;
        if (throws) {
            throw std::runtime_error("provider gone");
        }
        return !notImplemented;
    }
};

template <typename T>
Automated<T> Answer(T value) {
    return {AutomationStatus::Ok, std::move(value)};
}
template <typename T>
Automated<T> NotImplemented() {
    return {AutomationStatus::NotImplemented, T{}};
}

class Range final : public AutomationTextRange {
public:
    Range(Provider& provider, std::int32_t begin, std::int32_t end)
        : provider_(provider), begin_(begin), end_(end) {}

    Automated<std::unique_ptr<AutomationTextRange>> Clone() override {
        if (!provider_.Call()) {
            return NotImplemented<std::unique_ptr<AutomationTextRange>>();
        }
        return Answer<std::unique_ptr<AutomationTextRange>>(
            std::make_unique<Range>(provider_, begin_, end_));
    }
    AutomationStatus ExpandToEnclosingUnit(AutomationUnit unit) override {
        if (!provider_.Call() || (unit == AutomationUnit::Word && provider_.wordNotImplemented)) {
            return AutomationStatus::NotImplemented;
        }
        if (unit == AutomationUnit::Word && !provider_.wordUnit) {
            unit = AutomationUnit::Line;
        }
        if (unit == AutomationUnit::Line && !provider_.lineUnit) {
            unit = AutomationUnit::Paragraph;
        }
        switch (unit) {
            case AutomationUnit::Character:
                end_ = std::min(begin_ + 1, provider_.Size());
                break;
            case AutomationUnit::Word:
                ExpandToWord();
                break;
            case AutomationUnit::Line: {
                const int row = provider_.RowOf(begin_);
                begin_ = provider_.RowStart(row);
                const std::vector<std::int32_t> starts = provider_.RowStarts();
                end_ = row + 1 < static_cast<int>(starts.size())
                           ? starts[static_cast<std::size_t>(row) + 1]
                           : provider_.Size();
                break;
            }
            case AutomationUnit::Paragraph:
                while (begin_ > 0 && provider_.text[begin_ - 1] != u'\n') {
                    --begin_;
                }
                end_ = begin_;
                while (end_ < provider_.Size() && provider_.text[end_] != u'\n') {
                    ++end_;
                }
                end_ = std::min(end_ + 1, provider_.Size());
                break;
        }
        return AutomationStatus::Ok;
    }
    Automated<std::int32_t> MoveEndpointByUnit(AutomationEndpoint endpoint, AutomationUnit unit,
                                               std::int32_t count) override {
        if (!provider_.Call() || unit != AutomationUnit::Character) {
            return NotImplemented<std::int32_t>();
        }
        std::int32_t& point = endpoint == AutomationEndpoint::Start ? begin_ : end_;
        const std::int32_t moved = std::clamp(point + count, 0, provider_.Size()) - point;
        point += moved;
        // An endpoint that crosses the other one drags it along.
        if (begin_ > end_) {
            (endpoint == AutomationEndpoint::Start ? end_ : begin_) = point;
        }
        return Answer(moved);
    }
    AutomationStatus MoveEndpointByRange(AutomationEndpoint endpoint, AutomationTextRange& other,
                                         AutomationEndpoint otherEndpoint) override {
        if (!provider_.Call()) {
            return AutomationStatus::NotImplemented;
        }
        const auto& source = static_cast<Range&>(other);
        const std::int32_t target =
            otherEndpoint == AutomationEndpoint::Start ? source.begin_ : source.end_;
        if (endpoint == AutomationEndpoint::Start) {
            begin_ = target;
            end_ = std::max(end_, target);
        } else {
            end_ = target;
            begin_ = std::min(begin_, target);
        }
        return AutomationStatus::Ok;
    }
    Automated<std::u16string> Text(std::int32_t maxLength) override {
        if (!provider_.Call()) {
            return NotImplemented<std::u16string>();
        }
        return Answer(
            provider_.text.substr(static_cast<std::size_t>(begin_),
                                  static_cast<std::size_t>(std::min(end_ - begin_, maxLength))));
    }
    Automated<std::vector<TipRect>> BoundingRectangles() override {
        if (!provider_.Call()) {
            return NotImplemented<std::vector<TipRect>>();
        }
        std::vector<TipRect> rows;
        for (std::int32_t i = begin_; i < end_; ++i) {
            if (provider_.text[i] == u'\n' || provider_.text[i] == u'\r') {
                continue;
            }
            const TipRect box = provider_.CharBox(i);
            if (!rows.empty() && rows.back().top == box.top) {
                rows.back().right = box.right;
            } else {
                rows.push_back(box);
            }
        }
        return Answer(std::move(rows));
    }

private:
    static bool IsLetter(char16_t unit) { return unit != u' ' && unit != u'\n' && unit != u'\r'; }

    void ExpandToWord() {
        const std::u16string& text = provider_.text;
        if (begin_ >= provider_.Size()) {
            return;
        }
        if (IsLetter(text[begin_])) {
            while (begin_ > 0 && IsLetter(text[begin_ - 1])) {
                --begin_;
            }
        }
        end_ = begin_;
        while (end_ < provider_.Size() && IsLetter(text[end_])) {
            ++end_;
        }
        while (end_ < provider_.Size() && text[end_] == u' ') {
            ++end_;
        }
        end_ = std::max(end_, begin_ + 1);
    }

    Provider& provider_;
    std::int32_t begin_;
    std::int32_t end_;
};

class Pattern final : public AutomationTextPattern {
public:
    explicit Pattern(Provider& provider) : provider_(provider) {}

    Automated<std::unique_ptr<AutomationTextRange>> RangeFromPoint(
        hook::ScreenPoint point) override {
        if (!provider_.Call()) {
            return NotImplemented<std::unique_ptr<AutomationTextRange>>();
        }
        const std::vector<std::int32_t> starts = provider_.RowStarts();
        const int row = std::clamp((point.y - provider_.origin.y) / kRowHeight, 0,
                                   static_cast<int>(starts.size()) - 1);
        const std::int32_t rowStart = starts[static_cast<std::size_t>(row)];
        std::int32_t rowEnd = row + 1 < static_cast<int>(starts.size())
                                  ? starts[static_cast<std::size_t>(row) + 1]
                                  : provider_.Size();
        if (rowEnd > rowStart && provider_.text[rowEnd - 1] == u'\n') {
            --rowEnd;
        }
        const int column = (point.x - provider_.origin.x + kCharWidth / 2) / kCharWidth;
        const std::int32_t index = std::clamp(rowStart + column, rowStart, rowEnd);
        return Answer<std::unique_ptr<AutomationTextRange>>(
            std::make_unique<Range>(provider_, index, index));
    }

private:
    Provider& provider_;
};

// A node of the element tree the test builds; elements handed out point into it.
struct Node {
    Provider* pattern = nullptr;
    bool password = false;
    bool offscreen = false;
    TipRect box{0, 0, 2000, 2000};
    Node* parent = nullptr;
    std::vector<Node*> children;
    // Shares the provider's switches (E_NOTIMPL, throwing, clock) without a pattern.
    Provider* calls = nullptr;
};

class Element final : public AutomationElement {
public:
    explicit Element(Node& node) : node_(node) {}

    Automated<std::unique_ptr<AutomationTextPattern>> TextPattern() override {
        if (!Call()) {
            return NotImplemented<std::unique_ptr<AutomationTextPattern>>();
        }
        return Answer<std::unique_ptr<AutomationTextPattern>>(
            node_.pattern ? std::make_unique<Pattern>(*node_.pattern) : nullptr);
    }
    Automated<bool> IsPassword() override {
        return Call() ? Answer(node_.password) : NotImplemented<bool>();
    }
    Automated<bool> IsOffscreen() override {
        return Call() ? Answer(node_.offscreen) : NotImplemented<bool>();
    }
    Automated<TipRect> BoundingRectangle() override {
        return Call() ? Answer(node_.box) : NotImplemented<TipRect>();
    }
    Automated<std::unique_ptr<AutomationElement>> Parent() override {
        if (!Call()) {
            return NotImplemented<std::unique_ptr<AutomationElement>>();
        }
        return Answer<std::unique_ptr<AutomationElement>>(
            node_.parent ? std::make_unique<Element>(*node_.parent) : nullptr);
    }
    Automated<std::vector<std::unique_ptr<AutomationElement>>> Children(
        std::size_t maxCount) override {
        if (!Call()) {
            return NotImplemented<std::vector<std::unique_ptr<AutomationElement>>>();
        }
        std::vector<std::unique_ptr<AutomationElement>> children;
        for (Node* child : node_.children) {
            if (children.size() == maxCount) {
                break;
            }
            children.push_back(std::make_unique<Element>(*child));
        }
        return Answer(std::move(children));
    }

private:
    bool Call() { return node_.calls == nullptr || node_.calls->Call(); }

    Node& node_;
};

class Client final : public AutomationClient {
public:
    explicit Client(Node* atPoint, Provider* calls = nullptr) : atPoint_(atPoint), calls_(calls) {}

    Automated<std::unique_ptr<AutomationElement>> ElementFromPoint(hook::ScreenPoint) override {
        if (calls_ != nullptr && !calls_->Call()) {
            return NotImplemented<std::unique_ptr<AutomationElement>>();
        }
        return Answer<std::unique_ptr<AutomationElement>>(
            atPoint_ ? std::make_unique<Element>(*atPoint_) : nullptr);
    }

private:
    Node* atPoint_;
    Provider* calls_;
};

// Spent once the provider's clock passes the limit.
class Budget final : public AutomationBudget {
public:
    Budget(const Provider& provider, int limit) : provider_(provider), limit_(limit) {}
    bool Spent() override { return provider_.clock > limit_; }

private:
    const Provider& provider_;
    int limit_;
};

}  // namespace vokabix::fake
