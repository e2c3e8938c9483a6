/*
 * Runs SQL on one SQLite connection and builds the checked INSERT and upsert text for the typed
 * layer above it. A statement takes its compiled form from a cache, gets its arguments bound, is
 * stepped to its end and is then reset for the next use. The end of a successful statement also
 * decides whether the after-write callback is due. Failures leave as exceptions carrying both the
 * primary and the extended SQLite code. The cache, the change counter and the re-entry flag are
 * plain unlocked state, so a connection belongs to one thread at a time.
 */
#include "data/db/db.h"
#include "data/db/search_index_functions.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>

#include <sqlite3.h>

namespace tavelko::db {

namespace {

// QString::fromUtf8 takes a leading U+FEFF for a byte-order mark and drops it; stored text
// must read back exactly as written, so leading ones are put back.
QString textOfColumn(const char* t, int n) {
    int marks = 0;
    while (n - marks * 3 >= 3 && std::memcmp(t + marks * 3, "\xEF\xBB\xBF", 3) == 0) ++marks;
    if (marks == 0) return QString::fromUtf8(t, n);
    return QString(marks, QChar(0xFEFF)) + QString::fromUtf8(t + marks * 3, n - marks * 3);
}

}  // namespace

InvalidDataError::InvalidDataError(QString table, std::vector<Failure> failures)
    : std::invalid_argument([&] {
          std::string m = "Invalid data for " + table.toStdString() + ":";
          for (const auto& f : failures) m += " " + f.field.toStdString() + ": " + f.reason.toStdString() + ";";
          return m;
      }()),
      table_(std::move(table)),
      failures_(std::move(failures)) {}

// --- Connection -------------------------------------------------------------------

Connection::~Connection() { close(); }

void Connection::open(const QString& path) {
    // Opening an open connection does nothing, even with another path; close() must come first.
    if (db_) return;
    sqlite3* handle = nullptr;
    const QByteArray p = QFile::encodeName(path);
    const int rc = sqlite3_open_v2(p.constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const std::string msg = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
        const int ext = handle ? sqlite3_extended_errcode(handle) : rc;
        // SQLite usually hands back a handle even when opening fails, and it must still be closed.
        // The message and code are copied out before that.
        if (handle) sqlite3_close_v2(handle);
        throw SqliteError(rc & 0xff, ext, "cannot open the database: " + msg);
    }
    sqlite3_extended_result_codes(handle, 1);
    registerSearchIndexFunctions(handle);
    // Set last, so isOpen() stays false until the handle is fully set up.
    db_ = handle;
}

void Connection::close() {
    afterWrite_ = nullptr;
    // Statements go before the connection: sqlite3_close_v2 keeps a connection alive in the
    // background while one of its statements is unfinalized. The cache and db_ are emptied too, so
    // a second close() does nothing. After a reopening, the after-write callback has to be set
    // again.
    for (auto& [sql, st] : cache_) sqlite3_finalize(st);
    cache_.clear();
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

void Connection::setAfterWrite(std::function<void()> afterWrite) {
    afterWrite_ = std::move(afterWrite);
    // Takes the current total as the baseline, so rows changed before this call do not trigger the
    // callback.
    changesSeen_ = db_ ? sqlite3_total_changes64(db_) : 0;
}

void Connection::afterStatement() {
    // Inside a transaction this returns without touching changesSeen_, so the difference is still
    // there when COMMIT passes through. With 10 seen, two inserts raise the total to 12 and COMMIT
    // then makes the single call.
    if (!afterWrite_ || inAfterWrite_ || !sqlite3_get_autocommit(db_)) return;
    if (sqlite3_total_changes64(db_) == changesSeen_) return;
    inAfterWrite_ = true;
    afterWrite_();
    inAfterWrite_ = false;
    // Read again after the callback, so that its own writes count as already seen.
    changesSeen_ = sqlite3_total_changes64(db_);
}

// Must directly follow the failing call, since SQLite describes only the latest error. The low
// byte is the primary code: 2067, a unique violation, gives 19, the general constraint error.
void Connection::fail(int rc) {
    const int ext = db_ ? sqlite3_extended_errcode(db_) : rc;
    const std::string msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    throw SqliteError(rc & 0xff, ext, msg);
}

sqlite3_stmt* Connection::prepare(const QString& sql) {
    if (!db_) throw SqliteError(SQLITE_MISUSE, SQLITE_MISUSE, "the database is not open");
    if (hook_) hook_();
    if (auto it = cache_.find(sql); it != cache_.end()) {
        sqlite3_reset(it->second);
        // A reset keeps the old bindings. Without this, a parameter left out of the new call would
        // reuse the previous value; now it is NULL.
        sqlite3_clear_bindings(it->second);
        return it->second;
    }
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(db_, text.constData(), static_cast<int>(text.size()), SQLITE_PREPARE_PERSISTENT,
                                      &st, &tail);
    if (rc != SQLITE_OK) fail(rc);
    // Blank or comment-only text compiles without error but yields no statement.
    if (!st) throw SqliteError(SQLITE_MISUSE, SQLITE_MISUSE, "empty statement");
    if (tail && *tail) {
        // Only whitespace or a lone ';' may follow: one statement per call.
        for (const char* c = tail; *c; ++c) {
            if (*c != ' ' && *c != '\n' && *c != '\t' && *c != '\r' && *c != ';') {
                // The statement is not in the cache yet, so close() would not find it to finalize.
                sqlite3_finalize(st);
                throw SqliteError(SQLITE_MISUSE, SQLITE_MISUSE, "more than one statement in one call");
            }
        }
    }
    cache_[sql] = st;
    return st;
}

void Connection::bindAll(sqlite3_stmt* st, const SqlArgs& args) {
    const int expected = sqlite3_bind_parameter_count(st);
    // Only a surplus is refused. Parameters without an argument stay NULL.
    if (static_cast<int>(args.size()) > expected) {
        throw SqliteError(SQLITE_RANGE, SQLITE_RANGE, "more arguments than the statement takes");
    }
    for (size_t i = 0; i < args.size(); ++i) {
        // SQLite numbers parameters from 1.
        const int idx = static_cast<int>(i) + 1;
        int rc = SQLITE_OK;
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::nullptr_t>) {
                    rc = sqlite3_bind_null(st, idx);
                } else if constexpr (std::is_same_v<V, qint64>) {
                    rc = sqlite3_bind_int64(st, idx, v);
                } else if constexpr (std::is_same_v<V, double>) {
                    rc = sqlite3_bind_double(st, idx, v);
                } else if constexpr (std::is_same_v<V, QString>) {
                    const QByteArray u = v.toUtf8();
                    // SQLITE_TRANSIENT makes SQLite copy the bytes, needed because u is gone at
                    // the end of this branch while the statement runs later.
                    rc = sqlite3_bind_text64(st, idx, u.constData(), static_cast<sqlite3_uint64>(u.size()),
                                             SQLITE_TRANSIENT, SQLITE_UTF8);
                } else {
                    rc = sqlite3_bind_blob64(st, idx, v.constData(), static_cast<sqlite3_uint64>(v.size()),
                                             SQLITE_TRANSIENT);
                }
            },
            args[i]);
        if (rc != SQLITE_OK) fail(rc);
    }
}

std::vector<ResultRow> Connection::query(const QString& sql, const SqlArgs& args) {
    sqlite3_stmt* st = prepare(sql);
    struct Reset {
        sqlite3_stmt* s;
        // Runs on errors too: a statement left midway would keep its read transaction open.
        ~Reset() { sqlite3_reset(s); }
    } reset{st};
    bindAll(st, args);
    const int n = sqlite3_column_count(st);
    auto names = std::make_shared<std::vector<QString>>();
    names->reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) names->push_back(QString::fromUtf8(sqlite3_column_name(st, i)));
    // All rows share this one list of column names.
    std::shared_ptr<const std::vector<QString>> shared = names;
    std::vector<ResultRow> rows;
    for (;;) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) fail(rc);
        std::vector<SqlValue> values;
        values.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(st, i)) {
                case SQLITE_INTEGER: values.emplace_back(static_cast<qint64>(sqlite3_column_int64(st, i))); break;
                case SQLITE_FLOAT: values.emplace_back(sqlite3_column_double(st, i)); break;
                case SQLITE_TEXT: {
                    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                    // The byte count is asked for after the text, so it measures the UTF-8 form
                    // that t points to.
                    values.emplace_back(textOfColumn(t, sqlite3_column_bytes(st, i)));
                    break;
                }
                case SQLITE_BLOB: {
                    const auto* b = static_cast<const char*>(sqlite3_column_blob(st, i));
                    values.emplace_back(QByteArray(b, sqlite3_column_bytes(st, i)));
                    break;
                }
                default: values.emplace_back(nullptr); break;
            }
        }
        rows.emplace_back(shared, std::move(values));
    }
    afterStatement();
    return rows;
}

qint64 Connection::execute(const QString& sql, const SqlArgs& args) {
    sqlite3_stmt* st = prepare(sql);
    struct Reset {
        sqlite3_stmt* s;
        ~Reset() { sqlite3_reset(s); }
    } reset{st};
    bindAll(st, args);
    for (;;) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) fail(rc);
    }
    // Read before afterStatement(), whose callback may write and replace the count. Statements
    // other than INSERT, UPDATE and DELETE leave the previous count standing.
    const qint64 changed = sqlite3_changes64(db_);
    afterStatement();
    return changed;
}

void Connection::executeScript(const QString& sql) {
    if (!db_) throw SqliteError(SQLITE_MISUSE, SQLITE_MISUSE, "the database is not open");
    if (hook_) hook_();
    char* err = nullptr;
    const QByteArray text = sql.toUtf8();
    // Bypasses the statement cache. Statements before a failing one keep their effect unless a
    // surrounding transaction is rolled back. The hook and the after-write check run once for the
    // whole script.
    const int rc = sqlite3_exec(db_, text.constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        std::string msg = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
        throw SqliteError(rc & 0xff, sqlite3_extended_errcode(db_), msg);
    }
    afterStatement();
}

qint64 Connection::lastInsertRowid() const { return sqlite3_last_insert_rowid(db_); }

// --- Db -----------------------------------------------------------------------------

std::vector<ResultRow> Db::rawSelect(const QString& sql, const SqlArgs& args) { return conn_.query(sql, args); }

qint64 Db::rawUpdate(const QString& sql, const SqlArgs& args, const std::vector<QString>& tables, UpdateKind kind) {
    const qint64 n = conn_.execute(sql, args);
    // Announced even when no row matched; a failed statement throws before reaching this.
    for (const auto& t : tables) announce(t, kind);
    return n;
}

void Db::rawExecute(const QString& sql, const SqlArgs& args) { conn_.execute(sql, args); }

void Db::validateColumns(const TableDef& def, const std::vector<WriteValue>& values, bool onInsert) {
    std::vector<InvalidDataError::Failure> failures;
    if (onInsert) {
        for (const auto& col : def.columns) {
            if (!col.requiredOnInsert()) continue;
            bool given = false;
            for (const auto& v : values)
                if (v.column == &col) given = true;
            if (!given) failures.push_back({col.fieldName, QStringLiteral("a value is required")});
        }
    }
    for (const auto& v : values) {
        // An expression is skipped because its result is known only once SQLite evaluates it.
        if (!v.isExpression && v.isNull && !v.column->nullable) {
            failures.push_back({v.column->fieldName, QStringLiteral("must not be null")});
        }
    }
    // Thrown after both checks, so the caller gets every failure at once.
    if (!failures.empty()) throw InvalidDataError(def.sqlName, std::move(failures));
}

QString Db::insertSql(const QString& verb, const QString& table, const std::vector<WriteValue>& values,
                      SqlArgs& args) {
    if (values.empty()) return verb + quoteIdent(table) + QStringLiteral(" DEFAULT VALUES");
    QStringList cols;
    QStringList params;
    for (const auto& v : values) {
        cols << quoteIdent(v.column->sqlName);
        if (v.isExpression) {
            params << v.expression.sql;
            // Arguments must follow the order of the placeholders. Values 5, lower(?) with "X",
            // and 7 give VALUES (?, lower(?), ?) and the arguments 5, "X", 7.
            args.insert(args.end(), v.expression.args.begin(), v.expression.args.end());
        } else {
            params << QStringLiteral("?");
            args.push_back(v.value);
        }
    }
    return verb + quoteIdent(table) + QStringLiteral(" (") + cols.join(QStringLiteral(", ")) +
           QStringLiteral(") VALUES (") + params.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString Db::upsertSuffix(const TableDef& def, const std::vector<WriteValue>& values, SqlArgs&) {
    const auto key = def.conflictKey();
    QStringList keyCols;
    for (const auto& k : key) keyCols << quoteIdent(k);
    QStringList sets;
    for (const auto& v : values) {
        if (std::find(key.begin(), key.end(), v.column->sqlName) != key.end()) continue;
        // "excluded" is the row that could not be inserted, so the values are reused without
        // binding them twice. With key id and values id and name, only name is set.
        sets << quoteIdent(v.column->sqlName) + QStringLiteral(" = excluded.") + quoteIdent(v.column->sqlName);
    }
    // With nothing but key columns there is nothing to set, and an empty SET list is not valid
    // SQL.
    if (sets.isEmpty()) return QStringLiteral(" ON CONFLICT (") + keyCols.join(QStringLiteral(", ")) +
                               QStringLiteral(") DO NOTHING");
    return QStringLiteral(" ON CONFLICT (") + keyCols.join(QStringLiteral(", ")) + QStringLiteral(") DO UPDATE SET ") +
           sets.join(QStringLiteral(", "));
}

}  // namespace tavelko::db
