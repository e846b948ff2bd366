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

bool StartsWithByteOrderMark(std::string_view fileBytes);
// A file that begins with FF FE is UTF-16 whatever the configuration says, unless more
// follows and no byte of it is NUL: every UTF-16 entry has an "=" (3D 00), while an 8-bit
// file (one of Windows-1251 whose first headword begins with "яю") has none.
bool IsUtf16ByItsBytes(std::string_view fileBytes);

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
    // The bytes after the end of the text once the scan is done: from the NUL unit that
    // ended it, or the odd last byte of UTF-16, or nothing.
    std::string_view AfterText() const { return {end_, static_cast<std::size_t>(fileEnd_ - end_)}; }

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
    const char* fileEnd_;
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
