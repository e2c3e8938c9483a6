#pragma once

#include "data/db/result_row.h"
#include "data/db/sql_value.h"
#include "data/db/table.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tavelko::db {

enum class UpdateKind { Insert, Update, Delete, Unknown };

struct TableChange {
    QString table;
    UpdateKind kind;
    bool operator<(const TableChange& o) const {
        return table != o.table ? table < o.table : kind < o.kind;
    }
    bool operator==(const TableChange& o) const = default;
};
using ChangeSet = std::set<TableChange>;

// Raw SQLite connection with a cache of prepared statements. Lives on the worker.
class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void open(const QString& path);
    bool isOpen() const { return db_ != nullptr; }
    void close();
    sqlite3* handle() const { return db_; }

    // Runs a statement and returns its rows.
    std::vector<ResultRow> query(const QString& sql, const SqlArgs& args = {});
    // Runs a statement that returns no rows; gives the number of rows changed.
    qint64 execute(const QString& sql, const SqlArgs& args = {});
    // Runs one or more statements without parameters.
    void executeScript(const QString& sql);
    qint64 lastInsertRowid() const;
    // Called before every statement while set; lets tests stop an opening midway.
    void setStatementHook(std::function<void()> hook) { hook_ = std::move(hook); }
    // Called after a statement that ended with rows changed and no transaction open, so
    // once per committed write; its own statements do not call it again. It must not throw.
    void setAfterWrite(std::function<void()> afterWrite);

private:
    sqlite3_stmt* prepare(const QString& sql);
    void bindAll(sqlite3_stmt* st, const SqlArgs& args);
    [[noreturn]] void fail(int rc);
    void afterStatement();

    sqlite3* db_ = nullptr;
    std::map<QString, sqlite3_stmt*> cache_;
    std::function<void()> hook_;
    std::function<void()> afterWrite_;
    qint64 changesSeen_ = 0;
    bool inAfterWrite_ = false;
};

// The synchronous face of the database, used inside bodies that run on the worker.
// User text always travels as a bound argument, never inside SQL text.
class Db {
public:
    explicit Db(Connection& c) : conn_(c) {}
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    Connection& connection() { return conn_; }
    bool inTransaction() const { return depth_ > 0; }

    // Runs `fn` in a transaction; inside another one it joins that one.
    template <class Fn>
    auto transaction(Fn&& fn) -> decltype(fn(*this));

    // --- typed statements ---------------------------------------------------------
    // `tail` follows "FROM table": WHERE / ORDER BY / LIMIT with ? placeholders.
    template <class T>
    std::vector<typename T::Row> select(const T& table, const QString& tail = {}, const SqlArgs& args = {});
    template <class T>
    std::optional<typename T::Row> selectOne(const T& table, const QString& tail = {}, const SqlArgs& args = {});
    // Exactly one row, or an error.
    template <class T>
    typename T::Row single(const T& table, const QString& tail = {}, const SqlArgs& args = {});

    template <class T>
    qint64 insert(const T& table, const typename T::Companion& c);
    template <class T>
    qint64 insert(const T& table, const typename T::Row& row) {
        return insert(table, T::fromRow(row));
    }
    // Gives the new row id, or nothing when the row was ignored.
    template <class T>
    std::optional<qint64> insertOrIgnore(const T& table, const typename T::Companion& c);
    // Insert, or on a key already present update that row with the present columns.
    template <class T>
    qint64 insertOrUpdate(const T& table, const typename T::Companion& c);
    template <class T>
    void upsertAll(const T& table, const std::vector<typename T::Companion>& rows);
    // Sets the present columns on the rows matching `where` ("" for every row).
    template <class T>
    qint64 update(const T& table, const typename T::Companion& c, const QString& where, const SqlArgs& args = {});
    template <class T>
    qint64 deleteWhere(const T& table, const QString& where, const SqlArgs& args = {});
    template <class T>
    qint64 deleteAll(const T& table) {
        return deleteWhere(table, QString(), {});
    }

    // --- raw statements -------------------------------------------------------------
    // A SELECT (or any statement giving rows); the tables it reads matter only to watchers.
    std::vector<ResultRow> rawSelect(const QString& sql, const SqlArgs& args = {});
    // An UPDATE / DELETE / INSERT that announces the tables it changes.
    qint64 rawUpdate(const QString& sql, const SqlArgs& args, const std::vector<QString>& tables,
                     UpdateKind kind = UpdateKind::Unknown);
    // Schema statements and pragmas: announce nothing.
    void rawExecute(const QString& sql, const SqlArgs& args = {});

    void announce(const QString& table, UpdateKind kind) { changes_.insert({table, kind}); }
    ChangeSet takeChanges() { return std::exchange(changes_, {}); }

private:
    template <class T>
    void validate(const T& table, const std::vector<WriteValue>& values, bool onInsert) const;
    static void validateColumns(const TableDef& def, const std::vector<WriteValue>& values, bool onInsert);
    template <class T>
    qint64 insertWith(const T& table, const typename T::Companion& c, const QString& verb, const QString& suffix,
                      bool updateOnConflict);
    static QString insertSql(const QString& verb, const QString& table, const std::vector<WriteValue>& values,
                             SqlArgs& args);
    static QString upsertSuffix(const TableDef& def, const std::vector<WriteValue>& values, SqlArgs& args);

    Connection& conn_;
    int depth_ = 0;
    ChangeSet changes_;
};

using Tx = Db;

// --- template bodies --------------------------------------------------------------

template <class Fn>
auto Db::transaction(Fn&& fn) -> decltype(fn(*this)) {
    // Inside another transaction the body simply joins it: its writes become final with
    // the outermost commit, and its error undoes the whole transaction.
    if (depth_ > 0) return fn(*this);
    conn_.execute(QStringLiteral("BEGIN IMMEDIATE"));
    ++depth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    };
    try {
        Leave leave{depth_};
        if constexpr (std::is_void_v<decltype(fn(*this))>) {
            fn(*this);
            conn_.execute(QStringLiteral("COMMIT"));
        } else {
            auto result = fn(*this);
            conn_.execute(QStringLiteral("COMMIT"));
            return result;
        }
    } catch (...) {
        try {
            conn_.execute(QStringLiteral("ROLLBACK"));
        } catch (...) {
            // SQLite may have rolled back already (a full disk, an I/O error).
        }
        throw;
    }
}

template <class T>
std::vector<typename T::Row> Db::select(const T& table, const QString& tail, const SqlArgs& args) {
    const QString sql = QStringLiteral("SELECT * FROM ") + quoteIdent(table.sqlName()) +
                        (tail.isEmpty() ? QString() : QLatin1Char(' ') + tail);
    std::vector<typename T::Row> out;
    for (const auto& r : conn_.query(sql, args)) out.push_back(T::readRow(r));
    return out;
}

template <class T>
std::optional<typename T::Row> Db::selectOne(const T& table, const QString& tail, const SqlArgs& args) {
    auto rows = select(table, tail, args);
    if (rows.empty()) return std::nullopt;
    if (rows.size() > 1) throw std::runtime_error("expected at most one row of " + table.sqlName().toStdString());
    return std::move(rows.front());
}

template <class T>
typename T::Row Db::single(const T& table, const QString& tail, const SqlArgs& args) {
    auto rows = select(table, tail, args);
    if (rows.size() != 1) throw std::runtime_error("expected exactly one row of " + table.sqlName().toStdString());
    return std::move(rows.front());
}

template <class T>
void Db::validate(const T& table, const std::vector<WriteValue>& values, bool onInsert) const {
    validateColumns(table.def(), values, onInsert);
}

template <class T>
qint64 Db::insertWith(const T& table, const typename T::Companion& c, const QString& verb, const QString& suffix,
                      bool updateOnConflict) {
    auto values = T::writeValues(c);
    validate(table, values, true);
    SqlArgs args;
    QString sql = insertSql(verb, table.sqlName(), values, args);
    if (updateOnConflict) sql += upsertSuffix(table.def(), values, args);
    sql += suffix;
    const qint64 changed = conn_.execute(sql, args);
    if (changed > 0) announce(table.sqlName(), UpdateKind::Insert);
    return changed > 0 ? conn_.lastInsertRowid() : -1;
}

template <class T>
qint64 Db::insert(const T& table, const typename T::Companion& c) {
    return insertWith(table, c, QStringLiteral("INSERT INTO "), QString(), false);
}

template <class T>
std::optional<qint64> Db::insertOrIgnore(const T& table, const typename T::Companion& c) {
    const qint64 id = insertWith(table, c, QStringLiteral("INSERT OR IGNORE INTO "), QString(), false);
    if (id < 0) return std::nullopt;
    return id;
}

template <class T>
qint64 Db::insertOrUpdate(const T& table, const typename T::Companion& c) {
    return insertWith(table, c, QStringLiteral("INSERT INTO "), QString(), true);
}

template <class T>
void Db::upsertAll(const T& table, const std::vector<typename T::Companion>& rows) {
    transaction([&](Db& d) {
        for (const auto& r : rows) d.insertOrUpdate(table, r);
    });
}

template <class T>
qint64 Db::update(const T& table, const typename T::Companion& c, const QString& where, const SqlArgs& args) {
    auto values = T::writeValues(c);
    validate(table, values, false);
    if (values.empty()) return 0;
    SqlArgs all;
    QStringList sets;
    for (const auto& v : values) {
        if (v.isExpression) {
            sets << quoteIdent(v.column->sqlName) + QStringLiteral(" = ") + v.expression.sql;
            all.insert(all.end(), v.expression.args.begin(), v.expression.args.end());
        } else {
            sets << quoteIdent(v.column->sqlName) + QStringLiteral(" = ?");
            all.push_back(v.value);
        }
    }
    all.insert(all.end(), args.begin(), args.end());
    const QString sql = QStringLiteral("UPDATE ") + quoteIdent(table.sqlName()) + QStringLiteral(" SET ") +
                        sets.join(QStringLiteral(", ")) +
                        (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    const qint64 changed = conn_.execute(sql, all);
    announce(table.sqlName(), UpdateKind::Update);
    return changed;
}

template <class T>
qint64 Db::deleteWhere(const T& table, const QString& where, const SqlArgs& args) {
    const QString sql = QStringLiteral("DELETE FROM ") + quoteIdent(table.sqlName()) +
                        (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    const qint64 changed = conn_.execute(sql, args);
    announce(table.sqlName(), UpdateKind::Delete);
    return changed;
}

}  // namespace tavelko::db
