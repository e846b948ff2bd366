#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace vokabix {

inline constexpr std::size_t kBalloonTextLimit = 255;

// "Загружен 1 словарь:\r\n" and its plural forms for the count.
std::u16string LoadedDictionariesHeader(std::size_t count);

// The header, a bulleted line per title, trailing white space removed, cut to the limit
// of the notification balloon.
std::u16string StartupBalloonText(std::span<const std::u16string> titles);

}  // namespace vokabix
