/*
 * Checks how a DictionarySet orders, searches and saves the dictionaries of one folder. A test
 * places files in the fake file system with File, calls Load, and then either moves and edits
 * dictionaries and saves, or runs Lookup, which passes candidates to LookupAll and turns the
 * results into short strings. Small rule sets and observers stand beside the fixture to record
 * which forms the set asks for. SaveChanges keeps the set loaded, while SaveAndClose and Release
 * leave it empty, so indexes and Dictionary pointers are of no use after those two.
 */
#include "dictionaries/dictionary_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary_bytes.h"
#include "fake_file_system.h"
#include "morphology/morphology_registry.h"
#include "morphology/morphology_rules.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

// Tries the candidate without a final "s", as a rule set tests each form it derives.
class PluralRules final : public MorphologyRules {
public:
    PluralRules() : MorphologyRules(u"Plural") {}
    // Mutable because findBaseForm is const; it lists the candidates in the order they were passed
    // in.
    mutable std::vector<WordCandidate> asked;
    // Records the candidate first, so calls that find nothing are counted too. It then looks up
    // the text without its last letter, as "cats" gives "cat". The length check keeps a lone "s"
    // from becoming a search for an empty form.
    const DictEntry* findBaseForm(const HeadwordFinder* dictionary,
                                  const WordCandidate& candidate) const override {
        asked.push_back(candidate);
        if (candidate.text.size() < 2 || candidate.text.back() != u's') {
            return nullptr;
        }
        return dictionary->Find(
            std::u16string_view(candidate.text).substr(0, candidate.text.size() - 1));
    }
};

class OneRuleSet final : public MorphologyCatalog {
public:
    PluralRules plural;
    // Returns the address of a member, so the catalog has to outlive the dictionaries that use the
    // rules.
    const MorphologyRules* findByName(std::u16string_view name) const override {
        return name == u"Plural" ? &plural : nullptr;
    }
};

class DictionarySetTest : public testing::Test {
protected:
    const std::filesystem::path folder_ = "/dicts";
    FakeFileSystem files_;
    OneRuleSet catalog_;
    // Declared last and so destroyed first, while the file system and the catalog it was loaded
    // with still exist.
    DictionarySet set_;

    void File(const std::string& name, const std::string& contents) {
        files_.files[folder_ / name] = contents;
    }
    void Load() { set_.Load(folder_, files_, &catalog_); }

    std::vector<std::u16string> SetNames() const {
        std::vector<std::u16string> names;
        for (std::size_t i = 0; i < set_.Count(); ++i) {
            names.push_back(set_.At(i)->Name());
        }
        return names;
    }

    // at() throws when no order file exists, so a test that reads it also proves that one was
    // written.
    std::string OrderFile() const { return files_.files.at(folder_ / "order"); }

    // "headword@dictionary" per result, in result order.
    std::vector<std::string> Describe(const std::vector<LookupResult>& results) const {
        std::vector<std::string> described;
        for (const LookupResult& result : results) {
            // The headword is in the file's own bytes while the name is converted to UTF-8, so
            // these strings compare readably for ASCII headwords; the Cyrillic test counts results
            // instead.
            described.push_back(std::string(result.entry->Headword()) + "@" +
                                Utf16ToUtf8(result.dictionary->Name()));
        }
        return described;
    }

    std::vector<std::string> Lookup(const CandidateList& candidates) const {
        std::vector<LookupResult> results;
        set_.LookupAll(candidates, results);
        return Describe(results);
    }
};

using Names = std::vector<std::u16string>;
using Described = std::vector<std::string>;

TEST_F(DictionarySetTest, LoadsInTheOrderFilesOrderThenTheRest) {
    File("a.dic", "");
    File("b.dic", "");
    File("c.dic", "");
    // c.dic is left out, so it joins after the listed two and is added to the order file on
    // saving.
    File("order", "b.dic\r\na.dic\r\n");
    Load();
    EXPECT_EQ(SetNames(), (Names{u"b", u"a", u"c"}));
    EXPECT_TRUE(set_.SaveAndClose().Succeeded());
    EXPECT_EQ(OrderFile(), "b.dic\r\na.dic\r\nc.dic\r\n");
    EXPECT_EQ(set_.Count(), 0u);
}

TEST_F(DictionarySetTest, SaveChanges_WritesTheOrderAndChangedDictionariesAndStaysLoaded) {
    File("a.dic", "x=1\r\n");
    File("b.dic", "y=2\r\n");
    File("order", "a.dic\r\nb.dic\r\n");
    Load();
    // Turns a, b into b, a, so At(0) below is b. Both the order and b.dic then have something to
    // save, while a.dic stays as it was.
    set_.MoveDown(0);
    set_.At(0)->AddHeadword("z");
    EXPECT_TRUE(set_.SaveChanges().Succeeded());
    EXPECT_EQ(OrderFile(), "b.dic\r\na.dic\r\n");
    EXPECT_EQ(files_.files.at(folder_ / "b.dic"), "y=2\r\nz=\r\n");
    EXPECT_EQ(files_.files.at(folder_ / "a.dic"), "x=1\r\n");
    EXPECT_EQ(set_.Count(), 2u);
    EXPECT_EQ(Lookup({{u"y", {}}}), (Described{"y@b"}));
}

TEST_F(DictionarySetTest, OrderFileSpellingNamesTheDictionary) {
    File("b.dic", "word=translation\r\n");
    // The name follows the spelling in the order file, and with no title set the title follows the
    // name. The entry count shows that b.dic was still the file read.
    File("order", "B.DIC\r\n");
    Load();
    ASSERT_EQ(set_.Count(), 1u);
    EXPECT_EQ(set_.At(0)->Name(), u"B");
    EXPECT_EQ(set_.At(0)->Title(false), u"B");
    EXPECT_EQ(set_.At(0)->EntryCount(), 1u);
}

TEST_F(DictionarySetTest, OrderLinesForMissingOrRepeatedFilesAreDropped) {
    File("a.dic", "");
    File("b.dic", "");
    // gone.dic does not exist, "B.dic" is b.dic again in another case, and "b" lacks the
    // extension. a.dic is not listed and so comes last.
    File("order", "gone.dic\r\nb.dic\r\nB.dic\r\nb\r\n");
    Load();
    EXPECT_EQ(SetNames(), (Names{u"b", u"a"}));
    EXPECT_TRUE(set_.SaveAndClose().Succeeded());
    EXPECT_EQ(OrderFile(), "b.dic\r\na.dic\r\n");
}

TEST_F(DictionarySetTest, OrderLineOverTheLimitIsPassedOver) {
    File("a.dic", "");
    File("b.dic", "");
    File("c.dic", "");
    // Reading has to go on behind the long line: if it stopped there, b.dic would be unlisted and
    // the order would be c, a, b.
    File("order", "c.dic\r\n" + std::string(300, 'x') + "\r\nb.dic\r\n");
    Load();
    EXPECT_EQ(SetNames(), (Names{u"c", u"b", u"a"}));
}

// An order file that is there but cannot be read holds the user's order: no save writes the
// folder's order over it, until the user moves a dictionary; an empty one is no such file.
TEST_F(DictionarySetTest, AnUnreadOrderFileIsKeptUntilTheOrderIsChanged) {
    File("a.dic", "x=1\r\n");
    File("b.dic", "y=2\r\n");
    // The line for gone.dic serves as a marker: a rewritten order file lists only loaded
    // dictionaries, so the line survives only if the file is left alone.
    File("order", "b.dic\r\ngone.dic\r\na.dic\r\n");
    files_.unmappable.insert(folder_ / "order");
    files_.failureText = "Input/output error";
    Load();
    EXPECT_EQ(SetNames(), (Names{u"a", u"b"}));
    EXPECT_EQ(set_.OrderUnread(), std::optional<std::string>("Input/output error"));
    EXPECT_FALSE(set_.HasUnsavedChanges());
    // Gives the saves below a dictionary to write, so they must succeed and store z while passing
    // over the order file.
    set_.At(0)->AddHeadword("z");
    EXPECT_TRUE(set_.SaveChanges().Succeeded());
    EXPECT_TRUE(set_.SaveAndClose().Succeeded());
    EXPECT_EQ(OrderFile(), "b.dic\r\ngone.dic\r\na.dic\r\n");
    EXPECT_EQ(files_.files.at(folder_ / "a.dic"), "x=1\r\nz=\r\n");

    Load();
    // The file is still unreadable, so the set starts as a, b in folder order. Moving a down makes
    // b, a the order to keep, and the old lines, gone.dic included, are replaced.
    set_.MoveDown(0);
    EXPECT_TRUE(set_.SaveAndClose().Succeeded());
    EXPECT_EQ(OrderFile(), "b.dic\r\na.dic\r\n");

    files_.unmappable.clear();
    // Empty but readable, so there is no order to protect and the folder's order is written over
    // it.
    File("order", "");
    Load();
    EXPECT_FALSE(set_.OrderUnread());
    EXPECT_TRUE(set_.SaveAndClose().Succeeded());
    EXPECT_EQ(OrderFile(), "a.dic\r\nb.dic\r\n");
}

TEST_F(DictionarySetTest, NameKeepsEverythingBeforeTheLastDot) {
    File("x.y.dic", "a=1\r\n");
    // Cutting the name at the first dot would give x, and this companion would not be found.
    File("x.y.cfg", "title=Companion");
    Load();
    ASSERT_EQ(set_.Count(), 1u);
    EXPECT_EQ(set_.At(0)->Name(), u"x.y");
    EXPECT_EQ(set_.At(0)->Title(false), u"Companion");
}

// A folder with many other files is read once, not once per dictionary, and every
// dictionary still finds its companions whatever their case.
TEST_F(DictionarySetTest, OneListingServesEveryDictionaryAndItsCompanions) {
    File("a.dic", "a=1\r\n");
    File("A.CFG", "title=First");
    File("a.ico", "icon");
    File("b.dic", "b=2\r\n");
    File("b.cfg", "title=Second");
    File("B.Ico", "icon");
    File("c.dic", "c=3\r\n");
    File("notes.txt", "x");
    // Ends in .bak, so it is no companion of c.dic, and the title of c falls back to its name.
    File("c.cfg.bak", "title=Not this");
    Load();
    EXPECT_EQ(files_.listings, 1);
    ASSERT_EQ(set_.Count(), 3u);
    EXPECT_EQ(set_.At(0)->Title(false), u"First");
    EXPECT_EQ(set_.At(0)->IconPath(), folder_ / "a.ico");
    EXPECT_EQ(set_.At(1)->Title(false), u"Second");
    EXPECT_EQ(set_.At(1)->IconPath(), folder_ / "B.Ico");
    EXPECT_EQ(set_.At(2)->Title(false), u"c");
    // No icon exists for c, yet a path is returned, built from the name; a path alone therefore
    // does not prove that there is a file.
    EXPECT_EQ(set_.At(2)->IconPath(), folder_ / "c.ico");
}

TEST_F(DictionarySetTest, MissingFolderGivesAnEmptySet) {
    Load();
    EXPECT_EQ(set_.Count(), 0u);
    // An index past the end gives null, not an error.
    EXPECT_EQ(set_.At(0), nullptr);
    EXPECT_TRUE(Lookup({{u"word", {}}}).empty());
}

TEST_F(DictionarySetTest, UnreadableDictionaryJoinsEmpty) {
    File("a.dic", "a=1\r\n");
    files_.unmappable.insert(folder_ / "a.dic");
    Load();
    // The unreadable file still takes its place in the set, so it keeps its position in the order
    // when that is saved.
    ASSERT_EQ(set_.Count(), 1u);
    EXPECT_EQ(set_.At(0)->EntryCount(), 0u);
}

TEST_F(DictionarySetTest, MoveUpAndMoveDownSwapNeighboursWithinBounds) {
    File("order", "a.dic\r\nb.dic\r\nc.dic\r\n");
    for (const char* name : {"a.dic", "b.dic", "c.dic"}) {
        File(name, "");
    }
    Load();
    // The first two calls push against the ends of the list and the next two name no dictionary;
    // all four must change nothing.
    set_.MoveUp(0);
    set_.MoveDown(2);
    set_.MoveUp(7);
    set_.MoveDown(7);
    EXPECT_EQ(SetNames(), (Names{u"a", u"b", u"c"}));
    set_.MoveUp(2);
    EXPECT_EQ(SetNames(), (Names{u"a", u"c", u"b"}));
    set_.MoveDown(0);
    EXPECT_EQ(SetNames(), (Names{u"c", u"a", u"b"}));
    EXPECT_TRUE(set_.SaveAndClose().Succeeded());
    EXPECT_EQ(OrderFile(), "c.dic\r\na.dic\r\nb.dic\r\n");
}

TEST_F(DictionarySetTest, LookupAll_GroupsByCandidateThenDictionary) {
    File("order", "d1.dic\r\nd2.dic\r\n");
    File("d1.dic", "one=1\r\ntwo=2\r\n");
    File("d2.dic", "one=I\r\ntwo=II\r\n");
    Load();
    EXPECT_EQ(Lookup({{u"one", {}}, {u"two", {}}}),
              (Described{"one@d1", "one@d2", "two@d1", "two@d2"}));
}

TEST_F(DictionarySetTest, LookupCandidate_CapitalisedWordGivesTheExactSpellingFirst) {
    File("d.dic", "apple=a\r\nApple=A\r\n");
    Load();
    // Two searches are made, first as spelled and then in lower case, and here both succeed. APPLE
    // has no exact match, so just the lower-case entry is found. For "apple" both forms are the
    // same, and the entry must not be listed twice.
    EXPECT_EQ(Lookup({{u"Apple", {}}}), (Described{"Apple@d", "apple@d"}));
    EXPECT_EQ(Lookup({{u"APPLE", {}}}), (Described{"apple@d"}));
    EXPECT_EQ(Lookup({{u"apple", {}}}), (Described{"apple@d"}));
}

TEST_F(DictionarySetTest, LookupCandidate_FoldsCyrillic) {
    // Ё and ё are 0x50 apart in Unicode, while Ж and ж are 0x20 apart, so folding by a single
    // offset would miss this word.
    File("d.dic", Cp1251("ёж=hedgehog\r\n"));
    Load();
    EXPECT_EQ(Lookup({{u"ЁЖ", {}}}).size(), 1u);
}

TEST_F(DictionarySetTest, LookupCandidate_PhrasesAreLookedUpOnlyInLowerCase) {
    File("d.dic", "New York=exact\r\nnew york=lower\r\n");
    Load();
    // The 3 is the index of the space between the two words. With it the candidate is a phrase,
    // and the entry spelled exactly "New York" is passed over for the lower-case one.
    EXPECT_EQ(Lookup({{u"New York", {3}}}), (Described{"new york@d"}));
}

TEST_F(DictionarySetTest, LookupCandidate_MorphologyRunsOnlyWhenTheLowerCaseFormIsMissing) {
    File("order", "d.dic\r\ne.dic\r\n");
    File("d.dic", "cat=1\r\ncats=2\r\n");
    File("d.cfg", "morphology=Plural");
    File("e.dic", "cat=1\r\n");
    File("e.cfg", "morphology=Plural");
    Load();
    // d has "cats" itself, so its rules are not asked and its "cat" stays out. e lacks the form,
    // so its rules derive "cat". One recorded call for two dictionaries with rules proves the
    // difference.
    EXPECT_EQ(Lookup({{u"Cats", {}}}), (Described{"cats@d", "cat@e"}));
    ASSERT_EQ(catalog_.plural.asked.size(), 1u);
    EXPECT_EQ(catalog_.plural.asked[0], (WordCandidate{u"cats", {}}));
}

TEST_F(DictionarySetTest, LookupCandidate_MorphologyGetsTheLowerCasePhraseWithItsJoints) {
    File("d.dic", "");
    File("d.cfg", "morphology=Plural");
    Load();
    // The result does not matter here: the dictionary is empty, so the search fails and the rules
    // are asked.
    Lookup({{u"Big Cats", {3}}});
    ASSERT_EQ(catalog_.plural.asked.size(), 1u);
    EXPECT_EQ(catalog_.plural.asked[0], (WordCandidate{u"big cats", {3}}));
}

TEST_F(DictionarySetTest, LookupCandidate_EmptyTextFindsNothing) {
    File("d.dic", "a=1\r\n");
    Load();
    EXPECT_TRUE(Lookup({{u"", {}}}).empty());
}

class Trace final : public FindObserver {
public:
    std::vector<std::string> calls;
    void OnFind(const Dictionary& dictionary, std::u16string_view form, LookupStep) override {
        calls.push_back(Utf16ToUtf8(dictionary.Name()) + ":" + Utf16ToUtf8(form));
    }
};

TEST_F(DictionarySetTest, FindObserverSeesEveryFindOfTheSetInOrder) {
    File("order", "a.dic\r\nb.dic\r\n");
    File("a.dic", "");
    File("b.dic", "");
    File("b.cfg", "morphology=Plural");
    // A local, while set_ belongs to the fixture, so no lookup may run after this body ends.
    Trace trace;
    set_.SetFindObserver(&trace);
    Load();
    Lookup({{u"Dogs", {}}});
    // a has no rules and stops after the exact and the lower-case form. b goes on to its rules,
    // whose own search for "dog" is reported as well, so the observer sees finds made inside a
    // rule set too.
    EXPECT_EQ(trace.calls,
              (std::vector<std::string>{"a:Dogs", "a:dogs", "b:Dogs", "b:dogs", "b:dog"}));
}

// Marks the calls answered from the lookup's memo of the form searched just before.
class MemoTrace final : public FindObserver {
public:
    std::vector<std::string> calls;
    void OnFind(const Dictionary& dictionary, std::u16string_view form, LookupStep) override {
        calls.push_back(Utf16ToUtf8(dictionary.Name()) + ":" + Utf16ToUtf8(form));
    }
    // Called in place of OnFind for a repeated form, so the list keeps both kinds of call in one
    // order.
    void OnRepeatedFind(const Dictionary& dictionary, std::u16string_view form,
                        LookupStep) override {
        calls.push_back(Utf16ToUtf8(dictionary.Name()) + ":" + Utf16ToUtf8(form) + " (memo)");
    }
};

// The English rules repeat the lower-cased form and every form a step left unchanged; a
// Cyrillic word passes all four steps unchanged. Each form is still told, in order, but
// searched only once.
TEST_F(DictionarySetTest, FormsTriedAgainRightAwayAreAnsweredFromTheMemo) {
    File("order", "en.dic\r\nru.dic\r\n");
    File("en.dic", "stop=1\r\n");
    File("en.cfg", "morphology=English");
    File("ru.dic", "");
    MemoTrace trace;
    set_.SetFindObserver(&trace);
    set_.Load(folder_, files_, &MorphologyRegistry::Instance());
    EXPECT_EQ(Lookup({{u"stopped", {}}}), (Described{"stop@en"}));
    EXPECT_EQ(Lookup({{u"кошки", {}}}), (Described{}));
    // "stopped" loses d, then ed, then the doubled p, and the hit on "stop" ends the work in en.
    // The last line shows that the memo is not shared between dictionaries: ru searches "кошки"
    // itself although en has just done so.
    EXPECT_EQ(trace.calls,
              (std::vector<std::string>{"en:stopped", "en:stopped (memo)", "en:stoppe", "en:stopp",
                                        "en:stop", "ru:stopped", "en:кошки", "en:кошки (memo)",
                                        "en:кошки (memo)", "en:кошки (memo)", "en:кошки (memo)",
                                        "ru:кошки"}));
}

// The memo answers as the search did, a miss included, and lives for one lookup only:
// the form searched last ("duck"), added in between, is found by the next lookup.
TEST_F(DictionarySetTest, MemoAnswersAsTheSearchAndIsNotKeptBetweenLookups) {
    File("en.dic", "stop=1\r\n");
    File("en.cfg", "morphology=English");
    set_.Load(folder_, files_, &MorphologyRegistry::Instance());
    EXPECT_EQ(Lookup({{u"stops", {}}}), (Described{"stop@en"}));
    EXPECT_EQ(Lookup({{u"ducks", {}}}), (Described{}));
    // A memo kept from the lookup above would still answer that "duck" is missing.
    set_.At(0)->AddHeadword("duck");
    EXPECT_EQ(Lookup({{u"duck", {}}}), (Described{"duck@en"}));
}

TEST_F(DictionarySetTest, SaveAndClose_ReportsAFailedDictionaryAndStillSavesTheOthers) {
    File("order", "a.dic\r\nb.dic\r\nc.dic\r\n");
    for (const char* name : {"a.dic", "b.dic", "c.dic"}) {
        File(name, "w=old\r\n");
    }
    Load();
    for (std::size_t i = 0; i < set_.Count(); ++i) {
        Dictionary& dictionary = *set_.At(i);
        dictionary.SetTranslation(*dictionary.Find(u"w"), "new");
    }
    // b is the middle one of three, so c.dic being written below shows that the failure does not
    // end the loop.
    files_.failingWrites.insert(folder_ / "b.dic");
    const SaveReport report = set_.SaveAndClose();
    EXPECT_FALSE(report.Succeeded());
    EXPECT_TRUE(report.OrderFileSaved());
    EXPECT_EQ(report.failedDictionaries,
              (std::vector<DictionarySaveFailure>{{u"b", FileFailure::AccessDenied}}));
    EXPECT_EQ(files_.files.at(folder_ / "a.dic"), "w=new\r\n");
    EXPECT_EQ(files_.files.at(folder_ / "b.dic"), "w=old\r\n");
    EXPECT_EQ(files_.files.at(folder_ / "c.dic"), "w=new\r\n");
}

// A failure of no kind the user can act on keeps the system's words for it, for the
// dictionaries that could not be created as for the order file that could not be replaced.
TEST_F(DictionarySetTest, SaveChanges_KeepsTheSystemsWordsForAFailure) {
    File("a.dic", "w=old\r\n");
    File("b.dic", "w=old\r\n");
    File("order", "a.dic\r\nb.dic\r\n");
    Load();
    set_.MoveDown(0);
    // After the move At(0) is b, the dictionary whose write is made to fail, and the order has
    // changed as well, so one save meets both failures.
    set_.At(0)->SetTranslation(*set_.At(0)->Find(u"w"), "new");
    files_.failingWrites.insert(folder_ / "b.dic");
    files_.lockedTargets.insert(folder_ / "order");
    files_.failure = FileFailure::Other;
    files_.failureText = "File too large";
    const SaveReport report = set_.SaveChanges();
    EXPECT_EQ(report.failedDictionaries,
              (std::vector<DictionarySaveFailure>{{u"b", FileFailure::Other, "File too large"}}));
    EXPECT_EQ(report.orderFailure, FileFailure::Other);
    EXPECT_EQ(report.orderFailureText, "File too large");
}

TEST_F(DictionarySetTest, SaveAndClose_ReportsAFailedOrderFileAndStillSavesDictionaries) {
    File("a.dic", "w=old\r\n");
    File("order", "a.dic\r\n");
    // The order is not changed in this test, yet a failure is expected, so SaveAndClose tries to
    // write the order file even when its lines would come out the same.
    files_.failingWrites.insert(folder_ / "order");
    Load();
    set_.At(0)->SetTranslation(*set_.At(0)->Find(u"w"), "new");
    const SaveReport report = set_.SaveAndClose();
    EXPECT_EQ(report.orderFailure, FileFailure::AccessDenied);
    EXPECT_TRUE(report.failedDictionaries.empty());
    EXPECT_EQ(OrderFile(), "a.dic\r\n");
    EXPECT_EQ(files_.files.at(folder_ / "a.dic"), "w=new\r\n");
}

// Another program holds a file open: the others are written, the held one stays changed
// and the next save, once it is let go, writes it.
TEST_F(DictionarySetTest, SaveChanges_KeepsWhatCouldNotBePutInPlaceForTheNextSave) {
    struct Case {
        const char* locked;
        FileFailure reason;
    };
    for (const Case& c :
         {Case{"order", FileFailure::InUse}, Case{"a.dic", FileFailure::ReadOnly}}) {
        SCOPED_TRACE(c.locked);
        // Each round starts with a fresh file system, so no lock or saved text is carried over
        // from the round before.
        files_ = FakeFileSystem();
        File("a.dic", "w=old a\r\n");
        File("b.dic", "w=old b\r\n");
        File("order", "a.dic\r\nb.dic\r\n");
        Load();
        set_.MoveDown(0);
        for (std::size_t i = 0; i < set_.Count(); ++i) {
            set_.At(i)->SetTranslation(*set_.At(i)->Find(u"w"), "new");
        }
        files_.lockedTargets.insert(folder_ / c.locked);
        files_.failure = c.reason;
        const SaveReport failed = set_.SaveChanges();
        // Wrapped in a std::string to compare the text; two char pointers would be compared by
        // address.
        const bool orderLocked = std::string(c.locked) == "order";
        EXPECT_EQ(failed.orderFailure, orderLocked ? c.reason : FileFailure::None);
        const std::vector<DictionarySaveFailure> expected =
            orderLocked ? std::vector<DictionarySaveFailure>{}
                        : std::vector<DictionarySaveFailure>{{u"a", c.reason}};
        EXPECT_EQ(failed.failedDictionaries, expected);
        EXPECT_EQ(files_.files.at(folder_ / "b.dic"), "w=new\r\n");
        EXPECT_EQ(OrderFile(), orderLocked ? "a.dic\r\nb.dic\r\n" : "b.dic\r\na.dic\r\n");
        // Whichever file was locked, its change must still count as unsaved, or the next save
        // would skip it.
        EXPECT_TRUE(set_.HasUnsavedChanges());

        files_.lockedTargets.clear();
        EXPECT_TRUE(set_.SaveChanges().Succeeded());
        EXPECT_EQ(OrderFile(), "b.dic\r\na.dic\r\n");
        EXPECT_EQ(files_.files.at(folder_ / "a.dic"), "w=new\r\n");
        EXPECT_EQ(files_.files.at(folder_ / "b.dic"), "w=new\r\n");
        EXPECT_FALSE(set_.HasUnsavedChanges());
        // Also covers the first, failed save: what it had written aside must not stay behind.
        EXPECT_TRUE(files_.Temporaries().empty());
    }
}

TEST_F(DictionarySetTest, SaveChanges_WritesOnlyWhatChangedSinceTheLastSave) {
    File("a.dic", "w=1\r\n");
    File("b.dic", "w=2\r\n");
    Load();
    EXPECT_TRUE(set_.SaveChanges().Succeeded());
    // The first save may write the order file, which does not exist yet, so the record is cleared
    // to show the later saves alone.
    files_.writes.clear();
    set_.At(1)->AddHeadword("z");
    EXPECT_TRUE(set_.SaveChanges().Succeeded());
    EXPECT_EQ(files_.writes, (std::vector<std::filesystem::path>{folder_ / "b.dic"}));
    files_.writes.clear();
    set_.MoveUp(1);
    EXPECT_TRUE(set_.SaveChanges().Succeeded());
    EXPECT_EQ(files_.writes, (std::vector<std::filesystem::path>{folder_ / "order"}));
}

TEST_F(DictionarySetTest, ReleaseWritesNothing) {
    File("a.dic", "w=old\r\n");
    Load();
    // Without this the dictionary would be clean, and nothing would be written whether or not
    // Release saved.
    set_.At(0)->MarkDirty();
    set_.Release();
    EXPECT_EQ(set_.Count(), 0u);
    EXPECT_TRUE(files_.writes.empty());
}

// The end of the program: the owner's save leaves an empty set, which a second save
// leaves alone.
TEST_F(DictionarySetTest, SaveAndCloseSavesAndLeavesAnEmptySet) {
    File("a.dic", "b=2\r\na=1\r\n");
    Load();
    set_.At(0)->MarkDirty();
    EXPECT_TRUE(set_.SaveAndClose().Succeeded());
    EXPECT_EQ(OrderFile(), "a.dic\r\n");
    EXPECT_EQ(files_.files.at(folder_ / "a.dic"), "a=1\r\nb=2\r\n");
    EXPECT_EQ(set_.Count(), 0u);
    // If the empty set were saved like a full one, the order file would lose its line for a.dic.
    EXPECT_TRUE(set_.SaveAndClose().Succeeded());
    EXPECT_EQ(OrderFile(), "a.dic\r\n");
}

}  // namespace
}  // namespace vokabix
