/*
 * Without a target, the first click fixes the shown text as one.
 */
#include "windows/link_target.h"

namespace vokabix {

const std::u16string& LinkTarget::OnClick(std::u16string_view shownText) {
    if (target_.empty()) {
        target_ = shownText;
    }
    return target_;
}

}  // namespace vokabix
