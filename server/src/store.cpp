/*
 * Wraps one SQLite connection and turns results into Row objects read by column name. Statements
 * with arguments go through query, which prepares, binds in order, steps to the end and finalizes;
 * exec takes plain SQL. Failures there surface as StoreError. A Row holds copies, so it outlives
 * its statement. Transactions run as begin, then commit or rollback, on the same connection, and
 * setClock must be called before SQL that uses server_now().
 */
#include "store.h"

#include <sqlite3.h>

namespace tavelko::server {

const SqlValue& Row::at(const char* name) const {
    const auto it = values.find(name);
    if (it == values.end()) throw StoreError(std::string("no column ") + name);
    return it->second;
}

bool Row::isNull(const char* name) const { return std::holds_alternative<std::nullptr_t>(at(name)); }

QString Row::text(const char* name) const { return optText(name).value_or(QString()); }

// An integer column comes back as its decimal text, 42 as "42"; null, real and blob values yield
// nothing, which text() turns into an empty string.
std::optional<QString> Row::optText(const char* name) const {
    const SqlValue& v = at(name);
    if (const auto* s = std::get_if<QString>(&v)) return *s;
    if (const auto* i = std::get_if<qint64>(&v)) return QString::number(*i);
    return std::nullopt;
}

qint64 Row::integer(const char* name) const { return optInteger(name).value_or(0); }

std::optional<qint64> Row::optInteger(const char* name) const {
    const SqlValue& v = at(name);
    if (const auto* i = std::get_if<qint64>(&v)) return *i;
    // The cast cuts toward zero, so 2.9 reads as 2.
    if (const auto* d = std::get_if<double>(&v)) return static_cast<qint64>(*d);
    return std::nullopt;
}

double Row::real(const char* name) const { return optReal(name).value_or(0); }

std::optional<double> Row::optReal(const char* name) const {
    const SqlValue& v = at(name);
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* i = std::get_if<qint64>(&v)) return static_cast<double>(*i);
    return std::nullopt;
}

QByteArray Row::blob(const char* name) const {
    const SqlValue& v = at(name);
    if (const auto* b = std::get_if<QByteArray>(&v)) return *b;
    return {};
}

Store::Store(const QString& path) {
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        // SQLite can hand back a handle even when opening fails, and a constructor that throws
        // gets no destructor call, so it is closed here. The message is copied first because it
        // belongs to that handle.
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError("cannot open the store: " + why);
    }
    sqlite3_busy_timeout(db_, 5000);
    // SQLite keeps this setting per connection, not in the file, so it has to be made on each
    // open.
    exec("PRAGMA foreign_keys = ON");
}

Store::~Store() { sqlite3_close(db_); }

void Store::setClock(std::function<qint64()> clock) {
    clock_ = std::move(clock);
    // A lambda without captures converts to the C function pointer SQLite wants; the Store arrives
    // as user data instead. Store can't be copied or moved, so that pointer holds for its
    // lifetime.
    const auto now = [](sqlite3_context* context, int, sqlite3_value**) {
        const auto* self = static_cast<const Store*>(sqlite3_user_data(context));
        sqlite3_result_int64(context, self->clock_());
    };
    if (sqlite3_create_function_v2(db_, "server_now", 0, SQLITE_UTF8, this, now, nullptr, nullptr, nullptr) !=
        SQLITE_OK)
        throw StoreError(std::string("cannot add server_now: ") + sqlite3_errmsg(db_));
}

void Store::exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        const std::string why = err ? err : "unknown error";
        sqlite3_free(err);
        throw StoreError(why);
    }
}

std::vector<Row> Store::query(const char* sql, const std::vector<SqlValue>& args, int* changes) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) throw StoreError(sqlite3_errmsg(db_));
    struct Finalize {
        sqlite3_stmt* s;
        ~Finalize() { sqlite3_finalize(s); }
    } finalize{stmt};
    int i = 1;
    for (const SqlValue& v : args) {
        int rc = SQLITE_OK;
        if (std::holds_alternative<std::nullptr_t>(v)) rc = sqlite3_bind_null(stmt, i);
        else if (const auto* n = std::get_if<qint64>(&v)) rc = sqlite3_bind_int64(stmt, i, *n);
        else if (const auto* d = std::get_if<double>(&v)) rc = sqlite3_bind_double(stmt, i, *d);
        else if (const auto* s = std::get_if<QString>(&v)) {
            const QByteArray u = s->toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes at once, which is needed because u is
            // gone before the statement is stepped.
            rc = sqlite3_bind_text(stmt, i, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
        } else if (const auto* b = std::get_if<QByteArray>(&v)) {
            rc = sqlite3_bind_blob(stmt, i, b->constData(), static_cast<int>(b->size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) throw StoreError(sqlite3_errmsg(db_));
        ++i;
    }
    std::vector<Row> rows;
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) throw StoreError(sqlite3_errmsg(db_));
        Row row;
        const int n = sqlite3_column_count(stmt);
        for (int c = 0; c < n; ++c) {
            SqlValue v = nullptr;
            switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_INTEGER: v = static_cast<qint64>(sqlite3_column_int64(stmt, c)); break;
                case SQLITE_FLOAT: v = sqlite3_column_double(stmt, c); break;
                case SQLITE_TEXT:
                    v = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                          sqlite3_column_bytes(stmt, c));
                    break;
                case SQLITE_BLOB:
                    v = QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, c)), sqlite3_column_bytes(stmt, c));
                    break;
                default: break;
            }
            // emplace keeps the first value of a repeated name, so a join that yields two id
            // columns needs aliases.
            row.values.emplace(sqlite3_column_name(stmt, c), std::move(v));
        }
        rows.push_back(std::move(row));
    }
    // SQLite counts the rows of the latest INSERT, UPDATE or DELETE; a SELECT leaves the older
    // count in place, so the number is meaningful only after a write.
    if (changes) *changes = sqlite3_changes(db_);
    return rows;
}

int Store::run(const char* sql, std::initializer_list<SqlValue> args) { return run(sql, std::vector<SqlValue>(args)); }

int Store::run(const char* sql, const std::vector<SqlValue>& args) {
    int changes = 0;
    query(sql, args, &changes);
    return changes;
}

std::vector<Row> Store::all(const char* sql, std::initializer_list<SqlValue> args) {
    return query(sql, std::vector<SqlValue>(args), nullptr);
}

std::vector<Row> Store::all(const char* sql, const std::vector<SqlValue>& args) { return query(sql, args, nullptr); }

std::optional<Row> Store::one(const char* sql, std::initializer_list<SqlValue> args) {
    auto rows = all(sql, args);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

qint64 Store::scalar(const char* sql, std::initializer_list<SqlValue> args) {
    auto rows = all(sql, args);
    if (rows.empty() || rows.front().values.empty()) return 0;
    // The map is sorted by name, so with several columns this is the alphabetically first, not the
    // first selected. Queries given to scalar should select one integer column.
    const SqlValue& v = rows.front().values.begin()->second;
    if (const auto* i = std::get_if<qint64>(&v)) return *i;
    return 0;
}

// IMMEDIATE takes the write lock up front, so a busy database shows up here and not at the first
// write halfway through.
void Store::begin() { exec("BEGIN IMMEDIATE"); }
void Store::commit() { exec("COMMIT"); }
void Store::rollback() {
    // SQLite ends the transaction by itself after some errors, and a ROLLBACK would then fail. The
    // result is ignored so that the exception being handled still reaches the caller.
    if (inTransaction()) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}
bool Store::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

}  // namespace tavelko::server
