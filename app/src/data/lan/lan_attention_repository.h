#pragma once

#include "core/clock.h"
#include "core/observable.h"
#include "data/db/app_database.h"
#include "data/lan/lan_attention_notes.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace tavelko {

// Notes about shop-network work that went wrong, kept until the user has looked at them.
// `detail` is one of the English sentences of lan_attention_notes.h.
class LanAttentionRepository {
public:
    LanAttentionRepository(db::AppDatabase* database, NowMillis clock) : db_(database), clock_(std::move(clock)) {}

    // Writes a note, not reviewed, created now.
    QCoro::Task<void> add(QString detail, LanAttentionKind kind, std::optional<QString> billId);
    // The notes not reviewed yet, oldest first: once, or now and after every change.
    QCoro::Task<std::vector<db::LanAttentionRow>> unreviewed();
    Subscription watchUnreviewed(std::function<void(const std::vector<db::LanAttentionRow>&)> onValue,
                                 std::function<void(std::exception_ptr)> onError = {});
    QCoro::Task<qint64> countUnreviewed();
    // Marks those of the listed notes that are not reviewed yet as reviewed now.
    QCoro::Task<void> markReviewed(std::vector<qint64> ids);

    // Inside a caller's transaction.
    static void add(db::Tx& tx, const QString& detail, LanAttentionKind kind, const std::optional<QString>& billId,
                    qint64 nowMs);
    static std::vector<db::LanAttentionRow> unreviewed(db::Db& d);
    static qint64 countUnreviewed(db::Db& d);

    const NowMillis& clock() const { return clock_; }

private:
    db::AppDatabase* db_;
    NowMillis clock_;
};

}  // namespace tavelko
