#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "presentation/presentation_ports.h"
#include "presentation/study_list.h"
#include "presentation/translation_results.h"
#include "presentation/word_log.h"
#include "settings/settings.h"
#include "tooltip/tip_component.h"
#include "words/word_candidate.h"

namespace vokabix {

struct TranslationTip {
    TipComponent& tip;
    // From the moment non-empty markup goes to the tip until HideTranslation.
    bool shown = false;
};

// Shows the results of a lookup in the translation tip, one at a time, and steps through
// them; logs the looked-up words. Lives on the user-interface thread.
class TranslationPresenter {
public:
    // controls may be null where no capture controller runs, as in the lookup tool.
    // studyList may be null where nothing is kept, as in the lookup tool.
    TranslationPresenter(TipComponent& tip, TranslationResults& results, CursorSource& cursor,
                         CaptureControls* controls, const Settings& settings, WordLog& wordLog,
                         StudyList* studyList = nullptr);

    // candidates as word extraction fills them: the looked-up word at the back. line is the
    // screen box of the line they were read from, when the text source knows it; the tip
    // keeps clear of it until the next translation.
    void TranslateCandidates(const CandidateList& candidates,
                             std::optional<TipRect> line = std::nullopt);
    void ShowResult();
    // Where the next candidates were read: the sentence and the program's executable name.
    void NoteSource(std::u16string sentence, std::u16string program);
    // Keeps the result on show in the study list and says so in the tip.
    void AddToStudyList();
    void ShowTranslation(std::u16string_view word, std::u16string_view translation,
                         std::uint32_t icon, std::uint32_t number, std::uint32_t count,
                         std::u16string_view note = {});
    void HideTranslation();
    void NextResult();
    void PreviousResult();

    bool Shown() const { return tip_.shown; }
    std::size_t CurrentIndex() const { return currentIndex_; }

private:
    bool StudyKeyWanted() const;
    void ShowTranslationFor(TipPoint cursor, std::u16string_view word,
                            std::u16string_view translation, std::uint32_t icon,
                            std::uint32_t number, std::uint32_t count, std::u16string_view note);
    // Handles the empty list both steps share; false when there is nothing to step.
    bool PrepareStep();

    TranslationTip tip_;
    TranslationResults& results_;
    CursorSource& cursor_;
    CaptureControls* controls_;
    const Settings& settings_;
    WordLog& wordLog_;
    StudyList* studyList_;
    std::u16string sentence_;
    std::u16string program_;
    std::size_t currentIndex_ = 0;
    std::optional<TipRect> line_;
    // The cursor the tip on show was placed for.
    TipPoint shownFor_;
};

}  // namespace vokabix
