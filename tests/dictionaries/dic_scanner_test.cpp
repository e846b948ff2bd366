#include "dictionaries/dic_scanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "dictionary_bytes.h"

namespace vokabix {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

Entries Scan(std::string_view bytes, bool utf16) {
    Entries entries;
    DicScanner scanner(bytes, utf16);
    while (const auto entry = scanner.Next()) {
        entries.emplace_back(entry->headword, entry->translation);
    }
    return entries;
}

struct ScanCase {
    const char* name;
    std::string file;
    Entries expected;
};

void PrintTo(const ScanCase& tested, std::ostream* out) {
    *out << tested.name;
}

class EightBitScan : public testing::TestWithParam<ScanCase> {};

TEST_P(EightBitScan, YieldsTheEntriesOfTheFile) {
    EXPECT_EQ(Scan(GetParam().file, false), GetParam().expected);
}

using namespace std::string_literals;

const ScanCase kEightBitCases[] = {
    ScanCase{"Empty", "", {}},
    ScanCase{"OnlyEquals", "=", {}},
    ScanCase{"OnlyLineEnds", "\r\n\n\r\n\n", {}},
    ScanCase{"FurtherEqualsBelongToTheTranslation", "a=b=c\r\n", {{"a", "b=c"}}},
    ScanCase{"EmptyHeadwordIsDropped", "=x\r\nword=\r\n", {{"word", ""}}},
    ScanCase{"LastLineWithoutLineEnd", "a=b\r\nb=c", {{"a", "b"}, {"b", "c"}}},
    ScanCase{"CrAtTheVeryEndIsDropped", "a=b\r", {{"a", "b"}}},
    ScanCase{"LoneCrIsText", "a=b\rc=d\n", {{"a", "b\rc=d"}}},
    ScanCase{"OnlyOneCrIsDropped", "a=b\r\r\n", {{"a", "b\r"}}},
    ScanCase{
        "LineWithoutEqualsStartsTheNextHeadword", "\r\nnote\r\nx=y\r\n", {{"\r\nnote\r\nx", "y"}}},
    ScanCase{"TrailingTextWithoutEqualsIsIgnored", "a=b\r\ntail", {{"a", "b"}}},
    ScanCase{"TabSeparatedLinesStayOneTranslation", "w=first\tsecond\n", {{"w", "first\tsecond"}}},
    ScanCase{"DuplicatesAreLeftToTheIndex", "a=1\na=2\n", {{"a", "1"}, {"a", "2"}}},
    ScanCase{"NulCutsTheTranslationAndEndsTheFile", "a=b\0c\r\nd=e\r\n"s, {{"a", "b"}}},
    ScanCase{"NulInAHeadwordEndsBeforeIt", "a=b\nc\0=d\ne=f\n"s, {{"a", "b"}}},
    ScanCase{"MarkIsTextInEightBitMode",
             "\xFF\xFE"
             "a=b\n",
             {{"\xFF\xFE"
               "a",
               "b"}}}};

INSTANTIATE_TEST_SUITE_P(Cases, EightBitScan, testing::ValuesIn(kEightBitCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(DicScanner, ReadsLinesOfMegabytes) {
    const std::string longHeadword(3'000'000, 'h');
    const std::string longTranslation(5'000'000, 't');
    const std::string file = "a=1\n" + longHeadword + "=" + longTranslation + "\r\nb=2";
    const Entries entries = Scan(file, false);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].first, longHeadword);
    EXPECT_EQ(entries[1].second, longTranslation);
    EXPECT_EQ(entries[2], (std::pair<std::string, std::string>{"b", "2"}));
}

TEST(DicScanner, GivesSlicesOfTheFileNotCopies) {
    const std::string file = "apple=яблоко\r\n";
    DicScanner scanner(file, false);
    const auto entry = scanner.Next();
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->headword.data(), file.data());
    EXPECT_EQ(entry->translation.data(), file.data() + 6);
}

TEST(DicScanner, Utf16_SkipsTheMarkAndReadsUnits) {
    const std::string file = ByteOrderMark() + Utf16Bytes("кот=cat\r\nпёс=dog=hund\r\n");
    EXPECT_EQ(Scan(file, true), (Entries{{Utf16Bytes("кот"), Utf16Bytes("cat")},
                                         {Utf16Bytes("пёс"), Utf16Bytes("dog=hund")}}));
}

TEST(DicScanner, Utf16_MarkIsOptional) {
    EXPECT_EQ(Scan(Utf16Bytes("a=b"), true), (Entries{{Utf16Bytes("a"), Utf16Bytes("b")}}));
}

TEST(DicScanner, Utf16_BytesThatOnlyLookLikeSeparatorsAreText) {
    // U+3D0A holds the bytes of "=" and LF; U+0A3D the same the other way round.
    const std::string file = Utf16Bytes("a\u3D0Ab=c\u0A3Dd\r\n");
    EXPECT_EQ(Scan(file, true), (Entries{{Utf16Bytes("a\u3D0Ab"), Utf16Bytes("c\u0A3Dd")}}));
}

TEST(DicScanner, Utf16_OddLastByteIsIgnored) {
    const std::string file = ByteOrderMark() + Utf16Bytes("a=bc") + "\x0A";
    EXPECT_EQ(Scan(file, true), (Entries{{Utf16Bytes("a"), Utf16Bytes("bc")}}));
}

TEST(DicScanner, Utf16_NulUnitEndsTheFile) {
    const std::string file = Utf16Bytes("a=b") + std::string(2, '\0') + Utf16Bytes("c\r\nd=e\r\n");
    EXPECT_EQ(Scan(file, true), (Entries{{Utf16Bytes("a"), Utf16Bytes("b")}}));
}

TEST(DicScanner, Utf16_OnlyTheMark) {
    EXPECT_TRUE(Scan(ByteOrderMark(), true).empty());
}

// Where a slice starts and how long it is, so that two scans of one buffer compare.
using Slices = std::vector<
    std::pair<std::pair<const char*, std::size_t>, std::pair<const char*, std::size_t>>>;

Slices SlicesOf(std::string_view bytes, bool utf16, ScanMethod method) {
    Slices slices;
    DicScanner scanner(bytes, utf16, method);
    while (const auto entry = scanner.Next()) {
        slices.push_back({{entry->headword.data(), entry->headword.size()},
                          {entry->translation.data(), entry->translation.size()}});
    }
    return slices;
}

std::string ReadSample(const char* name) {
    std::ifstream in(std::filesystem::path(VOKABIX_SAMPLE_DICTS) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each file in both encodings, moved through every offset of a 16-byte block and cut at
// the last lengths before its end, so that separators fall on each lane and on the block edges.
TEST(DicScanner, VectorAndScalarScansGiveTheSameSlices) {
    std::vector<std::string> files;
    for (const ScanCase& scanCase : kEightBitCases) {
        files.push_back(scanCase.file);
    }
    for (const char* sample : {"en-ru.dic", "ru-en.dic"}) {
        files.push_back(ReadSample(sample));
        ASSERT_FALSE(files.back().empty()) << "cannot read the sample " << sample;
    }
    files.push_back("a=b\0"s + std::string(40, 'x') + "=y\n");
    files.push_back(std::string(33, '=') + "\n\r\n" + std::string(17, '\n') + "k=v");
    for (const std::string& file : files) {
        const std::string wide = TextToBytes(BytesToText(file, 1251), kUtf16CodePage).bytes;
        for (const auto& [bytes, utf16] : {std::pair{file, false}, std::pair{wide, true},
                                           std::pair{ByteOrderMark() + wide, true}}) {
            for (std::size_t shift = 0; shift < 18; ++shift) {
                const std::string moved = std::string(shift, 'h') + bytes;
                const std::size_t cuts = moved.size() < 256 ? 40 : 4;
                const std::size_t shortest = moved.size() > cuts ? moved.size() - cuts : 0;
                for (std::size_t size = moved.size() + 1; size-- > shortest;) {
                    const std::string_view view(moved.data(), size);
                    ASSERT_EQ(SlicesOf(view, utf16, ScanMethod::Vector),
                              SlicesOf(view, utf16, ScanMethod::Scalar))
                        << "file " << &file - files.data() << ", shift " << shift << ", size "
                        << size << (utf16 ? ", UTF-16" : "");
                }
            }
        }
    }
}

// Headwords and whether each holds a marked unit, as one method scans them.
using Marked = std::vector<std::pair<std::string, bool>>;

Marked MarkedOf(std::string_view bytes, bool utf16, ScanMethod method, std::u16string_view marks) {
    Marked marked;
    DicScanner scanner(bytes, utf16, method, marks);
    while (const auto entry = scanner.Next()) {
        marked.emplace_back(entry->headword, entry->marked);
    }
    return marked;
}

// ё and Ё as each encoding spells them: a byte of Windows-1251, a UTF-16 code unit.
std::u16string YoUnits(bool utf16) {
    return utf16 ? u"ёЁ" : std::u16string{u'\xB8', u'\xA8'};
}

TEST(DicScanner, MarksHeadwordsThatHoldAMarkedUnit) {
    // Only the headword counts, also where it runs over a line without "="; an "е" is no "ё".
    const std::string file = "ёж=x\nеж=ё\nнота\nЁлка=z\nпень=y\n";
    const Marked expected = {{"ёж", true}, {"еж", false}, {"нота\nЁлка", true}, {"пень", false}};
    for (const bool utf16 : {false, true}) {
        const auto encode = [utf16](const std::string& text) {
            return utf16 ? Utf16Bytes(text) : Cp1251(text);
        };
        Marked marked;
        Marked unmarked;
        for (const auto& [headword, holdsYo] : expected) {
            marked.emplace_back(encode(headword), holdsYo);
            unmarked.emplace_back(encode(headword), false);
        }
        for (const ScanMethod method : {ScanMethod::Vector, ScanMethod::Scalar}) {
            EXPECT_EQ(MarkedOf(encode(file), utf16, method, YoUnits(utf16)), marked)
                << (utf16 ? "UTF-16" : "1251");
            EXPECT_EQ(MarkedOf(encode(file), utf16, method, {}), unmarked) << "nothing to mark";
        }
    }
}

// The 64-byte blocks of the vector scan: every file moved through each offset of a block
// and past it, so that separators and marked units fall on each byte of a block and on its
// edges, with the marks compared too.
TEST(DicScanner, VectorAndScalarScansAgreeAcrossWholeBlocks) {
    std::vector<std::string> files;
    for (const ScanCase& scanCase : kEightBitCases) {
        files.push_back(scanCase.file);
    }
    files.push_back(ReadSample("ru-en.dic").substr(0, 3000));
    files.push_back(Cp1251("ёлка=fir\nЁж=hedgehog\nлён=flax\n"));
    files.push_back(std::string(70, 'h') + "\xB8=" + std::string(70, '=') + "\n\xA8=\0"s);
    for (const std::string& file : files) {
        const std::string wide = TextToBytes(BytesToText(file, 1251), kUtf16CodePage).bytes;
        for (const auto& [bytes, utf16] : {std::pair{file, false}, std::pair{wide, true},
                                           std::pair{ByteOrderMark() + wide, true}}) {
            for (std::size_t shift = 0; shift < 130; ++shift) {
                const std::string moved = std::string(shift, 'h') + bytes;
                for (const std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
                    const std::string_view view(moved.data(),
                                                moved.size() - std::min(cut, moved.size()));
                    ASSERT_EQ(SlicesOf(view, utf16, ScanMethod::Vector),
                              SlicesOf(view, utf16, ScanMethod::Scalar))
                        << "file " << &file - files.data() << ", shift " << shift;
                    ASSERT_EQ(MarkedOf(view, utf16, ScanMethod::Vector, YoUnits(utf16)),
                              MarkedOf(view, utf16, ScanMethod::Scalar, YoUnits(utf16)))
                        << "file " << &file - files.data() << ", shift " << shift;
                }
            }
        }
    }
}

// Every UTF-16 unit but NUL, a separator after every few, so that a unit whose bytes or
// packed form resemble a separator or a marked unit would be listed by the vector scan
// alone.
TEST(DicScanner, VectorAndScalarScansAgreeOnEveryUtf16Unit) {
    std::string file;
    for (unsigned unit = 1; unit <= 0xFFFF; ++unit) {
        file += static_cast<char>(unit & 0xFF);
        file += static_cast<char>(unit >> 8);
        if (unit % 7 == 0) {
            file += unit % 14 == 0 ? Utf16Bytes("\n") : Utf16Bytes("=");
        }
    }
    const Slices slices = SlicesOf(file, true, ScanMethod::Vector);
    EXPECT_GT(slices.size(), 4000u);
    EXPECT_EQ(slices, SlicesOf(file, true, ScanMethod::Scalar));
    // Marks close enough to be found in one pack of their differences, at its edges, and
    // too far apart for it, which are read unit by unit.
    for (const std::u16string& marks :
         {YoUnits(true), std::u16string(u"\u0100\u017E"), std::u16string(u"\u017F\u0100"),
          std::u16string(u"\u0100\u017F"), std::u16string(u"\u0180\u0100"),
          std::u16string(u"aё")}) {
        EXPECT_EQ(MarkedOf(file, true, ScanMethod::Vector, marks),
                  MarkedOf(file, true, ScanMethod::Scalar, marks))
            << static_cast<int>(marks[0]) << " " << static_cast<int>(marks[1]);
    }
}

// Every byte but NUL in headwords and translations, with marks one bit apart (ё and Ё
// in Windows-1251, found in one compare), several bits apart, and equal; 0x02 and 0x08
// share a compare with the line feed and must not pass for one or for a mark.
TEST(DicScanner, VectorAndScalarScansAgreeOnEveryByte) {
    std::string file;
    for (int round = 0; round < 3; ++round) {
        for (unsigned byte = 1; byte <= 0xFF; ++byte) {
            file += static_cast<char>(byte);
            if (byte % (5 + round) == 0) {
                file += byte % 2 == 0 ? "\n" : "=";
            }
        }
    }
    const Slices slices = SlicesOf(file, false, ScanMethod::Vector);
    EXPECT_GT(slices.size(), 40u);
    EXPECT_EQ(slices, SlicesOf(file, false, ScanMethod::Scalar));
    for (const std::u16string& marks :
         {YoUnits(false), std::u16string(u"\u0002\u0008"), std::u16string(u"\u00C0\u003F"),
          std::u16string(u"\u00B8\u00B8")}) {
        EXPECT_EQ(MarkedOf(file, false, ScanMethod::Vector, marks),
                  MarkedOf(file, false, ScanMethod::Scalar, marks))
            << static_cast<int>(marks[0]) << " " << static_cast<int>(marks[1]);
    }
}

// A load reads the entries in batches: any batch size gives the entries one at a time do.
TEST(DicScanner, BatchesGiveTheEntriesOneAtATime) {
    const std::string file = ReadSample("ru-en.dic");
    for (const bool utf16 : {false, true}) {
        const std::string bytes =
            utf16 ? TextToBytes(BytesToText(file, 1251), kUtf16CodePage).bytes : file;
        const Marked single = MarkedOf(bytes, utf16, ScanMethod::Vector, YoUnits(utf16));
        for (const std::size_t size : {std::size_t{1}, std::size_t{3}, std::size_t{64}}) {
            DicScanner scanner(bytes, utf16, ScanMethod::Vector, YoUnits(utf16));
            std::vector<RawEntry> batch(size);
            Marked batched;
            while (const std::size_t count = scanner.Next(batch)) {
                for (std::size_t i = 0; i < count; ++i) {
                    batched.emplace_back(batch[i].headword, batch[i].marked);
                }
            }
            EXPECT_EQ(batched, single) << "batches of " << size << (utf16 ? ", UTF-16" : "");
        }
    }
}

TEST(StartsWithByteOrderMark, OnlyFfFeCounts) {
    EXPECT_TRUE(StartsWithByteOrderMark("\xFF\xFE"));
    EXPECT_FALSE(StartsWithByteOrderMark("\xFE\xFF"));
    EXPECT_FALSE(StartsWithByteOrderMark("\xEF\xBB\xBF"));
    EXPECT_FALSE(StartsWithByteOrderMark("\xFF"));
}

}  // namespace
}  // namespace vokabix
