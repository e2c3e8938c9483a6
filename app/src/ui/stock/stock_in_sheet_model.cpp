/*
 * Backs a form that takes a quantity and two prices as text, checks them and records the delivery
 * through the inventory repository. The typed strings are the state: errors and the price warning
 * are worked out from them on each read, and the one changed signal makes bindings read everything
 * again. Save runs as a coroutine that validates, may ask how a new selling price applies, writes,
 * and then closes the page with the saved row. A later product or starting quantity does not
 * overwrite text the user has edited.
 */
#include "ui/stock/stock_in_sheet_model.h"

#include "core/async.h"
#include "data/repositories/inventory_repository.h"
#include "data/repositories/refusals.h"
#include "domain/inventory_form.h"
#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/refusal_code_text.h"
#include "l10n/texts/billing_state_texts.h"
#include "l10n/texts/catstock_texts.h"
#include "providers/page_stack.h"
#include "providers/product_row_variant.h"
#include "providers/repository_providers.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"
#include "ui/stock/price_apply_dialog.h"

#include <QPointer>

#include <algorithm>

namespace tavelko {

StockInSheetModel::StockInSheetModel(QObject* parent) : StockInSheetModel(uiContainer(), parent) {}

StockInSheetModel::StockInSheetModel(Container& container, QObject* parent) : ViewModel(container, parent) {}

StockInSheetModel::~StockInSheetModel() = default;

void StockInSheetModel::setPageId(int id) {
    if (id == pageId_) return;
    pageId_ = id;
    Q_EMIT changed();
}

void StockInSheetModel::setProduct(const QVariantMap& product) {
    productMap_ = product;
    product_ = productRowFromVariant(product).value_or(db::ShopProductRow{});
    // A product map that cannot be read gives a default row with an empty id, which leaves the
    // price blank. Once the user has edited the price, a new product no longer refills it.
    if (!sellingTouched_) selling_ = product_.id.isEmpty() ? QString() : formatPaise(product_.currentSellingPricePaise);
    Q_EMIT changed();
}

void StockInSheetModel::setInitialQuantityMilli(const QVariant& milli) {
    initialQty_ = milli;
    if (!qtyTouched_) {
        bool ok = false;
        const qint64 value = milli.toLongLong(&ok);
        // A value that does not convert, or is below 1, blanks the field, so an invalid variant
        // also clears an earlier starting quantity.
        qty_ = ok && value >= 1 ? formatQuantity(value) : QString();
    }
    Q_EMIT changed();
}

void StockInSheetModel::setNotice(const QString& notice) {
    if (notice == notice_) return;
    notice_ = notice;
    Q_EMIT changed();
}

QString StockInSheetModel::itemLine() const {
    return QStringLiteral("#") + QString::number(product_.shopItemCode) + QStringLiteral(" ") + product_.productName;
}

QString StockInSheetModel::stockLine() const {
    return t().catStock().ckStockLine(formatQuantity(product_.totalAvailableMilli), unitShortLabel(product_.unitType),
                                      formatQuantity(product_.lowStockThresholdMilli));
}

QString StockInSheetModel::unitSuffix() const { return unitShortLabel(product_.unitType); }

QString StockInSheetModel::priceSuffix() const {
    return QStringLiteral("₹ / ") + unitShortLabel(product_.unitType);
}

QString StockInSheetModel::fieldError(std::optional<RefusalCode> code) const {
    // The checks run on every read; only their texts are held back until the first save.
    if (!showErrors_ || !code) return {};
    return refusalCodeText(*code, t());
}

QString StockInSheetModel::qtyError() const { return fieldError(validateQuantity(qty_).error); }

QString StockInSheetModel::purchaseError() const {
    const auto checked = validatePurchasePrice(purchase_);
    // A blank buy price is an error here: every delivery has one.
    if (!checked.error && !checked.value) return fieldError(RefusalCode::purchasePriceFormat);
    return fieldError(checked.error);
}

QString StockInSheetModel::sellingError() const {
    const auto checked = validateSellingPrice(selling_);
    // Neither error nor value means blank text, which is let through by the validator but not by
    // this form.
    if (!checked.error && !checked.value) return fieldError(RefusalCode::sellingPriceFormat);
    return fieldError(checked.error);
}

bool StockInSheetModel::belowCost() const {
    const auto purchase = validatePurchasePrice(purchase_);
    const auto selling = validateSellingPrice(selling_);
    // Equal prices do not warn: 1000 paise against a buy price of 1000 gives false, 999 gives
    // true. If either text fails to parse there is nothing to compare.
    return !purchase.error && purchase.value && !selling.error && selling.value && *selling.value < *purchase.value;
}

QString StockInSheetModel::formError() const {
    // A refusal with its own code goes before the general failure text. Both are cleared by save,
    // so neither outlives the next attempt.
    if (refusal_) return refusalCodeText(*refusal_, t());
    return failed_ ? t().billingState().posActionFailed() : QString();
}

void StockInSheetModel::editQty(const QString& text) {
    // Marked before the comparison, so even an edit that leaves the text as it was stops a later
    // starting quantity from replacing it.
    qtyTouched_ = true;
    if (text == qty_) return;
    qty_ = text;
    Q_EMIT changed();
}

void StockInSheetModel::editPurchase(const QString& text) {
    if (text == purchase_) return;
    purchase_ = text;
    Q_EMIT changed();
}

void StockInSheetModel::editSelling(const QString& text) {
    sellingTouched_ = true;
    if (text == selling_) return;
    selling_ = text;
    Q_EMIT changed();
}

bool StockInSheetModel::sheetOpen() const {
    if (pageId_ < 0) return true;
    const std::vector<int> open = container().read(pageStackProvider).openPages();
    return std::find(open.begin(), open.end(), pageId_) != open.end();
}

void StockInSheetModel::save() {
    // Either flag means a save is under way. Without this test a second press could record the
    // same delivery twice.
    if (busy_ || asking_) return;
    showErrors_ = true;
    refusal_.reset();
    failed_ = false;
    Q_EMIT changed();
    // The handler is for failures that saveAsync does not catch itself. The model may be gone by
    // then, hence the QPointer.
    launchGuarded(saveAsync(), [self = QPointer<StockInSheetModel>(this)] {
        if (self) self->saveFailed();
    });
}

QCoro::Task<void> StockInSheetModel::saveAsync() {
    QPointer<StockInSheetModel> self(this);
    const std::optional<DeviceIdentity> identity = container().read(deviceIdentityProvider).get();
    if (!identity) co_return;
    const auto qty = validateQuantity(qty_);
    const auto purchase = validatePurchasePrice(purchase_);
    const auto selling = validateSellingPrice(selling_);
    // The field errors already show, because save set showErrors_ first. This test also makes the
    // dereferences below valid.
    if (!qty.value || !purchase.value || !selling.value) co_return;

    // Copied because setProduct can run during the awaits; the price comparison and the id that is
    // sent must belong to the same item.
    const db::ShopProductRow product = product_;
    std::optional<QString> mode;
    // With a current price of 5000 paise and 2000 milli-units on hand, a new price of 5500 asks.
    // An unchanged 5000, or 5500 with no stock, goes straight on and leaves mode empty.
    if (*selling.value != product.currentSellingPricePaise && product.totalAvailableMilli >= 1) {
        asking_ = true;
        Q_EMIT changed();
        Container* container = &this->container();
        mode = co_await askPriceApplyMode(*container);
        // The model can be destroyed while the question is up, so self is tested after each await
        // before a member is touched.
        if (!self) co_return;
        asking_ = false;
        Q_EMIT changed();
        // Cancel, or a sheet that went meanwhile: nothing is saved and the form stays.
        if (!mode || !sheetOpen()) co_return;
    }

    busy_ = true;
    Q_EMIT changed();
    const std::shared_ptr<InventoryRepository> inventory = container().readShared(inventoryRepositoryProvider);
    StockInInput input;
    input.productId = product.id;
    input.qtyMilli = *qty.value;
    input.purchasePricePaise = *purchase.value;
    input.sellingPricePaise = *selling.value;
    input.priceMode = mode;
    std::optional<db::ShopProductRow> saved;
    std::optional<RefusalInfo> refusal;
    // Only InventoryRefused becomes a refusal text. Another exception leaves the coroutine with
    // busy_ still set, and saveFailed then frees the form.
    try {
        saved = co_await inventory->stockIn(*identity, input);
    } catch (const InventoryRefused& r) {
        refusal = r.info();
    }
    if (!self) co_return;
    busy_ = false;
    refusal_ = refusal;
    Q_EMIT changed();
    // A refusal leaves saved empty, so the page stays open with what was typed. Closing comes
    // last, when the state is already up to date.
    if (saved && pageId_ >= 0) container().read(pageStackProvider).close(pageId_, productRowToVariant(*saved));
}

void StockInSheetModel::saveFailed() {
    // The failure may come from the question or from the write, so both flags are cleared; one
    // left set would make save ignore every later press.
    busy_ = false;
    asking_ = false;
    failed_ = true;
    Q_EMIT changed();
}

}  // namespace tavelko
