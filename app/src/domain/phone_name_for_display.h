#pragma once

#include <QString>

namespace tavelko {

inline constexpr int kPhoneNameShownCodePoints = 24;

// A joined phone's name as screens draw it: bidirectional controls removed (a name could
// otherwise reorder the text around it) and names over 24 code points cut to 23 and "…".
// For display only: the session keeps the name it joined with.
QString phoneNameForDisplay(const QString& name);

}  // namespace tavelko
