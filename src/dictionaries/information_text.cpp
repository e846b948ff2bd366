/*
 * Builds the markup that describes a dictionary, with its wording in Russian. The title and the
 * entry count are there for every dictionary, while source and description add a line only when
 * configured. The count's digits and its noun are made separately from the same number.
 */
#include "dictionaries/information_text.h"

#include <string_view>

#include "dictionaries/dictionary.h"
#include "text/case_map.h"

namespace vokabix {
namespace {

// Ignores case in the text; kHttp must stay lower-case, as only the text is lowered.
bool StartsWithHttp(std::u16string_view text) {
    constexpr std::u16string_view kHttp = u"http://";
    if (text.size() < kHttp.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kHttp.size(); ++i) {
        if (LowerUnit(text[i]) != kHttp[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::u16string GroupedCount(std::uint64_t count) {
    const std::string digits = std::to_string(count);
    std::u16string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: 1234567 gets spaces at i = 1 and i = 4, where 6 and 3
        // remain.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped.push_back(u' ');
        }
        grouped.push_back(static_cast<char16_t>(digits[i]));
    }
    return grouped;
}

std::u16string EntriesWord(std::uint64_t count) {
    const std::uint64_t lastDigit = count % 10;
    const std::uint64_t lastTwo = count % 100;
    // 21 and 101 take this form, but 11 and 111 do not.
    if (lastDigit == 1 && lastTwo != 11) {
        return u" статью";
    }
    // 22 to 24 match, while 12 to 14 fall through to the last form, as do 0 and 5.
    if (lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14)) {
        return u" статьи";
    }
    return u" статей";
}

std::u16string InformationText(const Dictionary& dictionary) {
    const DictionaryConfig& config = dictionary.Config();
    std::u16string text = u"<b>" + dictionary.Title(false) + u"</b>\nСодержит " +
                          GroupedCount(dictionary.EntryCount()) +
                          EntriesWord(dictionary.EntryCount());
    if (!config.source.empty()) {
        if (StartsWithHttp(config.source)) {
            text += u"<br>Источник: <a href=" + config.source + u">" + config.source + u"</a>";
        } else {
            text += u"<br>Источник: " + config.source;
        }
    }
    if (!config.description.empty()) {
        text += u"<br>Описание: " + config.description;
    }
    return text;
}

}  // namespace vokabix
