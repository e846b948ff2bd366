#pragma once

#include "windows/options_page_logic.h"
#include "windows/startup_entry.h"

namespace vokabix {

// The eight check boxes (seven settings and the start with Windows) and the programs
// without tips, one name a line. A load only ticks boxes (and greys the start with Windows
// where it cannot be written); a store writes or removes the start-up value at once.
class MiscPageLogic final : public OptionsPageLogic {
public:
    MiscPageLogic(Settings& settings, StartupEntry& startup)
        : settings_(settings), startup_(startup) {}

    void Load(PageControls& controls) override;
    void Store(const PageControls& controls) override;

private:
    Settings& settings_;
    StartupEntry& startup_;
};

}  // namespace vokabix
