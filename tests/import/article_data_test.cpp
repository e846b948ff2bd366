#include "import/article_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "import/import_test_support.h"
#include "temp_folder.h"

namespace vokabix {
namespace {

using ::testing::HasSubstr;

constexpr std::size_t kChunk = 64;

// Text in which every stretch differs from every other, so that a read from the wrong
// place cannot look right; 1000 bytes, the last chunk of 40.
std::string SampleText() {
    std::string text;
    for (int i = 0; text.size() < 1000; ++i) {
        text.append("w").append(std::to_string(i * 7919 % 1000)).push_back(i % 5 == 4 ? '\n' : ' ');
    }
    text.resize(1000);
    return text;
}

class ArticleDataTest : public ::testing::Test {
protected:
    std::filesystem::path Write(std::string_view name, std::string_view bytes) {
        WriteBytes(folder_.path() / name, bytes);
        return folder_.path() / name;
    }

    static std::optional<ArticleData> Open(const std::filesystem::path& file,
                                           std::uint64_t limit = kDefaultTextLimit) {
        auto opened = ArticleData::Open(file, RealFileSystem(), limit);
        if (auto* error = std::get_if<ImportError>(&opened)) {
            ADD_FAILURE() << error->message;
            return std::nullopt;
        }
        return std::move(std::get<ArticleData>(opened));
    }

    static std::string ErrorOpening(const std::filesystem::path& file) {
        auto opened = ArticleData::Open(file, RealFileSystem(), kDefaultTextLimit);
        if (auto* error = std::get_if<ImportError>(&opened)) {
            return error->message;
        }
        return "(opened)";
    }

    static std::string ReadOrError(ArticleData& data, std::uint64_t offset, std::uint64_t length) {
        auto read = data.Read(offset, length);
        if (auto* error = std::get_if<ImportError>(&read)) {
            return "error: " + error->message;
        }
        return std::string(std::get<std::string_view>(read));
    }

    TempFolder folder_;
};

// The same articles from a dictzip file, plain gzip, a dictzip table of an unknown
// version (both inflated whole) and the uncompressed file.
TEST_F(ArticleDataTest, Read_GivesTheSameBytesFromEveryKindOfFile) {
    const std::string text = SampleText();
    const std::filesystem::path files[] = {
        Write("a.dict.dz", Dictzip(text, kChunk)),
        Write("b.dict.dz", Gzip(text)),
        Write("c.dict.dz", Dictzip(text, kChunk, [](DictzipTable& table) { table.version = 2; })),
        Write("d.dict", text),
    };
    const struct {
        std::uint64_t offset;
        std::uint64_t length;
    } reads[] = {
        {0, 10},     // the first bytes
        {64, 64},    // exactly the second chunk
        {60, 10},    // across one boundary
        {100, 300},  // across several chunks
        {0, 1000},   // the whole text
        {960, 40},   // the short last chunk
        {999, 1},    // the last byte
        {130, 0},    // nothing
        {1000, 0},   // nothing, at the end
        {70, 5},     // back in a chunk read before
    };
    for (const std::filesystem::path& file : files) {
        std::optional<ArticleData> data = Open(file);
        ASSERT_TRUE(data) << file;
        EXPECT_EQ(data->Size(), text.size()) << file;
        for (const auto& read : reads) {
            EXPECT_EQ(ReadOrError(*data, read.offset, read.length),
                      text.substr(read.offset, read.length))
                << file << " at " << read.offset << " for " << read.length;
        }
    }
}

// Articles in the order of the text, as most indexes list them, take the chunks that
// inflated ahead of them; a jump back and a second walk read the same bytes.
TEST_F(ArticleDataTest, Read_InTheOrderOfTheTextGivesTheChunksInflatedAhead) {
    std::string text;
    while (text.size() < 100 * kChunk) {
        text += SampleText();
    }
    std::optional<ArticleData> data = Open(Write("a.dict.dz", Dictzip(text, kChunk)));
    ASSERT_TRUE(data);
    constexpr std::size_t kArticle = 23;
    for (const std::size_t start : {std::size_t{0}, std::size_t{3000}, std::size_t{40}}) {
        for (std::size_t at = start; at + kArticle <= text.size(); at += kArticle) {
            ASSERT_EQ(ReadOrError(*data, at, kArticle), text.substr(at, kArticle))
                << "from " << start << " at " << at;
        }
    }
}

TEST_F(ArticleDataTest, Read_FailsPastTheEndOfTheText) {
    const std::string text = SampleText();
    for (const std::filesystem::path& file :
         {Write("a.dict.dz", Dictzip(text, kChunk)), Write("b.dict", text)}) {
        std::optional<ArticleData> data = Open(file);
        ASSERT_TRUE(data) << file;
        EXPECT_THAT(ReadOrError(*data, 990, 11), HasSubstr("holds 1000 bytes")) << file;
        EXPECT_THAT(ReadOrError(*data, 1001, 0), HasSubstr("holds 1000 bytes")) << file;
        EXPECT_THAT(ReadOrError(*data, 5, ~0ull), HasSubstr("holds 1000 bytes")) << file;
    }
}

// Under a limit far below the text, a dictzip article still reads: only its chunks
// inflate, and a chunk read again comes from the ones kept. Plain gzip inflates whole.
TEST_F(ArticleDataTest, Read_InflatesOnlyTheChunksOfTheArticlesRead) {
    const std::string text = SampleText();
    std::optional<ArticleData> data = Open(Write("a.dict.dz", Dictzip(text, kChunk)), 2 * kChunk);
    ASSERT_TRUE(data);
    for (std::size_t i = 0; i < 100; ++i) {
        ASSERT_EQ(ReadOrError(*data, 600 + i % 40, 20), text.substr(600 + i % 40, 20)) << i;
    }
    auto whole = ArticleData::Open(Write("b.dict.dz", Gzip(text)), RealFileSystem(), 2 * kChunk);
    ASSERT_TRUE(std::holds_alternative<ImportError>(whole));
    EXPECT_THAT(std::get<ImportError>(whole).message, HasSubstr("inflates to more than"));
}

// An index that jumps between chunks makes them inflate again; that work is bounded too.
TEST_F(ArticleDataTest, Read_StopsWhenChunksInflatedAgainPassTheLimit) {
    const std::string text = SampleText();
    std::optional<ArticleData> data = Open(Write("a.dict.dz", Dictzip(text, kChunk)), 40 * kChunk);
    ASSERT_TRUE(data);
    std::string last;
    for (int round = 0; round < 4 && !last.starts_with("error"); ++round) {
        for (std::size_t chunk = 0; chunk < 16 && !last.starts_with("error"); ++chunk) {
            last = ReadOrError(*data, chunk * kChunk, 1);
        }
    }
    EXPECT_THAT(last, HasSubstr("a.dict.dz: byte "));
    EXPECT_THAT(last, HasSubstr("inflates more than 2560 bytes"));
}

TEST_F(ArticleDataTest, Open_RefusesABrokenChunkTable) {
    const std::string text = SampleText();
    const struct {
        const char* name;
        std::function<void(DictzipTable&)> edit;
        std::string_view says;
    } cases[] = {
        {"sizes past the file", [](DictzipTable& t) { t.sizes[3] += 2000; },
         "where the file holds"},
        {"more chunks announced than sizes", [](DictzipTable& t) { ++t.count; },
         "announces 17 chunks but holds 16 sizes"},
        {"chunks of no length", [](DictzipTable& t) { t.chunkLength = 0; }, "chunks of 0 bytes"},
        {"no chunks for a stream that holds text",
         [](DictzipTable& t) {
             t.sizes.clear();
             t.count = 0;
         },
         "goes on past"},
        {"the last chunks left out",
         [](DictzipTable& t) {
             t.sizes.resize(10);
             t.count = 10;
         },
         "goes on past the dictzip chunk table's last chunk"},
        {"a longer chunk length than written", [](DictzipTable& t) { t.chunkLength = 128; },
         "the gzip trailer records 1000 bytes of text where the dictzip chunk table makes "},
    };
    for (const auto& item : cases) {
        const std::string message =
            ErrorOpening(Write("a.dict.dz", Dictzip(text, kChunk, item.edit)));
        EXPECT_THAT(message, HasSubstr("a.dict.dz: byte ")) << item.name;
        EXPECT_THAT(message, HasSubstr(item.says)) << item.name;
    }
}

TEST_F(ArticleDataTest, Open_RefusesATableWhoseHeadIsCutShort) {
    std::string file = Dictzip(SampleText(), kChunk);
    // The "RA" subfield's own length, cut to 4, with the extra field's length to match.
    file[12 + 2] = 4;
    file[10] = 8;
    EXPECT_THAT(ErrorOpening(Write("a.dict.dz", file)), HasSubstr("chunk table is cut short"));
}

TEST_F(ArticleDataTest, Open_RefusesATrailerThatDisagreesWithTheTable) {
    std::string file = Dictzip(SampleText(), kChunk);
    file[file.size() - 4] = static_cast<char>(0xE9);
    EXPECT_THAT(ErrorOpening(Write("a.dict.dz", file)),
                HasSubstr("the gzip trailer records 1001 bytes of text where the dictzip chunk "
                          "table makes 1000"));
}

// A chunk is checked when it is first read: the chunks before it still read.
TEST_F(ArticleDataTest, Read_FailsNamingAChunkThatDoesNotInflateAsTheTableSays) {
    const std::string text = SampleText();
    DictzipTable written;
    const std::string good = Dictzip(text, kChunk, [&](DictzipTable& t) { written = t; });
    std::size_t chunk5 = written.DataStart();
    for (std::size_t i = 0; i < 5; ++i) {
        chunk5 += written.sizes[i];
    }
    const struct {
        const char* name;
        std::string file;
        std::string_view says;
    } cases[] = {
        {"bytes of chunk 5 spoilt",
         [&] {
             std::string file = good;
             for (std::size_t i = 0; i < written.sizes[5]; ++i) {
                 file[chunk5 + i] = static_cast<char>(0xFF);
             }
             return file;
         }(),
         "chunk 5 of the dictzip file is damaged"},
        {"a boundary moved into chunk 5",
         Dictzip(text, kChunk,
                 [](DictzipTable& t) {
                     t.sizes[5] -= 10;
                     t.sizes[6] += 10;
                 }),
         "where the dictzip chunk table gives 64"},
    };
    for (const auto& item : cases) {
        std::optional<ArticleData> data = Open(Write("a.dict.dz", item.file));
        ASSERT_TRUE(data) << item.name;
        EXPECT_EQ(ReadOrError(*data, 0, 5 * kChunk), text.substr(0, 5 * kChunk)) << item.name;
        const std::string read = ReadOrError(*data, 5 * kChunk + 10, kChunk);
        EXPECT_THAT(read, HasSubstr("a.dict.dz: byte " + std::to_string(chunk5))) << item.name;
        EXPECT_THAT(read, HasSubstr(item.says)) << item.name;
    }
}

}  // namespace
}  // namespace vokabix
