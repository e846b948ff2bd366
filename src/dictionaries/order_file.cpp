/*
 * Turns the bytes of the order file into lines and dictionary names back into bytes. The two are
 * not inverses: writing adds ".dic", while reading leaves it on.
 */
#include "dictionaries/order_file.h"

#include "text/code_page.h"

namespace vokabix {

std::vector<std::u16string> ReadOrderLines(std::string_view contents) {
    std::vector<std::u16string> lines;
    while (!contents.empty()) {
        const std::size_t lineFeed = contents.find('\n');
        std::string_view line = contents.substr(0, lineFeed);
        // A last line without LF takes all that is left; npos + 1 would wrap to 0 and the loop
        // would never end.
        contents.remove_prefix(lineFeed == std::string_view::npos ? contents.size() : lineFeed + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.size() > kMaxOrderLineLength) {
            break;
        }
        lines.push_back(BytesToText(line, kThreadCodePage));
    }
    return lines;
}

std::string OrderFileContents(const std::vector<std::u16string>& dictionaryNames) {
    std::string contents;
    std::string line;
    for (const std::u16string& name : dictionaryNames) {
        TextToBytes(name + u".dic", kThreadCodePage, line);
        contents += line;
        contents += "\r\n";
    }
    return contents;
}

}  // namespace vokabix
