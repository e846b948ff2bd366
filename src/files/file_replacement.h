#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_failure.h"
#include "files/file_system.h"

namespace vokabix {

// Lists the temporaries of a replacement that has passed its commit point; its presence
// in a folder means that the moves it lists are still to be finished.
inline constexpr char16_t kJournalFileName[] = u"vokabix.journal";
// Temporaries are named TARGET.PID-RANDOM plus this suffix.
inline constexpr char16_t kTemporarySuffix[] = u".vxtmp";
// Held by a writer while it finishes a journal or moves its files, so that two writers of
// one folder never interleave their moves; it holds the holder's process id.
inline constexpr char16_t kLockFileName[] = u"vokabix.lock";

// What finishing the journal of a folder came to.
struct JournalOutcome {
    // No journal is left in the folder: writing there is safe.
    bool clear = true;
    // Why a journal found there was set aside instead of followed: it named a file that is
    // not a temporary of the folder's own, or was no journal at all.
    std::optional<std::string> refusal;
};

// Files replaced together. Each added file is written to a temporary of a new name beside
// its target; Commit moves them over their targets so that, after a kill at any moment, the
// next load of the folder sees all of them old or all of them new. Temporaries are created
// exclusively, so a link planted under a temporary's name is never written through. A
// process runs one replacement at a time.
class FileReplacement {
public:
    // Finishes what a killed writer had committed in the folder, which holds the journal,
    // and removes the temporaries that writers no longer running left there. A journal
    // that names anything else is set aside unfollowed (JournalRefusal says why).
    FileReplacement(FileSystem& fileSystem, std::filesystem::path folder);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    // Removes the temporaries of what was not committed.
    ~FileReplacement();

    // Writes the contents beside the target, or beside the file that a link at the target
    // leads to (the link stays), with the target's permissions. False when that fails; the
    // target then takes no part in the replacement.
    bool Add(const std::filesystem::path& target, std::string_view contents);
    // The same with contents that write themselves, in as many pieces as they like, so that
    // a large file need not lie whole in memory first.
    using Contents = std::function<bool(NewFile& file)>;
    bool Add(const std::filesystem::path& target, const Contents& write);
    // Writes a plain file under the name itself: a link there is replaced, not followed, for
    // a file of ours that no user keeps elsewhere.
    bool AddReplacingLink(const std::filesystem::path& target, std::string_view contents);
    // Moves every added file over its target. False when nothing was replaced, and also when
    // a move failed past the commit point: the next load of the folder finishes those.
    bool Commit();
    // Why the last Add or Commit that returned false failed, and, where a call of the file
    // system failed, its words for it.
    FileFailure Failure() const { return failure_; }
    const std::string& FailureText() const { return failureText_; }

    const std::optional<std::string>& JournalRefusal() const { return journal_.refusal; }

private:
    struct Move {
        std::filesystem::path temporary;
        std::filesystem::path target;
    };

    bool Fail();
    bool AddAs(const std::filesystem::path& target, const std::filesystem::path& written,
               const Contents& write);
    std::optional<std::filesystem::path> WriteTemporary(const std::filesystem::path& target,
                                                        const Contents& write);
    void RemoveStaleTemporaries();
    void RemoveTemporaries();

    FileSystem& fileSystem_;
    std::filesystem::path folder_;
    // Moves the first grouped files behind the journal.
    bool CommitThroughJournal(std::size_t grouped);

    JournalOutcome journal_;
    // An unfinished journal is in the folder: writing now could be undone by finishing it.
    bool blocked_ = false;
    std::vector<Move> moves_;
    FileFailure failure_ = FileFailure::None;
    std::string failureText_;
    std::mt19937 random_;
};

// Finishes the moves of a journal in the folder; only moves the folder's own complete
// temporaries of writers no longer running over the targets they are named after. Any
// other journal is renamed aside, not followed.
JournalOutcome FinishInterruptedReplacement(FileSystem& fileSystem,
                                            const std::filesystem::path& folder);

// One file, replaced by one rename.
bool ReplaceFileContents(FileSystem& fileSystem, const std::filesystem::path& target,
                         std::string_view contents);

}  // namespace vokabix
