#pragma once

#include "data/db/app_database.h"
#include "domain/split_bill.h"
#include "domain/stock_guard.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace tavelko {

class Container;

// What to do with a product when the owner chooses "Stock IN" in the short-stock dialog.
using StockInAction = std::function<void(db::ShopProductRow)>;

// Shows the short-stock dialog. On the owner's device "Stock IN" hands the product, read
// afresh, to `stockIn`, or without one opens the catalogue's stock-in sheet for it and
// waits for the sheet; a product gone meanwhile only closes the dialog. Nothing is shown
// while no page host is there to answer.
QCoro::Task<void> showNotEnoughStock(Container& c, StockShort shortfall, StockInAction stockIn = {});

// Adds the quantity to the active bill; true when added. A shortage is explained in the
// short-stock dialog and answers false.
QCoro::Task<bool> addToBillOrExplain(Container& c, db::ShopProductRow product, qint64 qtyMilli,
                                     StockInAction stockIn = {});

// Asks the cashier to confirm that the money was received; true only for "Yes, complete
// bill". A split, when given, is worded as one; otherwise `byUpi` picks UPI or cash.
QCoro::Task<bool> confirmCompleteBill(Container& c, bool byUpi, qint64 totalPaise,
                                      std::optional<SplitParts> split = {});

// The questions as the dialogs' view models read them.
QVariantMap completeBillPayload(bool byUpi, qint64 totalPaise, const std::optional<SplitParts>& split);
QVariantMap notEnoughStockPayload(const StockShort& shortfall, bool ownerDevice);
StockShort stockShortFromPayload(const QVariantMap& payload);

}  // namespace tavelko
