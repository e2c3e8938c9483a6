#pragma once

#include "data/db/sql_value.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko::db {

// One row of a result, with its values looked up by column name.
class ResultRow {
public:
    ResultRow(std::shared_ptr<const std::vector<QString>> names, std::vector<SqlValue> values)
        : names_(std::move(names)), values_(std::move(values)) {}

    int size() const { return static_cast<int>(values_.size()); }
    const std::vector<QString>& columnNames() const { return *names_; }
    const SqlValue& at(int i) const { return values_.at(static_cast<size_t>(i)); }
    // Index of the column with that name, or -1.
    int indexOf(const QString& name) const;
    bool has(const QString& name) const { return indexOf(name) >= 0; }
    // The value under that name; throws when the result has no such column.
    const SqlValue& value(const QString& name) const;

    bool isNull(const QString& name) const;
    // These throw on NULL or a value of another kind.
    qint64 integer(const QString& name) const;
    QString text(const QString& name) const;
    bool boolean(const QString& name) const;
    double real(const QString& name) const;
    std::optional<qint64> optInteger(const QString& name) const;
    std::optional<QString> optText(const QString& name) const;

private:
    std::shared_ptr<const std::vector<QString>> names_;
    std::vector<SqlValue> values_;
};

}  // namespace tavelko::db
