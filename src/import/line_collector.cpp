#include "import/line_collector.h"

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vokabix {

namespace {

constexpr std::size_t kBlock = 8;
// A line this long is handed over in the buffer it was collected in rather than copied,
// which for one huge line would take its memory twice.
constexpr std::size_t kMovedLine = std::size_t{1} << 16;

// True when the eight units at units[0] and the one after them hold no white space but
// single spaces (and no control unit at all), so that collapsing keeps the eight as they
// are. Without SSE2 every unit goes the long way.
bool EightArePlain([[maybe_unused]] const char16_t* units) {
#if defined(__SSE2__)
    const auto marked = [](__m128i v) {
        const __m128i control =
            _mm_cmpeq_epi16(_mm_subs_epu16(v, _mm_set1_epi16(0x1F)), _mm_setzero_si128());
        // U+2028 and U+2029 alike once the low bit is set.
        const __m128i separator =
            _mm_cmpeq_epi16(_mm_or_si128(v, _mm_set1_epi16(1)), _mm_set1_epi16(0x2029));
        return _mm_or_si128(control, separator);
    };
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + 1));
    const __m128i space = _mm_set1_epi16(0x20);
    const __m128i twoSpaces =
        _mm_and_si128(_mm_cmpeq_epi16(here, space), _mm_cmpeq_epi16(next, space));
    return _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(marked(here), marked(next)), twoSpaces)) ==
           0;
#else
    return false;
#endif
}

// At most one space before each unit, and only after a space unit: one more at most.
std::size_t MostCollapsed(std::u16string_view text) {
    return text.size() + 1;
}

// Writes the text with its white space collapsed to single spaces, none at the front of
// the line, after the first length units of the line, which has room for
// MostCollapsed(text) more; a space owed at the end is left in pendingSpace. Returns the
// new length.
std::size_t AppendCollapsed(char16_t* const first, std::size_t length, bool& pendingSpace,
                            std::u16string_view text) {
    char16_t* to = first + length;
    const char16_t* from = text.data();
    const char16_t* const end = from + text.size();
    while (from < end) {
        // Eight units that collapsing keeps go in one copy; a space among them is owed to
        // the unit after it, which is no space. A space first is dropped on an empty line.
        if (!pendingSpace && static_cast<std::size_t>(end - from) > kBlock &&
            (*from != u' ' || to != first) && EightArePlain(from)) {
            std::memcpy(to, from, kBlock * sizeof(char16_t));
            to += kBlock;
            from += kBlock;
            continue;
        }
        const char16_t unit = *from++;
        if (IsImportSpace(unit)) {
            pendingSpace = to != first;
            continue;
        }
        if (pendingSpace) {
            *to++ = u' ';
            pendingSpace = false;
        }
        *to++ = unit;
    }
    return static_cast<std::size_t>(to - first);
}

}  // namespace

// current_ only grows, and twice over, so that most appends find room and touch no size.
void LineCollector::MakeRoom(std::size_t units) {
    if (bytes_ + (length_ + units) * sizeof(char16_t) > memoryLimit_) {
        throw ArticleTooLarge();
    }
    if (current_.size() < length_ + units) {
        current_.resize(std::max(2 * current_.size(), length_ + units));
    }
}

void LineCollector::Reserve(std::size_t units) {
    if (current_.size() < units) {
        current_.resize(units);
    }
}

void LineCollector::Append(std::u16string_view text) {
    MakeRoom(MostCollapsed(text));
    length_ = AppendCollapsed(current_.data(), length_, pendingSpace_, text);
}

void LineCollector::Append(char16_t unit) {
    if (IsImportSpace(unit)) {
        pendingSpace_ = length_ != 0;
        return;
    }
    MakeRoom(2);
    if (pendingSpace_) {
        current_[length_++] = u' ';
        pendingSpace_ = false;
    }
    current_[length_++] = unit;
}

void LineCollector::EndLine() {
    if (length_ != 0) {
        if (count_ == lines_.size()) {
            lines_.emplace_back();
        }
        std::u16string& line = lines_[count_++];
        if (length_ >= kMovedLine) {
            line.swap(current_);
            line.resize(length_);
        } else {
            // A copy, into room kept from earlier lines.
            line.assign(current_.data(), length_);
        }
        // A string of its own, and room for its units past the few it holds inside.
        bytes_ += sizeof(std::u16string) + (length_ > 7 ? (length_ + 1) * sizeof(char16_t) : 0);
        length_ = 0;
    }
    pendingSpace_ = false;
}

std::vector<std::u16string> LineCollector::Take() {
    std::vector<std::u16string> lines;
    TakeInto(lines);
    return lines;
}

// The lines change places with the caller's old ones, which keep their room here.
void LineCollector::TakeInto(std::vector<std::u16string>& lines) {
    EndLine();
    if (lines.size() < count_) {
        // More lines than the caller held: the vectors change places, so that no second
        // vector grows line by line beside this one.
        lines.swap(lines_);
    } else {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i >= lines_.size()) {
                lines_.push_back(std::move(lines[i]));
            } else {
                lines[i].swap(lines_[i]);
            }
        }
    }
    lines.resize(count_);
    count_ = 0;
    bytes_ = 0;
}

std::u16string OneLine(std::u16string_view text) {
    std::u16string line;
    OneLine(text, line);
    return line;
}

void OneLine(std::u16string_view text, std::u16string& line) {
    line.resize(MostCollapsed(text));
    bool pendingSpace = false;
    line.resize(AppendCollapsed(line.data(), 0, pendingSpace, text));
}

bool IsOneLine(std::u16string_view text) {
    if (text.empty() || text.front() == u' ' || text.back() == u' ') {
        return text.empty();
    }
    std::size_t checked = 0;
    while (text.size() - checked > kBlock && EightArePlain(text.data() + checked)) {
        checked += kBlock;
    }
    bool afterSpace = checked > 0 && text[checked - 1] == u' ';
    for (const char16_t unit : text.substr(checked)) {
        if (unit == u' ') {
            if (afterSpace) {
                return false;
            }
            afterSpace = true;
        } else if (IsImportSpace(unit)) {
            return false;
        } else {
            afterSpace = false;
        }
    }
    return true;
}

bool HasText(std::u16string_view text) {
    for (const char16_t unit : text) {
        if (!IsImportSpace(unit)) {
            return true;
        }
    }
    return false;
}

}  // namespace vokabix
