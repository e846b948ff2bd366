/*
 * Checks lookups end to end on a large real dictionary, through the two command-line tools. The
 * import is done once and shared through static members; the tests then run only the lookup tool
 * and compare the dictionary:headword pairs, order included. If the index is absent, no folder is
 * made, and that null pointer makes the tests skip.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lookup_replay.h"
#include "temp_folder.h"
#include "tool_process.h"

namespace vokabix {
namespace {

// Debian's mueller7-dict; absent, the tests skip.
const std::filesystem::path kMuellerIndex = "/usr/share/dictd/mueller7.index";

// Mueller's dictionary imported with vokabix-dict as scripts/install-default-dicts does it,
// once for all tests: English with English rules, and the Russian-English one reversed
// from it with Russian rules.
class MuellerLookup : public testing::Test {
protected:
    // The reverse command reads the dictionary that the import has just put in the same folder, so
    // the order matters, and && keeps it from running after a failed import. A failure is only
    // recorded here; SetUp turns it into a failed test.
    static void SetUpTestSuite() {
        if (!std::filesystem::exists(kMuellerIndex)) {
            return;
        }
        folder_ = new TempFolder;
        const std::string dicts = folder_->path().string();
        imported_ =
            RunProgram(VOKABIX_DICT_TOOL, {"import", "--format", "dictd", kMuellerIndex.string(),
                                           "--dicts", dicts, "--morphology", "English"})
                    .status == 0 &&
            RunProgram(VOKABIX_DICT_TOOL, {"reverse", "mueller7", "--name", "mueller7-ru-en",
                                           "--dicts", dicts, "--morphology", "Russian"})
                    .status == 0;
    }
    // The pointer is still null when the suite setup returned early, and delete then does nothing.
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    void SetUp() override {
        if (folder_ == nullptr) {
            GTEST_SKIP() << kMuellerIndex << " is not installed";
        }
        ASSERT_TRUE(imported_);
    }

    // The options go in front, so a "--" among the test's own arguments cannot turn them into
    // text. If the tool prints no "results" key, ResultsOf throws from substr, so a broken run
    // fails instead of passing for an empty result.
    static std::vector<std::string> Results(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"--dicts", folder_->path().string(), "--json"});
        return ResultsOf(RunProgram(VOKABIX_LOOKUP_TOOL, arguments).out);
    }

    static inline TempFolder* folder_ = nullptr;
    static inline bool imported_ = false;
};

TEST_F(MuellerLookup, AnIrregularFormLeadsToItsHeadwordsArticle) {
    EXPECT_EQ(Results({"went"}), (std::vector<std::string>{"mueller7:went", "mueller7:go"}));
    // Offset 4 is the e of "went" in "it went up", so the neighbouring words play no part.
    EXPECT_EQ(Results({"--at", "4", "it went up"}),
              (std::vector<std::string>{"mueller7:went", "mueller7:go"}));
    EXPECT_EQ(Results({"children"}),
              (std::vector<std::string>{"mueller7:children", "mueller7:child"}));
    // With rules only, "went" is still found as a headword of its own, but the step to "go" is
    // gone.
    EXPECT_EQ(Results({"--rules-only", "went"}), std::vector<std::string>{"mueller7:went"});
}

TEST_F(MuellerLookup, AccentsAndYoFindTheirHeadwords) {
    EXPECT_EQ(Results({"café"}), std::vector<std::string>{"mueller7:cafe"});
    EXPECT_EQ(Results({"naïve"}), std::vector<std::string>{"mueller7:naive"});
    EXPECT_EQ(Results({"ее"}), std::vector<std::string>{"mueller7-ru-en:её"});
    EXPECT_EQ(Results({"темный"}), std::vector<std::string>{"mueller7-ru-en:тёмный"});
    EXPECT_EQ(Results({"--rules-only", "café"}), std::vector<std::string>{});
}

// What the rules found in Mueller before there were variants, kept exactly.
TEST_F(MuellerLookup, OrdinaryLookupsKeepTheirResults) {
    // In the first case offset 8 is the u of "turn". "making" and "going" are headwords themselves
    // and stop there, with no base form added, while "stopped" and "cities" are reduced to theirs.
    const std::vector<ReplayCase> cases{
        {"8", "please turn it off now", {"mueller7:turn"}},
        {"0", "Turn", {"mueller7:turn"}},
        {"0", "stopped", {"mueller7:stop"}},
        {"0", "cities", {"mueller7:city"}},
        {"0", "making", {"mueller7:making"}},
        {"0", "boxes", {"mueller7:box"}},
        {"0", "going", {"mueller7:going"}},
        {"0", "Books", {"mueller7:book"}},
        {"6", "she looked up the word", {"mueller7:look"}},
        {"0", "кошкой", {"mueller7-ru-en:кошка"}},
        {"0", "Кошки", {"mueller7-ru-en:кошка"}},
        {"0", "делаешь", {"mueller7-ru-en:делать"}},
        {"0", "идет", {"mueller7-ru-en:идти"}},
        {"0", "ещё", {"mueller7-ru-en:ещё"}},
        {"0", "еще", {"mueller7-ru-en:ещё"}},
        {"9", "Он читает книгу", {"mueller7-ru-en:читать"}},
        {"0", "Москва", {}},
        {"0", "xyzzy", {}},
        {"0", "cafe", {"mueller7:cafe"}},
    };
    for (const ReplayCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Results({"--at", c.at, "--", c.text}), c.results);
    }
}

}  // namespace
}  // namespace vokabix
