#pragma once

#include <string_view>

#include "import/line_collector.h"
#include "import/xml_reader.h"

namespace vokabix {

enum class MarkupDialect {
    // HTML and Pango markup of StarDict articles.
    Html,
    // XDXF articles, in StarDict or in an .xdxf file.
    Xdxf,
};

// Turns article markup into translation lines: block tags (paragraphs, list items,
// definitions, examples) and <br> start new lines, media and resource references are
// dropped, XDXF transcriptions are put in square brackets, the rest keeps only its text.
// With lineBreaks, a line feed in the text also starts a new line (XDXF's visual format,
// Pango markup).
class MarkupToLines {
public:
    MarkupToLines(MarkupDialect dialect, bool lineBreaks);

    void Start(const XmlToken& tag);
    void End(const XmlToken& tag);
    void Text(std::string_view utf8);
    // Key text (<k>) is left out: callers take it as headwords.
    ImportLines Take() { return collector_.Take(); }

private:
    MarkupDialect dialect_;
    bool lineBreaks_;
    LineCollector collector_;
    int dropDepth_ = 0;
    int keyDepth_ = 0;
};

// The lines of an article in one of the markup dialects.
ImportLines MarkupArticleLines(std::string_view utf8, MarkupDialect dialect, bool lineBreaks);
// The lines of a lenient HTML or Pango article.
ImportLines HtmlArticleLines(std::string_view utf8, bool lineBreaks);

}  // namespace vokabix
