#pragma once

#include "data/db/db.h"

#include <QString>

#include <optional>

namespace tavelko {

// The key/value rows of local_meta, read and written inside a caller's statement body.
std::optional<QString> readMeta(db::Db& d, const QString& key);
// Insert, or update the existing row.
void writeMeta(db::Db& d, const QString& key, const QString& value);
void deleteMeta(db::Db& d, const QString& key);

}  // namespace tavelko
