/*
 * Sets the delay and the look whether or not the window was made; the result reports the creation
 * alone.
 */
#include "tooltip/translation_tip_win.h"

#include "tooltip/tip_look.h"

namespace vokabix {

bool CreateTranslationTip(CPPToolTip& tip, HWND owner, const Settings& settings) {
    const bool created = tip.CreateTip(owner, true);
    tip.SetTipDelay(kTipDelayAutoHide, 0);
    ApplyTooltipLook(settings, tip);
    return created;
}

}  // namespace vokabix
