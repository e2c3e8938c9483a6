/*
 * Stores attention notes and answers which of them still wait for the user. The static functions
 * hold the SQL and run inside a caller's transaction or read; the member coroutines wrap them in
 * one of their own. A note is open while reviewed_at_ms is null, and the list, the count and the
 * marking all rest on that one condition.
 */
#include "data/lan/lan_attention_repository.h"

#include "data/db/tables/lan_tables.h"

namespace tavelko {

namespace {
const db::LanAttentionTable kNotes;
const QString kNotesTable = QStringLiteral("lan_attention");
}  // namespace

void LanAttentionRepository::add(db::Tx& tx, const QString& detail, LanAttentionKind kind,
                                 const std::optional<QString>& billId, qint64 nowMs) {
    auto note = db::LanAttentionCompanion::insert(wireName(kind), detail, nowMs);
    // Without a bill id the column is simply left out of the insert.
    if (billId) note.billId = *billId;
    tx.insert(kNotes, note);
}

std::vector<db::LanAttentionRow> LanAttentionRepository::unreviewed(db::Db& d) {
    return d.select(kNotes, QStringLiteral("WHERE reviewed_at_ms IS NULL ORDER BY id"));
}

qint64 LanAttentionRepository::countUnreviewed(db::Db& d) {
    const auto rows = d.rawSelect(QStringLiteral("SELECT COUNT(*) AS n FROM lan_attention WHERE reviewed_at_ms IS NULL"));
    return rows.empty() ? 0 : rows.front().integer(QStringLiteral("n"));
}

QCoro::Task<void> LanAttentionRepository::add(QString detail, LanAttentionKind kind, std::optional<QString> billId) {
    // The time is taken before the transaction is asked for, so any wait for the database does not
    // shift it.
    const qint64 now = clock_();
    auto task = db_->transaction([detail, kind, billId, now](db::Tx& tx) { add(tx, detail, kind, billId, now); });
    co_await std::move(task);
}

QCoro::Task<std::vector<db::LanAttentionRow>> LanAttentionRepository::unreviewed() {
    auto task = db_->read([](db::Db& d) { return unreviewed(d); });
    co_return co_await std::move(task);
}

Subscription LanAttentionRepository::watchUnreviewed(
    std::function<void(const std::vector<db::LanAttentionRow>&)> onValue, std::function<void(std::exception_ptr)> onError) {
    // The named table is the one whose changes run the query again; it must match the table that
    // unreviewed reads.
    return db_->watch<std::vector<db::LanAttentionRow>>({kNotesTable}, [](db::Db& d) { return unreviewed(d); },
                                                        std::move(onValue), std::move(onError));
}

QCoro::Task<qint64> LanAttentionRepository::countUnreviewed() {
    auto task = db_->read([](db::Db& d) { return countUnreviewed(d); });
    co_return co_await std::move(task);
}

QCoro::Task<void> LanAttentionRepository::markReviewed(std::vector<qint64> ids) {
    // An empty list opens no transaction.
    if (ids.empty()) co_return;
    const qint64 now = clock_();
    auto task = db_->transaction([ids, now](db::Tx& tx) {
        db::LanAttentionCompanion reviewed;
        reviewed.reviewedAtMs = now;
        // The null test keeps the first review time: for ids 4 and 7 with 4 already reviewed, only
        // 7 is stamped.
        for (const qint64 id : ids) tx.update(kNotes, reviewed, QStringLiteral("id = ? AND reviewed_at_ms IS NULL"), {id});
    });
    co_await std::move(task);
}

}  // namespace tavelko
