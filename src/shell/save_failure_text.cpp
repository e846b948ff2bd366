#include "shell/save_failure_text.h"

#include <iterator>

#include "text/utf8.h"

namespace vokabix {
namespace {

constexpr char16_t kHeader[] = u"Не удалось сохранить изменения:\r\n";
constexpr char16_t kDictionary[] = u"\u2022 словарь \u00AB";
constexpr char16_t kDictionaryEnd[] = u"\u00BB \u2014 ";
constexpr char16_t kOrderFile[] = u"\u2022 порядок словарей (файл order) \u2014 ";
constexpr char16_t kKeptInMemory[] =
    u"\r\nИзменения не потеряны: программа попробует записать их снова.";
constexpr char16_t kLost[] = u"\r\nЭти изменения не сохранены.";

// One row per reason: the user's words and the log's. The last row stands for the rest.
struct ReasonWords {
    FileFailure reason;
    const char16_t* user;
    const char* log;
};
constexpr ReasonWords kReasons[] = {
    {FileFailure::AccessDenied, u"доступ запрещён", "access denied"},
    {FileFailure::DiskFull, u"диск заполнен", "disk full"},
    {FileFailure::InUse, u"файл занят другой программой", "in use"},
    {FileFailure::ReadOnly, u"файл только для чтения", "read-only"},
    {FileFailure::Other, u"ошибка записи", "write failed"},
};

const ReasonWords& WordsFor(FileFailure reason) {
    for (const ReasonWords& words : kReasons) {
        if (words.reason == reason) {
            return words;
        }
    }
    return kReasons[std::size(kReasons) - 1];
}

// Where our words say no more than that the write failed, the system's follow them.
bool SaysMore(FileFailure reason, const std::string& systemText) {
    return reason == FileFailure::Other && !systemText.empty();
}

std::string LogReason(FileFailure reason, const std::string& systemText) {
    const std::string words = WordsFor(reason).log;
    return SaysMore(reason, systemText) ? words + ": " + systemText : words;
}

}  // namespace

std::u16string FailureReasonText(FileFailure reason, const std::string& systemText) {
    const std::u16string words = WordsFor(reason).user;
    return SaysMore(reason, systemText) ? words + u" (" + Utf8ToUtf16(systemText) + u")" : words;
}

std::string SaveFailureLogText(const SaveReport& report) {
    std::string text = "not saved:";
    const char* separator = " ";
    for (const DictionarySaveFailure& failure : report.failedDictionaries) {
        text += separator + Utf16ToUtf8(failure.name) + " (" +
                LogReason(failure.reason, failure.systemText) + ")";
        separator = ", ";
    }
    if (!report.OrderFileSaved()) {
        text += std::string(separator) + "order (" +
                LogReason(report.orderFailure, report.orderFailureText) + ")";
    }
    return text;
}

std::u16string SaveFailureText(const SaveReport& report, bool setStaysOpen) {
    std::u16string text = kHeader;
    for (const DictionarySaveFailure& failure : report.failedDictionaries) {
        text += kDictionary + failure.name + kDictionaryEnd +
                FailureReasonText(failure.reason, failure.systemText) + u"\r\n";
    }
    if (!report.OrderFileSaved()) {
        text +=
            kOrderFile + FailureReasonText(report.orderFailure, report.orderFailureText) + u"\r\n";
    }
    text += setStaysOpen ? kKeptInMemory : kLost;
    return text;
}

}  // namespace vokabix
