#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace tavelko {

// "2025-03-07T09:30:00.123Z": UTC with three digits of milliseconds.
QString isoUtcMillis(qint64 epochMillis);
// An ISO-8601 date or date-time, with or without fraction and zone (none means UTC),
// as milliseconds since the epoch; nothing when it does not read.
std::optional<qint64> parseIsoInstant(const QString& text);

}  // namespace tavelko
