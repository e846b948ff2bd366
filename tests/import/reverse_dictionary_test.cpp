/*
 * Checks how Russian meanings are cut out of an English-Russian article line, and how the reversed
 * dictionary is built from them. RussianMeanings is tested alone on single lines; ReverseBuilder
 * is then given whole entries and emits into a RecordingSink, whose entries are compared in order.
 */
#include "import/reverse_dictionary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "import/import_test_support.h"

namespace vokabix {
namespace {

using Entry = RecordingSink::Entry;
using ::testing::ElementsAre;

std::vector<std::string> Meanings(std::u16string_view line) {
    std::vector<std::string> meanings;
    for (const std::u16string& meaning : RussianMeanings(line)) {
        meanings.push_back(Utf16ToUtf8(meaning));
    }
    return meanings;
}

// Commas and semicolons part the meanings. In the first line "1)" is dropped, "at a run бегом"
// goes because it holds an English example, and "в движении" stays. Remarks in brackets, labels
// and "см." references go too, a phrase of six words gives nothing, and a repeated кот is kept
// once, even in quotes.
TEST(RussianMeaningsTest, Meanings_AreCleanedOfNumbersLabelsAndExamples) {
    const struct {
        std::u16string_view line;
        std::vector<std::string> meanings;
    } cases[] = {
        {u"1) бег, пробег; at a run бегом {см. тж.}; в движении", {"бег", "пробег", "в движении"}},
        {u"15)жёлоб, лоток, труба и т.п.", {"жёлоб", "лоток", "труба"}},
        {u"_разг. разрешение пользоваться (чем-л.); хозяйничать (где-л.)",
         {"разрешение пользоваться", "хозяйничать"}},
        {u"а) кот; см. кошка; пёс", {"кот", "пёс"}},
        {u"3) клавиатура (органа); полигр. клавиатура линотипа",
         {"клавиатура", "клавиатура линотипа"}},
        {u"[kæt] _n.", {}},
        {u"to run a fever лихорадить", {}},
        {u"очень длинное значение из многих слов", {}},
        {u"кот, кот; «кот»", {"кот"}},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(Meanings(item.line), item.meanings) << Utf16ToUtf8(item.line);
    }
}

TEST(ReverseBuilderTest, Emit_GivesEachMeaningTheEnglishHeadwordsItCameFrom) {
    ReverseBuilder builder;
    builder.AddSourceEntry(u"cat", {u"[kæt] _n.", u"1) кот; кошка", u"2) _разг. сплетница"});
    builder.AddSourceEntry(u"pussy", {u"кошка, киска", u"кошка"});
    builder.AddSourceEntry(u"tomcat", {u"кот"});
    RecordingSink sink;
    builder.EmitTo(sink);
    // Meanings come in the order they were first met, so киска, seen last, ends the list. The
    // entry pussy has кошка on two lines but is listed under it once.
    EXPECT_THAT(sink.Entries(),
                ElementsAre(Entry{"кот", {"cat", "tomcat"}}, Entry{"кошка", {"cat", "pussy"}},
                            Entry{"сплетница", {"cat"}}, Entry{"киска", {"pussy"}}));
}

}  // namespace
}  // namespace vokabix
