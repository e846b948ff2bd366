/*
 * Runs real dialogs and checks their result, data exchange, lifetime and handling of exceptions.
 * TestDialog drives itself: OnInitDialog posts WM_USER, whose handler runs the test's check and
 * then posts IDOK, so a modal run ends without a user. The modeless tests pump no messages, so
 * there the check does not run.
 */
#include "platform/dialog_win.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "test_dialog_ids.h"

namespace vokabix {
namespace {

// Runs a check inside the dialog once it is up, then ends it with OK.
class TestDialog final : public CDialog {
public:
    explicit TestDialog(std::function<void(TestDialog&)> whileOpen)
        : CDialog(IDD_TEST_DIALOG), whileOpen_(std::move(whileOpen)) {}
    // Closed here because virtual calls made from the base destructor would no longer reach this
    // class.
    ~TestDialog() override { Close(); }

    bool initialized = false;
    bool throwOnInit = false;

private:
    bool OnInitDialog() override {
        initialized = true;
        // Thrown before the post, so a failed initialisation queues no WM_USER.
        if (throwOnInit) {
            throw std::runtime_error("init failed");
        }
        ::PostMessageW(Handle(), WM_USER, 0, 0);
        return true;
    }
    std::optional<INT_PTR> OnMessage(UINT message, WPARAM, LPARAM) override {
        if (message != WM_USER) {
            return std::nullopt;
        }
        // Tests may pass nullptr, and calling an empty std::function would throw.
        if (whileOpen_) {
            whileOpen_(*this);
        }
        ::PostMessageW(Handle(), WM_COMMAND, IDOK, 0);
        return TRUE;
    }

    std::function<void(TestDialog&)> whileOpen_;
};

TEST(CDialog, ModalDialogRunsUntilOkAndGivesItsResult) {
    TestDialog dialog(nullptr);
    EXPECT_EQ(dialog.RunModal(nullptr), IDOK);
    EXPECT_TRUE(dialog.initialized);
    EXPECT_FALSE(dialog.Exists());
}

TEST(CDialog, DataExchangeReadsWhatItWrote) {
    std::wstring text;
    std::optional<int> number;
    std::optional<int> notNumber;
    bool checked = false;
    // The values are copied out while the dialog is up, because its controls are gone once
    // RunModal returns.
    TestDialog dialog([&](TestDialog& self) {
        self.SetItemText(IDC_TEST_EDIT, L"Словарь");
        text = self.ItemText(IDC_TEST_EDIT);
        self.SetItemInt(IDC_TEST_EDIT, -42);
        number = self.ItemInt(IDC_TEST_EDIT);
        self.SetItemText(IDC_TEST_EDIT, L"abc");
        notNumber = self.ItemInt(IDC_TEST_EDIT);
        self.SetChecked(IDC_TEST_CHECK, true);
        checked = self.IsChecked(IDC_TEST_CHECK);
    });
    ASSERT_EQ(dialog.RunModal(nullptr), IDOK);
    EXPECT_EQ(text, L"Словарь");
    EXPECT_EQ(number, std::optional<int>(-42));
    // Text that is no number must give an empty optional, so that it can be told from a real 0.
    EXPECT_FALSE(notNumber);
    EXPECT_TRUE(checked);
}

TEST(CDialog, ModelessDialogIsDestroyedWithItsObject) {
    HWND window = nullptr;
    {
        TestDialog dialog(nullptr);
        ASSERT_TRUE(dialog.CreateModeless(nullptr));
        // Kept apart from the dialog, whose object no longer exists at the last check.
        window = dialog.Handle();
        EXPECT_TRUE(::IsWindow(window));
    }
    EXPECT_FALSE(::IsWindow(window));
}

TEST(CDialog, AnExceptionInAHandlerDoesNotLeaveTheDialogProcedure) {
    TestDialog dialog(nullptr);
    dialog.throwOnInit = true;
    ASSERT_TRUE(dialog.CreateModeless(nullptr));
    EXPECT_TRUE(dialog.initialized);
    EXPECT_TRUE(::IsWindow(dialog.Handle()));
}

}  // namespace
}  // namespace vokabix
