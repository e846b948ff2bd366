/*
 * Runs ImportDictionary on real files and checks the variant it returns together with what then
 * lies in the Dicts folder. Small writers build a source of one format in a folder and give the
 * path to import; the fixture owns the temporary folder and supplies the target, named "words"
 * throughout. A success is checked by the bytes of words.dic or by the count of entries, a failure
 * by its message and by Dicts being still empty or unchanged. Sources lie outside Dicts, since
 * those checks would otherwise count them.
 */
#include "import/dictionary_import.h"

#include <gtest/gtest.h>

#include <functional>

#include "import/import_test_support.h"
#include "temp_folder.h"
#include "text/code_page.h"

namespace vokabix {
namespace {

// Writes a source into the folder and gives the path to import.
using SourceWriter = std::function<std::filesystem::path(const std::filesystem::path&)>;

// "cat" comes twice and must merge into one entry with both translations. "a=b" is left out,
// because "=" parts headword from translation in a .dic line. Four lines thus make two entries.
std::filesystem::path WriteTsv(const std::filesystem::path& folder) {
    WriteBytes(folder / "words.tsv", "cat\tкот\ndog\tсобака\tпёс\ncat\tкошка\na=b\tx\n");
    return folder / "words.tsv";
}

// "~" stands for the headword, so "~s purr" under "cat" must come out as "cats purr", with the
// bracketed tags gone. The index language has to reach the .cfg as its morphology.
std::filesystem::path WriteDsl(const std::filesystem::path& folder) {
    WriteBytes(folder / "words.dsl",
               Utf16LeWithMark("#INDEX_LANGUAGE \"English\"\nDog\n\t[m1]собака[/m]\ncat\n"
                               "\t[m1][trn]кот[/trn][/m]\n\t[m2][ex]~s purr[/ex][/m]\n"));
    return folder / "words.dsl";
}

// The articles stand against key order: кот comes first here and last in the .dic. The newline in
// the second article becomes a TAB between two translations.
std::filesystem::path WriteXdxf(const std::filesystem::path& folder) {
    WriteBytes(
        folder / "words.xdxf",
        "<xdxf lang_from=\"RUS\"><ar><k>кот</k>cat</ar><ar><k>дом</k>house\nhome</ar></xdxf>");
    return folder / "words.xdxf";
}

std::filesystem::path WriteDictd(const std::filesystem::path& folder) {
    const std::string cat = "cat\n   кот\n";
    const std::string dog = "dog\n   собака\n";
    // An index line gives headword, offset and length, the numbers in base 64 digits. "cat" starts
    // at A, which is 0, and takes 14 bytes (4 + 3 + 6 + 1, a Cyrillic letter being two in UTF-8),
    // so "dog" starts at 14. Offsets count bytes of the unpacked text, not of the gzip file.
    WriteBytes(folder / "words.index", "cat\tA\t" + Base64Number(cat.size()) + "\ndog\t" +
                                           Base64Number(cat.size()) + "\t" +
                                           Base64Number(dog.size()) + "\n");
    WriteBytes(folder / "words.dict.dz", Gzip(cat + dog));
    // The path given is that of the articles, while the limit test further down gives the .index:
    // an import can start from either.
    return folder / "words.dict.dz";
}

std::filesystem::path WriteStardict(const std::filesystem::path& folder) {
    WriteBytes(folder / "words.ifo",
               "StarDict's dict ifo file\nversion=2.4.2\nwordcount=1\nsametypesequence=m\n");
    // The explicit length 4 keeps the closing zero byte, which a plain literal would lose on the
    // way into std::string. Offset 0 and size 6 cover "кот", three letters of two bytes each.
    WriteBytes(folder / "words.idx", std::string("cat\0", 4) + BigEndian32(0) + BigEndian32(6));
    WriteBytes(folder / "words.dict", "кот");
    // The number after "kitty" is the position of an entry in the .idx, here the first, so "kitty"
    // gets the article of "cat".
    WriteBytes(folder / "words.syn", std::string("kitty\0", 6) + BigEndian32(0));
    return folder / "words.ifo";
}

struct FormatCase {
    const char* name;
    SourceFormat format;
    SourceWriter write;
    // Text expected in the file, without the byte-order mark, which the test puts in front.
    std::u16string_view dic;
    // Empty means that the .cfg must hold no morphology line at all.
    std::string_view cfgMorphology;
};

const FormatCase kFormats[] = {
    {"tsv", SourceFormat::Tsv, WriteTsv, u"cat=кот\tкошка\r\ndog=собака\tпёс\r\n", ""},
    {"dsl", SourceFormat::Dsl, WriteDsl, u"cat=кот\tcats purr\r\nDog=собака\r\n", "English"},
    {"xdxf", SourceFormat::Xdxf, WriteXdxf, u"дом=house\thome\r\nкот=cat\r\n", "Russian"},
    {"dictd", SourceFormat::Dictd, WriteDictd, u"cat=кот\r\ndog=собака\r\n", ""},
    {"stardict", SourceFormat::Stardict, WriteStardict, u"cat=кот\r\nkitty=кот\r\n", ""},
};

// Binary mode keeps "\r\n" as it was written. A file that cannot be opened reads as an empty
// string, with no error.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DictionaryImportTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so dicts() can already use the path of folder_.
    DictionaryImportTest() { std::filesystem::create_directory(dicts()); }
    std::filesystem::path dicts() const { return folder_.path() / "Dicts"; }
    // Title and morphology stay empty, which leaves them to the source. Force is off, so a test
    // that writes the dictionary twice has to turn it on.
    ImportTarget Target() const { return {dicts(), u"words", {}, {}, false}; }

    TempFolder folder_;
};

TEST_F(DictionaryImportTest, Import_WritesTheExpectedDicForEveryFormat) {
    for (const FormatCase& item : kFormats) {
        const std::filesystem::path sources = folder_.path() / item.name;
        std::filesystem::create_directory(sources);
        const std::filesystem::path source = item.write(sources);
        ImportTarget target = Target();
        // The formats all write the same words.dic: without force the second one would be refused.
        target.force = true;
        const auto result =
            ImportDictionary(item.format, source, target, kUtf16CodePage, RealFileSystem());
        // What follows << is evaluated only when the check fails. On success the std::get would
        // throw, as the variant holds a summary.
        ASSERT_TRUE(std::holds_alternative<ImportSummary>(result))
            << item.name << ": " << std::get<ImportError>(result).message;
        EXPECT_EQ(ReadAll(dicts() / "words.dic"),
                  "\xFF\xFE" + TextToBytes(item.dic, kUtf16CodePage).bytes)
            << item.name;
        const std::string cfg = ReadAll(dicts() / "words.cfg");
        const std::string morphology = "morphology=" + std::string(item.cfgMorphology) + "\r\n";
        // When no morphology is expected, the search is for the bare key, so a line with any value
        // fails the test. Otherwise the whole line must be found.
        EXPECT_EQ(
            cfg.find(item.cfgMorphology.empty() ? "morphology=" : morphology) != std::string::npos,
            !item.cfgMorphology.empty())
            << item.name;
    }
}

TEST_F(DictionaryImportTest, Import_OfABrokenSourceLeavesTheDictsFolderEmpty) {
    // In the first three cases "cat" reads well before the break: a line without a TAB, a headword
    // without a body, a tag left open. Entries already read must not reach the folder. The last
    // two cases write a single file, with no articles beside it.
    const struct {
        SourceFormat format;
        const char* file;
        std::string bytes;
    } cases[] = {
        {SourceFormat::Tsv, "bad.tsv", "cat\tкот\ndog\n"},
        {SourceFormat::Dsl, "bad.dsl", "cat\n\tкот\ndog\n"},
        {SourceFormat::Xdxf, "bad.xdxf", "<xdxf><ar><k>cat</k>кот</ar><ar><k>dog"},
        {SourceFormat::Dictd, "bad.index", "cat\tA\tZZ\n"},
        {SourceFormat::Stardict, "bad.ifo", "StarDict's dict ifo file\nwordcount=3\n"},
    };
    for (const auto& item : cases) {
        WriteBytes(folder_.path() / item.file, item.bytes);
        const auto result = ImportDictionary(item.format, folder_.path() / item.file, Target(),
                                             kUtf16CodePage, RealFileSystem());
        ASSERT_TRUE(std::holds_alternative<ImportError>(result)) << item.file;
        // Looking just for "bad." accepts a message that names either the source or a file
        // belonging to it.
        EXPECT_NE(std::get<ImportError>(result).message.find("bad."), std::string::npos)
            << std::get<ImportError>(result).message;
        EXPECT_TRUE(std::filesystem::is_empty(dicts())) << item.file;
    }
}

// Sources that make far more text than they hold: each import stops at the limit.
TEST_F(DictionaryImportTest, Import_RefusesASourceBeyondTheTextLimitAndWritesNothing) {
    constexpr std::uint64_t kLimit = 1 << 20;
    // The article is 8 + 1000 + 1 = 1009 bytes, so using it 2000 times makes about 2 MB, twice the
    // limit, while the index and the synonyms stay near 20 KB each.
    const std::string article = "word\n   " + std::string(1000, 'x') + "\n";
    std::string manyLines;
    std::string synonyms;
    for (int i = 0; i < 2000; ++i) {
        const std::string number = std::to_string(i);
        manyLines.append("w").append(number).append("\tA\t");
        manyLines.append(Base64Number(article.size())).append("\n");
        // The zero byte is added by count, because append("\0") would take a C string and add
        // nothing.
        synonyms.append("s").append(number).append(1, '\0').append(BigEndian32(0));
    }
    const struct {
        const char* name;
        SourceFormat format;
        // The writers below hold the test's locals by reference, so they must be called before the
        // test returns, as the loop does.
        SourceWriter write;
        std::string_view says;
    } cases[] = {
        {"dict.dz inflating to 4 MB", SourceFormat::Dictd,
         [&](const std::filesystem::path& folder) {
             // The index asks for one byte only (offset A is 0, length B is 1), so it is the
             // unpacking of the .dict.dz that passes the limit, not the articles taken from it.
             WriteBytes(folder / "bomb.index", "word\tA\tB\n");
             WriteBytes(folder / "bomb.dict.dz", Gzip(std::string(4 << 20, 'x')));
             return folder / "bomb.index";
         },
         "bomb.dict.dz: byte"},
        {"dictd index naming one article 2000 times", SourceFormat::Dictd,
         [&](const std::filesystem::path& folder) {
             WriteBytes(folder / "bomb.index", manyLines);
             WriteBytes(folder / "bomb.dict", article);
             return folder / "bomb.index";
         },
         "bomb.index: makes a dictionary"},
        {"StarDict synonyms naming one article 2000 times", SourceFormat::Stardict,
         [&](const std::filesystem::path& folder) {
             WriteBytes(folder / "bomb.ifo",
                        "StarDict's dict ifo file\nversion=2.4.2\nwordcount=1\n"
                        "sametypesequence=m\n");
             WriteBytes(folder / "bomb.idx",
                        std::string("word\0", 5) + BigEndian32(0) + BigEndian32(article.size()));
             WriteBytes(folder / "bomb.dict", article);
             WriteBytes(folder / "bomb.syn", synonyms);
             return folder / "bomb.ifo";
         },
         "bomb.ifo: makes a dictionary"},
    };
    for (const auto& item : cases) {
        const std::filesystem::path sources = folder_.path() / "sources";
        // Without this the bomb.dict.dz of the first case would still lie beside the bomb.dict of
        // the second. Removing a folder that does not exist yet is no error.
        std::filesystem::remove_all(sources);
        std::filesystem::create_directory(sources);
        const auto result = ImportDictionary(item.format, item.write(sources), Target(),
                                             kUtf16CodePage, RealFileSystem(), kLimit);
        ASSERT_TRUE(std::holds_alternative<ImportError>(result)) << item.name;
        const std::string& message = std::get<ImportError>(result).message;
        EXPECT_NE(message.find(item.says), std::string::npos) << item.name << ": " << message;
        EXPECT_NE(message.find("more than 1 MB"), std::string::npos) << message;
        EXPECT_TRUE(std::filesystem::is_empty(dicts())) << item.name;
    }
}

// Tiny entries take several times their text once read: a source well within the text
// limit is refused when its entries would take more memory than the memory limit.
TEST_F(DictionaryImportTest, Import_RefusesEntriesThatTakeMoreMemoryThanTheLimit) {
    constexpr std::uint64_t kLimit = 4 << 20;
    std::string flood;
    for (int i = 0; i < 100000; ++i) {
        flood.append("w").append(std::to_string(i)).append("\tt\n");
    }
    // The flood is 888,890 bytes, far below the 4 MB that the first call gives as both text limit
    // and memory limit, so only the second of them can refuse it.
    WriteBytes(folder_.path() / "flood.tsv", flood);
    const auto refused = ImportDictionary(SourceFormat::Tsv, folder_.path() / "flood.tsv", Target(),
                                          kUtf16CodePage, RealFileSystem(), kLimit, kLimit);
    ASSERT_TRUE(std::holds_alternative<ImportError>(refused));
    EXPECT_EQ(std::get<ImportError>(refused).message,
              (folder_.path() / "flood.tsv").string() +
                  ": makes entries that take more than 4 MB of memory, the most an import "
                  "takes: not imported");
    EXPECT_TRUE(std::filesystem::is_empty(dicts()));
    // The same source passes without force because the refusal left no words.dic. The two memory
    // limits, 4 MB and 16 MB, put the cost counted for an entry between about 42 and 168 bytes; a
    // change to that cost may need other limits here.
    const auto taken = ImportDictionary(SourceFormat::Tsv, folder_.path() / "flood.tsv", Target(),
                                        kUtf16CodePage, RealFileSystem(), kLimit, 4 * kLimit);
    ASSERT_TRUE(std::holds_alternative<ImportSummary>(taken))
        << std::get<ImportError>(taken).message;
    EXPECT_EQ(std::get<ImportSummary>(taken).entries, 100000u);
}

TEST_F(DictionaryImportTest, Import_TakesASourceJustBelowTheTextLimit) {
    // The source is 56 bytes long in UTF-8 (11 + 24 + 15 + 6), against a limit of 64.
    WriteTsv(folder_.path());
    const auto result = ImportDictionary(SourceFormat::Tsv, folder_.path() / "words.tsv", Target(),
                                         kUtf16CodePage, RealFileSystem(), 64);
    ASSERT_TRUE(std::holds_alternative<ImportSummary>(result))
        << std::get<ImportError>(result).message;
    EXPECT_EQ(std::get<ImportSummary>(result).entries, 2u);
}

TEST_F(DictionaryImportTest, Import_RefusesAnExistingDictionaryBeforeReadingTheSource) {
    WriteBytes(dicts() / "words.dic", "old=x\r\n");
    // The source does not exist, so an import that opened it first would fail with a message about
    // the file instead of one about --force.
    const auto result = ImportDictionary(SourceFormat::Tsv, folder_.path() / "absent.tsv", Target(),
                                         kUtf16CodePage, RealFileSystem());
    ASSERT_TRUE(std::holds_alternative<ImportError>(result));
    EXPECT_NE(std::get<ImportError>(result).message.find("--force"), std::string::npos);
    EXPECT_EQ(ReadAll(dicts() / "words.dic"), "old=x\r\n");
}

}  // namespace
}  // namespace vokabix
