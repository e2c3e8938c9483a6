#include "domain/phone_name_for_display.h"

namespace tavelko {

namespace {

bool isBidiControl(char16_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

QString phoneNameForDisplay(const QString& name) {
    QString kept;
    kept.reserve(name.size());
    for (QChar c : name) {
        if (!isBidiControl(c.unicode())) kept.append(c);
    }
    // Cut by code points, never inside a surrogate pair.
    qsizetype end = 0;
    int count = 0;
    qsizetype cutAt = -1;
    while (end < kept.size()) {
        if (count == kPhoneNameShownCodePoints - 1) cutAt = end;
        const bool pair = kept[end].isHighSurrogate() && end + 1 < kept.size() && kept[end + 1].isLowSurrogate();
        end += pair ? 2 : 1;
        ++count;
    }
    if (count <= kPhoneNameShownCodePoints) return kept;
    return kept.left(cutAt) + QChar(0x2026);
}

}  // namespace tavelko
