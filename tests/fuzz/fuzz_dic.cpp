// A .dic file read, saved and read again holds the same entries, in either encoding, also
// after an entry was added and changed; a second save writes the same bytes.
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
    // An 8-bit file that itself begins with the mark is UTF-16 by the format's rule.
    const bool readAsUtf16 = IsUtf16(dictionary);
    FUZZ_CHECK(readAsUtf16 == (utf16 || StartsWithByteOrderMark(input)));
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
