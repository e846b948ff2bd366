#include "platform/property_sheet_win.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    LONG_PTR exStyleWhileOpen = 0;
    std::vector<std::string> steps;

private:
    bool OnInitDialog() override {
        initialized = true;
        ::PostMessageW(Handle(), WM_USER, 0, 0);
        return true;
    }
    bool OnMessage(UINT message, WPARAM, LPARAM, INT_PTR& result) override {
        if (message != WM_USER) {
            return false;
        }
        sheetWhileOpen = sheet_.Handle();
        exStyleWhileOpen = ::GetWindowLongPtrW(sheet_.Handle(), GWL_EXSTYLE);
        ::PostMessageW(::GetParent(Handle()), PSM_PRESSBUTTON, PSBTN_OK, 0);
        result = TRUE;
        return true;
    }
    void OnSetActive() override { steps.push_back("set active"); }
    void OnKillActive() override { steps.push_back("kill active"); }
    void OnApply() override {
        applied = true;
        steps.push_back("apply");
    }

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
    EXPECT_EQ(page.exStyleWhileOpen & WS_EX_APPWINDOW, 0);
}

// The options pages load when they become current and store when they stop being it, which
// OK does too before it applies.
TEST(CPropertySheet, OkLeavesTheCurrentPageBeforeApplying) {
    CPropertySheet sheet(L"Опции");
    TestPage page(sheet);
    sheet.AddPage(page);
    sheet.RunModal(nullptr, nullptr, true);
    EXPECT_EQ(page.steps, (std::vector<std::string>{"set active", "kill active", "apply"}));
    EXPECT_NE(page.exStyleWhileOpen & WS_EX_APPWINDOW, 0);
}

}  // namespace
}  // namespace vokabix
