#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "text/utf8.h"
#include "tool_main.h"

int wmain(int argc, wchar_t** argv) {
    // Binary mode keeps the UTF-8 bytes and the LF line ends as written; a console shows
    // them right only when told that its output is UTF-8.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        const std::wstring_view argument(argv[i]);
        arguments.push_back(vokabix::Utf16ToUtf8(std::u16string(argument.begin(), argument.end())));
    }
    return vokabix::RunToolReportingFailures(arguments);
}
