/*
 * Answers a repeat of the last form, even one not found, without searching again.
 */
#include "dictionaries/find_memo.h"

#include "dictionaries/dictionary.h"
#include "dictionaries/find_observer.h"

namespace vokabix {

const DictEntry* FindMemo::Find(std::u16string_view text) const {
    // Without holds_, an empty first form would match the initial form_.
    if (holds_ && text == form_) {
        if (observer_ != nullptr) {
            observer_->OnRepeatedFind(dictionary_, text, LookupStep::Rules);
        }
        return entry_;
    }
    entry_ = dictionary_.Find(text);
    form_.assign(text);
    holds_ = true;
    return entry_;
}

}  // namespace vokabix
