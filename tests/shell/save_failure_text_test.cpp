/*
 * Checks the two texts made from a SaveReport: the message for the user and the single line for
 * the log. A parameterised test puts the same failure on a dictionary and on the order file, so
 * that each reason is seen in both places of both texts. The second argument of SaveFailureText
 * selects how the message ends.
 */
#include "shell/save_failure_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vokabix {
namespace {

constexpr char16_t kHeader[] = u"Не удалось сохранить изменения:\r\n";
// Begins with its own line break, which after the break ending the last item leaves an empty line
// between them.
constexpr char16_t kKept[] = u"\r\nИзменения не потеряны: программа попробует записать их снова.";

// Each kind of failure in the user's words and the log's; where ours only say that the write
// failed, the system's words follow.
struct ReasonCase {
    FileFailure reason;
    std::string systemText;
    std::u16string user;
    std::string log;
};

class SaveFailureReason : public testing::TestWithParam<ReasonCase> {};

TEST_P(SaveFailureReason, IsSaidToTheUserAndTheLog) {
    const ReasonCase& test = GetParam();
    SaveReport report;
    report.failedDictionaries.push_back({u"words", test.reason, test.systemText});
    report.orderFailure = test.reason;
    report.orderFailureText = test.systemText;
    // The inner parentheses are needed: they make a std::u16string first, since two character
    // arrays cannot be added with +.
    EXPECT_EQ(SaveFailureText(report, true),
              kHeader + (u"\u2022 словарь \u00ABwords\u00BB \u2014 " + test.user + u"\r\n") +
                  (u"\u2022 порядок словарей (файл order) \u2014 " + test.user + u"\r\n") + kKept);
    EXPECT_EQ(SaveFailureLogText(report),
              "not saved: words (" + test.log + "), order (" + test.log + ")");
}

// The system's words are quoted only for Other. When they are empty, as in the last case, the
// brackets and the colon disappear with them.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SaveFailureReason,
    testing::Values(ReasonCase{FileFailure::AccessDenied, "Access is denied", u"доступ запрещён",
                               "access denied"},
                    ReasonCase{FileFailure::DiskFull, "There is not enough space on the disk",
                               u"диск заполнен", "disk full"},
                    ReasonCase{FileFailure::InUse, "", u"файл занят другой программой", "in use"},
                    ReasonCase{FileFailure::ReadOnly, "", u"файл только для чтения", "read-only"},
                    ReasonCase{FileFailure::Other, "File too large",
                               u"ошибка записи (File too large)", "write failed: File too large"},
                    ReasonCase{FileFailure::Other, "", u"ошибка записи", "write failed"}));

TEST(SaveFailureText, SaysWhenTheChangesAreLostWithTheSet) {
    SaveReport report;
    report.failedDictionaries.push_back({u"words", FileFailure::Other, "Input/output error"});
    EXPECT_EQ(SaveFailureText(report, false),
              kHeader +
                  std::u16string(u"\u2022 словарь \u00ABwords\u00BB \u2014 ошибка записи "
                                 u"(Input/output error)\r\n") +
                  u"\r\nЭти изменения не сохранены.");
}

}  // namespace
}  // namespace vokabix
