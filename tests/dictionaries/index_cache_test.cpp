/*
 * Checks that a dictionary loaded from its index file answers as a scanned one does, and that an
 * index file which no longer fits is passed over. The tests share one in-memory file system, a
 * table of file stamps and a cache that uses both. The first load through the cache scans the .dic
 * and writes the index file; a later load may use it if stamp, bytes and index still agree. Tests
 * change one of these between the two loads and compare with a load that has no cache.
 */
#include "dictionaries/index_cache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dictionaries/dictionary.h"
#include "dictionary_bytes.h"
#include "fake_file_system.h"

namespace vokabix {
namespace {

const std::filesystem::path kFolder = "/dicts";
// Built from kFolder, so it must stay below it: constants in one file are initialised in the order
// they are written.
const std::filesystem::path kDic = kFolder / "test.dic";
const std::filesystem::path kCacheFolder = "/cache";

// A dictionary loaded twice through the cache, the second time from the index file the
// first one wrote, against one loaded by a scan.
class IndexCacheTest : public testing::Test {
protected:
    FakeFileSystem files_;
    std::map<std::filesystem::path, FileStamp> stamps_;
    // The stamp is looked up when the cache asks for it, so a test can change or drop it between
    // loads. A path without an entry has no stamp.
    IndexCache cache_{files_, kCacheFolder, [this](const std::filesystem::path& path) {
                          const auto found = stamps_.find(path);
                          return found == stamps_.end() ? std::nullopt
                                                        : std::optional(found->second);
                      }};

    // The stamp is rebuilt from the text's size and the given time. Two texts of equal length put
    // with the default time therefore have equal stamps, which some tests rely on.
    void Put(const std::string& dic, std::int64_t modified = 1000) {
        files_.files[kDic] = dic;
        stamps_[kDic] = {dic.size(), modified, false};
    }
    void LoadCached(Dictionary& dictionary) {
        dictionary.Load(u"test", kFolder, files_, nullptr, {}, nullptr, &cache_);
    }
    void LoadScanned(Dictionary& dictionary) { dictionary.Load(u"test", kFolder, files_, nullptr); }
    // Lists whatever lies directly in the cache folder, so a temporary left there would be counted
    // too.
    std::vector<std::filesystem::path> IndexFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& [path, contents] : files_.files) {
            if (path.parent_path() == kCacheFolder) {
                found.push_back(path);
            }
        }
        return found;
    }
    // Returns a reference to the stored contents, so a test can damage the index file in place.
    // Exactly one must exist.
    std::string& IndexFile() {
        const auto paths = IndexFiles();
        EXPECT_EQ(paths.size(), 1u);
        return files_.files[paths.at(0)];
    }
    // A first load that writes the index file.
    void WriteIndex(const std::string& dic) {
        // The cache folder must be empty beforehand, since one index file is expected afterwards.
        // Loops clear the files before each call for this reason.
        Put(dic);
        Dictionary first;
        LoadCached(first);
        ASSERT_FALSE(first.FromIndexCache());
        ASSERT_EQ(IndexFiles().size(), 1u);
    }
};

// Entries of two dictionaries have different addresses, so they are compared by text. A missing
// entry has a text of its own, so two misses compare equal.
std::string Described(const DictEntry* entry) {
    return entry ? std::string(entry->Headword()) + "|" + std::string(entry->Translation())
                 : "<none>";
}

struct Fixture {
    const char* name;
    std::string dic;
    std::vector<std::u16string> probes;
};

std::vector<Fixture> Fixtures() {
    // All fixtures share these probes: the empty word, case pairs, ё beside е, and words such as
    // pea that only begin a headword in some fixtures.
    const std::vector<std::u16string> words{u"apple", u"Apple", u"pear", u"pea",  u"zebra",
                                            u"a",     u"",      u"b",    u"ёж",   u"еж",
                                            u"ёлка",  u"ель",   u"Ёлка", u"last", u"aardvark"};
    // The text with NULs gives its length, 18: two lines of 8 bytes and two NULs. Without it the
    // string would end at the first NUL.
    return {
        {"sorted", "apple=1\r\npear=2\r\nzebra=3\r\n", words},
        {"unsorted with later copies",
         "zebra=3\r\napple=1\r\nApple=cap\r\napple=later\r\npear=2\r\n=no headword\r\n", words},
        {"line feeds only, a CR at the very end", "pea=x\napple=y\nlast=z\r", words},
        {"CR LF before a NUL that ends the text", std::string("pear=p\r\nlast=l\r\n\0\0", 18),
         words},
        {"an empty translation and a line without one", "pear=\r\nbare line\r\napple=a", words},
        {"UTF-16 with a byte order mark",
         ByteOrderMark() + Utf16Bytes("ёлка=tree\r\nёж=hedgehog\r\nель=fir\r\nb=\r\n"), words},
        {"windows-1251 with ё", Cp1251("ёлка=tree\r\nёж=hedgehog\r\nель=fir\r\n"), words},
    };
}

TEST_F(IndexCacheTest, Lookups_FromTheIndexFileAnswerAsAScanDoes) {
    for (const Fixture& fixture : Fixtures()) {
        SCOPED_TRACE(fixture.name);
        files_.files.clear();
        // The name is turned into a string because comparing two char pointers would compare
        // addresses. The settings are in place before the first load, so every load of the fixture
        // reads the same ones.
        const std::string cfg =
            fixture.name == std::string("windows-1251 with ё") ? "codepage=1251\r\n" : "";
        files_.files[kFolder / "test.cfg"] = cfg;
        WriteIndex(fixture.dic);
        Dictionary scanned;
        LoadScanned(scanned);
        Dictionary cached;
        LoadCached(cached);
        // Without this check a silent fall back to scanning would compare one scan with another
        // and pass.
        ASSERT_TRUE(cached.FromIndexCache());
        EXPECT_EQ(cached.EntryCount(), scanned.EntryCount());
        EXPECT_EQ(cached.HeadwordsHoldYo(), scanned.HeadwordsHoldYo());
        for (const std::u16string& probe : fixture.probes) {
            EXPECT_EQ(Described(cached.Find(probe)), Described(scanned.Find(probe)));
            EXPECT_EQ(cached.HoldsHeadwordStartingWith(probe),
                      scanned.HoldsHeadwordStartingWith(probe));
        }
        // Found again, the same entry: lookups tell results apart by address.
        EXPECT_EQ(cached.Find(u"pear"), cached.Find(u"pear"));
    }
}

TEST_F(IndexCacheTest, Dictionary_FromTheIndexFileRefusesEdits) {
    WriteIndex("apple=1\r\n");
    Dictionary cached;
    LoadCached(cached);
    ASSERT_TRUE(cached.FromIndexCache());
    EXPECT_TRUE(cached.IsReadOnly());
    EXPECT_EQ(cached.AddHeadword("pear"), nullptr);
    EXPECT_FALSE(cached.SetTranslation(*cached.Find(u"apple"), "2"));
}

// Each way an index file can be wrong for the .dic beside it: the dictionary is scanned
// and answers from the file as it now is.
TEST_F(IndexCacheTest, StaleOrDamagedIndexFile_IsIgnored) {
    const std::string dic = "apple=1\r\npear=2\r\nzebra=3\r\n";
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    // Each case spoils one thing after the index file is written. In the case of other bytes,
    // pear=2 becomes pear=9 with the size and time unchanged, so the contents alone can give it
    // away.
    const std::vector<Case> cases{
        {"modified at another time", [this] { stamps_[kDic].modified += 1; }},
        {"another size", [this, &dic] { Put(dic + "plum=4\r\n", stamps_[kDic].modified); }},
        {"other bytes, the same size and time",
         [this, &dic] { Put("apple=1\r\npear=9\r\nzebra=3\r\n"); }},
        {"cut short", [this] { IndexFile().resize(IndexFile().size() - 1); }},
        {"empty", [this] { IndexFile().clear(); }},
        {"a byte of the offsets changed", [this] { IndexFile().back() ^= 1; }},
        {"a byte of the head changed", [this] { IndexFile()[20] ^= 1; }},
        {"longer", [this] { IndexFile() += std::string(8, '\0'); }},
        // The offsets' hash made to match, so that only the bounds check stands between
        // the offset and a read past the file.
        {"an offset beyond the text, its hash made right",
         [this] {
             std::string& index = IndexFile();
             // The head takes 88 bytes. Its last 8, from byte 80, hold the hash of everything
             // after it, and the first offset starts at byte 88.
             constexpr std::size_t kHead = 11 * 8;
             // About a thousand million, while the dictionary has 26 bytes.
             const std::uint32_t beyond = 1u << 30;
             std::memcpy(index.data() + kHead, &beyond, sizeof beyond);
             // The hash must be taken after the offset is overwritten, or it would not match the
             // changed bytes.
             const std::uint64_t hash = HashBytes(std::string_view(index).substr(kHead));
             std::memcpy(index.data() + kHead - 8, &hash, sizeof hash);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files_.files.clear();
        WriteIndex(dic);
        c.spoil();
        Dictionary dictionary;
        LoadCached(dictionary);
        EXPECT_FALSE(dictionary.FromIndexCache());
        // Scanned after the spoiling, so the expected answers come from the .dic as it now is,
        // with four entries in the case of another size.
        Dictionary scanned;
        LoadScanned(scanned);
        EXPECT_EQ(Described(dictionary.Find(u"pear")), Described(scanned.Find(u"pear")));
        EXPECT_EQ(dictionary.EntryCount(), scanned.EntryCount());
        // The scan wrote a fresh index file, which the next load uses.
        Dictionary next;
        LoadCached(next);
        EXPECT_TRUE(next.FromIndexCache());
        EXPECT_EQ(Described(next.Find(u"pear")), Described(scanned.Find(u"pear")));
    }
}

TEST_F(IndexCacheTest, SampledBytesOfALargeFile_TellItsVersionsApart) {
    std::string dic;
    for (int i = 0; i < 40000; ++i) {
        dic += "word" + std::to_string(100000 + i) + "=translation\r\n";
    }
    // Each line takes 24 bytes, so the text has 960000, well above the 262144 asked for here.
    ASSERT_GT(dic.size(), 64u * 4096u);
    WriteIndex(dic);
    // The last three bytes are n, CR and LF, so this changes the final letter of the last
    // translation. Size and time stay equal, and only the sampled bytes differ.
    dic[dic.size() - 3] = 'N';  // in the last sample, whatever the size
    Put(dic);
    Dictionary dictionary;
    LoadCached(dictionary);
    EXPECT_FALSE(dictionary.FromIndexCache());
    EXPECT_EQ(Described(dictionary.Find(u"word139999")), "word139999|translatioN");
}

TEST_F(IndexCacheTest, NoIndexFile_ForARecentFileADamagedOneOrOneWithoutStamp) {
    Put("apple=1\r\n");
    // A file marked recent is loaded as usual but gets no index file.
    stamps_[kDic].recent = true;
    Dictionary recent;
    LoadCached(recent);
    EXPECT_TRUE(IndexFiles().empty());
    EXPECT_EQ(Described(recent.Find(u"apple")), "apple|1");

    // Nine bytes of text, a NUL and four more letters make 14. Text after the NUL counts as
    // damage, unlike the NULs that merely end a fixture's text. Put has also cleared the recent
    // mark, so damage is the only reason left.
    Put(std::string("apple=1\r\n\0tail", 14));
    Dictionary damaged;
    LoadCached(damaged);
    EXPECT_EQ(damaged.FileDamage(), Dictionary::Damage::CutAtNul);
    EXPECT_TRUE(IndexFiles().empty());

    Put("apple=1\r\n");
    stamps_.clear();
    Dictionary unstamped;
    LoadCached(unstamped);
    EXPECT_TRUE(IndexFiles().empty());
    // Declining to write an index file is no failure, so nothing is reported as unsaved.
    EXPECT_TRUE(cache_.Unsaved().empty());
}

TEST_F(IndexCacheTest, IndexFileThatCannotBeWritten_IsReportedAndTheLoadGoesOn) {
    Put("apple=1\r\n");
    // Reads do not count as steps in the fake file system, so the first step to fail belongs to
    // writing the index file.
    files_.failAtStep = 1;
    Dictionary dictionary;
    LoadCached(dictionary);
    EXPECT_EQ(Described(dictionary.Find(u"apple")), "apple|1");
    // The report names the dictionary file, not the index file that could not be written.
    EXPECT_EQ(cache_.Unsaved(), std::vector<std::filesystem::path>{kDic});
    EXPECT_TRUE(IndexFiles().empty()) << "no temporary left behind";
}

}  // namespace
}  // namespace vokabix
