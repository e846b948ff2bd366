/*
 * Turns the entries held by a builder into the .dic and .cfg pair of a dictionary. EntryOrder
 * supplies entry numbers in key order, each number is looked up in the builder, and the bytes go
 * either to a string (DicContents) or straight into a new file (WritePair). Both files join one
 * FileReplacement, which is committed only after both were added. The public write functions check
 * the target first and then share WritePair.
 */
#include "import/dictionary_writer.h"

#include <algorithm>
#include <functional>

#include "dictionaries/dic_writer.h"
#include "files/file_replacement.h"
#include "import/entry_order.h"
#include "import/line_collector.h"
#include "text/code_page.h"

namespace vokabix {
namespace {

constexpr int kCfgCodePage = 1251;
// The tooltip shows the description whole; long source notices are cut at a word.
constexpr std::size_t kMaxDescription = 400;

std::u16string Shortened(std::u16string text) {
    if (text.size() <= kMaxDescription) {
        return text;
    }
    // The search starts at index 400 and runs backwards. A last space at 390 cuts there; one at
    // 150 lies below half the limit and would lose too much, so the cut falls at 400 instead. The
    // ellipsis comes on top of the limit.
    std::size_t cut = text.rfind(u' ', kMaxDescription);
    if (cut == std::u16string::npos || cut < kMaxDescription / 2) {
        cut = kMaxDescription;
    }
    text.resize(cut);
    return text + u"\u2026";
}

void AppendCfgLine(std::string& out, std::string_view key, std::u16string_view value) {
    const std::u16string line = OneLine(value);
    // The test is on what OneLine leaves, so a field without a value writes no key either.
    if (line.empty()) {
        return;
    }
    out += key;
    out += TextToBytes(line, kCfgCodePage).bytes;
    out += "\r\n";
}

// Gives the entries to add in key order; add returns false to stop.
bool ForEachInOrder(const DictionaryBuilder& builder,
                    const std::function<bool(std::string_view, std::string_view)>& add) {
    return EntryOrder(builder).ForEach([&](std::size_t number) {
        // The views point at bytes the builder owns, so it must stay alive and unchanged during
        // the walk.
        const BuiltEntry entry = builder.Entry(number);
        return add(entry.headword, entry.translation);
    });
}

// Writes the pair, the entries in key order, with what the target says over the source's
// info.
ImportStatus WritePair(const DictionaryBuilder& builder, const ImportTarget& target,
                       FileSystem& fileSystem) {
    SourceInfo info = builder.Info();
    const std::filesystem::path dic = TargetFile(target, ".dic");
    const std::filesystem::path cfg = TargetFile(target, ".cfg");
    // A title that is given but empty still overrides: the source's title is dropped and the .cfg
    // gets no title line.
    if (target.title) {
        info.title = *target.title;
    }
    if (target.morphology) {
        info.morphology = *target.morphology;
    }
    // One replacement: after a kill the folder holds the old pair or the new one.
    FileReplacement replacement(fileSystem, target.folder);
    // The entries are streamed one by one, so the .dic is never held whole in memory. Finish runs
    // only if ForEachInOrder reports success.
    const auto writeDic = [&builder](NewFile& file) {
        DicFileWriter writer(builder.CodePage() == kUtf16CodePage, file);
        return ForEachInOrder(builder,
                              [&writer](std::string_view headword, std::string_view translation) {
                                  return writer.Add(headword, translation);
                              }) &&
               writer.Finish();
    };
    if (!replacement.Add(dic, writeDic)) {
        return FileError(dic, "cannot be written", fileSystem);
    }
    if (!replacement.Add(cfg, CfgContents(info, builder.CodePage()))) {
        return FileError(cfg, "cannot be written", fileSystem);
    }
    // The returns above leave before this call, so a failure in either file commits neither.
    if (!replacement.Commit()) {
        return FileError(dic, "cannot be replaced", fileSystem);
    }
    return std::nullopt;
}

}  // namespace

std::string DicContents(const DictionaryBuilder& builder) {
    std::string contents;
    DicLayout layout(builder.CodePage() == kUtf16CodePage, contents);
    ForEachInOrder(builder, [&layout](std::string_view headword, std::string_view translation) {
        return layout.Add(headword, translation);
    });
    layout.Finish();
    return contents;
}

std::string CfgContents(const SourceInfo& info, int codePage) {
    std::string out;
    AppendCfgLine(out, "title=", info.title);
    AppendCfgLine(out, "source=", info.source);
    // Folded before it is cut, so that the limit counts the text as it will be shown and not its
    // line breaks.
    AppendCfgLine(out, "description=", Shortened(OneLine(info.description)));
    AppendCfgLine(out,
                  "morphology=", std::u16string(info.morphology.begin(), info.morphology.end()));
    // A UTF-16 dictionary gets no codepage line; for 1250 the line reads "codepage=1250-1250".
    if (codePage != kUtf16CodePage) {
        // Both numbers: without the second the translations would fall back to code page 0.
        const std::string number = std::to_string(codePage);
        out += "codepage=" + number + "-" + number + "\r\n";
    }
    return out;
}

bool IsValidDictionaryName(std::u16string_view name) {
    constexpr std::u16string_view kReserved = u"<>:\"/\\|?*";
    // An empty name would leave a file called just ".dic", and a slash further down would lead out
    // of the target folder.
    if (name.empty() || name == u"." || name == u".." || name.back() == u'.' ||
        name.back() == u' ') {
        return false;
    }
    return std::none_of(name.begin(), name.end(), [&](char16_t unit) {
        return unit < 0x20 || kReserved.find(unit) != std::u16string_view::npos;
    });
}

std::filesystem::path TargetFile(const ImportTarget& target, std::string_view extension) {
    std::filesystem::path file = target.folder / target.name;
    // Appended, not set with replace_extension, which would take part of a dotted name for its
    // extension: "Terms 2.1" must give "Terms 2.1.dic", not "Terms 2.dic".
    file += std::string(extension);
    return file;
}

ImportStatus CheckTargetIsFree(const ImportTarget& target) {
    const std::filesystem::path dic = TargetFile(target, ".dic");
    std::error_code error;
    // Only the .dic is looked for; a lone .cfg does not stop the import. With the error code the
    // call does not throw, and a failed look-up counts as no file found.
    if (!target.force && std::filesystem::exists(dic, error)) {
        return FileError(dic, "a dictionary of this name exists already (--force replaces it)");
    }
    return std::nullopt;
}

ImportStatus WriteImportedDictionary(const DictionaryBuilder& builder, const ImportTarget& target,
                                     FileSystem& fileSystem) {
    if (ImportStatus error = CheckTargetIsFree(target)) {
        return error;
    }
    return WritePair(builder, target, fileSystem);
}

ImportStatus WriteImportedEntries(DictionaryBuilder& builder, const ImportTarget& target,
                                  FileSystem& fileSystem) {
    if (ImportStatus error = CheckTargetIsFree(target)) {
        return error;
    }
    // Comes after the check, so that a refused target leaves the builder still able to take
    // entries.
    builder.FinishAdding();
    return WritePair(builder, target, fileSystem);
}

}  // namespace vokabix
