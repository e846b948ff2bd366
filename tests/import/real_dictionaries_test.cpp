/*
 * Imports dictionaries installed on the machine through the production importer and checks the
 * result against the index files themselves, so the expected counts come from the data and not
 * from constants. The parameterized test runs index, import and load in that order: the importer
 * writes into a temporary folder, and Dictionary then loads from that folder under the same name.
 * The last test carries on from a loaded dictionary, feeding its articles to a ReverseBuilder and
 * checking which English word comes first for common Russian ones. Where an index is absent the
 * test is skipped, so a pass there says nothing about the import.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "dictionaries/dictionary.h"
#include "import/dictionary_import.h"
#include "import/reverse_dictionary.h"
#include "morphology/morphology_registry.h"
#include "temp_folder.h"
#include "text/code_page.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

// Debian's packages mueller7-dict and dict-freedict-eng-rus; absent, the tests skip.
const std::filesystem::path kDictd = "/usr/share/dictd";

// The distinct article headwords of a dictd index, without the database's own entries.
std::size_t DistinctHeadwords(const std::filesystem::path& index) {
    std::ifstream in(index, std::ios::binary);
    std::set<std::string> headwords;
    for (std::string line; std::getline(in, line);) {
        // Only the first tab-separated field counts: "cat\tAB\tC" gives "cat". With no tab, find
        // returns npos and substr keeps the whole line.
        const std::string headword = line.substr(0, line.find('\t'));
        if (!headword.empty() && !headword.starts_with("00-database-") &&
            !headword.starts_with("00database")) {
            // The set folds repeated headwords, so several index lines for one word count once, as
            // the import is expected to count them.
            headwords.insert(headword);
        }
    }
    return headwords.size();
}

struct KnownWord {
    std::u16string_view headword;
    std::u16string_view inTranslation;
};

// The views here and in KnownWord own nothing; they may outlive the table's construction because
// they point at string literals.
struct RealDictionary {
    const char* stem;
    std::u16string_view title;
    std::vector<KnownWord> words;
};

void PrintTo(const RealDictionary& tested, std::ostream* out) {
    *out << tested.stem;
}

class RealDictionariesTest : public ::testing::TestWithParam<RealDictionary> {
protected:
    // gtest builds a new fixture for each parameter, so the dictionaries never share an output
    // folder.
    TempFolder folder_;
};

TEST_P(RealDictionariesTest, Import_KeepsEveryHeadwordOfTheIndexAndKnownWords) {
    const std::filesystem::path index = kDictd / (std::string(GetParam().stem) + ".index");
    if (!std::filesystem::exists(index)) {
        GTEST_SKIP() << index << " is not installed";
    }
    const std::u16string name = std::filesystem::path(GetParam().stem).u16string();
    const auto result = ImportDictionary(SourceFormat::Dictd, index, {folder_.path(), name},
                                         kUtf16CodePage, RealFileSystem());
    // The message is evaluated only when the assertion fails. That matters, since
    // std::get<ImportError> throws when the result holds a summary.
    ASSERT_TRUE(std::holds_alternative<ImportSummary>(result))
        << std::get<ImportError>(result).message;
    const ImportSummary& summary = std::get<ImportSummary>(result);
    // The sum is checked first, so a headword that was neither imported nor reported as skipped
    // shows up even when the skipped count itself is zero.
    EXPECT_EQ(summary.entries + summary.report.skipped, DistinctHeadwords(index));
    EXPECT_EQ(summary.report.skipped, 0u);

    Dictionary dictionary;
    // Folder and name must be the ones given to ImportDictionary above, or there is nothing to
    // load.
    dictionary.Load(name, folder_.path(), RealFileSystem(), nullptr);
    EXPECT_EQ(dictionary.EntryCount(), summary.entries);
    EXPECT_EQ(dictionary.Title(false), GetParam().title);
    for (const KnownWord& word : GetParam().words) {
        const DictEntry* entry = dictionary.Find(word.headword);
        // Copying char16_t units into a std::string narrows each one, which is readable only for
        // ASCII; the headwords in the table below are all English.
        ASSERT_NE(entry, nullptr) << std::string(word.headword.begin(), word.headword.end());
        // A substring search, so the known word may stand anywhere in the article.
        EXPECT_NE(dictionary.TranslationText(*entry, u"").find(word.inTranslation),
                  std::u16string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Debian, RealDictionariesTest,
    ::testing::Values(RealDictionary{"mueller7",
                                     u"Mueller English-Russian Dictionary",
                                     {{u"cat", u"кошка"}, {u"run", u"бежать"}, {u"house", u"дом"}}},
                      RealDictionary{"freedict-eng-rus",
                                     u"English-Russian FreeDict Dictionary ver. 0.3.1",
                                     {{u"zoo", u"зоопарк"}, {u"able", u"способный"}}}));

TEST(RealDictionaryReverseTest, Reverse_OfMuellerFindsTheEnglishWordsOfRussianOnes) {
    const std::filesystem::path index = kDictd / "mueller7.index";
    if (!std::filesystem::exists(index)) {
        GTEST_SKIP() << index << " is not installed";
    }
    TempFolder folder;
    ASSERT_TRUE(std::holds_alternative<ImportSummary>(
        ImportDictionary(SourceFormat::Dictd, index, {folder.path(), u"mueller7"}, kUtf16CodePage,
                         RealFileSystem())));
    Dictionary dictionary;
    dictionary.Load(u"mueller7", folder.path(), RealFileSystem(), nullptr);
    // The sense counts are optional and read with a limit of 16 << 20 bytes (16 MiB). Without them
    // the builder gets a default EnglishCommonness, and the expectations below stay the same.
    std::optional<std::string> counts =
        RealFileSystem().ReadSmallFile("/usr/share/wordnet/cntlist.rev", 16 << 20);
    const EnglishCommonness commonness =
        counts ? EnglishCommonness::FromSenseCounts(*counts) : EnglishCommonness();
    ReverseBuilder reverse(commonness, MorphologyRegistry::Instance().findByName(u"Russian"));
    for (const DictEntry& entry : dictionary) {
        const std::u16string translation = dictionary.TranslationText(entry, u"");
        std::vector<std::u16string_view> lines;
        // Splits at CR LF. For "ab\r\ncd", size 6, the first pass takes [0, 2) and moves start to
        // 4, the second takes [4, 6) and moves it to 8, which ends the loop. The <= lets an empty
        // text give one empty line.
        for (std::size_t start = 0; start <= translation.size();) {
            const std::size_t end = std::min(translation.find(u"\r\n", start), translation.size());
            lines.push_back(std::u16string_view(translation).substr(start, end - start));
            start = end + 2;
        }
        // The lines are views into translation, so they must be used within this iteration.
        reverse.AddSourceEntry(dictionary.HeadwordText(entry), lines);
    }
    // The first English word of each headword's article.
    struct Sink final : ImportSink {
        void Describe(const SourceInfo&) override {}
        void Add(const ImportEntry& entry) override {
            // The best-ranked words stand on the first line, separated by commas: "say, speak" is
            // cut to "say". front() needs an entry with at least one line.
            const std::u16string_view first = entry.lines.front();
            found[Utf16ToUtf8(entry.headword)] = Utf16ToUtf8(first.substr(0, first.find(u',')));
        }
        std::map<std::string, std::string> found;
    } sink;
    reverse.EmitTo(sink);
    const std::map<std::string, std::set<std::string>> expected{
        {"кошка", {"cat"}},
        {"собака", {"dog"}},
        {"мы", {"we"}},
        {"говорить", {"say", "speak", "talk"}},
        {"дом", {"home", "house"}},
        {"вода", {"water"}},
        {"книга", {"book"}},
        {"глаз", {"eye"}},
        {"время", {"time"}},
        {"слово", {"word"}}};
    for (const auto& [russian, english] : expected) {
        // operator[] adds an empty string for a Russian word that was not emitted; that is in no
        // expected set, so a missing word fails here without ending the test.
        EXPECT_TRUE(english.contains(sink.found[russian]))
            << russian << ": " << sink.found[russian];
    }
    // Forms of those are merged into them.
    EXPECT_FALSE(sink.found.contains("книги"));
    // contains, unlike operator[], inserts nothing, and the loop above looked up neither of these
    // two forms, so their absence reflects what the builder emitted.
    EXPECT_FALSE(sink.found.contains("глаза"));
}

}  // namespace
}  // namespace vokabix
