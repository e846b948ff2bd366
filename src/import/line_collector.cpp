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

// The text grows by resizing, which doubles its room when it runs out: most appends find
// room, and room not yet written takes no memory.
char16_t* LineCollector::MakeRoom(std::size_t units) {
    std::u16string& text = lines_.text_;
    if ((text.size() + units) * sizeof(char16_t) > memoryLimit_) {
        throw ArticleTooLarge();
    }
    text.resize(text.size() + units);
    return text.data() + lineStart_;
}

void LineCollector::Reserve(std::size_t units) {
    lines_.text_.reserve(lines_.text_.size() + units);
}

void LineCollector::Append(std::u16string_view text) {
    const std::size_t length = lines_.text_.size() - lineStart_;
    char16_t* const first = MakeRoom(MostCollapsed(text));
    lines_.text_.resize(lineStart_ + AppendCollapsed(first, length, pendingSpace_, text));
}

void LineCollector::Append(char16_t unit) {
    std::u16string& text = lines_.text_;
    if (IsImportSpace(unit)) {
        pendingSpace_ = text.size() != lineStart_;
        return;
    }
    const std::size_t length = text.size() - lineStart_;
    char16_t* const first = MakeRoom(2);
    std::size_t end = length;
    if (pendingSpace_) {
        first[end++] = u' ';
        pendingSpace_ = false;
    }
    first[end++] = unit;
    text.resize(lineStart_ + end);
}

void LineCollector::EndLine() {
    std::u16string& text = lines_.text_;
    if (text.size() != lineStart_) {
        text += u'\t';
        ++lines_.count_;
        lineStart_ = text.size();
    }
    pendingSpace_ = false;
}

ImportLines LineCollector::Take() {
    ImportLines lines;
    TakeInto(lines);
    return lines;
}

void LineCollector::TakeInto(ImportLines& lines) {
    EndLine();
    std::swap(lines, lines_);
    lines_.clear();
    lineStart_ = 0;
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
