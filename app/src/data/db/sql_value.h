#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tavelko::db {

// A value as SQLite stores it. Booleans travel as integers 0 and 1.
using SqlValue = std::variant<std::nullptr_t, qint64, double, QString, QByteArray>;
using SqlArgs = std::vector<SqlValue>;

inline SqlValue toSql(std::nullptr_t) { return nullptr; }
inline SqlValue toSql(qint64 v) { return v; }
inline SqlValue toSql(int v) { return static_cast<qint64>(v); }
inline SqlValue toSql(bool v) { return static_cast<qint64>(v ? 1 : 0); }
inline SqlValue toSql(double v) { return v; }
inline SqlValue toSql(const QString& v) { return v; }
inline SqlValue toSql(const char* v) { return QString::fromUtf8(v); }
inline SqlValue toSql(const QByteArray& v) { return v; }
template <class T>
SqlValue toSql(const std::optional<T>& v) {
    return v ? toSql(*v) : SqlValue(nullptr);
}

// A piece of SQL with its own bound arguments, for updates such as "stock - ?".
struct SqlExpr {
    QString sql;
    SqlArgs args;
};

// One slot of a write type: absent, null, a value, or an SQL expression.
template <class T>
class Value {
public:
    enum class State { Absent, Null, Present, Expression };

    Value() = default;
    Value(T v) : state_(State::Present), value_(std::move(v)) {}  // NOLINT: implicit by design
    Value(std::optional<T> v)                                      // NOLINT
        : state_(v ? State::Present : State::Null), value_(v ? std::move(*v) : T{}) {}
    Value(std::nullopt_t) : state_(State::Null) {}  // NOLINT

    template <class U = T, std::enable_if_t<std::is_same_v<U, QString>, int> = 0>
    Value(const char* v) : state_(State::Present), value_(QString::fromUtf8(v)) {}  // NOLINT

    static Value absent() { return {}; }
    static Value null() {
        Value v;
        v.state_ = State::Null;
        return v;
    }
    static Value expr(QString sql, SqlArgs args = {}) {
        Value v;
        v.state_ = State::Expression;
        v.expr_ = SqlExpr{std::move(sql), std::move(args)};
        return v;
    }

    State state() const { return state_; }
    bool present() const { return state_ != State::Absent; }
    bool isNull() const { return state_ == State::Null; }
    bool isExpression() const { return state_ == State::Expression; }
    const T& value() const {
        if (state_ != State::Present) throw std::logic_error("Value: no plain value present");
        return value_;
    }
    const SqlExpr& expression() const { return expr_; }

    bool operator==(const Value& o) const {
        if (state_ != o.state_) return false;
        if (state_ == State::Present) return value_ == o.value_;
        if (state_ == State::Expression) return expr_.sql == o.expr_.sql;
        return true;
    }

private:
    State state_ = State::Absent;
    T value_{};
    SqlExpr expr_;
};

// Raised by SQLite failures, with SQLite's own message and codes.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, int extendedCode, const std::string& message)
        : std::runtime_error(message), code_(code), extendedCode_(extendedCode) {}
    int code() const { return code_; }
    int extendedCode() const { return extendedCode_; }

private:
    int code_;
    int extendedCode_;
};

// A write that would put bad data into a table; raised before any SQL runs.
class InvalidDataError : public std::invalid_argument {
public:
    struct Failure {
        QString field;
        QString reason;
    };
    explicit InvalidDataError(QString table, std::vector<Failure> failures);
    const QString& table() const { return table_; }
    const std::vector<Failure>& failures() const { return failures_; }

private:
    QString table_;
    std::vector<Failure> failures_;
};

}  // namespace tavelko::db
