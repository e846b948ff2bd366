#include <windows.h>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace vokabix {
namespace {

// The program relies on these at start-up: the run-time that mingw links (msvcrt) must
// accept "Russian", and thread locale 1049 must turn the thread code page into 1251.
TEST(RussianLocale, RuntimeTakesRussianWithCodePage1251) {
    const char* taken = std::setlocale(LC_ALL, "Russian");
    ASSERT_NE(taken, nullptr);
    const std::string name = taken;
    std::setlocale(LC_ALL, "C");
    EXPECT_NE(name.find("1251"), std::string::npos) << name;
}

TEST(RussianLocale, ThreadLocaleMakesTheThreadCodePage1251) {
    const LCID before = ::GetThreadLocale();
    ASSERT_TRUE(::SetThreadLocale(1049));
    const char capitalA = static_cast<char>(0xC0);
    wchar_t converted = 0;
    ASSERT_EQ(::MultiByteToWideChar(CP_THREAD_ACP, 0, &capitalA, 1, &converted, 1), 1);
    EXPECT_EQ(converted, L'\u0410');
    ::SetThreadLocale(before);
}

}  // namespace
}  // namespace vokabix
