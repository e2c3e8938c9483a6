/*
 * Takes a typed shelf count through a local check for unsent events and then a server call, and
 * turns the answer into an outcome map or an error kept on the sheet. save() validates and starts
 * saveAsync(), which stores the server's figure and hands over to finish(). Three flags order the
 * work: checking_ covers the outbox check, busy_ the server call and the write after it, and done_
 * marks the end for good; save() does nothing while one of them is set. The item's texts come from
 * a live product row, so a product id has to be set before a save can go ahead.
 */
#include "ui/stock_admin/correct_stock_sheet_model.h"

#include "core/async.h"
#include "core/overloaded.h"
#include "data/inventory/stock_admin_service.h"
#include "data/repositories/product_repository.h"
#include "data/repositories/sync_outbox_repository.h"
#include "domain/inventory_form.h"
#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/product_problem_text.h"
#include "l10n/refusal_code_text.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/catadmin_texts.h"
#include "providers/catalogue_admin_providers.h"
#include "providers/core_providers.h"
#include "providers/page_stack.h"
#include "providers/repository_providers.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"

#include <QPointer>

namespace tavelko {

CorrectStockSheetModel::CorrectStockSheetModel(QObject* parent) : CorrectStockSheetModel(uiContainer(), parent) {}

CorrectStockSheetModel::CorrectStockSheetModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      stock_(container.readShared(stockAdminServiceProvider)),
      outbox_(container.readShared(syncOutboxRepositoryProvider)),
      products_(container.readShared(productRepositoryProvider)) {}

CorrectStockSheetModel::~CorrectStockSheetModel() = default;

void CorrectStockSheetModel::setPageId(int id) {
    if (id == pageId_) return;
    pageId_ = id;
    Q_EMIT changed();
}

void CorrectStockSheetModel::setProductId(const QString& id) {
    if (id == productId_) return;
    productId_ = id;
    // The old subscription goes before the entry it listens to is released. An empty id leaves
    // both unset.
    productSub_ = {};
    product_.reset();
    if (!id.isEmpty()) {
        product_ = watchLive(container(), productByIdProvider, id);
        productSub_ = product_->subscribe([this](const auto&) { Q_EMIT changed(); });
    }
    Q_EMIT changed();
}

// Nullopt covers three cases that callers treat alike: no product id, a live entry without a value
// yet, and a value that holds no row.
std::optional<db::ShopProductRow> CorrectStockSheetModel::product() const {
    if (!product_ || !product_->value()) return std::nullopt;
    return *product_->value();
}

QString CorrectStockSheetModel::itemLine() const {
    const auto row = product();
    if (!row) return {};
    return u'#' + QString::number(row->shopItemCode) + u' ' + row->productName;
}

QString CorrectStockSheetModel::stockLine() const {
    const auto row = product();
    if (!row) return {};
    return t().catAdmin().btOnDevice(formatQuantity(row->totalAvailableMilli), unitShortLabel(row->unitType));
}

QString CorrectStockSheetModel::unit() const {
    const auto row = product();
    return row ? unitShortLabel(row->unitType) : QString();
}

QString CorrectStockSheetModel::countedError() const {
    if (!showErrors_) return {};
    // The check runs on each read and is not stored, so the error goes as soon as the typed count
    // passes.
    const auto checked = validateCountedQuantity(counted_);
    return checked.error ? refusalCodeText(*checked.error, t()) : QString();
}

QString CorrectStockSheetModel::actionLabel() const {
    return busy_ ? t().catAdmin().btChecking() : t().catAdmin().btCorrectTitle();
}

void CorrectStockSheetModel::editCounted(const QString& text) {
    if (text == counted_) return;
    counted_ = text;
    Q_EMIT changed();
}

void CorrectStockSheetModel::save() {
    if (busy_ || checking_ || done_) return;
    showErrors_ = true;
    formError_.reset();
    // Emitted before the checks below, so a press with a bad count shows its error and clears the
    // old form error even though nothing is sent.
    Q_EMIT changed();
    const auto identity = container().read(deviceIdentityProvider).get();
    const auto checked = validateCountedQuantity(counted_);
    const auto row = product();
    if (!identity || !checked.value || !row) return;
    // Set before the coroutine starts, so a second press during the outbox check is turned away by
    // the first line.
    checking_ = true;
    // The identity, row and count are passed by value, so later typing or another productId does
    // not alter a save under way. The callback clears both flags because a failure can come in
    // either step, and a flag left set would block save().
    launchGuarded(saveAsync(*identity, *row, *checked.value), [self = QPointer<CorrectStockSheetModel>(this)] {
        if (!self) return;
        self->checking_ = false;
        self->busy_ = false;
        self->formError_ = productProblemText(ProductProblemKind::unavailable, self->t());
        Q_EMIT self->changed();
    });
}

QCoro::Task<void> CorrectStockSheetModel::saveAsync(DeviceIdentity identity, db::ShopProductRow product,
                                                    qint64 countedMilli) {
    QPointer<CorrectStockSheetModel> self(this);
    // Local copies of the shared pointers keep these objects alive across the awaits, since the
    // members go with the sheet.
    const auto outbox = outbox_;
    const auto stock = stock_;
    const auto products = products_;
    const NowMillis now = container().read(nowMillisProvider);

    // The server's books do not hold what this device has not sent yet.
    const bool unsent = co_await outbox->hasUnsentEventsFor(product.id);
    // The sheet can be destroyed during the wait, so self is tested before a member is read.
    if (!self || done_) co_return;
    checking_ = false;
    if (unsent) {
        formError_ = t().catAdmin().btUnsentWait();
        Q_EMIT changed();
        co_return;
    }
    // No await lies between clearing checking_ and setting busy_, so there is no gap in which
    // another save() could start.
    busy_ = true;
    Q_EMIT changed();

    const StockCallResult<StockCountAnswer> result = co_await stock->countStock(identity, product.id, countedMilli);
    if (!self || done_) co_return;

    const QString unit = unitShortLabel(product.unitType);
    if (const auto* ok = std::get_if<StockCallOk<StockCountAnswer>>(&result)) {
        QString message;
        qint64 serverStock = 0;
        // Both answers give the message and the total to store: the server's previous figure when
        // nothing changed, the total after the adjustment when it was reduced.
        std::visit(overloaded{[&](const StockCountUnchanged& u) {
                                  serverStock = u.previousMilli;
                                  message = t().catAdmin().btUnchanged(product.productName,
                                                                       formatQuantity(u.previousMilli), unit);
                              },
                              [&](const StockCountReduced& r) {
                                  serverStock = r.adjustment.totalAvailableMilli;
                                  message = t().catAdmin().btReduced(product.productName,
                                                                     formatQuantity(r.adjustment.totalAvailableMilli),
                                                                     formatQuantity(r.adjustment.appliedMilli), unit,
                                                                     formatRupees(r.adjustment.lossPaise));
                              }},
                   ok->value);
        // Stored before finish(), so the device already holds the server's figure when the sheet
        // closes.
        co_await products->setStockFromServer(product.id, serverStock, now());
        if (!self) co_return;
        busy_ = false;
        Q_EMIT changed();
        // The last step, because closing the page may destroy this object. finish() tests done_
        // itself.
        finish(message, std::nullopt);
        co_return;
    }

    const auto& problem = std::get<StockCallProblem>(result);
    busy_ = false;
    // A count of 5000 against a server quantity of 3000 leaves 2000 here, which goes out as
    // quantityToAddMilli.
    qint64 toAdd = 0;
    // A server figure so far below zero that the difference does not fit is no usable answer.
    if (problem.kind == ProductProblemKind::countAboveStock && problem.serverQuantity &&
        !__builtin_sub_overflow(countedMilli, *problem.serverQuantity, &toAdd)) {
        const qint64 server = *problem.serverQuantity;
        Q_EMIT changed();
        finish(t().catAdmin().btCountedAbove(formatQuantity(countedMilli), formatQuantity(server), unit), toAdd);
        co_return;
    }
    // A countAboveStock that gets this far has no server quantity or one whose difference
    // overflowed, so there is no amount to offer and it is told as unavailable.
    const ProductProblemKind kind =
        problem.kind == ProductProblemKind::countAboveStock ? ProductProblemKind::unavailable : problem.kind;
    formError_ = kind == ProductProblemKind::offline ? t().catAdmin().btCorrectOffline()
                                                     : productProblemText(kind, t(), problem.retryAfterSeconds);
    Q_EMIT changed();
}

void CorrectStockSheetModel::finish(const QString& message, std::optional<qint64> quantityToAddMilli) {
    if (done_) return;
    // Set before the signal and the close, so a handler that calls back in cannot finish the sheet
    // twice.
    done_ = true;
    QVariantMap outcome{{QStringLiteral("message"), message}};
    if (quantityToAddMilli) outcome[QStringLiteral("quantityToAddMilli")] = *quantityToAddMilli;
    Q_EMIT finished(outcome);
    // With pageId_ still at its initial -1 there is no page to close, and the signal alone carries
    // the outcome.
    if (pageId_ >= 0) container().read(pageStackProvider).close(pageId_, outcome);
}

}  // namespace tavelko
