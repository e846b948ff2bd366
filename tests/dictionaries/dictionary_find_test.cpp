#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary_bytes.h"
#include "dictionary_fixture.h"

namespace vokabix {
namespace {

class DictionaryFind : public DictionaryFixture {};

TEST_F(DictionaryFind, IsCaseSensitive) {
    Load("Apple=capital\r\napple=small\r\nPear=only capital\r\n");
    EXPECT_EQ(Translation(u"apple"), "small");
    EXPECT_EQ(Translation(u"Apple"), "capital");
    EXPECT_EQ(Translation(u"APPLE"), "<none>");
    EXPECT_EQ(Translation(u"pear"), "<none>");
}

TEST_F(DictionaryFind, MatchesTheWholeHeadword) {
    Load("apple=1\r\napples=2\r\n");
    EXPECT_EQ(Translation(u"appl"), "<none>");
    EXPECT_EQ(Translation(u"applesauce"), "<none>");
    EXPECT_EQ(Translation(u""), "<none>");
}

TEST_F(DictionaryFind, ConvertsUnderTheHeadwordCodePage) {
    Load(Cp1251("яблоко=apple\r\n"));
    EXPECT_EQ(Translation(u"яблоко"), "apple");
}

TEST_F(DictionaryFind, TextTheCodePageCannotSpellFindsNothingEvenWhereQuestionMarksStand) {
    Load("caf?=stored with a replacement\r\n", "codepage=1251");
    // Code page 1251 has no é. A conversion that put "?" in its place would wrongly match the
    // stored "caf?", while a question mark really typed must still find it.
    EXPECT_EQ(Translation(u"café"), "<none>");
    EXPECT_EQ(Translation(u"caf?"), "stored with a replacement");
}

TEST_F(DictionaryFind, ReadsHeadwordsInTheirOwnCodePage) {
    // E9 is é in 1252 and й in 1251.
    Load("caf\xE9=coffee\r\n", "codepage=1252-1251");
    EXPECT_EQ(Translation(u"café"), "coffee");
    // й is E9 only in 1251, the translation page, so a hit here would mean that the wrong page was
    // used.
    EXPECT_EQ(Translation(u"cafй"), "<none>");
}

class RecordingObserver final : public FindObserver {
public:
    std::vector<std::u16string> forms;
    std::vector<LookupStep> steps;
    const Dictionary* dictionary = nullptr;
    void OnFind(const Dictionary& d, std::u16string_view form, LookupStep step) override {
        dictionary = &d;
        // The form is copied because a view need not stay valid after the call.
        forms.emplace_back(form);
        steps.push_back(step);
    }
};

TEST_F(DictionaryFind, TellsTheObserverOfEveryCallInOrder) {
    Load("a=1\r\n");
    RecordingObserver observer;
    dictionary_.SetFindObserver(&observer);
    dictionary_.Find(u"a");
    // Empty text and misses are reported too, and a call that names no step counts as
    // LookupStep::Rules.
    dictionary_.Find(u"");
    dictionary_.Find(u"zz", LookupStep::YoSpelling);
    EXPECT_EQ(observer.forms, (std::vector<std::u16string>{u"a", u"", u"zz"}));
    EXPECT_EQ(observer.steps, (std::vector<LookupStep>{LookupStep::Rules, LookupStep::Rules,
                                                       LookupStep::YoSpelling}));
    EXPECT_EQ(observer.dictionary, &dictionary_);
}

}  // namespace
}  // namespace vokabix
