#include "ui/pos/pos_dialogs.h"

#include "providers/feature_ports.h"
#include "providers/page_stack.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "providers/session_state_providers.h"

#include <QPointer>

#include <utility>

namespace tavelko {

namespace {
bool saidYes(const QVariant& answer) { return answer.isValid() && answer.toBool(); }
}  // namespace

QVariantMap completeBillPayload(bool byUpi, qint64 totalPaise, const std::optional<SplitParts>& split) {
    QVariantMap payload;
    payload[QStringLiteral("kind")] =
        split ? QStringLiteral("split") : (byUpi ? QStringLiteral("upi") : QStringLiteral("cash"));
    payload[QStringLiteral("total")] = totalPaise;
    if (split) {
        payload[QStringLiteral("cash")] = split->cash;
        payload[QStringLiteral("upi")] = split->upi;
    }
    return payload;
}

QVariantMap notEnoughStockPayload(const StockShort& s, bool ownerDevice) {
    QVariantMap payload;
    payload[QStringLiteral("productId")] = s.productId;
    payload[QStringLiteral("productName")] = s.productName;
    payload[QStringLiteral("unitType")] = s.unitType;
    payload[QStringLiteral("inStockMilli")] = s.inStockMilli;
    payload[QStringLiteral("onBillMilli")] = s.onBillMilli;
    payload[QStringLiteral("wantedMilli")] = s.wantedMilli;
    payload[QStringLiteral("owner")] = ownerDevice;
    return payload;
}

StockShort stockShortFromPayload(const QVariantMap& p) {
    StockShort s;
    s.productId = p.value(QStringLiteral("productId")).toString();
    s.productName = p.value(QStringLiteral("productName")).toString();
    s.unitType = p.value(QStringLiteral("unitType")).toString();
    s.inStockMilli = p.value(QStringLiteral("inStockMilli")).toLongLong();
    s.onBillMilli = p.value(QStringLiteral("onBillMilli")).toLongLong();
    s.wantedMilli = p.value(QStringLiteral("wantedMilli")).toLongLong();
    return s;
}

QCoro::Task<void> showNotEnoughStock(Container& c, StockShort shortfall, StockInAction stockIn) {
    const auto& identity = c.read(deviceIdentityProvider).get();
    const bool owner = identity && identity->role == QLatin1String("OWNER");
    ProductRepository* products = &c.read(productRepositoryProvider);
    // Taken now: after a wait the container may be gone.
    std::shared_ptr<CatalogueFlows> flows = owner && !stockIn ? c.readShared(catalogueFlowsProvider) : nullptr;
    // The stack goes with the container: once it is gone, nothing here may be touched.
    QPointer<PageStack> pages = &c.read(pageStackProvider);
    // Without a page host nothing is shown and the answer is no.
    const QVariant answer = co_await pages->show(views::notEnoughStockDialog, notEnoughStockPayload(shortfall, owner));
    if (!pages || !pages->hasHost() || !owner || !saidYes(answer)) co_return;
    const std::optional<db::ShopProductRow> product = co_await products->byId(shortfall.productId);
    if (!pages || !pages->hasHost() || !product) co_return;
    if (stockIn) {
        stockIn(*product);
        co_return;
    }
    // The catalogue's own stock-in sheet; what it saved shows on the bill by itself.
    co_await flows->showStockInSheet(*product);
}

QCoro::Task<bool> addToBillOrExplain(Container& c, db::ShopProductRow product, qint64 qtyMilli,
                                     StockInAction stockIn) {
    QPointer<PageStack> pages = &c.read(pageStackProvider);
    const AddToCart add = c.read(addToCartProvider);
    const std::optional<StockShort> shortfall = co_await add(std::move(product), qtyMilli);
    if (!shortfall) co_return true;
    if (!pages) co_return false;
    co_await showNotEnoughStock(c, *shortfall, std::move(stockIn));
    co_return false;
}

QCoro::Task<bool> confirmCompleteBill(Container& c, bool byUpi, qint64 totalPaise, std::optional<SplitParts> split) {
    QPointer<PageStack> pages = &c.read(pageStackProvider);
    // Without a page host nothing is shown and the answer is no.
    const QVariant answer = co_await pages->show(views::completeBillDialog, completeBillPayload(byUpi, totalPaise, split));
    co_return pages && saidYes(answer);
}

}  // namespace tavelko
