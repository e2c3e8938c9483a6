#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace tavelko::server {

using SqlValue = std::variant<std::nullptr_t, qint64, double, QString, QByteArray>;

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One result row, columns by name.
class Row {
public:
    bool isNull(const char* name) const;
    QString text(const char* name) const;
    std::optional<QString> optText(const char* name) const;
    qint64 integer(const char* name) const;
    std::optional<qint64> optInteger(const char* name) const;
    double real(const char* name) const;
    std::optional<double> optReal(const char* name) const;
    QByteArray blob(const char* name) const;

    std::map<std::string, SqlValue> values;

private:
    const SqlValue& at(const char* name) const;
};

// The server's own SQLite file, used from one thread. Every statement binds its values.
class Store {
public:
    explicit Store(const QString& path);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    void exec(const char* sql);
    // Runs a statement that returns no rows; gives the number of rows changed.
    int run(const char* sql, std::initializer_list<SqlValue> args = {});
    int run(const char* sql, const std::vector<SqlValue>& args);
    std::vector<Row> all(const char* sql, std::initializer_list<SqlValue> args = {});
    std::vector<Row> all(const char* sql, const std::vector<SqlValue>& args);
    std::optional<Row> one(const char* sql, std::initializer_list<SqlValue> args = {});
    qint64 scalar(const char* sql, std::initializer_list<SqlValue> args = {});

    // The SQL function server_now(): the server's clock in milliseconds, for triggers.
    void setClock(std::function<qint64()> clock);

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;

private:
    std::vector<Row> query(const char* sql, const std::vector<SqlValue>& args, int* changes);
    sqlite3* db_ = nullptr;
    std::function<qint64()> clock_;
};

// Runs `body` in one transaction: committed when it returns, rolled back when it throws.
template <class F>
auto inTransaction(Store& store, F&& body) {
    store.begin();
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            store.commit();
        } else {
            auto out = body();
            store.commit();
            return out;
        }
    } catch (...) {
        store.rollback();
        throw;
    }
}

}  // namespace tavelko::server
