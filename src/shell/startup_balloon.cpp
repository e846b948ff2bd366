/*
 * Builds the Russian start-up message: a header that agrees with the count, a line per title, then
 * a cut that does not split a surrogate pair.
 */
#include "shell/startup_balloon.h"

#include <string>

namespace vokabix {
namespace {

std::u16string Decimal(std::size_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

bool IsWhiteSpace(char16_t unit) {
    return unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n' || unit == u'\v' ||
           unit == u'\f';
}

bool IsLeadSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

}  // namespace

std::u16string LoadedDictionariesHeader(std::size_t count) {
    // The last digit picks the form, except that 11 to 14 take the last one: 21 gives "словарь"
    // but 11 "словарей", 22 gives "словаря" but 12 "словарей", and 0 gives "словарей".
    const std::size_t lastDigit = count % 10;
    const std::size_t lastTwo = count % 100;
    if (lastDigit == 1 && lastTwo != 11) {
        return u"Загружен " + Decimal(count) + u" словарь:\r\n";
    }
    if (lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14)) {
        return u"Загружено " + Decimal(count) + u" словаря:\r\n";
    }
    return u"Загружено " + Decimal(count) + u" словарей:\r\n";
}

std::u16string StartupBalloonText(std::span<const std::u16string> titles) {
    std::u16string text = LoadedDictionariesHeader(titles.size());
    for (const std::u16string& title : titles) {
        text += u"\u2022 ";
        text += title;
        text += u"\r\n";
    }
    // Takes off the last line break; without titles, the one after the header.
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.pop_back();
    }
    if (text.size() > kBalloonTextLimit) {
        // Never leave half of a surrogate pair at the end.
        const bool splitsPair = IsLeadSurrogate(text[kBalloonTextLimit - 1]);
        // If unit 254 is a lead surrogate, 254 units stay, otherwise 255.
        text.resize(splitsPair ? kBalloonTextLimit - 1 : kBalloonTextLimit);
    }
    return text;
}

}  // namespace vokabix
