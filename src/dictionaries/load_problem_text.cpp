/*
 * Turns the failures recorded during a load into English text. LoadProblemLines puts those of the
 * whole set first, then asks the two functions above it about each dictionary; an empty string
 * from them means nothing to report, and no line is added.
 */
#include "dictionaries/load_problem_text.h"

#include "diagnostics/failure_reason.h"
#include "text/utf8.h"

namespace vokabix {

std::string UnreadFileText(const Dictionary& dictionary) {
    if (!dictionary.FileUnread()) {
        return {};
    }
    return "the file could not be read" + WithReason(dictionary.FileFailureText()) +
           "; it is left out";
}

std::string UnreadConfigText(const Dictionary& dictionary) {
    if (!dictionary.ConfigUnread()) {
        return {};
    }
    // An unread .cfg without a reason is taken as one over the size limit, which is printed in
    // whole KB, rounded down.
    const std::string& reason = dictionary.ConfigFailureText();
    const std::string what = reason.empty()
                                 ? "its .cfg is " + std::to_string(kMaxConfigBytes / 1024) +
                                       " KB or more and is not read"
                                 : "its .cfg could not be read" + WithReason(reason);
    return what + ": its title, code page and morphology are the defaults";
}

std::vector<std::string> LoadProblemLines(const DictionarySet& set) {
    std::vector<std::string> lines;
    if (set.JournalRefusal()) {
        lines.push_back(*set.JournalRefusal());
    }
    if (set.OrderUnread()) {
        lines.push_back("order: the file could not be read" + WithReason(*set.OrderUnread()) +
                        "; the dictionaries keep the folder's order and the file is kept as it is");
    }
    for (std::size_t i = 0; i < set.Count(); ++i) {
        const Dictionary& dictionary = *set.At(i);
        // A dictionary with both problems gets two lines, the file's before the .cfg's. The list
        // holds its own strings until the loop ends, so the reference stays valid.
        for (const std::string& problem :
             {UnreadFileText(dictionary), UnreadConfigText(dictionary)}) {
            if (!problem.empty()) {
                lines.push_back(Utf16ToUtf8(dictionary.Name()) + ": " + problem);
            }
        }
    }
    return lines;
}

}  // namespace vokabix
