#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace tavelko::db {

enum class SqlType { Text, Integer, Boolean };

// One column of a table as the schema declares it.
struct ColumnDef {
    QString sqlName;
    QString fieldName;
    SqlType type = SqlType::Text;
    bool nullable = false;
    std::optional<QString> defaultLiteral;  // an SQL literal: 'PENDING', 0, 1
    std::optional<QString> generated;       // GENERATED ALWAYS AS (...) STORED
    std::optional<QString> check;           // the text inside CHECK(...)
    std::optional<QString> extra;           // UNIQUE, REFERENCES ..., PRIMARY KEY AUTOINCREMENT
    bool autoIncrementKey = false;

    bool isGenerated() const { return generated.has_value(); }
    bool requiredOnInsert() const {
        return !nullable && !defaultLiteral && !generated && !autoIncrementKey;
    }
    // "name" TYPE [NOT] NULL [DEFAULT x] [GENERATED ...] [CHECK(...)] [extra]
    QString definitionSql() const;
};

// A whole table: its name, columns in order, keys and constraints. Definitions are made
// once and never destroyed, since the database thread may still use them while the
// process exits.
struct TableDef {
    QString sqlName;
    std::vector<ColumnDef> columns;
    std::vector<QString> primaryKey;  // empty when a column is PRIMARY KEY AUTOINCREMENT
    std::vector<std::vector<QString>> uniqueKeys;
    std::vector<QString> tableConstraints;

    bool hasAutoIncrementKey() const;
    // The key columns an insert-or-update conflicts on.
    std::vector<QString> conflictKey() const;
    const ColumnDef* column(const QString& sqlName) const;
    int columnIndex(const QString& sqlName) const;
    // CREATE TABLE IF NOT EXISTS "name" (...); under `name`, or under another name.
    QString createStatement(const QString& asName = {}) const;
};

QString quoteIdent(const QString& name);
QString sqlTypeName(SqlType t);

// Helpers that keep column lists short and readable.
ColumnDef textCol(const char* sqlName, const char* fieldName);
ColumnDef intCol(const char* sqlName, const char* fieldName);
ColumnDef boolCol(const char* sqlName, const char* fieldName);

inline ColumnDef nullable(ColumnDef c) {
    c.nullable = true;
    return c;
}
inline ColumnDef withDefault(ColumnDef c, const char* literal) {
    c.defaultLiteral = QString::fromUtf8(literal);
    return c;
}
inline ColumnDef withCheck(ColumnDef c, const QString& check) {
    c.check = check;
    return c;
}
inline ColumnDef withExtra(ColumnDef c, const char* extra) {
    c.extra = QString::fromUtf8(extra);
    return c;
}
inline ColumnDef generatedAs(ColumnDef c, const char* expression) {
    c.generated = QString::fromUtf8(expression);
    return c;
}
inline ColumnDef autoIncrementKey(ColumnDef c) {
    c.autoIncrementKey = true;
    c.extra = QStringLiteral("PRIMARY KEY AUTOINCREMENT");
    return c;
}
// "col" IN ('A', 'B', ...)
QString inList(const char* sqlName, std::initializer_list<const char*> values);

}  // namespace tavelko::db
