/*
 * Checks the INI form of stored values at two levels. FormatIni and ParseIni are tested on plain
 * text, for the written form of each value and for tolerance of lines edited by hand. The store is
 * tested over an in-memory file that counts replacements and can refuse reads or writes, which
 * shows when the file is rewritten and what remains after a failure.
 */
#include "settings/ini_key_value_store.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "fake_ini_file.h"
#include "raw_bytes.h"
#include "settings/value_bytes.h"

namespace vokabix {
namespace {

struct LineCase {
    const char* what;
    StoredValue value;
    std::string line;

    friend void PrintTo(const LineCase& tested, std::ostream* out) { *out << tested.what; }
};

class IniLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(IniLine, IsWrittenAsTheTableSaysAndReadsBackByteForByte) {
    const StoredValues values{{u"Name", GetParam().value}};
    const std::string text = FormatIni(values);
    // The line breaks on both sides make this match a whole line, so the value must have nothing
    // before or after it and cannot stand on the first line of the text.
    EXPECT_NE(text.find("\r\nName=" + GetParam().line + "\r\n"), std::string::npos)
        << GetParam().what << ":\n"
        << text;
    EXPECT_EQ(ParseIni(text), values) << GetParam().what;
}

// A value gets the readable form only where that form can restore its bytes; otherwise it is
// written as hex with its type number, 1 for text, 3 for binary and 4 for dword. Text falls back
// to hex for a line break, a NUL, a lone surrogate or an odd number of bytes, and a dword when it
// is not four bytes long. Quotes inside a text are not escaped, so the parser has to go by the
// outermost pair.
INSTANTIATE_TEST_SUITE_P(
    Ini, IniLine,
    ::testing::Values(
        LineCase{"dword", {ValueType::Dword, DwordBytes(0x1234ABCD)}, "dword:1234abcd"},
        LineCase{"text in Cyrillic",
                 {ValueType::String, StringBytes(u"Ctrl + Ж")},
                 "\"Ctrl + \xD0\x96\""},
        LineCase{"empty text", {ValueType::String, {}}, "\"\""},
        LineCase{"text with quotes and spaces at its ends",
                 {ValueType::String, StringBytes(u" \"a\" ")},
                 "\" \"a\" \""},
        LineCase{"text with a line break",
                 {ValueType::String, StringBytes(u"a\nb")},
                 "hex(1):61,00,0a,00,62,00"},
        LineCase{"text with its terminator",
                 {ValueType::String, Raw({0x41, 0, 0, 0})},
                 "hex(1):41,00,00,00"},
        LineCase{
            "text with a lone surrogate", {ValueType::String, Raw({0x00, 0xD8})}, "hex(1):00,d8"},
        LineCase{"text of odd size", {ValueType::String, Raw({0x41, 0, 0x42})}, "hex(1):41,00,42"},
        LineCase{"dword of five bytes",
                 {ValueType::Dword, Raw({9, 0, 0, 0, 0})},
                 "hex(4):09,00,00,00,00"},
        LineCase{"empty dword", {ValueType::Dword, {}}, "hex(4):"},
        LineCase{"binary", {ValueType::Binary, Raw({0xFF, 0x0c})}, "hex(3):ff,0c"}));

TEST(Ini, HandEditedLinesAreReadAndUnreadableOnesSkipped) {
    // Blanks around names and values are ignored, and 13 is hex, so the font size is 19. The
    // skipped lines have too few digits, a digit that is not hex, a value of no known form, an
    // empty name and half a byte. DoubleClick appears twice and the later line wins, though it has
    // no line break after it.
    const StoredValues values = ParseIni(
        "; comment\n[Vokabix]\n  ToolTipFontSize = dword:00000013  \r\n"
        "DictIsOn=dword:1\nWordsLog=dword:0000000g\nJustWithCtrl=7\n=dword:00000001\n"
        "Switch-Text=\"Alt + Q\"\nBroken=hex(3):0\nDoubleClick=dword:00000002\n"
        "DoubleClick=dword:00000001");
    const StoredValues expected{
        {u"ToolTipFontSize", {ValueType::Dword, DwordBytes(19)}},
        {u"Switch-Text", {ValueType::String, StringBytes(u"Alt + Q")}},
        {u"DoubleClick", {ValueType::Dword, DwordBytes(1)}},
    };
    EXPECT_EQ(values, expected);
}

TEST(IniKeyValueStore, MissingFileIsAnEmptyKeyAndTheFirstWriteCreatesIt) {
    FakeIniFile file;
    IniKeyValueStore store(file);
    std::array<std::byte, 4> buffer{};
    EXPECT_FALSE(store.TryReadValue(u"DictIsOn", buffer));
    // Reading a value from a missing file must not create the file.
    EXPECT_EQ(file.replacements, 0);

    ASSERT_TRUE(store.WriteValue(u"DictIsOn", ValueType::Dword, DwordBytes(0)));
    ASSERT_TRUE(file.text);
    EXPECT_EQ(ParseIni(*file.text),
              (StoredValues{{u"DictIsOn", {ValueType::Dword, DwordBytes(0)}}}));
}

TEST(IniKeyValueStore, UnchangedValueDoesNotRewriteTheFile) {
    FakeIniFile file;
    IniKeyValueStore store(file);
    ASSERT_TRUE(store.WriteValue(u"DictIsOn", ValueType::Dword, DwordBytes(1)));
    ASSERT_TRUE(store.WriteValue(u"DictIsOn", ValueType::Dword, DwordBytes(1)));
    EXPECT_EQ(file.replacements, 1);
    // The bytes are the same but the type is not, and that counts as a change.
    ASSERT_TRUE(store.WriteValue(u"DictIsOn", ValueType::Binary, DwordBytes(1)));
    EXPECT_EQ(file.replacements, 2);
}

TEST(IniKeyValueStore, FailedReplacementReportsFailureAndKeepsTheOldValue) {
    FakeIniFile file;
    file.text = "DictIsOn=dword:00000001\r\n";
    IniKeyValueStore store(file);
    file.failReplace = true;
    EXPECT_FALSE(store.WriteValue(u"DictIsOn", ValueType::Dword, DwordBytes(0)));
    EXPECT_EQ(*file.text, "DictIsOn=dword:00000001\r\n");

    // A refused write must not show up in later reads, so the store has to answer with the old 1
    // and not the 0 it was asked to write.
    std::array<std::byte, 4> buffer{};
    ASSERT_EQ(store.TryReadValue(u"DictIsOn", buffer), 4u);
    EXPECT_EQ(DwordFromBytes(buffer), 1u);
    // The next successful write carries only values that were written successfully.
    file.failReplace = false;
    ASSERT_TRUE(store.WriteValue(u"WordsLog", ValueType::Dword, DwordBytes(1)));
    EXPECT_EQ(ParseIni(*file.text),
              (StoredValues{{u"DictIsOn", {ValueType::Dword, DwordBytes(1)}},
                            {u"WordsLog", {ValueType::Dword, DwordBytes(1)}}}));
}

// A file that is there but could not be read keeps its values: no write replaces it with
// the defaults, and each refusal says why.
TEST(IniKeyValueStore, UnreadableFileIsNeverWritten) {
    // Runs once with a reason from the file system and once without, since the message adds the
    // colon and the reason only when there is one.
    for (const std::string reason : {"Permission denied", ""}) {
        FakeIniFile file;
        file.text = "ToolTipFontSize=dword:00000013\r\n";
        file.unreadable = true;
        file.failureText = reason;
        IniKeyValueStore store(file);
        std::array<std::byte, 4> buffer{};
        EXPECT_FALSE(store.TryReadValue(u"ToolTipFontSize", buffer));
        EXPECT_FALSE(store.WriteValue(u"DictIsOn", ValueType::Dword, DwordBytes(0)));
        // The fake would have accepted a replacement, so zero means that the store did not even
        // try. This is what sets an unreadable file apart from a missing one, which the first
        // write creates.
        EXPECT_EQ(file.replacements, 0);
        EXPECT_EQ(store.LastWriteFailureText(), reason.empty()
                                                    ? "the file could not be read"
                                                    : "the file could not be read: " + reason);
    }
}

TEST(IniKeyValueStore, ValueLargerThanTheBufferIsNotRead) {
    FakeIniFile file;
    file.text = "Switch-Text=\"Ctrl + Q\"\n";
    IniKeyValueStore store(file);
    // "Ctrl + Q" is 8 UTF-16 units, so 16 bytes without a terminator. With one byte less the read
    // is refused, not cut short.
    std::array<std::byte, 15> small{};
    EXPECT_FALSE(store.TryReadValue(u"Switch-Text", small));
    std::array<std::byte, 16> exact{};
    EXPECT_EQ(store.TryReadValue(u"Switch-Text", exact), 16u);
    EXPECT_EQ(StringFromBytes(exact), u"Ctrl + Q");
}

}  // namespace
}  // namespace vokabix
