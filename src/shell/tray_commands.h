/*
 * Defines the numbers by which tray menu items and hot keys name their commands, and the Russian
 * captions that go with them. TrayController::OnCommand switches on the numbers and ignores one it
 * does not know.
 */
#pragma once

#include <cstdint>

#include "vokabix_version.h"

namespace vokabix {

// Menu commands of the tray; the hot keys use the same numbers.
inline constexpr std::uint32_t kCommandTranslateSelection = 139;
inline constexpr std::uint32_t kCommandToggle = 140;
inline constexpr std::uint32_t kCommandDictionaries = 141;
inline constexpr std::uint32_t kCommandOptions = 142;
inline constexpr std::uint32_t kCommandAbout = 143;
inline constexpr std::uint32_t kCommandHomePage = 144;
inline constexpr std::uint32_t kCommandClose = 145;
inline constexpr std::uint32_t kCommandForum = 32775;

inline constexpr char16_t kProductTitle[] = VOKABIX_PRODUCT_TITLE;
// A caption names what the command will do next: Toggle shows this one after switching capture on,
// and the next one after switching it off.
inline constexpr char16_t kTextSwitchOff[] = u"Выключить";
inline constexpr char16_t kTextSwitchOn[] = u"Включить";
inline constexpr char16_t kTextDictionaries[] = u"Словари...";
inline constexpr char16_t kTextOptions[] = u"Опции...";
inline constexpr char16_t kTextAbout[] = u"О программе...";
inline constexpr char16_t kTextHomePage[] = u"Описание...";
inline constexpr char16_t kTextForum[] = u"Форум...";
inline constexpr char16_t kTextClose[] = u"Закрыть";

}  // namespace vokabix
