#pragma once

#include <gtest/gtest.h>

#include <string>

#include "diagnostics/recording_log.h"
#include "dictionaries/dictionary_bytes.h"
#include "dictionaries/dictionary_set.h"
#include "dictionaries/fake_file_system.h"
#include "dictionaries/recording_dictionary_changes.h"
#include "fake_dictionary_window.h"
#include "windows/dictionary_window_logic.h"

namespace vokabix {

// A set of dictionaries in memory shown in a fake window: "en" (code page 1252) first,
// "ru" (1251) second, then the study list of studyFile_ (empty unless a test fills it
// before the list is made).
class DictionaryWindowTest : public testing::Test {
protected:
    const std::filesystem::path folder_ = "/dicts";
    const std::filesystem::path studyFile_ = "/data/StudyList.txt";
    FakeFileSystem files_;
    DictionarySet set_;
    FakeDictionaryWindow window_;
    RecordingDictionaryChanges changes_{set_};
    StudyList studyList_{files_, studyFile_, [] { return std::string("2027-01-04 10:30"); }};
    Settings settings_;
    RecordingLog log_;
    DictionaryWindowLogic logic_{set_, studyList_, settings_, window_, changes_, log_};

    void Open(const std::string& en, const std::string& ru = "") {
        files_.files[folder_ / "en.dic"] = en;
        files_.files[folder_ / "en.cfg"] = "title=English\r\ncodepage=1252-1252\r\n";
        files_.files[folder_ / "ru.dic"] = ru;
        files_.files[folder_ / "order"] = "en.dic\r\nru.dic\r\n";
        set_.Load(folder_, files_, nullptr);
        // The window needs the logic and the logic the window, so this link is closed here, before
        // OnCreated runs.
        window_.logic = &logic_;
        logic_.OnCreated();
    }

    void Search(std::u16string_view text) {
        window_.Type(text);
        ASSERT_TRUE(window_.timerRunning);
        logic_.OnSearchTimer();
        EXPECT_FALSE(window_.timerRunning);
    }

    std::u16string Headword(std::size_t row) const { return logic_.WordRowText(row); }
    // Throws when the file does not exist, which fails the test instead of comparing with an empty
    // text.
    std::string Saved(const char* file) const { return files_.files.at(folder_ / file); }
};

}  // namespace vokabix
