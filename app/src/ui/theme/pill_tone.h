#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace tavelko {

// The tone of status pills and notice banners.
enum class PillTone { green, amber, red, grey };

struct PillColors {
    QColor ground;
    QColor text;
};

PillColors pillColors(PillTone tone);
std::optional<PillTone> pillToneFromName(const QString& name);

}  // namespace tavelko
