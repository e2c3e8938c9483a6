/*
 * Both functions split their input at a marker, escape each piece on its own and join the results,
 * so the only tags in the output are those bold() adds.
 */
#include "ui/theme/bold_markup.h"

namespace tavelko {

namespace {
QString bold(const QString& piece) { return QStringLiteral("<b>") + piece.toHtmlEscaped() + QStringLiteral("</b>"); }
}  // namespace

QString boldMarkup(const QString& text) {
    const QStringList pieces = text.split(QStringLiteral("**"));
    QString out;
    for (int i = 0; i < pieces.size(); ++i) {
        if (pieces[i].isEmpty()) continue;
        // "a**b**c" splits into a, b, c, so odd indexes lie inside a pair; skipped empty pieces
        // still count.
        out += (i % 2 == 1) ? bold(pieces[i]) : pieces[i].toHtmlEscaped();
    }
    return out;
}

QString boldValues(const QString& templ, const QStringList& values) {
    const QStringList pieces = templ.split(QChar(u'\0'));
    QString out;
    for (int i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].isEmpty()) out += pieces[i].toHtmlEscaped();
        if (i + 1 < pieces.size() && i < values.size() && !values[i].isEmpty()) out += bold(values[i]);
    }
    return out;
}

}  // namespace tavelko
