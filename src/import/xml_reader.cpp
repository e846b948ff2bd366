/*
 * Splits markup held in memory into start tags, end tags and text, one token per call, without
 * building a tree. The dispatcher looks at the next byte: anything but "<" is text, and "<" leads
 * to comments, CDATA, declarations or tags. All of them share one position, which moves together
 * with the line count so that messages and tokens can name a line. Strict mode also keeps a stack
 * of open elements to check nesting, and the first error stays set and ends the reading for good.
 */
#include "import/xml_reader.h"

#include <algorithm>
#include <array>

#include "text/utf8.h"

namespace vokabix {
namespace {

struct NamedEntity {
    std::string_view name;
    std::string_view utf8;
};

constexpr std::array kXmlEntities = {
    NamedEntity{"lt", "<"},    NamedEntity{"gt", ">"},   NamedEntity{"amp", "&"},
    NamedEntity{"quot", "\""}, NamedEntity{"apos", "'"},
};

// The few HTML entities that dictionary articles use, XDXF ones included.
constexpr std::array kHtmlEntities = {
    NamedEntity{"nbsp", "\xC2\xA0"},      NamedEntity{"mdash", "\xE2\x80\x94"},
    NamedEntity{"ndash", "\xE2\x80\x93"}, NamedEntity{"laquo", "\xC2\xAB"},
    NamedEntity{"raquo", "\xC2\xBB"},     NamedEntity{"hellip", "\xE2\x80\xA6"},
    NamedEntity{"copy", "\xC2\xA9"},
};

// The longest entity name and its ";".
constexpr std::size_t kMaxEntityLength = 12;

// Bytes from 0x80 up count as name characters, so non-ASCII UTF-8 names pass whole without being
// decoded.
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == ':' || static_cast<unsigned char>(c) >= 0x80;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Reads what stands between "&#" and ";": "x41" gives 0x41, the letter A, and so does "65".
// Nothing is appended to out when it returns false.
bool DecodeNumeric(std::string_view digits, std::string& out) {
    const bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
    if (hex) {
        digits.remove_prefix(1);
    }
    // Eight digits at most keep the value within 32 bits, the least that unsigned long offers:
    // FFFFFFFF still fits, so the range test below sees the true number.
    if (digits.empty() || digits.size() > 8) {
        return false;
    }
    unsigned long cp = 0;
    for (const char c : digits) {
        int value = -1;
        if (c >= '0' && c <= '9') {
            value = c - '0';
        } else if (hex && c >= 'a' && c <= 'f') {
            value = c - 'a' + 10;
        } else if (hex && c >= 'A' && c <= 'F') {
            value = c - 'A' + 10;
        }
        if (value < 0) {
            return false;
        }
        cp = cp * (hex ? 16 : 10) + static_cast<unsigned long>(value);
    }
    // NUL, surrogates and values above U+10FFFF are not characters that UTF-8 text may carry here.
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return false;
    }
    AppendUtf8(out, static_cast<char32_t>(cp));
    return true;
}

// Changes ASCII letters only, so the bytes of multi-byte characters stay intact. Lowering both
// tags of a pair also lets them match when their case differs.
std::string Lowered(std::string_view name) {
    std::string lowered(name);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return lowered;
}

}  // namespace

// Keys are stored in lower case, so ask in lower case. The first of several equal keys wins, and a
// missing attribute looks the same as an empty one. The view points into this token and is lost
// when the token is refilled.
std::string_view XmlToken::Attribute(std::string_view attribute) const {
    for (const auto& [key, value] : attributes) {
        if (key == attribute) {
            return value;
        }
    }
    return {};
}

XmlReader::XmlReader(std::string_view bytes, bool strict) : bytes_(bytes), strict_(strict) {
    // A UTF-8 byte order mark would otherwise come out as text before the first tag.
    if (bytes_.starts_with("\xEF\xBB\xBF")) {
        position_ = 3;
    }
}

// Reports the line reached so far, so callers advance to the fault first if it lies further on.
// The result is false in every case, which lets them return the call itself.
bool XmlReader::Fail(std::string message) {
    error_ = "line " + std::to_string(line_) + ": " + std::move(message);
    return false;
}

// Moves the position and counts the newlines passed over. Changing position_ directly would put
// line_ out of step. A count beyond the end is cut off there, so passing the whole size means
// "skip the rest".
void XmlReader::Advance(std::size_t count) {
    const std::size_t end = std::min(bytes_.size(), position_ + count);
    line_ += static_cast<std::size_t>(
        std::count(bytes_.begin() + static_cast<std::ptrdiff_t>(position_),
                   bytes_.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
    position_ = end;
}

bool XmlReader::Next(XmlToken& token) {
    if (!error_.empty()) {
        return false;
    }
    token = XmlToken{};
    while (position_ < bytes_.size()) {
        // Set again on each round, so that a token after a skipped comment gets its own line and
        // not the comment's.
        token.line = line_;
        if (bytes_[position_] != '<') {
            return ReadText(token);
        }
        const std::size_t before = position_;
        if (!ReadMarkup(token)) {
            return false;
        }
        if (token.kind != XmlToken::Kind::End) {
            return true;
        }
        // No token and no progress means a "<" that starts no tag, which only lenient mode lets
        // through. It is read as text: "a < b" arrives as "a " and "< b".
        if (position_ == before) {
            return ReadText(token);
        }
    }
    // Names the innermost element still open, with the line of its start tag.
    if (strict_ && !open_.empty()) {
        return Fail("the file ends inside <" + open_.back().first + "> opened at line " +
                    std::to_string(open_.back().second) + " (truncated file?)");
    }
    token.kind = XmlToken::Kind::End;
    return false;
}

bool XmlReader::SkipPast(std::string_view terminator, std::string_view what) {
    const std::size_t end = bytes_.find(terminator, position_);
    if (end == std::string_view::npos) {
        if (strict_) {
            return Fail("unterminated " + std::string(what));
        }
        Advance(bytes_.size());
        return true;
    }
    Advance(end + terminator.size() - position_);
    return true;
}

// Leaves token.kind at End for markup that yields no token.
bool XmlReader::ReadMarkup(XmlToken& token) {
    const std::string_view rest = bytes_.substr(position_);
    // Comments and CDATA sections also begin with "<!", so both must be tested before the general
    // declaration below.
    if (rest.starts_with("<!--")) {
        return SkipPast("-->", "comment");
    }
    if (rest.starts_with("<![CDATA[")) {
        const std::size_t end = bytes_.find("]]>", position_ + 9);
        if (end == std::string_view::npos) {
            return Fail("unterminated CDATA section");
        }
        token.kind = XmlToken::Kind::Text;
        // The 9 is the length of the opening mark. The content is copied as it stands, so "&amp;"
        // inside the section stays five characters.
        token.text = std::string(bytes_.substr(position_ + 9, end - position_ - 9));
        Advance(end + 3 - position_);
        return true;
    }
    if (rest.starts_with("<?")) {
        return SkipPast("?>", "processing instruction");
    }
    if (rest.starts_with("<!")) {
        return SkipPast(">", "declaration");
    }
    return ReadTag(token);
}

bool XmlReader::ReadTag(XmlToken& token) {
    const bool closing = bytes_.substr(position_).starts_with("</");
    std::size_t cursor = position_ + (closing ? 2 : 1);
    const std::size_t nameStart = cursor;
    while (cursor < bytes_.size() && IsNameChar(bytes_[cursor])) {
        ++cursor;
    }
    if (cursor == nameStart) {
        if (strict_) {
            return Fail("\"<\" that starts no tag");
        }
        // Returning without moving is the signal by which Next recognises a stray "<".
        return true;
    }
    token.name = Lowered(bytes_.substr(nameStart, cursor - nameStart));
    // From here on the position is past the name, so a later message gives the line where reading
    // stopped, while token.line keeps the line where the tag began.
    Advance(cursor - position_);
    if (closing) {
        while (position_ < bytes_.size() && IsSpace(bytes_[position_])) {
            Advance(1);
        }
        if (position_ >= bytes_.size() || bytes_[position_] != '>') {
            return strict_ ? Fail("unterminated </" + token.name + ">")
                           : (Advance(bytes_.size()), true);
        }
        Advance(1);
        token.kind = XmlToken::Kind::EndTag;
        if (strict_) {
            // Only the innermost open element may be closed, so overlapping pairs are refused as
            // well as surplus end tags.
            if (open_.empty() || open_.back().first != token.name) {
                return Fail(
                    "</" + token.name + "> does not close " +
                    (open_.empty() ? std::string("any tag") : "<" + open_.back().first + ">"));
            }
            open_.pop_back();
        }
        return true;
    }
    if (!ReadAttributes(token)) {
        return false;
    }
    token.kind = XmlToken::Kind::StartTag;
    // A self-closing tag gets no end tag, so putting it on the stack would make the next end tag
    // fail.
    if (strict_ && !token.selfClosing) {
        open_.emplace_back(token.name, token.line);
    }
    return true;
}

// Reads up to and including the ">" or "/>" that ends the tag. Each round consumes at least one
// byte or returns, so the loop comes to an end on any input.
bool XmlReader::ReadAttributes(XmlToken& token) {
    while (true) {
        while (position_ < bytes_.size() && IsSpace(bytes_[position_])) {
            Advance(1);
        }
        if (position_ >= bytes_.size()) {
            return strict_ ? Fail("unterminated <" + token.name + ">") : true;
        }
        const char c = bytes_[position_];
        if (c == '>') {
            Advance(1);
            return true;
        }
        if (c == '/' && position_ + 1 < bytes_.size() && bytes_[position_ + 1] == '>') {
            token.selfClosing = true;
            Advance(2);
            return true;
        }
        std::size_t cursor = position_;
        while (cursor < bytes_.size() && IsNameChar(bytes_[cursor])) {
            ++cursor;
        }
        if (cursor == position_) {
            if (strict_) {
                return Fail("unexpected character in <" + token.name + ">");
            }
            // Lenient mode steps over a character that can start no attribute, such as a lone "/"
            // or a stray quote.
            Advance(1);
            continue;
        }
        std::string key = Lowered(bytes_.substr(position_, cursor - position_));
        Advance(cursor - position_);
        std::string value;
        if (position_ < bytes_.size() && bytes_[position_] == '=') {
            Advance(1);
            const char quote = position_ < bytes_.size() ? bytes_[position_] : '\0';
            if (quote == '"' || quote == '\'') {
                // Searching for the same quote lets the value contain ">" and the other kind of
                // quote.
                const std::size_t end = bytes_.find(quote, position_ + 1);
                if (end == std::string_view::npos) {
                    return strict_ ? Fail("unterminated attribute value in <" + token.name + ">")
                                   : (Advance(bytes_.size()), true);
                }
                // The position is still on the opening quote, so the raw value starts 1 byte
                // further on.
                if (!DecodeEntities(bytes_.substr(position_ + 1, end - position_ - 1), 1, value)) {
                    return false;
                }
                Advance(end + 1 - position_);
            } else if (strict_) {
                return Fail("attribute value without quotes in <" + token.name + ">");
            } else {
                std::size_t end = position_;
                // Without quotes only a space or ">" ends the value, so "/" belongs to it, as in
                // the paths of links.
                while (end < bytes_.size() && !IsSpace(bytes_[end]) && bytes_[end] != '>') {
                    ++end;
                }
                value = std::string(bytes_.substr(position_, end - position_));
                Advance(end - position_);
            }
        } else if (strict_) {
            return Fail("attribute without a value in <" + token.name + ">");
        }
        // In lenient mode an attribute without "=" is kept with an empty value.
        token.attributes.emplace_back(std::move(key), std::move(value));
    }
}

bool XmlReader::ReadText(XmlToken& token) {
    // The search starts one byte on because the text may itself begin with a stray "<"; finding
    // that one again would give an empty token and no progress.
    std::size_t end = bytes_.find('<', position_ + 1);
    if (end == std::string_view::npos) {
        end = bytes_.size();
    }
    token.kind = XmlToken::Kind::Text;
    if (!DecodeEntities(bytes_.substr(position_, end - position_), 0, token.text)) {
        return false;
    }
    Advance(end - position_);
    return true;
}

bool XmlReader::DecodeEntities(std::string_view raw, std::size_t rawStart, std::string& out) {
    // A decoded entity is shorter than its source, so this one reservation is enough.
    out.reserve(out.size() + raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '&') {
            out.push_back(raw[i]);
            continue;
        }
        // Entity names are short: looking further for the ";" made a run of "&" quadratic.
        const std::size_t near = raw.substr(i + 1, kMaxEntityLength).find(';');
        const std::size_t semicolon = near == std::string_view::npos ? near : i + 1 + near;
        // For "&amp;" at i = 0 the ";" is found at 3 in the part after "&", so semicolon is 4 and
        // the name is the 3 characters between. No ";" within reach gives an empty name, which
        // decodes to nothing.
        const std::string_view name = semicolon == std::string_view::npos
                                          ? std::string_view()
                                          : raw.substr(i + 1, semicolon - i - 1);
        bool decoded = false;
        if (name.starts_with('#')) {
            decoded = DecodeNumeric(name.substr(1), out);
        } else if (!name.empty()) {
            for (const NamedEntity& entity : kXmlEntities) {
                if (entity.name == name) {
                    out += entity.utf8;
                    decoded = true;
                }
            }
            for (const NamedEntity& entity : kHtmlEntities) {
                if (entity.name == name) {
                    out += entity.utf8;
                    decoded = true;
                }
            }
        }
        if (decoded) {
            // Continues after the ";", so decoded output is not read again: "&amp;lt;" gives
            // "&lt;" and not "<".
            i = semicolon;
        } else if (strict_) {
            // Moves to the "&" itself, so the message names its line and not the line where the
            // text began.
            Advance(rawStart + i);
            return Fail("unknown or broken entity after \"&\"");
        } else {
            // Only the "&" is written; what follows is read as usual, so "AT&T" comes through
            // unchanged.
            out.push_back('&');
        }
    }
    return true;
}

}  // namespace vokabix
