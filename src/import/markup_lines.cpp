/*
 * Turns the token stream of a marked-up dictionary article into import lines. MarkupArticleLines
 * drives the work: it passes start tags, end tags and text to Start, End and Text, which feed one
 * shared collector until Take hands over the lines. Start and End act on the role a tag name has
 * in the dialect. They also keep two depth counters, and Text adds nothing while either is above
 * zero.
 */
#include "import/markup_lines.h"

#include <algorithm>
#include <array>

#include "text/utf8.h"

namespace vokabix {
namespace {

enum class TagRole { Inline, Block, Break, Drop, Transcription, Key };

constexpr std::array<std::string_view, 19> kHtmlBlocks = {
    "p",  "div", "li", "ul", "ol", "tr", "table", "blockquote", "dd",     "dt",
    "dl", "h1",  "h2", "h3", "h4", "h5", "h6",    "hr",         "section"};

constexpr std::array<std::string_view, 6> kXdxfBlocks = {"def", "ex", "ar",
                                                         "div", "p",  "blockquote"};

// Elements whose content is not article text; void ones (img) have none to drop.
constexpr std::array<std::string_view, 5> kDropped = {"script", "style", "rref", "audio", "object"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// "br" and the dropped names are settled before the dialect is looked at, so they mean the same in
// both. An unknown name becomes Inline, which keeps its text and ignores the tag.
TagRole RoleOf(MarkupDialect dialect, std::string_view name) {
    if (name == "br") {
        return TagRole::Break;
    }
    if (Contains(kDropped, name)) {
        return TagRole::Drop;
    }
    if (dialect == MarkupDialect::Html) {
        return Contains(kHtmlBlocks, name) ? TagRole::Block : TagRole::Inline;
    }
    // "tr" is a table row in HTML but a transcription here, so the HTML branch has to return
    // first.
    if (name == "tr" || name == "transcription") {
        return TagRole::Transcription;
    }
    if (name == "k") {
        return TagRole::Key;
    }
    return Contains(kXdxfBlocks, name) ? TagRole::Block : TagRole::Inline;
}

}  // namespace

MarkupToLines::MarkupToLines(MarkupDialect dialect, bool lineBreaks)
    : dialect_(dialect), lineBreaks_(lineBreaks) {}

void MarkupToLines::Start(const XmlToken& tag) {
    switch (RoleOf(dialect_, tag.name)) {
        case TagRole::Break:
        case TagRole::Block:
            collector_.EndLine();
            break;
        case TagRole::Drop:
            // A self-closing tag holds no text. Counting it with no end tag to match would silence
            // the rest of the article.
            dropDepth_ += tag.selfClosing ? 0 : 1;
            break;
        case TagRole::Transcription:
            collector_.Append(u" [");
            break;
        case TagRole::Key:
            keyDepth_ += tag.selfClosing ? 0 : 1;
            break;
        case TagRole::Inline:
            break;
    }
}

void MarkupToLines::End(const XmlToken& tag) {
    switch (RoleOf(dialect_, tag.name)) {
        case TagRole::Block:
            collector_.EndLine();
            break;
        case TagRole::Drop:
            // A stray end tag must not take the depth below zero: from -1, the next dropped
            // element would only reach 0 and its text would get through.
            dropDepth_ = std::max(0, dropDepth_ - 1);
            break;
        case TagRole::Transcription:
            collector_.Append(u"] ");
            break;
        case TagRole::Key:
            keyDepth_ = std::max(0, keyDepth_ - 1);
            // The key's text is left out, but the space keeps the words on either side of it
            // apart.
            collector_.Append(u' ');
            break;
        case TagRole::Break:
        case TagRole::Inline:
            break;
    }
}

void MarkupToLines::Text(std::string_view utf8) {
    if (dropDepth_ > 0 || keyDepth_ > 0) {
        return;
    }
    const std::u16string text = Utf8ToUtf16(utf8);
    if (!lineBreaks_) {
        collector_.Append(text);
        return;
    }
    // Each line feed closes the line before it, while the piece after the last one stays open for
    // the next token: "one\ntwo" ends "one" and lets later inline text go on after "two".
    std::size_t start = 0;
    for (std::size_t end = text.find(u'\n'); end != std::u16string::npos;
         end = text.find(u'\n', start)) {
        collector_.Append(std::u16string_view(text).substr(start, end - start));
        collector_.EndLine();
        start = end + 1;
    }
    collector_.Append(std::u16string_view(text).substr(start));
}

ImportLines MarkupArticleLines(std::string_view utf8, MarkupDialect dialect, bool lineBreaks) {
    MarkupToLines lines(dialect, lineBreaks);
    XmlReader reader(utf8, false);
    XmlToken token;
    // Tokens of other kinds are passed over. Whatever makes Next return false, the lines gathered
    // so far are the result.
    while (reader.Next(token)) {
        if (token.kind == XmlToken::Kind::StartTag) {
            lines.Start(token);
        } else if (token.kind == XmlToken::Kind::EndTag) {
            lines.End(token);
        } else if (token.kind == XmlToken::Kind::Text) {
            lines.Text(token.text);
        }
    }
    return lines.Take();
}

ImportLines HtmlArticleLines(std::string_view utf8, bool lineBreaks) {
    return MarkupArticleLines(utf8, MarkupDialect::Html, lineBreaks);
}

}  // namespace vokabix
