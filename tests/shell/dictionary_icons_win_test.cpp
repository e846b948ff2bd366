/*
 * Checks which icons DictionaryIcons hands out, using real files in a temporary folder and real
 * Windows icon handles. The fixture lays out the files, loads a DictionarySet from them and then
 * the icons from that set; the tests compare handles to tell a dictionary's own icon from the
 * built-in one, and measure widths to tell large from small.
 */
#include "shell/dictionary_icons_win.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dictionaries/dictionary_set.h"
#include "files/file_system.h"
#include "temp_folder.h"

namespace vokabix {
namespace {

// An HICON does not tell its size, so the width is taken from its bitmap. A handle that
// GetIconInfo rejects gives 0, which matches no expected width.
int IconWidth(HICON icon) {
    ICONINFO info{};
    if (!::GetIconInfo(icon, &info)) {
        return 0;
    }
    // GetIconInfo creates copies of the bitmaps that the caller must delete. A monochrome icon has
    // no colour bitmap, so the mask is measured instead.
    BITMAP bitmap{};
    ::GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    if (info.hbmColor != nullptr) {
        ::DeleteObject(info.hbmColor);
    }
    ::DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next step reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Two dictionaries, one with an icon file drawn for the program, one without any.
class DictionaryIconsTest : public ::testing::Test {
protected:
    // The files come first, then the set, then the icons, as each step reads what the one before
    // it made. The icon is matched by sharing the dictionary's file name, with.ico beside
    // with.dic.
    void SetUp() override {
        WriteFile(folder_.path() / "with.dic", "word=translation\r\n");
        WriteFile(folder_.path() / "without.dic", "word=translation\r\n");
        std::filesystem::copy_file(std::filesystem::path(VOKABIX_ICON_DIR) / "add.ico",
                                   folder_.path() / "with.ico");
        set_.Load(folder_.path(), RealFileSystem(), nullptr);
        ASSERT_EQ(set_.Count(), 2u);
        icons_.Load(set_);
    }

    // Searches by name so that the tests do not rely on the order of the set; a wrong name throws
    // and fails the test instead of returning a bad reference.
    const Dictionary& Named(std::u16string_view name) {
        for (std::size_t i = 0; i < set_.Count(); ++i) {
            if (set_.At(i)->Name() == name) {
                return *set_.At(i);
            }
        }
        throw std::runtime_error("no such dictionary");
    }

    TempFolder folder_;
    DictionarySet set_;
    DictionaryIcons icons_;
};

TEST_F(DictionaryIconsTest, BuiltInIconIsLoadedAtBothSizes) {
    ASSERT_NE(icons_.DefaultLarge(), nullptr);
    ASSERT_NE(icons_.DefaultSmall(), nullptr);
    EXPECT_EQ(IconWidth(icons_.DefaultLarge()), 32);
    EXPECT_EQ(IconWidth(icons_.DefaultSmall()), 16);
}

TEST_F(DictionaryIconsTest, IconFileGivesItsOwnLargeAndSmallImage) {
    const Dictionary& with = Named(u"with");
    EXPECT_NE(icons_.Large(with), icons_.DefaultLarge());
    EXPECT_NE(icons_.Small(with), icons_.DefaultSmall());
    EXPECT_EQ(IconWidth(icons_.Large(with)), 32);
    EXPECT_EQ(IconWidth(icons_.Small(with)), 16);
}

TEST_F(DictionaryIconsTest, DictionaryWithoutIconFileShowsTheBuiltInOne) {
    const Dictionary& without = Named(u"without");
    EXPECT_EQ(icons_.Large(without), icons_.DefaultLarge());
    EXPECT_EQ(icons_.Small(without), icons_.DefaultSmall());
    // The handle is expected as its low 32 bits, which is enough because Windows keeps handles to
    // 32 significant bits even in 64-bit programs.
    EXPECT_EQ(icons_.SmallIconHandle(without),
              static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(icons_.DefaultSmall())));
}

// The bad file appears after SetUp, so a second DictionaryIcons is loaded from the same set; its
// icons are compared with its own defaults, not those of icons_.
TEST_F(DictionaryIconsTest, BrokenIconFileFallsBackToTheBuiltInOne) {
    WriteFile(folder_.path() / "without.ico", "not an icon");
    DictionaryIcons reloaded;
    reloaded.Load(set_);
    EXPECT_EQ(reloaded.Large(Named(u"without")), reloaded.DefaultLarge());
    EXPECT_EQ(reloaded.Small(Named(u"without")), reloaded.DefaultSmall());
}

}  // namespace
}  // namespace vokabix
