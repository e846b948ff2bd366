/*
 * Shows dictionary results for a list of candidate words in a tip, steps through them and adds the
 * current one to the study list. TranslateCandidates runs the lookup and resets the index, and
 * ShowResult formats the result at that index. These and AddToStudyList end in ShowTranslationFor,
 * which picks the markup and positions the tip. The index, the text line and the cursor point are
 * kept between calls, since stepping and adding work on the last lookup. NoteSource supplies the
 * sentence and program that AddToStudyList stores.
 */
#include "presentation/translation_presenter.h"

#include <optional>
#include <string>

#include "presentation/translation_markup.h"

namespace vokabix {
namespace {

constexpr std::u16string_view kLinePrefix = u"\u2022 ";

// The rectangle's top left corner would sit under the cursor's arrow.
constexpr int kBelowRightShiftX = 6;
constexpr int kBelowRightShiftY = 16;

}  // namespace

TranslationPresenter::TranslationPresenter(TipComponent& tip, TranslationResults& results,
                                           CursorSource& cursor, CaptureControls* controls,
                                           const Settings& settings, WordLog& wordLog,
                                           StudyList* studyList)
    : tip_{tip},
      results_(results),
      cursor_(cursor),
      controls_(controls),
      settings_(settings),
      wordLog_(wordLog),
      studyList_(studyList) {}

void TranslationPresenter::TranslateCandidates(const CandidateList& candidates,
                                               std::optional<TipRect> line) {
    if (candidates.empty()) {
        return;
    }
    // Both are set before anything is shown: ShowResult reads the index and ShowTranslationFor the
    // line.
    currentIndex_ = 0;
    line_ = line;
    results_.LookupAll(candidates);
    // The last candidate stands for the looked-up word in the not-found message and in the word
    // log, also when another candidate matched.
    const std::u16string& word = candidates.back().text;
    if (results_.Count() > 0) {
        ShowResult();
    } else {
        // An empty translation makes ShowTranslationFor take its not-found branch.
        ShowTranslation(word, u"", 0, 0, 0);
    }
    if (settings_.WordsLog != 0) {
        wordLog_.AppendToWordLog(word);
    }
}

void TranslationPresenter::ShowResult() {
    const std::optional<DisplayedResult> result = results_.Display(currentIndex_, kLinePrefix);
    if (!result) {
        return;
    }
    const auto count = static_cast<std::uint32_t>(results_.Count());
    ShowTranslation(result->word, result->translation, result->icon,
                    static_cast<std::uint32_t>(currentIndex_ + 1), count);
    if (count >= 2 && controls_) {
        controls_->SetNavigationMode(true);
    }
    if (StudyKeyWanted()) {
        // No null check is needed, as StudyKeyWanted is true only with controls_ set.
        controls_->SetStudyKey(true);
    }
}

void TranslationPresenter::NoteSource(std::u16string sentence, std::u16string program) {
    sentence_ = std::move(sentence);
    program_ = std::move(program);
}

bool TranslationPresenter::StudyKeyWanted() const {
    return studyList_ && controls_ && settings_.StudyList != 0;
}

void TranslationPresenter::AddToStudyList() {
    if (!tip_.shown || !studyList_ || settings_.StudyList == 0) {
        return;
    }
    // Fetched without the line prefix, so that the stored translation does not begin with a
    // bullet; the redraw below fetches the result again with the prefix.
    const std::optional<DisplayedResult> result = results_.Display(currentIndex_, u"");
    if (!result) {
        return;
    }
    // The last field, the time, is left empty because StudyList::Add fills it in.
    const StudyAddition outcome = studyList_->Add({result->word,
                                                   result->form,
                                                   FirstTranslationLine(result->translation),
                                                   sentence_,
                                                   program_,
                                                   {}});
    const std::optional<DisplayedResult> shown = results_.Display(currentIndex_, kLinePrefix);
    if (!shown) {
        return;
    }
    // The pointer may have gone to the tip's mark: the tip stays where it was.
    ShowTranslationFor(shownFor_, shown->word, shown->translation, shown->icon,
                       static_cast<std::uint32_t>(currentIndex_ + 1),
                       static_cast<std::uint32_t>(results_.Count()),
                       StudyNoteMarkup(outcome, studyList_->FailureText()));
}

void TranslationPresenter::ShowTranslation(std::u16string_view word,
                                           std::u16string_view translation, std::uint32_t icon,
                                           std::uint32_t number, std::uint32_t count,
                                           std::u16string_view note) {
    ShowTranslationFor(cursor_.CursorPosition(), word, translation, icon, number, count, note);
}

void TranslationPresenter::ShowTranslationFor(TipPoint cursor, std::u16string_view word,
                                              std::u16string_view translation, std::uint32_t icon,
                                              std::uint32_t number, std::uint32_t count,
                                              std::u16string_view note) {
    TipPoint anchor = cursor;
    if (tip_.tip.GetTipDirection() == kTipBelowRight && !tip_.tip.IsTipBalloon()) {
        anchor.x += kBelowRightShiftX;
        anchor.y += kBelowRightShiftY;
    }
    std::u16string markup;
    if (!translation.empty()) {
        markup = TranslationMarkup(word, translation, icon, number, count);
        markup += note;
    } else if (settings_.ShowNotFound != 0) {
        markup = NotFoundMarkup(word);
    }
    if (markup.empty()) {
        return;
    }
    tip_.shown = true;
    // The unshifted point is kept, because AddToStudyList passes it in again: for a cursor at
    // (100, 200) the anchor is (106, 216), and storing that would move the redrawn tip to (112,
    // 232).
    shownFor_ = cursor;
    // The mark adds what the study key adds, so it is drawn only where the key works.
    tip_.tip.SetTipStudyMark(!translation.empty() && StudyKeyWanted());
    tip_.tip.ShowTipAt(anchor, markup, {cursor, line_});
}

void TranslationPresenter::HideTranslation() {
    tip_.shown = false;
    tip_.tip.HideTip();
}

bool TranslationPresenter::PrepareStep() {
    if (!tip_.shown) {
        return false;
    }
    // A tip with no results is the not-found message: there is nothing to step to, so a step
    // closes it and ends navigation mode.
    if (results_.Count() == 0) {
        HideTranslation();
        if (controls_) {
            controls_->SetNavigationMode(false);
            controls_->StopDoubleClickTimer();
        }
        return false;
    }
    return true;
}

void TranslationPresenter::NextResult() {
    // PrepareStep goes first, as it may hide the tip. Stepping stops at the last result: with 3
    // results, index 2 stays.
    if (PrepareStep() && currentIndex_ + 1 < results_.Count()) {
        ++currentIndex_;
        ShowResult();
    }
}

void TranslationPresenter::PreviousResult() {
    // The first result is the lower end; there is no wrap to the last.
    if (PrepareStep() && currentIndex_ > 0) {
        --currentIndex_;
        ShowResult();
    }
}

}  // namespace vokabix
