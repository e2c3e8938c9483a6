#include "domain/phone_name_for_display.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

TEST(PhoneNameForDisplay, BidiControlsGoAndLongNamesEndInAnEllipsisOnACodePoint) {
    const QString face = QString::fromUcs4(U"\U0001F4F1");  // one code point, two UTF-16 units
    struct Case {
        const char* what;
        QString name;
        QString shown;
    };
    const Case cases[] = {
        {"a plain name", QStringLiteral("Ravi's phone"), QStringLiteral("Ravi's phone")},
        {"an override that would flip the line", QStringLiteral("\u202Eenohp\u202C (2)"), QStringLiteral("enohp (2)")},
        {"isolates and marks", QStringLiteral("\u2066A\u2069\u200E\u200F\u061CB\u2067\u2068"), QStringLiteral("AB")},
        {"24 code points stay whole", face.repeated(24), face.repeated(24)},
        {"25 code points are cut to 23 and the ellipsis", face.repeated(25), face.repeated(23) + QChar(0x2026)},
        {"controls do not count toward the length", QStringLiteral("\u202A") + QString(24, u'x') + QStringLiteral("\u202C"),
         QString(24, u'x')},
        {"Devanagari is kept as is", QStringLiteral("राम का फ़ोन"), QStringLiteral("राम का फ़ोन")},
    };
    for (const Case& c : cases) EXPECT_EQ(phoneNameForDisplay(c.name), c.shown) << c.what;
}

}  // namespace
}  // namespace tavelko
