#pragma once

#ifdef _WIN32

namespace tavelko::win32 {

// The "Text size" of the Windows accessibility settings as a factor (1 … 2.25): the
// per-user value TextScaleFactor (percent) under Software\Microsoft\Accessibility; 1 when it
// is missing or unreadable.
double accessibilityTextScale();
// The same read from another key of the current user's registry (tests).
double accessibilityTextScale(const wchar_t* subKey);
// A stored percentage as a factor: 100 … 225, else 1.
double textScaleFromPercent(unsigned long percent);

}  // namespace tavelko::win32

#endif  // _WIN32
