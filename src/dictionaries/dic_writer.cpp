#include "dictionaries/dic_writer.h"

#include <functional>

#include "dictionaries/dic_scanner.h"

namespace vokabix {
namespace {

using namespace std::string_view_literals;

std::string_view LineEnd(bool utf16) {
    return utf16 ? "\r\0\n\0"sv : "\r\n"sv;
}

class ContentsWriter {
public:
    ContentsWriter(std::string& contents, std::string_view mappedFile, bool utf16)
        : contents_(contents),
          file_(mappedFile),
          equals_(LineSeparator(utf16)),
          lineEnd_(LineEnd(utf16)) {}

    void Add(const DictEntry& entry) {
        const std::string_view headword = entry.Headword();
        const std::string_view translation = entry.Translation();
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

constexpr std::size_t kPieceSize = std::size_t{1} << 20;

// Lays the entries out into contents; whenever it holds a piece's worth and spill is
// given, spill takes it and contents starts again (runs copied from a mapped file are
// only for the whole layout). False when spill fails.
bool LayOut(const DictionaryIndex& index, std::string_view mappedFile, std::string& contents,
            const std::function<bool(std::string_view)>& spill) {
    const bool utf16 = index.key_comp().Utf16();
    if (utf16) {
        contents.append("\xFF\xFE"sv);
    } else if (!index.empty() && StartsWithByteOrderMark(index.begin()->Headword())) {
        // An 8-bit file beginning FF FE would read as UTF-16. A first line with an empty
        // headword is dropped by every reader of the format.
        contents.append(kMarkGuard);
    }
    ContentsWriter writer(contents, mappedFile, utf16);
    const std::string_view equals = LineSeparator(utf16);
    const std::string_view lineEnd = LineEnd(utf16);
    for (const DictEntry& entry : index) {
        const std::string_view translation = entry.Translation();
        if (spill && translation.size() >= kPieceSize) {
            // Spilled in its parts: copied into the piece, a huge entry would take its
            // memory again.
            if ((!contents.empty() && !spill(contents)) || !spill(entry.Headword()) ||
                !spill(equals) || !spill(translation) || !spill(lineEnd)) {
                return false;
            }
            contents.clear();
            continue;
        }
        writer.Add(entry);
        if (spill && contents.size() >= kPieceSize) {
            if (!spill(contents)) {
                return false;
            }
            contents.clear();
        }
    }
    writer.Flush();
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

bool WriteDicFile(const DictionaryIndex& index, NewFile& file) {
    std::string piece;
    // An entry may take the piece past its size; one longer entry makes it grow once more.
    piece.reserve(2 * kPieceSize);
    const auto write = [&file](std::string_view bytes) { return file.Write(bytes); };
    return LayOut(index, {}, piece, write) && (piece.empty() || file.Write(piece));
}

}  // namespace vokabix
