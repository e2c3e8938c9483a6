#include "platform/windows/text_scale_factor.h"

#ifdef _WIN32

#include <windows.h>

namespace tavelko::win32 {

double textScaleFromPercent(unsigned long percent) {
    // Windows offers 100 % to 225 %; anything else is not its setting.
    if (percent < 100 || percent > 225) return 1.0;
    return static_cast<double>(percent) / 100.0;
}

double accessibilityTextScale(const wchar_t* subKey) {
    DWORD value = 0;
    DWORD size = sizeof(value);
    const LSTATUS status =
        RegGetValueW(HKEY_CURRENT_USER, subKey, L"TextScaleFactor", RRF_RT_REG_DWORD, nullptr, &value, &size);
    if (status != ERROR_SUCCESS) return 1.0;
    return textScaleFromPercent(value);
}

double accessibilityTextScale() { return accessibilityTextScale(L"Software\\Microsoft\\Accessibility"); }

}  // namespace tavelko::win32

#endif  // _WIN32
