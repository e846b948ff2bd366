#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vokabix {

struct RawEntry {
    std::string_view headword;
    std::string_view translation;
    // Whether the headword holds one of the units the scanner was asked to mark.
    bool marked = false;
};

// True when the file begins with FF FE, which makes it UTF-16 whatever the configuration says.
bool StartsWithByteOrderMark(std::string_view fileBytes);

// How the scanner looks for separators: unit by unit, or by listing first where in each
// 64-byte block the units that matter lie, found with vector compares where the target has
// them (SSE2 on x86-64) and unit by unit elsewhere. Both give the same slices; Scalar is
// there to check the other against. UTF-16 with two marked units more than 126 apart is
// scanned unit by unit whatever the method.
enum class ScanMethod { Scalar, Vector };

// Walks the entries of a .dic file in file order, as slices of its bytes. Entries with an
// empty headword are skipped; duplicates are the index's business. The text ends at the
// first NUL unit, so a translation holding one is cut there. In UTF-16 mode a leading
// FF FE is skipped and an odd last byte is ignored. The file is read once, front to back.
// Up to two marked units (bytes, or UTF-16 code units; letters, never '=', LF or NUL) are
// looked for in the headwords on the same pass.
class DicScanner {
public:
    DicScanner(std::string_view fileBytes, bool utf16, ScanMethod method = ScanMethod::Vector,
               std::u16string_view marked = {});

    std::optional<RawEntry> Next();
    // The next entries, as many as fit in the span, fewer only at the end of the text;
    // how many. A load reads them so, in batches, which spares a call and the scan's set-up
    // per entry.
    std::size_t Next(std::span<RawEntry> entries);

private:
    template <class Unit>
    std::optional<RawEntry> NextScalar();
    template <class Unit>
    const char* FindScalar(const char* from, char16_t separator, bool* marked) const;
    template <class Unit>
    std::size_t NextListed(std::span<RawEntry> entries);
    template <class Unit>
    bool CutLine(const char* equals, const char* lineFeed, bool marked, RawEntry& entry);

    const char* text_;
    const char* position_;
    const char* end_;
    bool utf16_;
    ScanMethod method_;
    char16_t marks_[2] = {};
    bool marking_ = false;
    // The listed scan's place: a bit for every '=', line feed, NUL and marked unit of the
    // block at blockAt_ (an offset from text_) not yet used, and the next block's offset.
    std::uint64_t bits_ = 0;
    std::size_t blockAt_ = 0;
    std::size_t nextBlock_ = 0;
};

}  // namespace vokabix
