#pragma once

#include <QtGlobal>

namespace tavelko {

// How large the desktop wants text, as a factor of the app's own type sizes (1: as designed).
class TextScalePort {
public:
    virtual ~TextScalePort() = default;
    virtual qreal textScale() = 0;
};

// The desktop's setting. Linux: the primary screen's logical DPI against 96 (Xft.dpi or
// QT_FONT_DPI beyond what the window scaling already covers); Windows: the accessibility
// text size. Needs a running QGuiApplication; 1 without a screen.
class DesktopTextScale final : public TextScalePort {
public:
    qreal textScale() override;
};

// A read factor made safe to draw with: nothing usable (not a number, zero or less) is 1,
// and the rest is held to 0.5 … 3.
qreal sanitizedTextScale(qreal factor);

}  // namespace tavelko
