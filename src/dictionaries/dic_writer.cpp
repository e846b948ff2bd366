#include "dictionaries/dic_writer.h"

#include <functional>

#include "dictionaries/dic_scanner.h"

namespace vokabix {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t kPieceSize = std::size_t{1} << 20;

std::string_view LineEnd(bool utf16) {
    return utf16 ? "\r\0\n\0"sv : "\r\n"sv;
}

}  // namespace

class ContentsWriter {
public:
    ContentsWriter(std::string& contents, std::string_view mappedFile, bool utf16)
        : contents_(contents),
          file_(mappedFile),
          equals_(LineSeparator(utf16)),
          lineEnd_(LineEnd(utf16)) {}

    void Add(std::string_view headword, std::string_view translation) {
        if (!IsSavedLineInFile(headword, translation)) {
            Flush();
            contents_.append(headword);
            contents_.append(equals_);
            contents_.append(translation);
            contents_.append(lineEnd_);
            return;
        }
        const char* lineEnd = translation.data() + translation.size() + lineEnd_.size();
        if (run_.data() + run_.size() != headword.data()) {
            Flush();
            run_ = {headword.data(), 0};
        }
        run_ = {run_.data(), static_cast<std::size_t>(lineEnd - run_.data())};
    }

    void Flush() {
        contents_.append(run_);
        run_ = {};
    }

private:
    // Headword, "=", translation and CR LF lie one after the other in the file.
    bool IsSavedLineInFile(std::string_view headword, std::string_view translation) const {
        const std::less<const char*> before;
        const char* fileEnd = file_.data() + file_.size();
        const char* equals = headword.data() + headword.size();
        const char* lineEnd = translation.data() + translation.size();
        return !file_.empty() && !before(headword.data(), file_.data()) &&
               before(headword.data(), fileEnd) && translation.data() == equals + equals_.size() &&
               static_cast<std::size_t>(fileEnd - lineEnd) >= lineEnd_.size() &&
               std::string_view(equals, equals_.size()) == equals_ &&
               std::string_view(lineEnd, lineEnd_.size()) == lineEnd_;
    }

    std::string& contents_;
    std::string_view file_;
    std::string_view equals_;
    std::string_view lineEnd_;
    std::string_view run_;
};

// The first entry decides what goes before it; an entry as long as a piece goes to spill in
// its parts: copied into the piece, a huge entry would take its memory again.
DicLayout::DicLayout(bool utf16, std::string& contents, Spill spill, std::string_view mappedFile)
    : contents_(contents), spill_(std::move(spill)), utf16_(utf16) {
    writer_ = std::make_unique<ContentsWriter>(contents, mappedFile, utf16);
    if (utf16) {
        contents_.append("\xFF\xFE"sv);
    }
}

DicLayout::~DicLayout() = default;

bool DicLayout::Add(std::string_view headword, std::string_view translation) {
    if (first_) {
        first_ = false;
        if (!utf16_ && StartsWithByteOrderMark(headword)) {
            // An 8-bit file beginning FF FE would read as UTF-16. A first line with an empty
            // headword is dropped by every reader of the format.
            contents_.append(kMarkGuard);
        }
    }
    if (spill_ && translation.size() >= kPieceSize) {
        if ((!contents_.empty() && !spill_(contents_)) || !spill_(headword) ||
            !spill_(LineSeparator(utf16_)) || !spill_(translation) || !spill_(LineEnd(utf16_))) {
            return false;
        }
        contents_.clear();
        return true;
    }
    writer_->Add(headword, translation);
    if (spill_ && contents_.size() >= kPieceSize) {
        if (!spill_(contents_)) {
            return false;
        }
        contents_.clear();
    }
    return true;
}

void DicLayout::Finish() {
    writer_->Flush();
}

namespace {

// Lays the entries out into contents; whenever it holds a piece's worth and spill is
// given, spill takes it and contents starts again (runs copied from a mapped file are
// only for the whole layout). False when spill fails.
bool LayOut(const DictionaryIndex& index, std::string_view mappedFile, std::string& contents,
            DicLayout::Spill spill) {
    DicLayout layout(index.key_comp().Utf16(), contents, std::move(spill), mappedFile);
    for (const DictEntry& entry : index) {
        if (!layout.Add(entry.Headword(), entry.Translation())) {
            return false;
        }
    }
    layout.Finish();
    return true;
}

}  // namespace

std::string DicFileContents(const DictionaryIndex& index, std::size_t oldFileSize,
                            std::string_view mappedFile) {
    std::string contents;
    contents.reserve(index.key_comp().Utf16() ? oldFileSize + oldFileSize / 5 * 6
                                              : oldFileSize + oldFileSize / 10);
    LayOut(index, mappedFile, contents, {});
    return contents;
}

DicFileWriter::DicFileWriter(bool utf16, NewFile& file)
    : file_(file), layout_(utf16, PreparedPiece(piece_), [&file](std::string_view bytes) {
          return file.Write(bytes);
      }) {}

bool DicFileWriter::Add(std::string_view headword, std::string_view translation) {
    return layout_.Add(headword, translation);
}

bool DicFileWriter::Finish() {
    layout_.Finish();
    return piece_.empty() || file_.Write(piece_);
}

// An entry may take the piece past its size; one longer entry makes it grow once more.
std::string& DicFileWriter::PreparedPiece(std::string& piece) {
    piece.reserve(2 * kPieceSize);
    return piece;
}

bool WriteDicFile(const DictionaryIndex& index, NewFile& file) {
    DicFileWriter writer(index.key_comp().Utf16(), file);
    for (const DictEntry& entry : index) {
        if (!writer.Add(entry.Headword(), entry.Translation())) {
            return false;
        }
    }
    return writer.Finish();
}

}  // namespace vokabix
