/*
 * Feeds the text of a dictionary's configuration to the reader and compares the title, texts, code
 * pages and morphology rules it yields. A small catalog of two named rule sets stands in for the
 * real one, and tests recognise a rule set by its address. The code page cases run without a
 * catalog, one line of input each. The other tests cover letter case, repeated keys, unknown lines
 * and the size limit.
 */
#include "dictionaries/dictionary_config.h"

#include <gtest/gtest.h>

#include <string>

#include "dictionary_bytes.h"
#include "morphology/morphology_rules.h"

namespace vokabix {
namespace {

class NamedRules final : public MorphologyRules {
public:
    using MorphologyRules::MorphologyRules;
    // No test here looks up a base form; the class exists to give each rule set a name and an
    // address.
    const DictEntry* findBaseForm(const HeadwordFinder*, const WordCandidate&) const override {
        return nullptr;
    }
};

class TwoRuleSets final : public MorphologyCatalog {
public:
    NamedRules english{u"English"};
    NamedRules russian{u"Russian"};
    const MorphologyRules* findByName(std::u16string_view name) const override {
        // Both names are lowered on copies before they are compared, so "RUSSIAN" finds Russian.
        // The arithmetic covers A to Z alone, which is enough for the two names.
        for (const NamedRules* rules : {&english, &russian}) {
            std::u16string lower(name);
            std::u16string own = rules->name();
            for (auto* text : {&lower, &own}) {
                for (char16_t& unit : *text) {
                    unit = (unit >= u'A' && unit <= u'Z') ? unit + 32 : unit;
                }
            }
            if (lower == own) {
                return rules;
            }
        }
        return nullptr;
    }
};

class DictionaryConfigRead : public testing::Test {
protected:
    TwoRuleSets catalog_;
    DictionaryConfig Read(std::string_view text) { return ReadDictionaryConfig(text, &catalog_); }
};

TEST_F(DictionaryConfigRead, EmptyConfigurationKeepsTheDefaults) {
    const DictionaryConfig config = Read("");
    EXPECT_EQ(config.title, u"");
    EXPECT_EQ(config.headwordCodePage, 0);
    EXPECT_EQ(config.translationCodePage, 0);
    EXPECT_EQ(config.morphology, nullptr);
}

TEST_F(DictionaryConfigRead, ReadsEveryKeyInTheThreadCodePage) {
    // The lines end in CR LF, a lone LF and a lone CR, with an empty line between two of them;
    // each way of ending a line must work.
    const DictionaryConfig config =
        Read(Cp1251("title=Англо-русский\r\nsource=Мы\r\n\r\ndescription=Слова <i>и</i> фразы\n"
                    "morphology=English\rcodepage=1252-1251"));
    EXPECT_EQ(config.title, u"Англо-русский");
    EXPECT_EQ(config.source, u"Мы");
    EXPECT_EQ(config.description, u"Слова <i>и</i> фразы");
    EXPECT_EQ(config.morphology, &catalog_.english);
    EXPECT_EQ(config.headwordCodePage, 1252);
    EXPECT_EQ(config.translationCodePage, 1251);
}

struct CodePageCase {
    const char* line;
    int headword;
    int translation;
};

void PrintTo(const CodePageCase& tested, std::ostream* out) {
    *out << tested.line;
}

class CodePageLine : public testing::TestWithParam<CodePageCase> {};

TEST_P(CodePageLine, SetsTheCodePages) {
    const DictionaryConfig config = ReadDictionaryConfig(GetParam().line, nullptr);
    EXPECT_EQ(config.headwordCodePage, GetParam().headword) << GetParam().line;
    EXPECT_EQ(config.translationCodePage, GetParam().translation) << GetParam().line;
}

// A number may follow spaces and stops at the first character that is no digit, yet the part after
// "-" still counts: "1251x-1252" gives 1251 and 1252. A line without a second number leaves the
// earlier translation page alone, so "1250-1251" and then "1252" end as 1252 and 1251. A number
// too large for an int becomes the largest int.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodePageLine,
    testing::Values(CodePageCase{"codepage=1252-1251", 1252, 1251},
                    CodePageCase{"codepage=1252", 1252, 0}, CodePageCase{"CodePage=1251", 1251, 0},
                    CodePageCase{"CODEPAGE=866-20866", 866, 20866},
                    CodePageCase{"code page=1251", 0, 0}, CodePageCase{" codepage=1251", 0, 0},
                    CodePageCase{"codepage= 1250", 1250, 0}, CodePageCase{"codepage=abc", 0, 0},
                    CodePageCase{"codepage=1251x-1252", 1251, 1252},
                    CodePageCase{"codepage=1250\ncodepage=1252", 1252, 0},
                    CodePageCase{"codepage=1250-1251\ncodepage=1252", 1252, 1251},
                    // A UTF-16 file has UTF-16 translations, whatever follows the sign.
                    CodePageCase{"codepage=-1", -1, -1}, CodePageCase{"codepage=-1-1251", -1, -1},
                    CodePageCase{"codepage=99999999999-5", 2147483647, 5}));

TEST_F(DictionaryConfigRead, PrefixesIgnoreCaseButNotSpaces) {
    EXPECT_EQ(Read("TITLE=Upper").title, u"Upper");
    EXPECT_EQ(Read("title =Spaced").title, u"");
    // Nothing after the "=" is trimmed; the space is part of the title.
    EXPECT_EQ(Read("title= Spaced").title, u" Spaced");
}

TEST_F(DictionaryConfigRead, LaterLinesOverrideEarlierOnes) {
    EXPECT_EQ(Read("title=First\r\ntitle=Second\r\n").title, u"Second");
    EXPECT_EQ(Read("morphology=english\nmorphology=Russian").morphology, &catalog_.russian);
    // An unknown name clears the rules set by the line before instead of keeping them.
    EXPECT_EQ(Read("morphology=english\nmorphology=Englsh").morphology, nullptr);
}

TEST_F(DictionaryConfigRead, MorphologyIsNamedIgnoringCase) {
    EXPECT_EQ(Read("morphology=english").morphology, &catalog_.english);
    EXPECT_EQ(Read("morphology=RUSSIAN").morphology, &catalog_.russian);
    EXPECT_EQ(Read("morphology=Englsh").morphology, nullptr);
    EXPECT_EQ(ReadDictionaryConfig("morphology=English", nullptr).morphology, nullptr);
}

TEST_F(DictionaryConfigRead, UnknownLinesAreIgnored) {
    const DictionaryConfig config = Read("colour=red\r\n#title=x\r\ntitle=Kept");
    EXPECT_EQ(config.title, u"Kept");
}

TEST_F(DictionaryConfigRead, ConfigurationOfTheLimitOrMoreHasNoLines) {
    std::string text = "title=Big\r\n";
    // Line feeds pad the text to exactly the limit. The title line is still whole, so its loss
    // comes from the size alone.
    text.resize(kMaxConfigBytes, '\n');
    EXPECT_EQ(Read(text).title, u"");
}

}  // namespace
}  // namespace vokabix
