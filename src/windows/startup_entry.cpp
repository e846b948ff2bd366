/*
 * Quotes the program path, so that spaces in it do not split the command.
 */
#include "windows/startup_entry.h"

namespace vokabix {

std::u16string StartupCommand(std::u16string_view programPath) {
    std::u16string command = u"\"";
    command += programPath;
    command += u'"';
    return command;
}

}  // namespace vokabix
