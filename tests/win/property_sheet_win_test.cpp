/*
 * Runs a real modal property sheet with one page and checks that OK applies the page and that both
 * window handles are cleared afterwards. RunModal returns only when the sheet closes, so the page
 * has to close it from inside: it posts itself a message during initialization, and the handler
 * notes the sheet's handle and presses the button.
 */
#include "platform/property_sheet_win.h"

#include <gtest/gtest.h>

#include "test_dialog_ids.h"

namespace vokabix {
namespace {

// A page that presses the sheet's OK once it is shown, noting what the sheet did.
class TestPage final : public CPropertyPage {
public:
    explicit TestPage(const CPropertySheet& sheet) : CPropertyPage(IDD_TEST_PAGE), sheet_(sheet) {}

    bool initialized = false;
    bool applied = false;
    HWND sheetWhileOpen = nullptr;

private:
    bool OnInitDialog() override {
        // Posting lets initialization return first; the message is handled later by the sheet's
        // message loop.
        initialized = true;
        ::PostMessageW(Handle(), WM_USER, 0, 0);
        return true;
    }
    bool OnMessage(UINT message, WPARAM, LPARAM, INT_PTR& result) override {
        if (message != WM_USER) {
            return false;
        }
        sheetWhileOpen = sheet_.Handle();
        ::PostMessageW(::GetParent(Handle()), PSM_PRESSBUTTON, PSBTN_OK, 0);
        result = TRUE;
        return true;
    }
    void OnApply() override { applied = true; }

    const CPropertySheet& sheet_;
};

TEST(CPropertySheet, RunsItsPagesAndAppliesThemOnOk) {
    CPropertySheet sheet(L"Опции");
    TestPage page(sheet);
    sheet.AddPage(page);
    sheet.RunModal(nullptr, nullptr);
    EXPECT_TRUE(page.initialized);
    EXPECT_TRUE(page.applied);
    EXPECT_NE(page.sheetWhileOpen, nullptr);
    EXPECT_EQ(sheet.Handle(), nullptr);
    EXPECT_EQ(page.Handle(), nullptr);
}

}  // namespace
}  // namespace vokabix
