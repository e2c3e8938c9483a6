#pragma once

#include "data/db/tables/product_tables.h"
#include "providers/container.h"
#include "providers/live_entry.h"
#include "providers/page_stack.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tavelko {

// Flows of the billing screen's menus that other parts of the app build: the catalogue's
// sheets and pages, the device and connection screens, and the shift and cart screens.
// Until a part is there, its flow opens an empty page with the screen's title (or answers
// nothing), so a menu entry never goes dead.

// Opens the empty page titled by the AppLocalizations text `textName`; completes when it
// closes.
QCoro::Task<void> openPlaceholderPage(std::shared_ptr<PageStack> pages, QString textName);

// The result of the add-item sheet.
struct AddItemOutcome {
    enum class Kind { added, broughtBack, stockInInstead };
    Kind kind = Kind::added;
    db::ShopProductRow product;
};

// What the stock-in sheet starts with: a quantity to add (milli-units) and a notice under
// the stock line, both optional (after a stock count that found more than the books).
struct StockInPrefill {
    std::optional<qint64> quantityMilli;
    std::optional<QString> notice;
};

// What the correct-stock sheet ends with once the server answered: the owner's sentence in
// the current language and, after a count above the books, the quantity still to add by
// stock-in (milli-units). The flow itself hands that quantity to the stock-in sheet, and
// `stockedIn` is the item's row that sheet answered (nothing when it was closed); the
// opener shows `message` only when there is nothing to add.
struct CorrectStockOutcome {
    QString message;
    std::optional<qint64> quantityToAddMilli;
    std::optional<db::ShopProductRow> stockedIn;
};

class CatalogueFlows {
public:
    explicit CatalogueFlows(std::shared_ptr<PageStack> pages) : pages_(std::move(pages)) {}
    virtual ~CatalogueFlows() = default;
    // The add-item sheet with the barcode filled in; nothing when it was closed.
    virtual QCoro::Task<std::optional<AddItemOutcome>> showAddItemSheet(std::optional<QString> barcode);
    // The stock-in sheet of a product; its row after the stock-in, or nothing.
    virtual QCoro::Task<std::optional<db::ShopProductRow>> showStockInSheet(db::ShopProductRow product,
                                                                            StockInPrefill prefill = {});
    // The reduce-stock sheet of a product; its row after the change, or nothing when the
    // sheet was closed.
    virtual QCoro::Task<std::optional<db::ShopProductRow>> showReduceStockSheet(db::ShopProductRow product);
    // The correct-stock sheet of a product; nothing when it was dismissed.
    virtual QCoro::Task<std::optional<CorrectStockOutcome>> showCorrectStockSheet(db::ShopProductRow product);
    // The list of items running low.
    virtual QCoro::Task<void> openLowStockList();
    virtual QCoro::Task<void> showLowStockSharingSheet();
    virtual QCoro::Task<void> openProductPage(QString productId);
    // The owner's page of restock quotes.
    virtual QCoro::Task<void> openRestockInbox();
    // One restock quote's page.
    virtual QCoro::Task<void> openRestockOffer(QString quoteId);

protected:
    std::shared_ptr<PageStack> pages_;
};

class DeviceScreens {
public:
    explicit DeviceScreens(std::shared_ptr<PageStack> pages) : pages_(std::move(pages)) {}
    virtual ~DeviceScreens() = default;
    virtual QCoro::Task<void> openCounters();
    virtual QCoro::Task<void> openLanHub();
    virtual QCoro::Task<void> openLanConnect();
    virtual QCoro::Task<void> openSignInDevices();
    virtual QCoro::Task<void> showConnectDevicesDialog();
    // Scans a computer's sign-in code and, when it is one, opens its approval.
    virtual QCoro::Task<void> startPcSignInApproval();

protected:
    std::shared_ptr<PageStack> pages_;
};

class ShiftScreens {
public:
    explicit ShiftScreens(std::shared_ptr<PageStack> pages) : pages_(std::move(pages)) {}
    virtual ~ShiftScreens() = default;
    virtual QCoro::Task<void> openShift();
    virtual QCoro::Task<void> openTallies();
    virtual QCoro::Task<void> openSentCarts();
    // The counter's sheet of waiting carts; `onCart` is handed to every cart card.
    virtual QCoro::Task<void> showHandoverInbox(std::function<void()> onCart);
    // The helper's dialog that follows a just-sent cart until its token is known.
    virtual QCoro::Task<void> showTokenDialog(QString billId);

protected:
    std::shared_ptr<PageStack> pages_;
};

// The app's catalogue flows (providers/catalogue_flows.h).
extern const Provider<CatalogueFlows> catalogueFlowsProvider;
// The app's device and connection screens (providers/device_screens.h).
extern const Provider<DeviceScreens> deviceScreensProvider;
// The app's shift, history and handover screens (providers/shift_screens.h).
extern const Provider<ShiftScreens> shiftScreensProvider;

}  // namespace tavelko
