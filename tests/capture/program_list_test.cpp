/*
 * Checks a program list kept as one string with semicolons between the names: looking a name up in
 * it, and turning it into lines for an edit field and back.
 */
#include "capture/program_list.h"

#include <gtest/gtest.h>

namespace vokabix {
namespace {

TEST(ProgramList, NamesAreFoundIgnoringCaseAndTheSpacesAroundThem) {
    const std::u16string_view list = u" WINWORD.EXE ;;Мой Редактор.exe;notepad.exe";
    EXPECT_TRUE(IsListedProgram(list, u"winword.exe"));
    EXPECT_TRUE(IsListedProgram(list, u"мой редактор.exe"));
    EXPECT_TRUE(IsListedProgram(list, u"NOTEPAD.EXE"));
    // A name has to equal a whole entry, so neither a missing extension nor the tail of
    // WINWORD.EXE is a match.
    EXPECT_FALSE(IsListedProgram(list, u"notepad"));
    EXPECT_FALSE(IsListedProgram(list, u"word.exe"));
    EXPECT_FALSE(IsListedProgram(list, u""));
    EXPECT_FALSE(IsListedProgram(u"", u"notepad.exe"));
}

TEST(ProgramList, EditFieldShowsOneNameALineAndStoresThemBetweenSemicolons) {
    EXPECT_EQ(ProgramListLines(u"a.exe;b c.exe"), u"a.exe\r\nb c.exe");
    EXPECT_EQ(ProgramListFromLines(u"  a.exe \r\n\r\nb c.exe;d.exe\n\t\n"), u"a.exe;b c.exe;d.exe");
    EXPECT_EQ(ProgramListFromLines(u" \r\n "), u"");
    EXPECT_EQ(ProgramListFromLines(ProgramListLines(u"x.exe;y.exe")), u"x.exe;y.exe");
}

}  // namespace
}  // namespace vokabix
