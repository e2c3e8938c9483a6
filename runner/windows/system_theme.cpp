/*
 * Reads the user's theme from the registry and passes it to the window manager for one window's
 * title bar.
 */
#include "windows/system_theme.h"

#ifdef _WIN32

#include "platform/windows/system_library.h"

namespace tavelko::win32 {

namespace {

using SetAttributeFn = HRESULT WINAPI(HWND, DWORD, LPCVOID, DWORD);

// DWMWA_USE_IMMERSIVE_DARK_MODE, by number: older SDK headers lack the name.
constexpr DWORD kUseImmersiveDarkMode = 20;

}  // namespace

std::optional<bool> AppsUseDarkTheme(HKEY root, const wchar_t* key) {
    DWORD value = 0;
    DWORD size = sizeof(value);
    if (RegGetValueW(root, key, kAppsUseLightTheme, RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value == 0;
}

void ApplySystemTheme(HWND window) {
    const auto dark = AppsUseDarkTheme(HKEY_CURRENT_USER, kPersonalizeKey);
    if (!dark) return;
    // Looked up once, on the first call with a readable theme; a null result is kept too.
    static auto* const setAttribute = systemFunction<SetAttributeFn>(L"dwmapi.dll", "DwmSetWindowAttribute");
    if (!setAttribute) return;
    // The attribute is read as a four-byte BOOL, so a one-byte bool would give the wrong size.
    const BOOL enable = *dark ? TRUE : FALSE;
    setAttribute(window, kUseImmersiveDarkMode, &enable, sizeof(enable));
}

}  // namespace tavelko::win32

#endif  // _WIN32
