#include "import/import_lines.h"

#include <algorithm>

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
    text_ += u'\t';
    ++count_;
}

void ImportLines::clear() {
    text_.clear();
    count_ = 0;
}

std::u16string ImportLines::TakeJoined() {
    count_ = 0;
    return std::exchange(text_, {});
}

void PrintTo(const ImportLines& lines, std::ostream* out) {
    for (const std::u16string_view line : lines) {
        *out << "[" << Utf16ToUtf8(line) << "]";
    }
}

}  // namespace vokabix
