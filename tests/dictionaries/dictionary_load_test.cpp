/*
 * Loads dictionary files from memory and checks the index built from them: its order, which of
 * several equal headwords stays, the encoding chosen, and what becomes of empty, damaged, missing
 * or oversized files. A file already in key order and one that falls out of order partway are
 * indexed differently but must give the same result, so tests load both kinds. Where the expected
 * order is computed, it comes from KeyOrder, built with true for UTF-16 keys and false for 8-bit
 * ones. The fixture supplies the dictionary, its paths and the file system that records writes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "dictionary_bytes.h"
#include "dictionary_fixture.h"

namespace vokabix {
namespace {

class DictionaryLoad : public DictionaryFixture {};

TEST_F(DictionaryLoad, IndexesEntriesInKeyOrderWhateverTheFileOrder) {
    Load("b=2\r\nAPPLE=3\r\napple=1\r\nabc=4\r\nApple=5\r\n");
    // Letters compare without case first, and among words that differ in case alone the lower-case
    // one leads. Plain byte order would put "APPLE" at the front.
    EXPECT_EQ(Headwords(), (std::vector<std::string>{"abc", "apple", "Apple", "APPLE", "b"}));
    EXPECT_EQ(dictionary_.EntryCount(), 5u);
}

TEST_F(DictionaryLoad, KeepsTheFirstOfEqualHeadwordsInSortedFiles) {
    Load("a=1\r\nb=first\r\nb=second\r\nc=3\r\n");
    EXPECT_EQ(Translation(u"b"), "first");
    EXPECT_EQ(dictionary_.EntryCount(), 3u);
}

TEST_F(DictionaryLoad, KeepsTheFirstOfEqualHeadwordsInUnsortedFiles) {
    // The first "b" goes in while the file still looks sorted, the others after the sort.
    Load("b=first\r\nd=4\r\nc=3\r\nb=second\r\nd=late\r\nc=late\r\nb=third\r\n");
    EXPECT_EQ(Headwords(), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(Translation(u"b"), "first");
    EXPECT_EQ(Translation(u"c"), "3");
    EXPECT_EQ(Translation(u"d"), "4");
}

TEST_F(DictionaryLoad, KeepsTheFirstOfEqualHeadwordsAmongThoseSortedLater) {
    // The order breaks at the second line, so all three "m" entries go through the sort. The sort
    // must still let the earliest in the file win.
    Load("z=0\r\nm=first\r\na=1\r\nm=second\r\nm=third\r\n");
    EXPECT_EQ(Headwords(), (std::vector<std::string>{"a", "m", "z"}));
    EXPECT_EQ(Translation(u"m"), "first");
}

// The slot array is sized from the bytes per entry before the file turned unsorted: long
// lines first make that guess far too small, and the array must grow without losing any.
TEST_F(DictionaryLoad, AFileThatTurnsUnsortedAfterLongLinesKeepsEveryEntry) {
    std::string file;
    for (int i = 0; i < 100; ++i) {
        // Each of these lines takes 2,008 bytes. The whole file has about 390,000, so a guess by
        // that measure comes to some 194 entries, where 20,100 are to be stored.
        file.append("b").append(std::to_string(1000 + i)).append("=");
        file.append(2000, 't').append("\r\n");
    }
    // The first of these, "a20000", sorts before "b1099" and so breaks the order; the rest run
    // downwards as well.
    for (int i = 20000; i > 0; --i) {
        file.append("a").append(std::to_string(i)).append("=x\r\n");
    }
    Load(file);
    ASSERT_EQ(dictionary_.EntryCount(), 20100u);
    EXPECT_EQ(Translation(u"a1"), "x");
    EXPECT_EQ(Translation(u"a20000"), "x");
    EXPECT_EQ(Translation(u"b1099"), std::string(2000, 't'));
    std::vector<std::string> headwords = Headwords();
    // Comparing bytes is enough here, as the headwords consist of lower-case letters and digits.
    EXPECT_TRUE(std::is_sorted(headwords.begin(), headwords.end()));
}

// Small files are sorted whole, large ones split by their first two bytes first: both ways.
TEST_F(DictionaryLoad, ShuffledFileGivesTheSameIndexAsTheSortedOne) {
    const KeyOrder order(false);
    for (const int count : {3000, 30000}) {
        SCOPED_TRACE(count);
        std::vector<std::pair<std::string, std::string>> entries;
        // Three entries in a row share a number, so "Interpretation0" and "interpretation0" differ
        // in case alone and test the tie-break. No headword occurs twice, and the running number
        // as translation shows whether each kept its own text.
        for (int i = 0; i < count; ++i) {
            // Long shared prefixes, so that ordering is decided beyond the first eight bytes.
            const char* stem = i % 3 == 0   ? "Interpretation"
                               : i % 3 == 1 ? "interpretation"
                                            : "INTER";
            entries.emplace_back(stem + std::to_string(i / 3), std::to_string(i));
        }
        std::sort(entries.begin(), entries.end(), [&order](const auto& a, const auto& b) {
            return order.Compare(a.first, b.first) < 0;
        });
        const auto fileOf = [](const auto& lines) {
            std::string file;
            for (const auto& [headword, translation] : lines) {
                file += headword + "=" + translation + "\r\n";
            }
            return file;
        };
        const auto indexed = [this] {
            std::vector<std::pair<std::string, std::string>> all;
            for (const DictEntry& entry : dictionary_) {
                all.emplace_back(entry.Headword(), entry.Translation());
            }
            return all;
        };

        // The sorted file gives the baseline; the shuffled one must then match it entry by entry,
        // translations included. The fixed seed makes a failure repeatable.
        Load(fileOf(entries));
        EXPECT_EQ(indexed(), entries);

        auto shuffled = entries;
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
        Load(fileOf(shuffled));
        EXPECT_EQ(indexed(), entries);
    }
}

// UTF-16 keys sort by their prefix code first: stems of one-, two- and three-byte units,
// in every case, with repeats of which the first must stay.
TEST_F(DictionaryLoad, ShuffledUtf16FileGivesTheSameIndexAsTheSortedOne) {
    const KeyOrder order(true);
    const char* stems[] = {"ёлка", "Ёлка", "елка", "straße", "STRASSE", "ǅemal", "中文", "a b"};
    std::vector<std::pair<std::string, std::string>> lines;
    // The numbers run from 0 to 199 and then start over for the last 800 lines: i = 0 and i = 1600
    // both give "ёлка0". That leaves 1,600 different headwords, 800 of them twice, told apart by
    // their translations.
    for (int i = 0; i < 2400; ++i) {
        lines.emplace_back(Utf16Bytes(stems[i % 8] + std::to_string(i / 8 % 200)),
                           Utf16Bytes(std::to_string(i)));
    }
    std::mt19937 random(3);
    // The shuffle comes before the expected entries are picked, since which of two equal headwords
    // is first depends on the final order of lines.
    std::shuffle(lines.begin(), lines.end(), random);
    // The first line of each headword in file order is the one kept.
    std::vector<std::pair<std::string, std::string>> kept;
    for (const auto& line : lines) {
        if (std::none_of(kept.begin(), kept.end(),
                         [&line](const auto& k) { return k.first == line.first; })) {
            kept.push_back(line);
        }
    }
    std::stable_sort(kept.begin(), kept.end(), [&order](const auto& a, const auto& b) {
        return order.Compare(a.first, b.first) < 0;
    });
    std::string file = ByteOrderMark();
    for (const auto& [headword, translation] : lines) {
        file += headword + Utf16Bytes("=") + translation + Utf16Bytes("\r\n");
    }
    Load(file);
    std::vector<std::pair<std::string, std::string>> indexed;
    for (const DictEntry& entry : dictionary_) {
        indexed.emplace_back(entry.Headword(), entry.Translation());
    }
    EXPECT_EQ(indexed, kept);
}

TEST_F(DictionaryLoad, EntriesAreSlicesOfTheMappedFile) {
    Load("one=1\r\ntwo=2\r\n");
    const std::string_view mapped = files_.lastMapped;
    for (const DictEntry& entry : dictionary_) {
        // Headwords and translations point into the mapped bytes, so the mapping has to last as
        // long as the loaded entries are used.
        EXPECT_GE(entry.Headword().data(), mapped.data());
        EXPECT_LE(entry.Translation().data() + entry.Translation().size(),
                  mapped.data() + mapped.size());
    }
}

TEST_F(DictionaryLoad, FileWithMarkIsUtf16WhateverTheConfiguration) {
    // The mark wins over the configured 1251 for headwords and translations alike.
    Load(ByteOrderMark() + Utf16Bytes("кот=cat\r\n"), "codepage=1251");
    EXPECT_EQ(dictionary_.Config().headwordCodePage, kUtf16CodePage);
    EXPECT_EQ(dictionary_.Config().translationCodePage, kUtf16CodePage);
    const DictEntry* entry = dictionary_.Find(u"кот");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(dictionary_.TranslationText(*entry, u""), u"cat");
}

TEST_F(DictionaryLoad, Utf16WithoutMarkIsReadAsEightBitUnlessConfigured) {
    const std::string file = Utf16Bytes("cat=кот\r\n");
    Load(file);
    // Read as 8-bit text, the second byte of the file is the NUL half of "c", and reading ends
    // there before any entry.
    EXPECT_EQ(dictionary_.Find(u"cat"), nullptr);

    // The value -1 stands for UTF-16, which makes up for the absent mark.
    Load(file, "codepage=-1");
    EXPECT_EQ(dictionary_.Config().translationCodePage, kUtf16CodePage);
    const DictEntry* entry = dictionary_.Find(u"cat");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(dictionary_.TranslationText(*entry, u""), u"кот");
}

struct BadFile {
    const char* name;
    std::string bytes;
};

void PrintTo(const BadFile& tested, std::ostream* out) {
    *out << tested.name;
}

class DictionaryLoadOfBadFile : public DictionaryFixture,
                                public testing::WithParamInterface<BadFile> {};

TEST_P(DictionaryLoadOfBadFile, GivesAnEmptyDictionaryThatStillWorks) {
    // The title proves that the configuration is still read and applied when the file yields no
    // entry.
    Load(GetParam().bytes, Cp1251("title=Пусто"));
    EXPECT_EQ(dictionary_.EntryCount(), 0u);
    EXPECT_EQ(dictionary_.Find(u"a"), nullptr);
    EXPECT_EQ(dictionary_.Title(false), u"Пусто");
    // The headword is encoded the way the loaded file asks for: after a lone mark "a" has to be a
    // two-byte unit, as a single byte would be refused.
    EXPECT_NE(
        dictionary_.AddHeadword(TextToBytes(u"a", dictionary_.Config().headwordCodePage).bytes),
        nullptr);
}

using namespace std::string_literals;

// None of these files holds text that saving could lose, which is why they stay open to edits,
// unlike the damaged ones.
INSTANTIATE_TEST_SUITE_P(Cases, DictionaryLoadOfBadFile,
                         testing::Values(BadFile{"ZeroBytes", ""}, BadFile{"OnlyEquals", "="},
                                         BadFile{"OnlyLineEnds", "\r\n\r\n\n"},
                                         BadFile{"OnlyMark", "\xFF\xFE"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A file whose reading loses text, with the damage expected and the number of entries read in
// spite of it.
struct DamagedFile {
    const char* name;
    std::string dic;
    std::string cfg;
    Dictionary::Damage damage;
    std::size_t entries;

    friend void PrintTo(const DamagedFile& tested, std::ostream* out) { *out << tested.name; }
};

class DictionaryLoadOfDamagedFile : public DictionaryFixture,
                                    public testing::WithParamInterface<DamagedFile> {};

// Saving would write fewer entries than the file holds: the dictionary takes no edit and
// its file is never written.
TEST_P(DictionaryLoadOfDamagedFile, IsReadOnlyAndNeverSaved) {
    const DamagedFile& file = GetParam();
    Load(file.dic, file.cfg);
    EXPECT_EQ(dictionary_.FileDamage(), file.damage);
    EXPECT_FALSE(Dictionary::DamageText(file.damage).empty());
    EXPECT_EQ(dictionary_.EntryCount(), file.entries);
    EXPECT_EQ(dictionary_.AddHeadword("new"), nullptr);
    if (dictionary_.EntryCount() > 0) {
        EXPECT_FALSE(dictionary_.RemoveEntry(*dictionary_.begin()));
        EXPECT_FALSE(dictionary_.SetTranslation(*dictionary_.begin(), "x"));
    }
    // The refused edits left nothing to save, so the dictionary is marked dirty by hand; otherwise
    // Close would have no reason to write and the test would prove nothing.
    dictionary_.MarkDirty();
    EXPECT_FALSE(dictionary_.Close());
    EXPECT_TRUE(files_.writes.empty());
    EXPECT_EQ(files_.files.at(dicPath_), file.dic);
}

// Reading stops at a NUL: in StrayNul "a" and "b" are kept while "c" and "d" are lost.
// NoEntriesRead means text without a NUL that gives no entry, such as 8-bit text taken as UTF-16,
// where the bytes pair up as "a=" and "1\r" and no unit is an "=". Page 1200 is not treated as
// UTF-16 here, so that file is read byte by byte and ends at its second byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, DictionaryLoadOfDamagedFile,
    testing::Values(DamagedFile{"NulFirst", "\0a=b\r\n"s, "", Dictionary::Damage::CutAtNul, 0},
                    DamagedFile{"StrayNul", "a=1\r\nb=2\0x\r\nc=3\r\nd=4\r\n"s, "",
                                Dictionary::Damage::CutAtNul, 2},
                    DamagedFile{"NoEquals", "just text\r\nmore", "",
                                Dictionary::Damage::NoEntriesRead, 0},
                    DamagedFile{"EightBitConfiguredAsUtf16", "a=1\r\nb=2\r\n", "codepage=-1",
                                Dictionary::Damage::NoEntriesRead, 0},
                    DamagedFile{"Utf16WithoutMarkConfiguredAs1200", Utf16Bytes("a=1\r\n"),
                                "codepage=1200", Dictionary::Damage::CutAtNul, 0},
                    DamagedFile{"EightBitWithMarkConfiguredAsUtf16", "\xFF\xFE=1\r\nb=2\r\n",
                                "codepage=-1", Dictionary::Damage::NoEntriesRead, 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// FF FE before 8-bit text, as earlier versions wrote a Windows-1251 file whose first
// headword begins with "яю": no byte of it is NUL, so it is no UTF-16 file.
TEST_F(DictionaryLoad, EightBitFileBeginningWithTheMarkIsReadInItsCodePage) {
    // In Windows-1251 "яю" is FF FE, the same bytes as the mark.
    Load(Cp1251("яюа=1\r\nб=2\r\n"), "codepage=1251");
    EXPECT_EQ(dictionary_.FileDamage(), Dictionary::Damage::None);
    EXPECT_EQ(dictionary_.Config().headwordCodePage, 1251);
    ASSERT_NE(dictionary_.Find(u"яюа"), nullptr);
    ASSERT_NE(dictionary_.Find(u"б"), nullptr);
    // Saving and loading again must bring both entries back, so the first headword may not lose
    // its opening letters to the mark on either way.
    dictionary_.MarkDirty();
    ASSERT_TRUE(dictionary_.Close());
    dictionary_.Load(u"test", folder_, files_, nullptr);
    EXPECT_EQ(dictionary_.EntryCount(), 2u);
    EXPECT_NE(dictionary_.Find(u"яюа"), nullptr);
}

TEST_F(DictionaryLoad, MissingFileGivesAnEmptyDictionary) {
    dictionary_.Load(u"absent", folder_, files_, nullptr);
    EXPECT_EQ(dictionary_.EntryCount(), 0u);
    // With no configuration to give a title, the name and extension serve, even though no such
    // file exists.
    EXPECT_EQ(dictionary_.Title(true), u"absent.dic");
}

TEST_F(DictionaryLoad, FileTooLargeToMapGivesAnEmptyDictionary) {
    // The file exists but cannot be mapped; that must end like a missing file and not as an error.
    files_.unmappable.insert(dicPath_);
    Load("a=b\r\n");
    EXPECT_EQ(dictionary_.EntryCount(), 0u);
}

TEST_F(DictionaryLoad, OversizedConfigurationIsIgnored) {
    std::string cfg = "title=Big\r\ncodepage=1252\r\n";
    // Padded with empty lines to exactly the limit, the configuration is dropped as a whole, title
    // and code page together.
    cfg.resize(kMaxConfigBytes, '\n');
    files_.files[cfgPath_] = cfg;
    Load("a=b\r\n");
    EXPECT_EQ(dictionary_.Title(false), u"test");
    EXPECT_EQ(dictionary_.Config().headwordCodePage, 0);

    // One byte less is within the limit, and the same lines now take effect.
    cfg.resize(kMaxConfigBytes - 1);
    files_.files[cfgPath_] = cfg;
    Load("a=b\r\n");
    EXPECT_EQ(dictionary_.Title(false), u"Big");
    EXPECT_EQ(dictionary_.Config().headwordCodePage, 1252);
}

}  // namespace
}  // namespace vokabix
