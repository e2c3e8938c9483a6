#pragma once

#include "core/clock.h"
#include "core/observable.h"
#include "data/db/app_database.h"
#include "data/repositories/draft_bill_repository.h"
#include "data/repositories/handover_records.h"
#include "data/repositories/sync_outbox_repository.h"
#include "domain/device_identity.h"
#include "domain/uuid7_generator.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <vector>

namespace tavelko {

// The counter's side of a handover: one row per cart, whichever road (server or hub)
// delivered it; the hub's list comes in through LanCartReceipt. Raises HandoverRefused.
class IncomingHandoverRepository {
public:
    using Rows = std::vector<db::IncomingHandoverRow>;
    using OnError = std::function<void(std::exception_ptr)>;

    IncomingHandoverRepository(db::AppDatabase* database, DraftBillRepository* drafts, SyncOutboxRepository* outbox,
                               const Uuid7Generator* ids, NowMillis clock);

    // Mirrors the server's list; answers the number of new rows.
    QCoro::Task<qint64> replaceAll(DeviceIdentity identity, std::vector<WaitingCart> carts, qint64 nowMs);
    QCoro::Task<void> clear();
    // Makes or reopens this counter's draft for the cart; answers the draft id.
    QCoro::Task<QString> billCart(QString billId);
    QCoro::Task<void> reject(QString billId, DeviceIdentity identity);
    QCoro::Task<void> markSeen(std::vector<QString> billIds);
    QCoro::Task<std::optional<db::IncomingHandoverRow>> byId(QString billId);

    Subscription watchUnseen(std::function<void(const Rows&)> onValue, OnError onError = {});
    Subscription watchWaiting(std::function<void(const Rows&)> onValue, OnError onError = {});
    Subscription watchForDraft(QString draftId,
                               std::function<void(const std::optional<db::IncomingHandoverRow>&)> onValue,
                               OnError onError = {});

    qint64 replaceAll(db::Tx& tx, const DeviceIdentity& identity, const std::vector<WaitingCart>& carts,
                      qint64 nowMs) const;

private:
    void markSeen(db::Db& d, const std::vector<QString>& billIds) const;

    db::AppDatabase* db_;
    DraftBillRepository* drafts_;
    SyncOutboxRepository* outbox_;
    const Uuid7Generator* ids_;
    NowMillis clock_;
};

}  // namespace tavelko
