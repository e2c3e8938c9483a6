#pragma once

#include <QString>

#include <optional>
#include <ostream>

// Lets test failures show texts as text rather than as UTF-16 code units.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
