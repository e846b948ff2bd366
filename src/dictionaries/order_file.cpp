/*
 * Turns order file bytes into UTF-16 names and back, choosing the encoding line by line, so that
 * one file can mix both.
 */
#include "dictionaries/order_file.h"

#include "text/code_page.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

std::vector<std::u16string> ReadOrderLines(std::string_view contents) {
    std::vector<std::u16string> lines;
    while (!contents.empty()) {
        const std::size_t lineFeed = contents.find('\n');
        std::string_view line = contents.substr(0, lineFeed);
        // Without a final LF, lineFeed is npos and lineFeed + 1 would wrap to 0, so the loop would
        // never end.
        contents.remove_prefix(lineFeed == std::string_view::npos ? contents.size() : lineFeed + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.size() > kMaxOrderLineLength) {
            continue;
        }
        lines.push_back(line.starts_with(kUtf8Mark) ? Utf8ToUtf16(line.substr(kUtf8Mark.size()))
                                                    : BytesToText(line, kThreadCodePage));
    }
    return lines;
}

std::string OrderFileContents(const std::vector<std::u16string>& dictionaryNames) {
    std::string contents;
    std::string line;
    for (const std::u16string& name : dictionaryNames) {
        const std::u16string fileName = name + u".dic";
        if (fileName.find_first_of(u"\r\n") != std::u16string::npos) {
            continue;
        }
        const bool replaced = TextToBytes(fileName, kThreadCodePage, line);
        // Code page bytes that happen to start with the mark would be read back as UTF-8, so such
        // a name takes the UTF-8 form too.
        if (replaced || line.starts_with(kUtf8Mark)) {
            line = std::string(kUtf8Mark) + Utf16ToUtf8(fileName);
        }
        // Counts the mark but not CR LF, as the reader does.
        if (line.size() > kMaxOrderLineLength) {
            continue;
        }
        contents += line;
        contents += "\r\n";
    }
    return contents;
}

}  // namespace vokabix
