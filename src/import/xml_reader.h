#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vokabix {

struct XmlToken {
    enum class Kind { StartTag, EndTag, Text, End };
    Kind kind = Kind::End;
    // Tag names lower-cased; text with its entities decoded, in UTF-8.
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    bool selfClosing = false;
    std::string text;
    std::size_t line = 0;

    std::string_view Attribute(std::string_view attribute) const;
};

// A pull reader over UTF-8 markup that stays where it is. Strict mode checks what XDXF
// needs of XML (balanced tags, known entities, quoted attributes, no stray "<") and stops at
// the first fault; lenient mode reads the loose HTML of dictionary articles and never fails.
// Comments, CDATA sections, processing instructions and the document type are handled.
class XmlReader {
public:
    XmlReader(std::string_view bytes, bool strict);
    // False at the end of the input or at the first fault (then Error() is not empty).
    bool Next(XmlToken& token);
    const std::string& Error() const { return error_; }
    // The line the reader has reached, from 1.
    std::size_t Line() const { return line_; }

private:
    bool Fail(std::string message);
    void Advance(std::size_t count);
    bool ReadMarkup(XmlToken& token);
    bool ReadTag(XmlToken& token);
    bool ReadAttributes(XmlToken& token);
    bool ReadText(XmlToken& token);
    bool SkipPast(std::string_view terminator, std::string_view what);
    // rawStart: where raw begins, counted from the reader's position.
    bool DecodeEntities(std::string_view raw, std::size_t rawStart, std::string& out);

    std::string_view bytes_;
    bool strict_;
    std::size_t position_ = 0;
    std::size_t line_ = 1;
    std::vector<std::pair<std::string, std::size_t>> open_;
    std::string error_;
};

}  // namespace vokabix
