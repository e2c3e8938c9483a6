/*
 * Declares the helper-side store, whose calls come in two forms. The static ones take an open
 * database handle, so a caller can join them to its own transaction, while those returning a Task
 * open their own. A cart enters through sendCart, and the mark methods and lanSubmitted then
 * record the answers.
 */
#pragma once

#include "core/clock.h"
#include "core/observable.h"
#include "data/db/app_database.h"
#include "data/repositories/draft_bill_repository.h"
#include "data/repositories/sync_outbox_repository.h"
#include "domain/device_identity.h"
#include "domain/uuid7_generator.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <vector>

namespace tavelko {

// The helper's side of a handover: carts sent to the counter and what became of them.
// Raises HandoverRefused; no network call.
class HandoverRepository {
public:
    using OnError = std::function<void(std::exception_ptr)>;

    // The pointers are borrowed and not deleted here. They must outlive the repository, and the
    // repository must outlive its running tasks, whose transactions use it.
    HandoverRepository(db::AppDatabase* database, DraftBillRepository* drafts, SyncOutboxRepository* outbox,
                       const Uuid7Generator* ids, NowMillis clock);

    QCoro::Task<db::HandoverCartRow> sendCart(QString draftId, DeviceIdentity identity);
    QCoro::Task<void> takeBack(QString billId, DeviceIdentity identity);
    QCoro::Task<std::optional<db::HandoverCartRow>> cart(QString billId);
    // Gives an empty optional while no row has this bill id.
    Subscription watchCart(QString billId, std::function<void(const std::optional<db::HandoverCartRow>&)> onValue,
                           OnError onError = {});
    Subscription watchSent(std::function<void(const std::vector<db::HandoverCartRow>&)> onValue,
                           OnError onError = {});

    static qint64 markAcknowledged(db::Db& d, const QString& billId, qint64 token);
    static qint64 markRefused(db::Db& d, const QString& billId);
    static qint64 markCollected(db::Db& d, const QString& billId);
    static qint64 markLanAccepted(db::Db& d, const QString& billId, qint64 lanToken);

    QCoro::Task<qint64> markAcknowledged(QString billId, qint64 token);
    QCoro::Task<qint64> markRefused(QString billId);
    QCoro::Task<qint64> markCollected(QString billId);
    QCoro::Task<qint64> markLanAccepted(QString billId, qint64 lanToken);
    // For a finished LAN submit use this rather than markLanAccepted, which neither clears the
    // queued action nor cancels a cart taken back meanwhile.
    QCoro::Task<void> lanSubmitted(QString billId, qint64 lanToken);

private:
    db::AppDatabase* db_;
    DraftBillRepository* drafts_;
    SyncOutboxRepository* outbox_;
    const Uuid7Generator* ids_;
    NowMillis clock_;
};

}  // namespace tavelko
