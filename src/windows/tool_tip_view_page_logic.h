#pragma once

#include "windows/options_page_logic.h"

namespace vokabix {

// Re-applies the translation tip's look from the settings.
class TipLookTarget {
public:
    virtual ~TipLookTarget() = default;
    virtual void ApplyTipLook() = 0;
};

// Shape, direction, shadow and colours in four lists, set once when the page is first shown;
// the font size clamped on every load. A store takes the lists as they are (-1 for none)
// and the size unclamped, then the tip gets the new look at once.
class ToolTipViewPageLogic final : public OptionsPageLogic {
public:
    ToolTipViewPageLogic(Settings& settings, TipLookTarget& tip) : settings_(settings), tip_(tip) {}

    void OnFirstShow(PageControls& controls) override;
    void Load(PageControls& controls) override;
    void Store(const PageControls& controls) override;

private:
    Settings& settings_;
    TipLookTarget& tip_;
};

}  // namespace vokabix
