/*
 * Pins the exact JSON text that DictionaryRecordJson and EntryRecordJson return, so a change in
 * key order, spacing or escaping fails here. The inputs are built in memory and no dictionary file
 * is read.
 */
#include "dictionary_records.h"

#include <gtest/gtest.h>

namespace vokabix {
namespace {

TEST(DictionaryRecords, ListRecordHoldsEveryFieldInOrder) {
    const DictionaryRecord record{u"en-ru",
                                  u"Англо-русский",
                                  577,
                                  1251,
                                  1251,
                                  u"English",
                                  u"<b>Англо-русский</b>\nСодержит 577 статей"};
    // The record holds a real line feed, while the raw string expects a backslash and an n, which
    // keeps the record on one line.
    EXPECT_EQ(DictionaryRecordJson(record),
              R"({"name":"en-ru","title":"Англо-русский","entries":577,"headwordCodePage":1251,)"
              R"("translationCodePage":1251,"morphology":"English",)"
              R"("info":"<b>Англо-русский</b>\nСодержит 577 статей"})");
}

TEST(DictionaryRecords, MissingMorphologyIsNull) {
    const DictionaryRecord record{u"x", u"x", 0, -1, -1, std::nullopt, u""};
    EXPECT_EQ(DictionaryRecordJson(record),
              R"({"name":"x","title":"x","entries":0,"headwordCodePage":-1,)"
              R"("translationCodePage":-1,"morphology":null,"info":""})");
}

TEST(DictionaryRecords, EntryTranslationIsAnArrayOfLines) {
    EXPECT_EQ(EntryRecordJson(u"turn off", u"выключать\tсворачивать"),
              R"({"headword":"turn off","translation":["выключать","сворачивать"]})");
    EXPECT_EQ(EntryRecordJson(u"word", u""), R"({"headword":"word","translation":[]})");
    // Only a tab splits a translation: the CR in a\rb stays inside its single element, as an
    // escape.
    EXPECT_EQ(EntryRecordJson(u"\r\nx", u"a\rb"), R"({"headword":"\r\nx","translation":["a\rb"]})");
}

}  // namespace
}  // namespace vokabix
