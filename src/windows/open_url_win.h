#pragma once

#include <string>

namespace vokabix {

// Opens a web page or a mail link with the user's browser or mail program. With
// preferBrowserExe, a registered Internet Explorer is started directly. False on failure;
// no caller shows a message.
bool OpenUrl(const std::wstring& target, bool preferBrowserExe);

}  // namespace vokabix
