#pragma once

#include "windows/options_page_logic.h"

namespace vokabix {

// The three hot key fields: "Нет" on show for an empty text, and back to empty on store.
class HotKeysPageLogic final : public OptionsPageLogic {
public:
    explicit HotKeysPageLogic(Settings& settings) : settings_(settings) {}

    void Load(PageControls& controls) override;
    void Store(const PageControls& controls) override;

private:
    Settings& settings_;
};

}  // namespace vokabix
