/*
 * Holds the reduce-stock form and takes it through a save. Edits are kept as typed and announced
 * with changed(), and the error texts are worked out on each read from the current input. save()
 * clears the last outcome and starts saveAsync(), which checks the input, books the reduction
 * through the inventory and closes the page with the saved row. A refusal is kept for formError(),
 * and saveFailed() is the handler for errors that saveAsync() does not catch.
 */
#include "ui/stock/reduce_stock_sheet_model.h"

#include "core/async.h"
#include "data/repositories/inventory_repository.h"
#include "data/repositories/refusals.h"
#include "domain/catalog.h"
#include "domain/inventory_form.h"
#include "domain/money.h"
#include "domain/stock_adjust.h"
#include "l10n/app_localizations.h"
#include "l10n/catalog_text.h"
#include "l10n/refusal_code_text.h"
#include "l10n/texts/billing_state_texts.h"
#include "l10n/texts/catstock_texts.h"
#include "providers/page_stack.h"
#include "providers/product_row_variant.h"
#include "providers/repository_providers.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"

#include <QPointer>

namespace tavelko {

ReduceStockSheetModel::ReduceStockSheetModel(QObject* parent) : ReduceStockSheetModel(uiContainer(), parent) {}

ReduceStockSheetModel::ReduceStockSheetModel(Container& container, QObject* parent) : ViewModel(container, parent) {}

ReduceStockSheetModel::~ReduceStockSheetModel() = default;

void ReduceStockSheetModel::setPageId(int id) {
    if (id == pageId_) return;
    pageId_ = id;
    Q_EMIT changed();
}

void ReduceStockSheetModel::setProduct(const QVariantMap& product) {
    productMap_ = product;
    // A map that does not give a product row leaves an empty row, so the text getters still have
    // something to read.
    product_ = productRowFromVariant(product).value_or(db::ShopProductRow{});
    Q_EMIT changed();
}

QString ReduceStockSheetModel::itemLine() const {
    return QStringLiteral("#") + QString::number(product_.shopItemCode) + QStringLiteral(" ") + product_.productName;
}

QString ReduceStockSheetModel::stockLine() const {
    return t().catStock().ckInStock(formatQuantity(product_.totalAvailableMilli), unitShortLabel(product_.unitType));
}

QString ReduceStockSheetModel::unitSuffix() const { return unitShortLabel(product_.unitType); }

QVariantList ReduceStockSheetModel::reasons() const {
    QVariantList list;
    for (const StockOutReason& r : stockOutReasons()) {
        // Only the code comes back through chooseReason(); the label is for display and changes
        // with the language.
        list.append(QVariantMap{{QStringLiteral("code"), r.code},
                                {QStringLiteral("label"), stockReasonLabel(r.code, t())}});
    }
    return list;
}

QString ReduceStockSheetModel::noteLabel() const {
    return reason_ == QLatin1String("OTHER") ? t().catStock().ckWhatHappened() : t().catStock().ckNoteOptional();
}

// Only shows the length, for example 12/200; editNote() does not cut the text.
QString ReduceStockSheetModel::noteCounter() const {
    return QStringLiteral("%1/%2").arg(note_.size()).arg(kNoteLimit);
}

QString ReduceStockSheetModel::qtyError() const {
    if (!showErrors_) return {};
    // Checked again on every read, so the error goes away as soon as the typed quantity is valid.
    const auto checked = validateQuantity(qty_);
    return checked.error ? refusalCodeText(*checked.error, t()) : QString();
}

QString ReduceStockSheetModel::reasonError() const {
    return showErrors_ && reason_.isEmpty() ? refusalCodeText(RefusalCode::chooseReason, t()) : QString();
}

QString ReduceStockSheetModel::noteError() const {
    // The rule for the note depends on the reason, so until one is chosen only reasonError()
    // speaks.
    if (!showErrors_ || reason_.isEmpty()) return {};
    const auto checked = validateStockNote(note_, reason_);
    return checked.error ? refusalCodeText(*checked.error, t()) : QString();
}

QString ReduceStockSheetModel::formError() const {
    // A refusal names its cause and so comes before the general failure text.
    if (refusal_) return refusalCodeText(*refusal_, t());
    return failed_ ? t().billingState().posActionFailed() : QString();
}

void ReduceStockSheetModel::editQty(const QString& text) {
    if (text == qty_) return;
    qty_ = text;
    Q_EMIT changed();
}

void ReduceStockSheetModel::editNote(const QString& text) {
    if (text == note_) return;
    note_ = text;
    Q_EMIT changed();
}

void ReduceStockSheetModel::chooseReason(const QString& code) {
    // The reason stays fixed while a save is running.
    if (busy_ || !isStockOutReason(code) || code == reason_) return;
    reason_ = code;
    Q_EMIT changed();
}

void ReduceStockSheetModel::save() {
    if (busy_) return;
    showErrors_ = true;
    // The last outcome is cleared first, so an old message does not stand beside a new attempt.
    refusal_.reset();
    failed_ = false;
    Q_EMIT changed();
    // The handler may run after the sheet is gone, hence the QPointer.
    launchGuarded(saveAsync(), [self = QPointer<ReduceStockSheetModel>(this)] {
        if (self) self->saveFailed();
    });
}

QCoro::Task<void> ReduceStockSheetModel::saveAsync() {
    QPointer<ReduceStockSheetModel> self(this);
    const std::optional<DeviceIdentity> identity = container().read(deviceIdentityProvider).get();
    if (!identity || reason_.isEmpty()) co_return;
    const auto qty = validateQuantity(qty_);
    // The same checks feed the field errors, which save() has already switched on, so bad input
    // can simply stop here.
    if (!qty.value || validateStockNote(note_, reason_).error) co_return;

    // Set only after the checks, so that an early return cannot leave the sheet busy.
    busy_ = true;
    Q_EMIT changed();
    const std::shared_ptr<InventoryRepository> inventory = container().readShared(inventoryRepositoryProvider);
    StockOutInput input;
    input.productId = product_.id;
    input.qtyMilli = *qty.value;
    input.reasonCode = reason_;
    // As typed: the inventory trims it and leaves a blank one out.
    input.note = note_;
    // The outcome waits in locals, because no member may be touched after the wait until self is
    // checked.
    std::optional<db::ShopProductRow> saved;
    std::optional<RefusalInfo> refusal;
    try {
        saved = co_await inventory->reduceStock(*identity, input);
    } catch (const InventoryRefused& r) {
        refusal = r.info();
    }
    // The sheet may have been closed during the wait; the reduction already booked stays.
    if (!self) co_return;
    busy_ = false;
    refusal_ = refusal;
    Q_EMIT changed();
    // A refusal leaves the sheet open with its input. A pageId_ of -1 means that no page was
    // given, so there is none to close.
    if (saved && pageId_ >= 0) container().read(pageStackProvider).close(pageId_, productRowToVariant(*saved));
}

// Clearing busy_ lets the user press save again with the input still in place.
void ReduceStockSheetModel::saveFailed() {
    busy_ = false;
    failed_ = true;
    Q_EMIT changed();
}

}  // namespace tavelko
