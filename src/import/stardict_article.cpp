/*
 * Cuts one StarDict article into typed fields and appends each field's lines to the caller's list.
 * The article view is consumed from the front: NextField takes a field and moves the view past it,
 * then FieldLines picks a converter by type. After a false result, the lines of the fields before
 * the broken one are still in the list.
 */
#include "import/stardict_article.h"

#include "import/line_collector.h"
#include "import/markup_lines.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

// Decides how a field's end is found: lower-case types end at a NUL, others begin with a four-byte
// length.
bool IsTextType(char type) {
    return type >= 'a' && type <= 'z';
}

// Needs at least four bytes. The unsigned cast keeps bytes from 0x80 up from sign-extending over
// the higher ones.
std::uint32_t BigEndian32(std::string_view bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    }
    return value;
}

ImportLines PlainLines(std::string_view utf8) {
    LineCollector collector;
    for (const char16_t unit : Utf8ToUtf16(utf8)) {
        if (unit == u'\n') {
            collector.EndLine();
        } else {
            collector.Append(unit);
        }
    }
    return collector.Take();
}

ImportLines XdxfLines(std::string_view utf8) {
    return MarkupArticleLines(utf8, MarkupDialect::Xdxf, true);
}

std::u16string PhoneticLine(std::string_view utf8) {
    std::u16string line(1, u'[');
    line += OneLine(Utf8ToUtf16(utf8));
    line.push_back(u']');
    return line;
}

ImportLines FieldLines(char type, std::string_view field) {
    switch (type) {
        case 'm':
        case 'l':
        case 'y':
        case 'w':
        case 'n':
            return PlainLines(field);
        case 't':
            return {PhoneticLine(field)};
        case 'g':
            return HtmlArticleLines(field, true);
        case 'h':
        case 'k':
            return HtmlArticleLines(field, false);
        case 'x':
            return XdxfLines(field);
        // Other types give no lines, but NextField has already cut them off, so the following
        // field still starts in the right place.
        default:
            return {};
    }
}

// Cuts the next field off the article; false when it is truncated.
bool NextField(std::string_view& article, char type, bool last, std::string_view& field) {
    if (IsTextType(type)) {
        // With no NUL left the field takes the whole rest, so a text field never fails.
        const std::size_t end = last ? std::string_view::npos : article.find('\0');
        field = article.substr(0, end);
        article.remove_prefix(end == std::string_view::npos ? article.size() : end + 1);
        return true;
    }
    // The last field of a type sequence carries no length. Without a sequence, last is set for
    // text only.
    if (last) {
        field = article;
        article = {};
        return true;
    }
    // The size test comes first, or the subtraction would wrap. With 10 bytes left, a length of 6
    // fits and 7 fails.
    if (article.size() < 4 || BigEndian32(article) > article.size() - 4) {
        return false;
    }
    field = article.substr(4, BigEndian32(article));
    article.remove_prefix(4 + field.size());
    return true;
}

void AppendLines(ImportLines& lines, const ImportLines& more) {
    for (const std::u16string_view line : more) {
        lines.push_back(line);
    }
}

}  // namespace

bool StardictArticleLines(std::string_view article, std::string_view typeSequence,
                          ImportLines& lines) {
    std::string_view field;
    if (!typeSequence.empty()) {
        for (std::size_t i = 0; i < typeSequence.size(); ++i) {
            if (!NextField(article, typeSequence[i], i + 1 == typeSequence.size(), field)) {
                return false;
            }
            AppendLines(lines, FieldLines(typeSequence[i], field));
        }
        return true;
    }
    while (!article.empty()) {
        const char type = article.front();
        article.remove_prefix(1);
        // The type byte is already gone, so every pass shortens the article and the loop ends.
        if (!NextField(article, type,
                       IsTextType(type) && article.find('\0') == std::string_view::npos, field)) {
            return false;
        }
        AppendLines(lines, FieldLines(type, field));
    }
    return true;
}

}  // namespace vokabix
