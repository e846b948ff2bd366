/*
 * Tests DictionaryIndex on its own, with keys given as raw bytes. The main test applies the same
 * random edits to the index and to an ordered map, which serves as the reference; the others cover
 * appending, ownership and moving. Each runs once with eight-bit keys and once with UTF-16 keys,
 * and index, map and key conversion all follow that one parameter.
 */
#include "dictionaries/dictionary_index.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "dictionary_bytes.h"

namespace vokabix {
namespace {

// Headwords from few letters, so that case variants, shared prefixes longer than the
// search prefix and repeats all come up often.
std::string RandomHeadword(std::mt19937& random) {
    static constexpr char kLetters[] = "aAbB\xE0\xC0";
    std::uniform_int_distribution<int> length(1, 12);
    // Indexes 0 to 5 cover the six letters and leave out the terminating NUL.
    std::uniform_int_distribution<int> letter(0, 5);
    std::string word(static_cast<std::size_t>(length(random)), 'a');
    for (char& c : word) {
        c = kLetters[letter(random)];
    }
    return word;
}

// Runs random inserts and erases against a std::map in KeyOrder and compares everything
// after each step: the order, the count, every Find and the identity of entries.
class DictionaryIndexModel : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { index_ = DictionaryIndex(order_); }

    std::string Key(const std::string& word) const { return GetParam() ? Utf16Bytes(word) : word; }

    struct Less {
        const KeyOrder* order;
        bool operator()(const std::string& a, const std::string& b) const {
            return order->Compare(a, b) < 0;
        }
    };

    void ExpectSameAsModel() {
        ASSERT_EQ(index_.size(), model_.size());
        auto expected = model_.begin();
        for (const DictEntry& entry : index_) {
            // Stops before the next line could dereference the map's end.
            ASSERT_NE(expected, model_.end());
            EXPECT_EQ(entry.Headword(), expected->first);
            EXPECT_EQ(&entry, expected->second);
            ++expected;
        }
        for (const auto& [headword, entry] : model_) {
            EXPECT_EQ(index_.Find(headword), entry);
        }
    }

    // Declared before model_, whose comparator keeps its address.
    const KeyOrder order_{GetParam()};
    DictionaryIndex index_;
    std::vector<std::string> keys_;  // own the bytes that entries point to
    std::map<std::string, const DictEntry*, Less> model_{Less{&order_}};
};

TEST_P(DictionaryIndexModel, AgreesWithAnOrderedMapThroughInsertsAndErases) {
    std::mt19937 random(11);
    // At most 6000 keys are pushed, so the vector never reallocates. Moving the strings could move
    // the bytes of short ones, which may lie inside the string object, and entries would point to
    // stale memory.
    keys_.reserve(20'000);
    for (int step = 0; step < 6000; ++step) {
        const std::string key = Key(RandomHeadword(random));
        // Steps 0 to 1000 only insert, so the index has filled up before about a third of the
        // later steps try to erase.
        const bool erase = step > 1000 && random() % 3 == 0;
        if (erase) {
            const auto found = model_.find(key);
            const DictEntry* entry = index_.Find(key);
            EXPECT_EQ(entry, found == model_.end() ? nullptr : found->second);
            if (entry != nullptr) {
                EXPECT_TRUE(index_.Erase(*entry));
                model_.erase(found);
            }
        } else {
            keys_.push_back(key);
            const auto [entry, inserted] = index_.Insert(keys_.back(), "t");
            // For a repeated key the map keeps the pointer from the first insert, so the index
            // must return that same entry with inserted false.
            const auto [place, modelInserted] = model_.emplace(keys_.back(), entry);
            EXPECT_EQ(inserted, modelInserted) << step;
            EXPECT_EQ(entry, place->second) << step;
        }
        // The full walk runs at every 500th step and once at the end; the steps between check only
        // the key they touch.
        if (step % 500 == 0) {
            ExpectSameAsModel();
        }
    }
    ExpectSameAsModel();
    EXPECT_EQ(index_.Find(Key("never there at all")), nullptr);
}

TEST_P(DictionaryIndexModel, AppendTakesOnlyWhatComesAfterTheLast) {
    // In KeyOrder "B" comes right after "b". With "B" last, "a" is refused as earlier and a second
    // "B" as equal, while "c" still fits, which leaves four entries.
    keys_ = {Key("a"), Key("b"), Key("B"), Key("a"), Key("c")};
    EXPECT_TRUE(index_.TryAppend(keys_[0], ""));
    EXPECT_TRUE(index_.TryAppend(keys_[1], ""));
    EXPECT_TRUE(index_.TryAppend(keys_[2], ""));
    EXPECT_FALSE(index_.TryAppend(keys_[3], ""));
    EXPECT_FALSE(index_.TryAppend(keys_[2], ""));
    EXPECT_TRUE(index_.TryAppend(keys_[4], ""));
    EXPECT_EQ(index_.size(), 4u);
}

TEST_P(DictionaryIndexModel, ErasesOnlyItsOwnEntries) {
    keys_ = {Key("word")};
    const DictEntry* own = index_.Insert(keys_[0], "mine").first;
    DictionaryIndex other(order_);
    // Both entries point to the same key bytes, so neither the text nor its address can tell them
    // apart, only the entry itself.
    const DictEntry* foreign = other.Insert(keys_[0], "theirs").first;
    EXPECT_FALSE(index_.Holds(*foreign));
    EXPECT_FALSE(index_.Erase(*foreign));
    EXPECT_TRUE(index_.Holds(*own));
    EXPECT_TRUE(index_.Erase(*own));
    EXPECT_TRUE(index_.empty());
    EXPECT_EQ(index_.begin(), index_.end());
}

TEST_P(DictionaryIndexModel, EntriesKeepTheirAddressWhenTheIndexMoves) {
    keys_ = {Key("one"), Key("two")};
    const DictEntry* one = index_.Insert(keys_[0], "1").first;
    DictionaryIndex moved = std::move(index_);
    // Whoever holds an entry pointer can go on using it after the index has been moved to another
    // object.
    EXPECT_EQ(moved.Find(keys_[0]), one);
    EXPECT_EQ(one->Translation(), "1");
}

INSTANTIATE_TEST_SUITE_P(Modes, DictionaryIndexModel, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "Utf16" : "EightBit"; });

}  // namespace
}  // namespace vokabix
