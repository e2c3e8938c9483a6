#include "platform/text_scale.h"

#ifdef _WIN32
#include "platform/windows/text_scale_factor.h"
#endif

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace tavelko {

qreal sanitizedTextScale(qreal factor) {
    if (!std::isfinite(factor) || factor <= 0) return 1.0;
    return std::clamp(factor, 0.5, 3.0);
}

qreal DesktopTextScale::textScale() {
#ifdef _WIN32
    return sanitizedTextScale(win32::accessibilityTextScale());
#else
    // Qt turns the desktop's DPI into the window's pixel ratio first; what it leaves in the
    // logical DPI is the text size asked for beyond that.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 1.0;
    return sanitizedTextScale(screen->logicalDotsPerInch() / 96.0);
#endif
}

}  // namespace tavelko
