/*
 * Holds the state of a small form that changes one batch's price through the stock admin service
 * and answers its opener with true or false. The setters describe the batch, a live product row
 * supplies the name and unit, and the texts are worked out on read. Save checks the price, skips
 * the server when the amount is unchanged and otherwise waits for the answer in a coroutine. The
 * closing paths meet in finish, while a problem leaves the form open for another try.
 */
#include "ui/stock_admin/batch_price_dialog_model.h"

#include "core/async.h"
#include "core/overloaded.h"
#include "data/inventory/stock_admin_service.h"
#include "domain/inventory_form.h"
#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/product_problem_text.h"
#include "l10n/refusal_code_text.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/catadmin_texts.h"
#include "providers/catalogue_admin_providers.h"
#include "providers/page_stack.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"

#include <QDateTime>
#include <QPointer>

namespace tavelko {

BatchPriceDialogModel::BatchPriceDialogModel(QObject* parent) : BatchPriceDialogModel(uiContainer(), parent) {}

BatchPriceDialogModel::BatchPriceDialogModel(Container& container, QObject* parent)
    : ViewModel(container, parent), stock_(container.readShared(stockAdminServiceProvider)) {}

BatchPriceDialogModel::~BatchPriceDialogModel() = default;

void BatchPriceDialogModel::setPageId(int id) {
    if (id == pageId_) return;
    pageId_ = id;
    Q_EMIT changed();
}

void BatchPriceDialogModel::setProductId(const QString& id) {
    if (id == productId_) return;
    productId_ = id;
    // The former subscription and entry are dropped before the new product is watched, so the
    // model follows one product at a time.
    productSub_ = {};
    product_.reset();
    if (!id.isEmpty()) {
        product_ = watchLive(container(), productByIdProvider, id);
        // The row can arrive or change after the dialog is shown; the lines with its name and unit
        // are then read again.
        productSub_ = product_->subscribe([this](const auto&) { Q_EMIT changed(); });
    }
    Q_EMIT changed();
}

void BatchPriceDialogModel::setBatchId(const QString& id) {
    if (id == batchId_) return;
    batchId_ = id;
    Q_EMIT changed();
}

void BatchPriceDialogModel::setReceivedAt(qint64 ms) {
    if (ms == receivedAt_) return;
    receivedAt_ = ms;
    Q_EMIT changed();
}

void BatchPriceDialogModel::setRemainingMilli(qint64 milli) {
    if (milli == remainingMilli_) return;
    remainingMilli_ = milli;
    Q_EMIT changed();
}

void BatchPriceDialogModel::setPurchasePricePaise(qint64 paise) {
    if (paise == purchasePricePaise_) return;
    purchasePricePaise_ = paise;
    Q_EMIT initialPriceChanged();
    Q_EMIT changed();
}

std::optional<db::ShopProductRow> BatchPriceDialogModel::product() const {
    // Empty in three cases: no product id is set, the live entry has no value yet, or its value
    // holds no row. The callers then leave out the name or pass an empty unit.
    if (!product_ || !product_->value()) return std::nullopt;
    return *product_->value();
}

QString BatchPriceDialogModel::initialPrice() const { return formatPaise(purchasePricePaise_); }

QString BatchPriceDialogModel::itemLine() const {
    const auto row = product();
    const QString received = formatShortDateTime(QDateTime::fromMSecsSinceEpoch(receivedAt_), t());
    return row ? row->productName + QStringLiteral(", ") + received : received;
}

QString BatchPriceDialogModel::explanation() const {
    const auto row = product();
    return t().catAdmin().btExplain(formatQuantity(remainingMilli_), unitLabel(row ? row->unitType : QString()));
}

QString BatchPriceDialogModel::suffix() const {
    const auto row = product();
    return t().catAdmin().btPerUnit(unitLabel(row ? row->unitType : QString()));
}

QString BatchPriceDialogModel::priceError() const {
    if (!triedToSave_) return {};
    // Until something is typed, the initial price is what the field shows, so that is what gets
    // checked.
    const auto checked = validatePurchasePrice(priceText_.value_or(initialPrice()));
    return checked.error ? refusalCodeText(*checked.error, t()) : QString();
}

QString BatchPriceDialogModel::saveLabel() const {
    return saving_ ? t().catAdmin().btSaving() : t().catAdmin().btSave();
}

void BatchPriceDialogModel::editPrice(const QString& text) {
    // An empty optional equals no string, so the first edit is stored even when it matches the
    // initial price.
    if (priceText_ == text) return;
    priceText_ = text;
    Q_EMIT changed();
}

void BatchPriceDialogModel::cancel() {
    // Closing with false during a save could contradict a change the server goes on to accept.
    if (saving_) return;
    finish(false);
}

void BatchPriceDialogModel::finish(bool changedPrice) {
    // Only the first answer counts, so finished is emitted and the page closed once, even if a
    // second path gets here.
    if (done_) return;
    done_ = true;
    Q_EMIT finished(changedPrice);
    if (pageId_ >= 0) container().read(pageStackProvider).close(pageId_, changedPrice);
}

void BatchPriceDialogModel::save() {
    // done_ also stops a press that comes after the answer was given but before the dialog has
    // gone.
    if (saving_ || done_) return;
    triedToSave_ = true;
    saveError_.reset();
    Q_EMIT changed();
    const auto identity = container().read(deviceIdentityProvider).get();
    if (!identity) return;
    const auto checked = validatePurchasePrice(priceText_.value_or(initialPrice()));
    if (!checked.value) return;
    // Amounts are compared, not texts: with a batch price of 1250 paise, any text that parses to
    // 1250 closes with false and makes no server call.
    if (*checked.value == purchasePricePaise_) {
        finish(false);
        return;
    }
    saving_ = true;
    Q_EMIT changed();
    // Problems the service reports are handled in saveAsync; this handler is for a call that fails
    // outright. It must clear saving_, or both Save and Cancel would stay blocked.
    launchGuarded(saveAsync(*identity, *checked.value), [self = QPointer<BatchPriceDialogModel>(this)] {
        if (!self) return;
        self->saving_ = false;
        self->saveError_ = productProblemText(ProductProblemKind::unavailable, self->t());
        Q_EMIT self->changed();
    });
}

// The parameters are taken by value because a reference could dangle once the coroutine is
// suspended.
QCoro::Task<void> BatchPriceDialogModel::saveAsync(DeviceIdentity identity, qint64 paise) {
    QPointer<BatchPriceDialogModel> self(this);
    // The local copies live in the coroutine frame, so the service and the batch id last through
    // the call even if the model is destroyed meanwhile.
    const auto stock = stock_;
    const QString batchId = batchId_;
    const StockCallResult<BatchPriceAnswer> result = co_await stock->editBatchPrice(identity, batchId, paise);
    if (!self) co_return;
    saving_ = false;
    const bool accepted = std::visit(overloaded{[](const StockCallOk<BatchPriceAnswer>&) { return true; },
                                                [this](const StockCallProblem& p) {
                                                    // Being offline gets its own hint to connect. The
                                                    // other kinds share the general text, which also
                                                    // receives the retry seconds.
                                                    saveError_ =
                                                        p.kind == ProductProblemKind::offline
                                                            ? t().catAdmin().btConnectToChange()
                                                            : productProblemText(p.kind, t(), p.retryAfterSeconds);
                                                    return false;
                                                }},
                                     result);
    Q_EMIT changed();
    // Runs last, after saving_ is cleared and announced, because whoever hears the answer may
    // remove the dialog.
    if (accepted) finish(true);
}

}  // namespace tavelko
