#pragma once

#include "l10n/app_localizations.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

// Readable failure output for Qt texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace tavelko::testing {

inline const AppLocalizations& en() { return lookupAppLocalizations(AppLanguage::En); }
inline const AppLocalizations& hi() { return lookupAppLocalizations(AppLanguage::Hi); }
inline const AppLocalizations& kn() { return lookupAppLocalizations(AppLanguage::Kn); }

// Text of arbitrary shape that every parser must survive.
inline QString hostileLong() { return QString(10000, QChar(u'9')); }

}  // namespace tavelko::testing
