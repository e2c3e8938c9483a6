#pragma once

#include "l10n/app_localizations.h"

#include <QString>
#include <QStringList>

namespace tavelko {

// Refusals travel and are stored as English sentences; these put them into the language
// of the set in scope when a screen shows them. A sentence they do not know stays English.
QString refusalText(const QString& message, const AppLocalizations& l10n);

// Inner phrases of shop-network notes; an unknown phrase stays English.
QString lanWhat(const AppLocalizations& l10n, const QString& what);
QString lanWhy(const AppLocalizations& l10n, const QString& why);
QString lanReason(const AppLocalizations& l10n, const QString& reason);

// Every whole sentence that refusalText knows word for word.
QStringList knownRefusalSentences();

// Sentences come from outside (hub notes, the server): longer text than this is not matched
// against the sentence forms, only looked up whole, so it cannot stall the screen.
inline constexpr qsizetype kRefusalPatternMaxLength = 2000;

}  // namespace tavelko
