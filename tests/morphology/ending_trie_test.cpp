/*
 * Builds small tries with addRule and checks their shape, then what LongestEnding finds in whole
 * words. Endings are stored from their last letter inwards, so words with a common tail share
 * nodes near the root.
 */
#include "morphology/ending_trie.h"

#include <gtest/gtest.h>

#include <vector>

namespace vokabix {
namespace {

// Climbing from a node to the root meets the letters in reading order: for the path и, м, а it
// collects а, м, и, which is "ами". The root has no parent and adds no letter.
std::u16string EndingOf(const EndingNode& node) {
    std::u16string ending;
    for (const EndingNode* n = &node; n->parent != nullptr; n = n->parent) {
        ending += n->letter;
    }
    return ending;
}

class EndingTrieTest : public testing::Test {
protected:
    EndingTrie trie_;
};

TEST_F(EndingTrieTest, AddRule_StoresEndingBackwardsFromTheRoot) {
    trie_.addRule(u"ами", u"#,е");
    const EndingNode* i = trie_.root().Child(u'и');
    ASSERT_NE(i, nullptr);
    const EndingNode* mi = i->Child(u'м');
    ASSERT_NE(mi, nullptr);
    const EndingNode* ami = mi->Child(u'а');
    ASSERT_NE(ami, nullptr);
    EXPECT_EQ(EndingOf(*ami), u"ами");
    EXPECT_EQ(ami->parent, mi);
    EXPECT_EQ(mi->parent, i);
    EXPECT_EQ(i->parent, &trie_.root());
    // Nodes made only on the way to a longer ending carry no replacements. In the rule text "#"
    // stands for the empty replacement.
    EXPECT_TRUE(i->replacements.empty());
    EXPECT_TRUE(mi->replacements.empty());
    EXPECT_EQ(ami->replacements, (std::vector<std::u16string>{u"", u"е"}));
}

TEST_F(EndingTrieTest, AddRule_SplitsAtCommasSkippingEmptyParts) {
    trie_.addRule(u"ла", u",ть,,#,сть,");
    const EndingNode* la = trie_.root().Child(u'а')->Child(u'л');
    ASSERT_NE(la, nullptr);
    EXPECT_EQ(la->replacements, (std::vector<std::u16string>{u"ть", u"", u"сть"}));
}

TEST_F(EndingTrieTest, AddRule_SharesNodesAndKeepsChildrenInOrderOfCreation) {
    trie_.addRule(u"ами", u"#");
    trie_.addRule(u"и", u"а");
    trie_.addRule(u"ыми", u"ый");
    trie_.addRule(u"е", u"а");
    ASSERT_EQ(trie_.root().children.size(), 2u);
    EXPECT_EQ(trie_.root().children[0]->letter, u'и');
    EXPECT_EQ(trie_.root().children[1]->letter, u'е');
    const EndingNode& i = *trie_.root().children[0];
    EXPECT_EQ(i.replacements, (std::vector<std::u16string>{u"а"}));
    ASSERT_EQ(i.children.size(), 1u);
    const EndingNode& mi = *i.children[0];
    ASSERT_EQ(mi.children.size(), 2u);
    EXPECT_EQ(mi.children[0]->letter, u'а');
    EXPECT_EQ(mi.children[1]->letter, u'ы');
}

TEST_F(EndingTrieTest, LongestEnding_NeverTakesTheFirstLetter) {
    trie_.addRule(u"ами", u"#");
    trie_.addRule(u"лами", u"ел");
    // The rule "лами" would consume the whole word, so the match stops at "ами" with length 3. In
    // "столами" letters remain in front, and all four are taken.
    const EndingMatch word = trie_.LongestEnding(u"лами");
    EXPECT_EQ(word.length, 3u);
    EXPECT_EQ(EndingOf(*word.node), u"ами");
    const EndingMatch longer = trie_.LongestEnding(u"столами");
    EXPECT_EQ(longer.length, 4u);
    EXPECT_EQ(EndingOf(*longer.node), u"лами");
}

TEST_F(EndingTrieTest, LongestEnding_StopsAtFirstUnknownLetter) {
    trie_.addRule(u"ами", u"#");
    // After и and м the letter ы has no node, so the match ends at "ми" although no rule was added
    // for it. Callers can thus receive a node without replacements.
    const EndingMatch match = trie_.LongestEnding(u"рыми");
    EXPECT_EQ(match.length, 2u);
    EXPECT_EQ(EndingOf(*match.node), u"ми");
    EXPECT_EQ(trie_.LongestEnding(u"дом").length, 0u);
    EXPECT_EQ(trie_.LongestEnding(u"").length, 0u);
    EXPECT_EQ(trie_.LongestEnding(u"и").length, 0u);
}

}  // namespace
}  // namespace vokabix
