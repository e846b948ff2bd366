// A .dic file read, saved and read again holds the same entries, in either encoding, also
// after an entry was added and changed; a second save writes the same bytes. Both ways of
// scanning the file cut the same entries.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionaries/dic_scanner.h"
#include "dictionaries/dictionary.h"
#include "dictionaries/fake_file_system.h"
#include "fuzz/fuzz_check.h"

namespace vokabix {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

const std::filesystem::path kFolder = "/dicts";

Entries EntriesOf(const Dictionary& dictionary) {
    Entries entries;
    for (const DictEntry& entry : dictionary) {
        entries.emplace_back(entry.Headword(), entry.Translation());
    }
    return entries;
}

bool IsUtf16(const Dictionary& dictionary) {
    return dictionary.Config().headwordCodePage == -1;
}

// Every entry of both scans, with the headword's mark.
std::vector<RawEntry> ScanAll(std::string_view bytes, bool utf16, ScanMethod method) {
    const std::u16string marks = utf16 ? u"ёЁ" : std::u16string{u'\xB8', u'\xA8'};
    std::vector<RawEntry> entries;
    DicScanner scanner(bytes, utf16, method, marks);
    while (const auto entry = scanner.Next()) {
        entries.push_back(*entry);
    }
    return entries;
}

// The vector scan cuts the same slices as the scalar one, and marks the same headwords.
void CheckScans(std::string_view bytes) {
    for (const bool utf16 : {false, true}) {
        const std::vector<RawEntry> vector = ScanAll(bytes, utf16, ScanMethod::Vector);
        const std::vector<RawEntry> scalar = ScanAll(bytes, utf16, ScanMethod::Scalar);
        FUZZ_CHECK(vector.size() == scalar.size());
        for (std::size_t i = 0; i < vector.size(); ++i) {
            FUZZ_CHECK(vector[i].headword.data() == scalar[i].headword.data() &&
                       vector[i].headword.size() == scalar[i].headword.size());
            FUZZ_CHECK(vector[i].translation.data() == scalar[i].translation.data() &&
                       vector[i].translation.size() == scalar[i].translation.size());
            FUZZ_CHECK(vector[i].marked == scalar[i].marked);
        }
    }
}

// Input: a mode byte (bit 0: UTF-16 with its mark, else Windows-1251 by the .cfg; bit 1:
// add the entry of the next bytes), for the edit a length byte, then the file.
void Check(std::string_view input) {
    if (input.empty()) {
        return;
    }
    const unsigned mode = static_cast<unsigned char>(input.front());
    input.remove_prefix(1);
    std::string edit;
    if ((mode & 2) != 0 && !input.empty()) {
        const std::size_t length =
            std::min<std::size_t>(static_cast<unsigned char>(input.front()), input.size() - 1);
        edit = std::string(input.substr(1, length));
        input.remove_prefix(1 + length);
    }
    CheckScans(input);
    FakeFileSystem files;
    const bool utf16 = (mode & 1) != 0;
    std::string& dic = files.files[kFolder / "d.dic"];
    dic = utf16 ? "\xFF\xFE" : "";
    dic += input;
    if (!utf16) {
        files.files[kFolder / "d.cfg"] = "codepage=1251-1251\r\n";
    }

    Dictionary dictionary;
    dictionary.Load(u"d", kFolder, files, nullptr);
    // An 8-bit file that itself begins with the mark is UTF-16 if a byte of it is NUL.
    const bool readAsUtf16 = IsUtf16(dictionary);
    FUZZ_CHECK(readAsUtf16 == IsUtf16ByItsBytes(dic));
    if (dictionary.IsReadOnly()) {
        // A file the load lost entries of is never written.
        const std::string old = dic;
        FUZZ_CHECK(dictionary.AddHeadword("x") == nullptr);
        dictionary.MarkDirty();
        FUZZ_CHECK(!dictionary.Close());
        FUZZ_CHECK(files.files[kFolder / "d.dic"] == old);
        return;
    }
    if (!edit.empty()) {
        const std::size_t half = edit.size() / 2;
        if (const DictEntry* added = dictionary.AddHeadword(edit.substr(0, half))) {
            dictionary.SetTranslation(*added, edit.substr(half));
        }
    }
    dictionary.MarkDirty();
    const Entries before = EntriesOf(dictionary);
    FUZZ_CHECK(dictionary.Close());

    dictionary.Load(u"d", kFolder, files, nullptr);
    FUZZ_CHECK(IsUtf16(dictionary) == readAsUtf16);
    FUZZ_CHECK(EntriesOf(dictionary) == before);
    const std::string saved = files.files[kFolder / "d.dic"];
    dictionary.MarkDirty();
    FUZZ_CHECK(dictionary.Close());
    FUZZ_CHECK(files.files[kFolder / "d.dic"] == saved);
}

}  // namespace
}  // namespace vokabix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vokabix::Check({reinterpret_cast<const char*>(data), size});
    return 0;
}
