/*
 * Drives DictionarySaving through its whole cycle without real time, threads or disk. The fixture
 * itself plays the timer, the writer and the failure view: it records the delay asked for, holds
 * the write as a function and collects messages, and each test decides when the timer fires and
 * when the write runs. Edits go through Changing and Committed, and results are read from the fake
 * file system, the log and the messages.
 */
#include "shell/dictionary_saving.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "diagnostics/recording_log.h"
#include "dictionaries/fake_file_system.h"

namespace vokabix {
namespace {

// The writer's thread is a function kept until the test, or a wait, runs it.
class DictionarySavingTest : public testing::Test,
                             public SaveTimer,
                             public SaveWriter,
                             public SaveFailureView {
protected:
    const std::filesystem::path folder_ = "/dicts";
    FakeFileSystem files_;
    DictionarySet set_;
    RecordingLog log_;
    // Built from set_, log_ and the fixture in its three roles, so set_ and log_ have to be
    // declared above it.
    DictionarySaving saving_{set_, *this, *this, *this, log_};
    // Holds the delay while a timer is pending and is empty otherwise, which lets a test check
    // both that a save is due and how soon.
    std::optional<unsigned> timer_;
    std::function<void()> write_;
    std::vector<std::u16string> messages_;

    void StartSaveTimer(unsigned milliseconds) override { timer_ = milliseconds; }
    void StopSaveTimer() override { timer_.reset(); }
    // Only keeps the function. Accepting a second one would overwrite a write that has not run
    // yet, so that fails the test.
    void StartWrite(std::function<void()> write) override {
        ASSERT_FALSE(write_) << "a second write while one runs";
        write_ = std::move(write);
    }
    void WaitForWrite() override {
        if (write_) {
            // Empties write_ before running the function, so the writer already counts as free
            // while it runs. OnWritten is not called here, unlike in WriteEnds.
            std::exchange(write_, nullptr)();
        }
    }
    void ShowSaveFailure(const std::u16string& text) override { messages_.push_back(text); }

    void SetUp() override {
        files_.files[folder_ / "a.dic"] = "w=old\r\n";
        files_.files[folder_ / "b.dic"] = "w=old\r\n";
        files_.files[folder_ / "order"] = "a.dic\r\nb.dic\r\n";
        set_.Load(folder_, files_, nullptr);
        // Saves once so that the set starts with nothing pending; what the tests later find on
        // disk then comes from their own edits.
        ASSERT_TRUE(set_.SaveChanges().Succeeded());
    }

    // Changing must come before the dictionary is touched, since it is the point that waits for a
    // running write; Committed afterwards arranges the save.
    void Edit(std::size_t index, const char* translation) {
        saving_.Changing();
        Dictionary& dictionary = *set_.At(index);
        dictionary.SetTranslation(*dictionary.Find(u"w"), translation);
        saving_.Committed();
    }

    // The writer's thread runs and tells the user-interface thread.
    void WriteEnds() {
        ASSERT_TRUE(write_);
        std::exchange(write_, nullptr)();
        saving_.OnWritten();
    }

    // The timer is cleared before the call, as it fires once; a timer found afterwards was
    // therefore set by the code under test. The write runs only if OnTimer started one.
    void TimerFires() {
        ASSERT_TRUE(timer_.has_value());
        timer_.reset();
        saving_.OnTimer();
        if (write_) {
            WriteEnds();
        }
    }

    const std::string& Disk(const char* name) { return files_.files.at(folder_ / name); }
};

TEST_F(DictionarySavingTest, AQuickRunOfChangesIsWrittenInOneSaveASecondAfterTheFirst) {
    Edit(0, "1");
    EXPECT_EQ(timer_, DictionarySaving::kSaveDelayMs);
    // Cleared by hand so that a restart would show: the next two edits must leave it empty, which
    // keeps the save due one delay after the first edit.
    timer_.reset();
    Edit(0, "2");
    Edit(1, "3");
    EXPECT_FALSE(timer_.has_value()) << "a later change must not put the save off";
    EXPECT_EQ(Disk("a.dic"), "w=old\r\n");
    saving_.OnTimer();
    EXPECT_EQ(Disk("a.dic"), "w=old\r\n") << "written on the writer's thread";
    WriteEnds();
    EXPECT_EQ(Disk("a.dic"), "w=2\r\n");
    EXPECT_EQ(Disk("b.dic"), "w=3\r\n");
    EXPECT_FALSE(timer_.has_value());
    Edit(1, "4");
    EXPECT_EQ(timer_, DictionarySaving::kSaveDelayMs);
}

TEST_F(DictionarySavingTest, SaveNowWritesAtOnceAndCancelsThePendingSave) {
    Edit(0, "1");
    saving_.SaveNow();
    WriteEnds();
    EXPECT_EQ(Disk("a.dic"), "w=1\r\n");
    EXPECT_FALSE(timer_.has_value());
    EXPECT_TRUE(messages_.empty());
}

// A locked file: said once with its name and reason, tried again on a timer without a
// word, and written once the lock goes; a new failure later is said again.
TEST_F(DictionarySavingTest, AFailureIsSaidOnceAndRetriedUntilTheFileIsWritten) {
    files_.lockedTargets.insert(folder_ / "b.dic");
    files_.failure = FileFailure::InUse;
    Edit(0, "1");
    Edit(1, "2");
    TimerFires();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find(u"\u00ABb\u00BB \u2014 файл занят другой программой"),
              std::u16string::npos)
        << std::string(messages_[0].begin(), messages_[0].end());
    // The first dictionary was written in the same save, so only the one that failed may be named.
    EXPECT_EQ(messages_[0].find(u"\u00ABa\u00BB"), std::u16string::npos);
    EXPECT_EQ(Disk("a.dic"), "w=1\r\n");
    EXPECT_EQ(log_.lines, (std::vector<std::string>{"save: not saved: b (in use)"}));
    EXPECT_EQ(timer_, DictionarySaving::kRetryDelayMs);
    // The file is still locked: this retry and the SaveNow below both fail, yet the count of
    // messages stays at one.
    TimerFires();
    Edit(0, "3");
    saving_.SaveNow();
    WriteEnds();
    EXPECT_EQ(messages_.size(), 1u);
    EXPECT_EQ(Disk("b.dic"), "w=old\r\n");

    files_.lockedTargets.clear();
    // TimerFires asserts a pending timer, so this also shows that a retry stayed scheduled after
    // the failed saves; it writes the edit made before the first failure.
    TimerFires();
    EXPECT_EQ(Disk("b.dic"), "w=2\r\n");
    EXPECT_FALSE(timer_.has_value());
    EXPECT_FALSE(set_.HasUnsavedChanges());

    files_.lockedTargets.insert(folder_ / "order");
    files_.failure = FileFailure::ReadOnly;
    // Reordering changes only the "order" file. Everything was written in between, so this failure
    // counts as new and brings a second message.
    set_.MoveDown(0);
    saving_.Committed();
    TimerFires();
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_NE(messages_[1].find(u"файл order) \u2014 файл только для чтения"),
              std::u16string::npos);
    EXPECT_EQ(log_.lines.back(), "save: not saved: order (read-only)");
}

// A change while the writer's thread reads the set waits for it, and stays changed for
// the next save: the write that ended does not count it as written.
TEST_F(DictionarySavingTest, AChangeDuringAWriteWaitsForItAndIsWrittenNext) {
    Edit(0, "1");
    saving_.SaveNow();
    ASSERT_TRUE(write_);
    // A write is already held, so this must not start another; StartWrite would fail the test if
    // it did.
    saving_.SaveNow();
    // Changing inside Edit runs the held write first, so the disk gets the old "1", and only then
    // is the text set to "3", which stays unsaved until the timer fires.
    Edit(0, "3");
    EXPECT_FALSE(write_) << "the change did not wait for the write";
    EXPECT_EQ(Disk("a.dic"), "w=1\r\n");
    EXPECT_TRUE(set_.HasUnsavedChanges());
    TimerFires();
    EXPECT_EQ(Disk("a.dic"), "w=3\r\n");
    EXPECT_FALSE(set_.HasUnsavedChanges());
}

// The test runs neither the timer nor the writer, so SaveAndClose has to carry the write to its
// end itself. The locked dictionary is reported, no retry is left pending, and the set is emptied
// even though one file was lost.
TEST_F(DictionarySavingTest, TheEndWritesWhatIsLeftAndSaysWhatWasLost) {
    Edit(0, "1");
    files_.lockedTargets.insert(folder_ / "b.dic");
    Edit(1, "2");
    saving_.SaveAndClose();
    EXPECT_EQ(Disk("a.dic"), "w=1\r\n");
    EXPECT_FALSE(timer_.has_value());
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find(u"не сохранены"), std::u16string::npos);
    EXPECT_EQ(set_.Count(), 0u);
}

}  // namespace
}  // namespace vokabix
