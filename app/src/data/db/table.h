#pragma once

#include "data/db/result_row.h"
#include "data/db/sql_value.h"
#include "data/db/table_def.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace tavelko::db {

class AppDatabase;

namespace detail {
template <class T>
struct BaseOf {
    using type = T;
    static constexpr bool optional = false;
};
template <class T>
struct BaseOf<std::optional<T>> {
    using type = T;
    static constexpr bool optional = true;
};
}  // namespace detail

// Binds one column to its row field and its write slot (none for generated columns).
template <class Row, class Companion, class F>
struct Field {
    using Base = typename detail::BaseOf<F>::type;
    F Row::*rowField;
    Value<Base> Companion::*slot;
};

template <class Row, class Companion, class F>
constexpr Field<Row, Companion, F> field(F Row::*r, Value<typename detail::BaseOf<F>::type> Companion::*s) {
    return {r, s};
}
template <class Row, class Companion, class F>
constexpr Field<Row, Companion, F> generatedField(F Row::*r) {
    return {r, nullptr};
}

// A value about to be written to one column.
struct WriteValue {
    const ColumnDef* column;
    bool isExpression;
    bool isNull;
    SqlValue value;
    SqlExpr expression;
};

namespace detail {
template <class B>
B decode(const SqlValue& v, const ColumnDef& c) {
    if constexpr (std::is_same_v<B, bool>) {
        if (const auto* i = std::get_if<qint64>(&v)) return *i != 0;
    } else if constexpr (std::is_same_v<B, qint64>) {
        if (const auto* i = std::get_if<qint64>(&v)) return *i;
    } else if constexpr (std::is_same_v<B, QString>) {
        if (const auto* s = std::get_if<QString>(&v)) return *s;
        if (const auto* i = std::get_if<qint64>(&v)) return QString::number(*i);
    }
    throw std::runtime_error("column " + c.sqlName.toStdString() + " holds a value of the wrong kind");
}

template <class B>
QString showValue(const B& v) {
    if constexpr (std::is_same_v<B, bool>) {
        return v ? QStringLiteral("true") : QStringLiteral("false");
    } else if constexpr (std::is_same_v<B, qint64>) {
        return QString::number(v);
    } else {
        return v;
    }
}

template <class F>
QString showField(const F& v) {
    if constexpr (BaseOf<F>::optional) {
        return v ? showValue(*v) : QStringLiteral("null");
    } else {
        return showValue(v);
    }
}

template <class B>
QString showSlot(const Value<B>& v) {
    switch (v.state()) {
        case Value<B>::State::Absent: return QStringLiteral("Value.absent()");
        case Value<B>::State::Null: return QStringLiteral("Value(null)");
        case Value<B>::State::Expression: return QStringLiteral("Value(") + v.expression().sql + QLatin1Char(')');
        case Value<B>::State::Present: return QStringLiteral("Value(") + showValue(v.value()) + QLatin1Char(')');
    }
    return {};
}
}  // namespace detail

// Common behaviour of the table objects. `Self` provides:
//   static const TableDef& definition();
//   static const auto& fields();   // a tuple of Field, one per column, in column order
template <class Self, class RowT, class CompanionT>
class Table {
public:
    using Row = RowT;
    using Companion = CompanionT;

    Table() = default;
    Table(const AppDatabase* db, QString alias = {}) : db_(db), alias_(std::move(alias)) {}

    const TableDef& def() const { return Self::definition(); }
    const QString& sqlName() const { return Self::definition().sqlName; }
    const std::vector<ColumnDef>& columns() const { return Self::definition().columns; }
    const QString& alias() const { return alias_; }
    // The name statements use: the alias when there is one.
    QString entityName() const { return alias_.isEmpty() ? sqlName() : alias_; }
    const AppDatabase* database() const { return db_; }

    Self createAlias(const QString& alias) const { return Self(db_, alias); }

    bool operator==(const Table& o) const {
        return db_ == o.db_ && alias_ == o.alias_ && sqlName() == o.sqlName();
    }

    // Reads a row by column name; with a prefix, each column is "prefix.name".
    static Row readRow(const ResultRow& r, const QString& prefix = {}) {
        Row row{};
        const auto& cols = Self::definition().columns;
        size_t i = 0;
        std::apply([&](const auto&... f) { (readOne(row, r, prefix, cols[i++], f), ...); }, Self::fields());
        return row;
    }

    // The whole row as a write: null fields and generated columns are left out.
    static Companion fromRow(const Row& row) {
        Companion c{};
        std::apply(
            [&](const auto&... f) {
                (
                    [&] {
                        if (f.slot == nullptr) return;
                        const auto& v = row.*(f.rowField);
                        using F = std::decay_t<decltype(v)>;
                        if constexpr (detail::BaseOf<F>::optional) {
                            if (v) c.*(f.slot) = *v;
                        } else {
                            c.*(f.slot) = v;
                        }
                    }(),
                    ...);
            },
            Self::fields());
        return c;
    }

    // The present slots of a write, in column order.
    static std::vector<WriteValue> writeValues(const Companion& c) {
        std::vector<WriteValue> out;
        const auto& cols = Self::definition().columns;
        size_t i = 0;
        std::apply(
            [&](const auto&... f) {
                (
                    [&] {
                        const ColumnDef& col = cols[i++];
                        if (f.slot == nullptr) return;
                        const auto& v = c.*(f.slot);
                        if (!v.present()) return;
                        WriteValue w{&col, v.isExpression(), v.isNull(), nullptr, {}};
                        if (v.isExpression()) {
                            w.expression = v.expression();
                        } else if (!v.isNull()) {
                            w.value = toSql(v.value());
                        }
                        out.push_back(std::move(w));
                    }(),
                    ...);
            },
            Self::fields());
        return out;
    }

    static QString rowText(const Row& row) {
        QStringList parts;
        const auto& cols = Self::definition().columns;
        size_t i = 0;
        std::apply(
            [&](const auto&... f) {
                ((parts << cols[i++].fieldName + QStringLiteral(": ") + detail::showField(row.*(f.rowField))), ...);
            },
            Self::fields());
        return Self::rowTypeName() + QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
    }

    static QString companionText(const Companion& c) {
        QStringList parts;
        const auto& cols = Self::definition().columns;
        size_t i = 0;
        std::apply(
            [&](const auto&... f) {
                (
                    [&] {
                        const ColumnDef& col = cols[i++];
                        if (f.slot == nullptr) return;
                        parts << col.fieldName + QStringLiteral(": ") + detail::showSlot(c.*(f.slot));
                    }(),
                    ...);
            },
            Self::fields());
        if constexpr (requires { c.rowid; }) {
            parts << QStringLiteral("rowid: ") + detail::showSlot(c.rowid);
        }
        return Self::companionTypeName() + QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
    }

    static size_t rowHash(const Row& row) {
        size_t h = 0;
        std::apply(
            [&](const auto&... f) {
                ((h = h * 31 + fieldHash(row.*(f.rowField))), ...);
            },
            Self::fields());
        return h;
    }

private:
    template <class F>
    static void readOne(Row& row, const ResultRow& r, const QString& prefix, const ColumnDef& col,
                        const Field<Row, Companion, F>& f) {
        const QString name = prefix.isEmpty() ? col.sqlName : prefix + QLatin1Char('.') + col.sqlName;
        const SqlValue& v = r.value(name);
        using B = typename detail::BaseOf<F>::type;
        if (std::holds_alternative<std::nullptr_t>(v)) {
            if constexpr (detail::BaseOf<F>::optional) {
                row.*(f.rowField) = std::nullopt;
                return;
            } else {
                throw std::runtime_error("NULL read from NOT NULL column " + Self::definition().sqlName.toStdString() +
                                         "." + col.sqlName.toStdString());
            }
        }
        row.*(f.rowField) = detail::decode<B>(v, col);
    }

    template <class F>
    static size_t fieldHash(const F& v) {
        if constexpr (detail::BaseOf<F>::optional) {
            return v ? fieldHash(*v) : 0x9e3779b9u;
        } else if constexpr (std::is_same_v<F, QString>) {
            return qHash(v);
        } else {
            return std::hash<F>{}(v);
        }
    }

    const AppDatabase* db_ = nullptr;
    QString alias_;
};

}  // namespace tavelko::db
