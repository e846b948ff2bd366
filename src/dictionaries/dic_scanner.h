#pragma once

#include <optional>
#include <string_view>

namespace vokabix {

struct RawEntry {
    std::string_view headword;
    std::string_view translation;
};

// True when the file begins with FF FE, which makes it UTF-16 whatever the configuration says.
bool StartsWithByteOrderMark(std::string_view fileBytes);

// How the scanner looks for separators: unit by unit, or 16 bytes at a time where the
// target has vector compares (SSE2 on x86-64; elsewhere it is the same as Scalar). Both
// give the same slices; Scalar is there for other targets and to check the other against.
enum class ScanMethod { Scalar, Vector };

// Walks the entries of a .dic file in file order, as slices of its bytes. Entries with an
// empty headword are skipped; duplicates are the index's business. The text ends at the
// first NUL unit, so a translation holding one is cut there. In UTF-16 mode a leading
// FF FE is skipped and an odd last byte is ignored. The file is read once, front to back.
class DicScanner {
public:
    DicScanner(std::string_view fileBytes, bool utf16, ScanMethod method = ScanMethod::Vector);

    std::optional<RawEntry> Next();

private:
    const char* position_;
    const char* end_;
    bool utf16_;
    ScanMethod method_;
};

}  // namespace vokabix
