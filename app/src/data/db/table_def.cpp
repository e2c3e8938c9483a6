#include "data/db/table_def.h"

#include <QStringList>

namespace tavelko::db {

QString quoteIdent(const QString& name) {
    QString out = name;
    out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString sqlTypeName(SqlType t) {
    return t == SqlType::Text ? QStringLiteral("TEXT") : QStringLiteral("INTEGER");
}

QString ColumnDef::definitionSql() const {
    QString s = quoteIdent(sqlName) + QLatin1Char(' ') + sqlTypeName(type);
    s += nullable ? QStringLiteral(" NULL") : QStringLiteral(" NOT NULL");
    if (defaultLiteral) s += QStringLiteral(" DEFAULT ") + *defaultLiteral;
    if (generated) s += QStringLiteral(" GENERATED ALWAYS AS (") + *generated + QStringLiteral(") STORED");
    if (check) s += QStringLiteral(" CHECK(") + *check + QLatin1Char(')');
    if (extra) s += QLatin1Char(' ') + *extra;
    return s;
}

bool TableDef::hasAutoIncrementKey() const {
    for (const auto& c : columns)
        if (c.autoIncrementKey) return true;
    return false;
}

std::vector<QString> TableDef::conflictKey() const {
    for (const auto& c : columns)
        if (c.autoIncrementKey) return {c.sqlName};
    return primaryKey;
}

const ColumnDef* TableDef::column(const QString& name) const {
    for (const auto& c : columns)
        if (c.sqlName == name) return &c;
    return nullptr;
}

int TableDef::columnIndex(const QString& name) const {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].sqlName == name) return static_cast<int>(i);
    return -1;
}

static QString quotedList(const std::vector<QString>& names) {
    QStringList parts;
    for (const auto& n : names) parts << quoteIdent(n);
    return parts.join(QStringLiteral(", "));
}

QString TableDef::createStatement(const QString& asName) const {
    QStringList parts;
    for (const auto& c : columns) parts << c.definitionSql();
    if (!hasAutoIncrementKey() && !primaryKey.empty()) {
        parts << QStringLiteral("PRIMARY KEY (") + quotedList(primaryKey) + QLatin1Char(')');
    }
    for (const auto& u : uniqueKeys) parts << QStringLiteral("UNIQUE (") + quotedList(u) + QLatin1Char(')');
    for (const auto& t : tableConstraints) parts << t;
    return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + quoteIdent(asName.isEmpty() ? sqlName : asName) +
           QStringLiteral(" (") + parts.join(QStringLiteral(", ")) + QStringLiteral(");");
}

ColumnDef textCol(const char* sqlName, const char* fieldName) {
    ColumnDef c;
    c.sqlName = QString::fromUtf8(sqlName);
    c.fieldName = QString::fromUtf8(fieldName);
    c.type = SqlType::Text;
    return c;
}

ColumnDef intCol(const char* sqlName, const char* fieldName) {
    auto c = textCol(sqlName, fieldName);
    c.type = SqlType::Integer;
    return c;
}

ColumnDef boolCol(const char* sqlName, const char* fieldName) {
    auto c = textCol(sqlName, fieldName);
    c.type = SqlType::Boolean;
    c.extra = QStringLiteral("CHECK (") + quoteIdent(c.sqlName) + QStringLiteral(" IN (0, 1))");
    return c;
}

QString inList(const char* sqlName, std::initializer_list<const char*> values) {
    QStringList parts;
    for (const char* v : values) {
        QString t = QString::fromUtf8(v);
        t.replace(QLatin1Char('\''), QStringLiteral("''"));
        parts << QLatin1Char('\'') + t + QLatin1Char('\'');
    }
    return quoteIdent(QString::fromUtf8(sqlName)) + QStringLiteral(" IN (") + parts.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

}  // namespace tavelko::db
