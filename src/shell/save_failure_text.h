#pragma once

#include <string>

#include "dictionaries/dictionary_set.h"

namespace vokabix {

// The words for why a file could not be written: "доступ запрещён" and the like; for a
// failure of no known kind, "ошибка записи" and the system's own words after it.
std::u16string FailureReasonText(FileFailure reason, const std::string& systemText);

// One message for every file the report names: the dictionaries by name, the order file
// as such, each with its reason, and that nothing is lost while the program runs.
std::u16string SaveFailureText(const SaveReport& report, bool setStaysOpen);
// The same for the log, in UTF-8: "not saved: words (read-only), order (in use)".
std::string SaveFailureLogText(const SaveReport& report);

}  // namespace vokabix
