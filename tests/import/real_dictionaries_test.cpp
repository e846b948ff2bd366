#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "dictionaries/dictionary.h"
#include "import/dictionary_import.h"
#include "import/reverse_dictionary.h"
#include "temp_folder.h"
#include "text/code_page.h"

namespace vokabix {
namespace {

// Debian's packages mueller7-dict and dict-freedict-eng-rus; absent, the tests skip.
const std::filesystem::path kDictd = "/usr/share/dictd";

// The distinct article headwords of a dictd index, without the database's own entries.
std::size_t DistinctHeadwords(const std::filesystem::path& index) {
    std::ifstream in(index, std::ios::binary);
    std::set<std::string> headwords;
    for (std::string line; std::getline(in, line);) {
        const std::string headword = line.substr(0, line.find('\t'));
        if (!headword.empty() && !headword.starts_with("00-database-") &&
            !headword.starts_with("00database")) {
            headwords.insert(headword);
        }
    }
    return headwords.size();
}

struct KnownWord {
    std::u16string_view headword;
    std::u16string_view inTranslation;
};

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
    ASSERT_TRUE(std::holds_alternative<ImportSummary>(result))
        << std::get<ImportError>(result).message;
    const ImportSummary& summary = std::get<ImportSummary>(result);
    EXPECT_EQ(summary.entries + summary.report.skipped, DistinctHeadwords(index));
    EXPECT_EQ(summary.report.skipped, 0u);

    Dictionary dictionary;
    dictionary.Load(name, folder_.path(), RealFileSystem(), nullptr);
    EXPECT_EQ(dictionary.EntryCount(), summary.entries);
    EXPECT_EQ(dictionary.Title(false), GetParam().title);
    for (const KnownWord& word : GetParam().words) {
        const DictEntry* entry = dictionary.Find(word.headword);
        ASSERT_NE(entry, nullptr) << std::string(word.headword.begin(), word.headword.end());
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
    ReverseBuilder reverse;
    for (const DictEntry& entry : dictionary) {
        const std::u16string translation = dictionary.TranslationText(entry, u"");
        std::vector<std::u16string_view> lines;
        for (std::size_t start = 0; start <= translation.size();) {
            const std::size_t end = std::min(translation.find(u"\r\n", start), translation.size());
            lines.push_back(std::u16string_view(translation).substr(start, end - start));
            start = end + 2;
        }
        reverse.AddSourceEntry(dictionary.HeadwordText(entry), lines);
    }
    struct Sink final : ImportSink {
        void Describe(const SourceInfo&) override {}
        void Add(const ImportEntry& entry) override {
            if (entry.headword == u"кошка" || entry.headword == u"собака") {
                found[entry.headword] = entry.lines;
            }
        }
        std::map<std::u16string, std::vector<std::u16string>> found;
    } sink;
    reverse.EmitTo(sink);
    ASSERT_EQ(sink.found.size(), 2u);
    EXPECT_NE(std::find(sink.found[u"кошка"].begin(), sink.found[u"кошка"].end(), u"cat"),
              sink.found[u"кошка"].end());
    EXPECT_NE(std::find(sink.found[u"собака"].begin(), sink.found[u"собака"].end(), u"dog"),
              sink.found[u"собака"].end());
}

}  // namespace
}  // namespace vokabix
