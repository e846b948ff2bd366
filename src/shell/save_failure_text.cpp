#include "shell/save_failure_text.h"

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

const char* LogReason(FileFailure reason) {
    switch (reason) {
        case FileFailure::AccessDenied:
            return "access denied";
        case FileFailure::DiskFull:
            return "disk full";
        case FileFailure::InUse:
            return "in use";
        case FileFailure::ReadOnly:
            return "read-only";
        case FileFailure::None:
        case FileFailure::Other:
            break;
    }
    return "write failed";
}

}  // namespace

std::u16string FailureReasonText(FileFailure reason) {
    switch (reason) {
        case FileFailure::AccessDenied:
            return u"доступ запрещён";
        case FileFailure::DiskFull:
            return u"диск заполнен";
        case FileFailure::InUse:
            return u"файл занят другой программой";
        case FileFailure::ReadOnly:
            return u"файл только для чтения";
        case FileFailure::None:
        case FileFailure::Other:
            break;
    }
    return u"ошибка записи";
}

std::string SaveFailureLogText(const SaveReport& report) {
    std::string text = "not saved:";
    const char* separator = " ";
    for (const DictionarySaveFailure& failure : report.failedDictionaries) {
        text += separator + Utf16ToUtf8(failure.name) + " (" + LogReason(failure.reason) + ")";
        separator = ", ";
    }
    if (!report.OrderFileSaved()) {
        text += std::string(separator) + "order (" + LogReason(report.orderFailure) + ")";
    }
    return text;
}

std::u16string SaveFailureText(const SaveReport& report, bool setStaysOpen) {
    std::u16string text = kHeader;
    for (const DictionarySaveFailure& failure : report.failedDictionaries) {
        text += kDictionary + failure.name + kDictionaryEnd + FailureReasonText(failure.reason) +
                u"\r\n";
    }
    if (!report.OrderFileSaved()) {
        text += kOrderFile + FailureReasonText(report.orderFailure) + u"\r\n";
    }
    text += setStaysOpen ? kKeptInMemory : kLost;
    return text;
}

}  // namespace vokabix
