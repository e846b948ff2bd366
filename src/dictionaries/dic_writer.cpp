#include "dictionaries/dic_writer.h"

#include <string_view>

namespace vokabix {
namespace {

using namespace std::string_view_literals;

void AppendEntries(const DictionaryIndex& index, std::string_view equals, std::string_view lineEnd,
                   std::string& contents) {
    for (const DictEntry& entry : index) {
        contents.append(entry.Headword());
        contents.append(equals);
        contents.append(entry.Translation());
        contents.append(lineEnd);
    }
}

}  // namespace

std::string DicFileContents(const DictionaryIndex& index, std::size_t oldFileSize) {
    std::string contents;
    if (index.key_comp().Utf16()) {
        contents.reserve(oldFileSize + oldFileSize / 5 * 6);
        contents.append("\xFF\xFE"sv);
        AppendEntries(index, "=\0"sv, "\r\0\n\0"sv, contents);
    } else {
        contents.reserve(oldFileSize + oldFileSize / 10);
        AppendEntries(index, "="sv, "\r\n"sv, contents);
    }
    return contents;
}

}  // namespace vokabix
