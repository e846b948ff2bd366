#pragma once

namespace vokabix {

// Set when the program is built (VOKABIX_HOME_PAGE_URL, VOKABIX_FORUM_URL,
// VOKABIX_CONTACT_ADDRESS).
inline constexpr wchar_t kHomePageUrl[] = L"" VOKABIX_HOME_PAGE_URL;
inline constexpr wchar_t kForumUrl[] = L"" VOKABIX_FORUM_URL;
inline constexpr wchar_t kContactAddress[] = L"" VOKABIX_CONTACT_ADDRESS;
inline constexpr wchar_t kContactUrl[] = L"mailto:" VOKABIX_CONTACT_ADDRESS;

}  // namespace vokabix
