#include "data/repositories/local_meta_store.h"

#include "data/db/tables/outbox_tables.h"

namespace tavelko {

namespace {
const db::LocalMetaTable kMeta;
}

std::optional<QString> readMeta(db::Db& d, const QString& key) {
    auto row = d.selectOne(kMeta, QStringLiteral("WHERE \"key\" = ?"), {key});
    if (!row) return std::nullopt;
    return row->value;
}

void writeMeta(db::Db& d, const QString& key, const QString& value) {
    d.insertOrUpdate(kMeta, db::LocalMetaCompanion::insert(key, value));
}

void deleteMeta(db::Db& d, const QString& key) {
    d.deleteWhere(kMeta, QStringLiteral("\"key\" = ?"), {key});
}

}  // namespace tavelko
