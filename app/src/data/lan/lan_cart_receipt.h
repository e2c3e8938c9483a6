#pragma once

#include "data/db/app_database.h"
#include "data/lan/lan_wire.h"
#include "domain/device_identity.h"

#include <QCoro/QCoroTask>

#include <vector>

namespace tavelko {

// The counter's receipt of the carts the shop hub lists, into the rows that the server's
// carts fill too (IncomingHandoverRepository). Raises HandoverRefused.
class LanCartReceipt {
public:
    explicit LanCartReceipt(db::AppDatabase* database) : db_(database) {}

    // Mirrors the hub's list; answers the number of new rows.
    QCoro::Task<qint64> applyLanCarts(DeviceIdentity identity, std::vector<LanCartView> carts, qint64 nowMs);

    static qint64 applyLanCarts(db::Tx& tx, const DeviceIdentity& identity, const std::vector<LanCartView>& carts,
                                qint64 nowMs);

private:
    db::AppDatabase* db_;
};

}  // namespace tavelko
