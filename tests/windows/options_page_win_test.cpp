#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "diagnostics/recording_log.h"
#include "platform/property_sheet_win.h"
#include "settings/settings.h"
#include "windows/options_pages_win.h"
#include "windows/startup_entry.h"

namespace vokabix {
namespace {

// A Run key that cannot be read; asked first, it presses the sheet's OK so that the sheet
// ends by itself.
class UnreadableStartupEntry final : public StartupEntry {
public:
    explicit UnreadableStartupEntry(const CPropertySheet& sheet) : sheet_(sheet) {}

    bool CanBeWritten() const override {
        ::PostMessageW(sheet_.Handle(), PSM_PRESSBUTTON, PSBTN_OK, 0);
        return true;
    }
    bool IsPresent() const override { throw std::runtime_error("registry failed"); }
    void Write() override {}
    void Remove() override {}

private:
    const CPropertySheet& sheet_;
};

TEST(COptionsPage, AHandlerThatThrowsIsLoggedAndTheSheetStillCloses) {
    RecordingLog log;
    Settings settings;
    CPropertySheet sheet(L"Опции");
    UnreadableStartupEntry startup(sheet);
    CMiscPage page(settings, startup, log);
    sheet.AddPage(page);
    sheet.RunModal(nullptr, nullptr, true);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"options: a handler of message 0x004E failed"}));
    EXPECT_EQ(sheet.Handle(), nullptr);
}

}  // namespace
}  // namespace vokabix
