#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vokabix {

enum class TextEncoding { Utf8, Utf16Le, Cp1251 };

struct DetectedEncoding {
    TextEncoding encoding = TextEncoding::Utf8;
    std::size_t markSize = 0;
};

// A byte-order mark decides; without one, NUL high bytes mean UTF-16LE, valid UTF-8 means
// UTF-8 and anything else is taken for Windows-1251.
DetectedEncoding DetectEncoding(std::string_view bytes);

// Reads decoded lines one by one from bytes that stay where they are, so that a large
// source is never decoded as a whole. A CR before the LF is dropped.
class LineReader {
public:
    LineReader(std::string_view bytes, TextEncoding encoding);
    bool Next(std::u16string& line);
    // Number of the line that Next returned last, from 1.
    std::size_t LineNumber() const { return lineNumber_; }
    // The bytes read so far.
    std::size_t Position() const { return position_; }

private:
    std::size_t FindLineEnd() const;

    std::string_view bytes_;
    TextEncoding encoding_;
    std::size_t position_ = 0;
    std::size_t lineNumber_ = 0;
};

}  // namespace vokabix
