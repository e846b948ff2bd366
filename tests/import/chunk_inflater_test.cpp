#include "import/chunk_inflater.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "import/import_test_support.h"

namespace vokabix {
namespace {

constexpr std::size_t kChunk = 64;

// Every chunk different from every other, so that a chunk given for another shows.
std::string Text(std::size_t chunks) {
    std::string text;
    for (std::size_t i = 0; text.size() < chunks * kChunk; ++i) {
        text += "chunk text " + std::to_string(i * 7919 % 10007) + '\n';
    }
    text.resize(chunks * kChunk);
    return text;
}

class ChunkInflaterTest : public ::testing::Test {
protected:
    void Open(const std::string& file) {
        file_ = file;
        auto opened = DictzipFile::Open(file_, "a.dict.dz");
        ASSERT_TRUE(std::holds_alternative<DictzipFile>(opened));
        dictzip_.emplace(std::move(std::get<DictzipFile>(opened)));
    }

    std::string file_;
    std::optional<DictzipFile> dictzip_;
};

// Taken in another order than asked, with buffers that held other text, and each as the
// file's own inflation gives it.
TEST_F(ChunkInflaterTest, GivesEachChunkAskedForInWhateverOrderItIsTaken) {
    const std::string text = Text(12);
    Open(Dictzip(text, kChunk));
    ChunkInflater inflater(*dictzip_);
    for (std::size_t chunk = 0; chunk < 12; ++chunk) {
        ASSERT_TRUE(inflater.Ask(chunk, std::string(500, 'x')));
    }
    EXPECT_EQ(inflater.Waiting(), 12u);
    for (const std::size_t chunk : {3u, 0u, 11u, 1u, 2u, 4u, 5u, 6u, 7u, 8u, 9u, 10u}) {
        EXPECT_TRUE(inflater.Asked(chunk));
        std::optional<ChunkInflater::Inflated> inflated = inflater.Take(chunk);
        ASSERT_TRUE(inflated) << chunk;
        EXPECT_FALSE(inflated->error) << chunk;
        EXPECT_EQ(inflated->text, text.substr(chunk * kChunk, kChunk)) << chunk;
        EXPECT_FALSE(inflater.Asked(chunk));
    }
    EXPECT_EQ(inflater.Waiting(), 0u);
    EXPECT_FALSE(inflater.Take(4));
}

TEST_F(ChunkInflaterTest, DropsTheOldestAndLeavesTheOthers) {
    const std::string text = Text(4);
    Open(Dictzip(text, kChunk));
    ChunkInflater inflater(*dictzip_);
    inflater.DropOldest();
    for (std::size_t chunk = 0; chunk < 4; ++chunk) {
        ASSERT_TRUE(inflater.Ask(chunk, {}));
    }
    inflater.DropOldest();
    inflater.DropOldest();
    EXPECT_FALSE(inflater.Asked(0));
    EXPECT_FALSE(inflater.Asked(1));
    EXPECT_FALSE(inflater.Take(1));
    std::optional<ChunkInflater::Inflated> last = inflater.Take(3);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->text, text.substr(3 * kChunk, kChunk));
    // Chunk 2 is still asked for when the inflater goes: its thread ends all the same.
    EXPECT_TRUE(inflater.Asked(2));
}

// A damaged chunk fails when it is taken, as reading it would; the others still read.
TEST_F(ChunkInflaterTest, GivesADamagedChunksErrorWhenItIsTaken) {
    const std::string text = Text(6);
    DictzipTable written;
    std::string file = Dictzip(text, kChunk, [&](DictzipTable& t) { written = t; });
    std::size_t chunk2 = written.DataStart() + written.sizes[0] + written.sizes[1];
    for (std::size_t i = 0; i < written.sizes[2]; ++i) {
        file[chunk2 + i] = static_cast<char>(0xFF);
    }
    Open(file);
    ChunkInflater inflater(*dictzip_);
    for (std::size_t chunk = 0; chunk < 4; ++chunk) {
        ASSERT_TRUE(inflater.Ask(chunk, {}));
    }
    std::optional<ChunkInflater::Inflated> damaged = inflater.Take(2);
    ASSERT_TRUE(damaged);
    ASSERT_TRUE(damaged->error);
    EXPECT_NE(damaged->error->message.find("chunk 2 of the dictzip file is damaged"),
              std::string::npos)
        << damaged->error->message;
    std::optional<ChunkInflater::Inflated> after = inflater.Take(3);
    ASSERT_TRUE(after);
    EXPECT_FALSE(after->error);
    EXPECT_EQ(after->text, text.substr(3 * kChunk, kChunk));
}

}  // namespace
}  // namespace vokabix
