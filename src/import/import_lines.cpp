/*
 * Changes the joined text together with its line count and one-line flag, which must stay in step.
 */
#include "import/import_lines.h"

#include <algorithm>

#include "import/line_collector.h"
#include "text/utf8.h"

namespace vokabix {

ImportLines::ImportLines(std::initializer_list<std::u16string_view> lines) {
    for (const std::u16string_view line : lines) {
        push_back(line);
    }
}

void ImportLines::push_back(std::u16string_view line) {
    const std::size_t start = text_.size();
    text_ += line;
    std::replace(text_.begin() + static_cast<std::ptrdiff_t>(start), text_.end(), u'\t', u' ');
    // Checked before the ending TAB goes in, as that would count as white space; one failing line
    // keeps the flag false until the lines are cleared or taken.
    oneLine_ = oneLine_ && !line.empty() && IsOneLine(std::u16string_view(text_).substr(start));
    text_ += u'\t';
    ++count_;
}

void ImportLines::clear() {
    text_.clear();
    count_ = 0;
    oneLine_ = true;
}

std::u16string ImportLines::TakeJoined() {
    count_ = 0;
    oneLine_ = true;
    // A plain move would leave the text unspecified, while the count of 0 needs it empty.
    return std::exchange(text_, {});
}

void PrintTo(const ImportLines& lines, std::ostream* out) {
    for (const std::u16string_view line : lines) {
        *out << "[" << Utf16ToUtf8(line) << "]";
    }
}

}  // namespace vokabix
