#pragma once

#include <QString>
#include <QStringList>

namespace tavelko {

// Turn emphasis markers into Qt Quick styled text (Text.StyledText). Every piece is
// HTML-escaped first, so data inside a sentence can never become markup.

// Pieces between pairs of "**" are bold; an unpaired final "**" makes the rest bold.
QString boldMarkup(const QString& text);
// NUL characters are slots; the value of the same position goes there in bold. Values
// beyond the slots are ignored; a slot without a value stays empty.
QString boldValues(const QString& templ, const QStringList& values);

}  // namespace tavelko
