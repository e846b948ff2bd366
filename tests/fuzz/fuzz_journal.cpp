// The journal reader: whatever a journal holds, nothing outside the folder's own temporaries
// moves. A file of the folder changes only by taking the contents of a temporary named after
// it, which then goes; the journal itself is removed or set aside as it was.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "dictionaries/fake_file_system.h"
#include "files/file_replacement.h"
#include "fuzz/fuzz_check.h"

namespace vokabix {
namespace {

const std::filesystem::path kFolder = "/dicts";
constexpr std::uint32_t kRunningWriter = 56;

using Files = std::map<std::filesystem::path, std::string>;

Files Initial() {
    Files files;
    for (const char* name :
         {"a.dic", "a.cfg", "b.dic", "order", "a.dic.7-00000001.vxtmp", "a.cfg.7-00000002.vxtmp",
          "b.dic.56-0000abcd.vxtmp", "sub/a.dic", "sub/a.dic.7-00000003.vxtmp"}) {
        files[kFolder / name] = name;
    }
    for (const char* path : {"/elsewhere/important.txt", "/a.dic", "/a.dic.7-00000004.vxtmp"}) {
        files[path] = path;
    }
    return files;
}

bool IsOwnTemporaryOf(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    if (temporary.parent_path() != kFolder || target.parent_path() != kFolder) {
        return false;
    }
    const std::string name = temporary.filename().string();
    const std::string prefix = target.filename().string() + ".7-";
    return name.starts_with(prefix) && name.size() == prefix.size() + 8 + 6 &&
           name.ends_with(".vxtmp");
}

void Check(std::string_view journal) {
    FakeFileSystem files;
    files.files = Initial();
    const std::filesystem::path journalPath = kFolder / std::filesystem::path(kJournalFileName);
    files.files[journalPath] = std::string(journal);
    files.runningProcesses = {kRunningWriter};
    const Files before = Initial();

    const JournalOutcome outcome = FinishInterruptedReplacement(files, kFolder);
    FUZZ_CHECK(!files.Exists(journalPath));
    FUZZ_CHECK(outcome.clear);
    std::size_t setAside = 0;
    for (const auto& [path, contents] : files.files) {
        if (before.contains(path)) {
            continue;
        }
        // The one new file: the journal, renamed aside whole.
        FUZZ_CHECK(outcome.refusal && path.parent_path() == kFolder && contents == journal &&
                   path.filename().string().starts_with("vokabix.journal.") &&
                   path.filename().string().ends_with(".refused"));
        ++setAside;
    }
    FUZZ_CHECK(setAside == (outcome.refusal ? 1u : 0u));
    for (const auto& [path, contents] : before) {
        const auto now = files.files.find(path);
        if (now != files.files.end() && now->second == contents) {
            continue;
        }
        if (now == files.files.end()) {
            // Gone: only a dead writer's temporary of the folder, moved over its target.
            bool moved = false;
            for (const auto& [target, targetContents] : files.files) {
                moved = moved || (IsOwnTemporaryOf(path, target) && targetContents == contents);
            }
            FUZZ_CHECK(moved);
            continue;
        }
        // Changed: a file of the folder that took a temporary named after it.
        bool replaced = false;
        for (const auto& [temporary, temporaryContents] : before) {
            replaced = replaced || (IsOwnTemporaryOf(temporary, path) &&
                                    temporaryContents == now->second && !files.Exists(temporary));
        }
        FUZZ_CHECK(replaced);
    }
}

}  // namespace
}  // namespace vokabix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vokabix::Check({reinterpret_cast<const char*>(data), size});
    return 0;
}
