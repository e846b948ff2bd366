#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "dictionaries/dictionary_index.h"
#include "files/file_system.h"

namespace vokabix {

// Put before an 8-bit file whose first headword begins with the bytes of the mark.
inline constexpr std::string_view kMarkGuard = "=\r\n";

class ContentsWriter;

// The saved layout built entry by entry, for entries given in index order: contents gets
// it, or with spill given, spill takes each piece of about a megabyte and contents starts
// again. Runs of entries that lie in the mapped file in this layout are copied in one piece
// (only without spill).
class DicLayout {
public:
    using Spill = std::function<bool(std::string_view)>;

    DicLayout(bool utf16, std::string& contents, Spill spill = {},
              std::string_view mappedFile = {});
    DicLayout(const DicLayout&) = delete;
    DicLayout& operator=(const DicLayout&) = delete;
    ~DicLayout();

    // False when spill fails.
    bool Add(std::string_view headword, std::string_view translation);
    void Finish();

private:
    std::string& contents_;
    Spill spill_;
    std::unique_ptr<ContentsWriter> writer_;
    bool utf16_;
    bool first_ = true;
};

// The layout written to a file in pieces, so that a large new dictionary never lies in
// memory twice.
class DicFileWriter {
public:
    DicFileWriter(bool utf16, NewFile& file);
    // False when a write fails.
    bool Add(std::string_view headword, std::string_view translation);
    bool Finish();

private:
    static std::string& PreparedPiece(std::string& piece);

    NewFile& file_;
    std::string piece_;
    DicLayout layout_;
};

// The saved layout: entries in index order, each ended by CR LF; UTF-16 files begin with
// FF FE, and 8-bit ones never do. Text goes out exactly as held. Runs of entries that already lie
// in the mapped file in exactly this layout are copied in one piece.
std::string DicFileContents(const DictionaryIndex& index, std::size_t oldFileSize,
                            std::string_view mappedFile = {});
// The same layout written to the file in pieces of about a megabyte, so that a large new
// dictionary never lies in memory twice. False when a write fails.
bool WriteDicFile(const DictionaryIndex& index, NewFile& file);

}  // namespace vokabix
