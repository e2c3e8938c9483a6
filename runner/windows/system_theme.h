#pragma once

#ifdef _WIN32

#include <windows.h>

#include <optional>

namespace tavelko::win32 {

// Where Windows keeps the user's app theme ("AppsUseLightTheme", under HKEY_CURRENT_USER).
inline constexpr wchar_t kPersonalizeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
inline constexpr wchar_t kAppsUseLightTheme[] = L"AppsUseLightTheme";

// Whether the theme under `key` of `root` is dark: true when "AppsUseLightTheme" is 0, false
// for any other value; nothing when the value is missing or is not a DWORD.
std::optional<bool> AppsUseDarkTheme(HKEY root, const wchar_t* key);

// Gives `window` a dark title bar when the user's app theme is dark and a light one
// otherwise; a theme that cannot be read leaves the title bar as the system draws it.
void ApplySystemTheme(HWND window);

}  // namespace tavelko::win32

#endif  // _WIN32
