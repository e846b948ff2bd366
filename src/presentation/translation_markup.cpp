/*
 * Builds the markup strings a tip shows: a result with its icon, a note on adding to the study
 * list, and a message for a word not found. Each function returns a new string and keeps no state,
 * so the caller joins the pieces.
 */
#include "presentation/translation_markup.h"

#include <string>

#include "presentation/study_record.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

std::u16string Decimal(std::uint32_t number) {
    const std::string digits = std::to_string(number);
    // The digits are ASCII, so widening each char gives the right UTF-16 unit.
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace

std::u16string TranslationMarkup(std::u16string_view word, std::u16string_view translation,
                                 std::uint32_t icon, std::uint32_t number, std::uint32_t count) {
    std::u16string markup = u"<table><tr><td><span class=word><b>";
    markup += word;
    markup += u"</b></span><br=3><span class=value>";
    markup += translation;
    markup += u"</span></td><td width=7></td><td align=center><icon handle=";
    markup += Decimal(icon);
    markup += u" width=16 height=16>";
    // Result 2 of 5 adds "2/5"; a single result adds nothing.
    if (count > 1) {
        markup += u"<br><span class=count>" + Decimal(number) + u"/" + Decimal(count) + u"</span>";
    }
    markup += u"</td></tr></table>";
    return markup;
}

std::u16string StudyNoteMarkup(StudyAddition outcome, std::string_view failureText) {
    switch (outcome) {
        case StudyAddition::Added:
            return u"<span class=count>Добавлено в список для изучения</span>";
        case StudyAddition::AlreadyListed:
            return u"<span class=count>Уже есть в списке для изучения</span>";
        case StudyAddition::NotSaved:
            break;
    }
    std::u16string note = u"<span class=count>Список для изучения не сохранён";
    if (!failureText.empty()) {
        // The failure text is UTF-8, while HtmlEscaped takes UTF-16 and returns UTF-8, hence a
        // conversion on each side of it.
        note += u" (" + Utf8ToUtf16(HtmlEscaped(Utf8ToUtf16(failureText))) + u")";
    }
    return note + u"</span>";
}

std::u16string NotFoundMarkup(std::u16string_view word) {
    return u"<span class=value>Слово \"" + std::u16string(word) + u"\" не найдено в словаре</span>";
}

}  // namespace vokabix
