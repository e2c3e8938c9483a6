#pragma once

#include "core/observable.h"
#include "data/db/app_database.h"
#include "data/db/db.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <functional>
#include <vector>

namespace tavelko {

// The kinds of queued action.
inline const QString kLanSubmit = QStringLiteral("SUBMIT");
inline const QString kLanClaim = QStringLiteral("CLAIM");
inline const QString kLanComplete = QStringLiteral("COMPLETE");
inline const QString kLanCancel = QStringLiteral("CANCEL");

// The shop records' side of the queue, inside their own transactions.
// Queues one action; an action already queued for the bill stays as it is.
void queueLanAction(db::Db& d, const QString& kind, const QString& billId, qint64 nowMs);
// Deletes the bill's queued SUBMIT.
void dropLanAction(db::Db& d, const QString& billId);
// Whether the bill's SUBMIT is still queued (its hand-in has not reached the hub).
bool hasLanAction(db::Db& d, const QString& billId);

// The queue of steps about handed-over carts that the shop hub must still learn of. The
// shop records queue them (queueLanAction, in their own transactions); the LAN coordinator
// carries them out and the LAN expiry drops the old ones.
class LanActionRepository {
public:
    explicit LanActionRepository(db::AppDatabase* database) : db_(database) {}

    // At most this many actions are handed out at a time.
    static constexpr int kDueLimit = 20;

    // The first actions in queueing order.
    QCoro::Task<std::vector<db::LanActionRow>> due();
    // Nothing when the action is gone already.
    QCoro::Task<void> remove(qint64 id);
    // The number of queued actions now and after every change of the queue.
    Subscription watchCount(std::function<void(const qint64&)> onValue,
                            std::function<void(std::exception_ptr)> onError = {});
    // Whether any queued action is more than a hand-in (a claim, completion or cancellation).
    QCoro::Task<bool> hasStartedBusiness();

    static std::vector<db::LanActionRow> due(db::Db& d);
    static qint64 count(db::Db& d);
    static bool hasStartedBusiness(db::Db& d);

private:
    db::AppDatabase* db_;
};

}  // namespace tavelko
