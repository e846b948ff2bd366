/*
 * Guesses the encoding of a text and decodes it line by line. DetectEncoding also reports the size
 * of the byte-order mark, which the caller has to cut off before it builds a LineReader. The
 * reader looks for line ends in the raw bytes and decodes only the stretch up to the next one,
 * reusing the caller's string.
 */
#include "import/text_decoding.h"

#include "text/code_page.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

// Returns 0 for a byte that cannot start a sequence: continuation bytes, C0 and C1, and everything
// above F4.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(bytes[i]));
        if (length == 0 || i + length > bytes.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            // This is what exposes most Windows-1251 text: in the bytes C4 E0, C4 calls for a
            // continuation byte and E0 is none.
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

// Into the caller's line, whose buffer is kept from line to line.
void DecodeText(std::string_view bytes, TextEncoding encoding, std::u16string& line) {
    switch (encoding) {
        case TextEncoding::Utf8:
            return Utf8ToUtf16(bytes, line);
        case TextEncoding::Utf16Le:
            return BytesToText(bytes, kUtf16CodePage, line);
        case TextEncoding::Cp1251:
            break;
    }
    BytesToText(bytes, 1251, line);
}

}  // namespace

DetectedEncoding DetectEncoding(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) {
        return {TextEncoding::Utf16Le, 2};
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        return {TextEncoding::Utf8, 3};
    }
    // Without a mark, UTF-16LE is recognised by its first character alone, which must lie below
    // U+0100, as in 61 00 for "a".
    if (bytes.size() >= 2 && bytes[0] != 0 && bytes[1] == 0) {
        return {TextEncoding::Utf16Le, 0};
    }
    // Pure ASCII and empty input count as valid UTF-8.
    return {IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Cp1251, 0};
}

LineReader::LineReader(std::string_view bytes, TextEncoding encoding)
    : bytes_(bytes), encoding_(encoding) {}

std::size_t LineReader::FindLineEnd() const {
    if (encoding_ != TextEncoding::Utf16Le) {
        // A line feed byte is never part of a longer character in UTF-8 or Windows-1251, so a
        // plain byte search will do.
        const std::size_t end = bytes_.find('\n', position_);
        return end == std::string_view::npos ? bytes_.size() : end;
    }
    // Steps by whole units from an even position. The bytes 41 0A 00 04 contain 0A 00 across two
    // units, which is no line end.
    for (std::size_t i = position_; i + 1 < bytes_.size(); i += 2) {
        if (bytes_[i] == '\n' && bytes_[i + 1] == 0) {
            return i;
        }
    }
    return bytes_.size();
}

bool LineReader::Next(std::u16string& line) {
    if (position_ >= bytes_.size()) {
        return false;
    }
    const std::size_t end = FindLineEnd();
    DecodeText(bytes_.substr(position_, end - position_), encoding_, line);
    if (!line.empty() && line.back() == u'\r') {
        line.pop_back();
    }
    const std::size_t lineEndSize = encoding_ == TextEncoding::Utf16Le ? 2 : 1;
    // After a last line without a line feed this lies past the end, which the first test in Next
    // allows for. A final line feed does not produce an extra empty line.
    position_ = end + lineEndSize;
    ++lineNumber_;
    return true;
}

}  // namespace vokabix
