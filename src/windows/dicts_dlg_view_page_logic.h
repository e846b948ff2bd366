#pragma once

#include "windows/options_page_logic.h"

namespace vokabix {

// Icons only and the dictionary window's font size, clamped on load, unclamped on store.
// The window applies them after the sheet has closed.
class DictsDlgViewPageLogic final : public OptionsPageLogic {
public:
    explicit DictsDlgViewPageLogic(Settings& settings) : settings_(settings) {}

    void Load(PageControls& controls) override;
    void Store(const PageControls& controls) override;

private:
    Settings& settings_;
};

}  // namespace vokabix
