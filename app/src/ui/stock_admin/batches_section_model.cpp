/*
 * Loads one product's batches on request, shows them through a list model it owns and starts the
 * price edit for a single batch. The finished filter, showing more and an accepted price change
 * all go through load, which numbers each request so that an overtaken answer or failure can be
 * dropped. Apart from that, a live product row feeds the unit into the row texts, so a changed
 * unit needs no new request.
 */
#include "ui/stock_admin/batches_section_model.h"

#include "core/async.h"
#include "core/overloaded.h"
#include "data/inventory/stock_admin_service.h"
#include "l10n/app_localizations.h"
#include "l10n/product_problem_text.h"
#include "l10n/texts/catadmin_texts.h"
#include "providers/catalogue_admin_providers.h"
#include "providers/page_stack.h"
#include "providers/ui_container.h"

#include <QPointer>
#include <QVariantMap>

namespace tavelko {

BatchesSectionModel::BatchesSectionModel(QObject* parent) : BatchesSectionModel(uiContainer(), parent) {}

BatchesSectionModel::BatchesSectionModel(Container& container, QObject* parent)
    : ViewModel(container, parent), stock_(container.readShared(stockAdminServiceProvider)) {}

BatchesSectionModel::~BatchesSectionModel() = default;

void BatchesSectionModel::textsSet() {
    // The rows keep their own pointer to the texts, so a new language has to be handed on to them.
    refreshRowTexts();
    Q_EMIT changed();
}

void BatchesSectionModel::setProductId(const QString& id) {
    if (id == productId_) return;
    // Another item: a closed section again, and whatever is on its way is for the old one.
    productId_ = id;
    // Raising the number makes a request for the former product fail the test in loadAsync and in
    // the failure handler, which is why loading_ can be cleared at once.
    ++loadSeq_;
    opened_ = loading_ = showFinished_ = answered_ = hasMore_ = false;
    limit_ = kFirstLimit;
    loadError_.reset();
    rows_.setBatches({});
    watchProduct();
    Q_EMIT changed();
}

void BatchesSectionModel::setOwner(bool owner) {
    if (owner == owner_) return;
    owner_ = owner;
    Q_EMIT changed();
}

void BatchesSectionModel::watchProduct() {
    productSub_ = {};
    product_.reset();
    if (!productId_.isEmpty()) {
        product_ = watchLive(container(), productByIdProvider, productId_);
        // The product may arrive after the batches, or change later; the lines already shown then
        // take up its unit.
        productSub_ = product_->subscribe([this](const auto&) { refreshRowTexts(); });
    }
    refreshRowTexts();
}

void BatchesSectionModel::refreshRowTexts() {
    QString unit;
    // The unit stays empty until the live entry has a value and that value holds a row.
    if (product_ && product_->value() && *product_->value()) unit = (*product_->value())->unitType;
    rows_.setContext(&t(), unit);
}

QString BatchesSectionModel::emptyText() const {
    // Silent before the first answer, during a load and after a failure, so a list that is merely
    // not filled yet is not reported as empty.
    if (!answered_ || loading_ || rows_.rowCount() > 0) return {};
    // With finished batches included, an empty answer means there are none at all; without them,
    // only that none has stock left.
    return showFinished_ ? t().catAdmin().btNoneYet() : t().catAdmin().btNoneLeft();
}

// The limit has two steps, 10 and then 50. At 50 this gives false even if the server reports more.
bool BatchesSectionModel::canShowMore() const { return answered_ && hasMore_ && limit_ < kMoreLimit; }

void BatchesSectionModel::load() {
    if (!owner_ || productId_.isEmpty()) return;
    // A running load is overtaken, not awaited: if load 3 starts while 2 is waiting, loadSeq_ is 3
    // and the answer to 2 is ignored.
    const int seq = ++loadSeq_;
    opened_ = true;
    loading_ = true;
    loadError_.reset();
    Q_EMIT changed();
    // The handler tests the number as well, since the failure of an older load must not wipe the
    // rows of a newer one.
    launchGuarded(loadAsync(seq, productId_, showFinished_, limit_), [self = QPointer<BatchesSectionModel>(this), seq] {
        if (!self || seq != self->loadSeq_) return;
        self->loading_ = false;
        self->answered_ = false;
        self->rows_.setBatches({});
        self->loadError_ = productProblemText(ProductProblemKind::unavailable, self->t());
        Q_EMIT self->changed();
    });
}

QCoro::Task<void> BatchesSectionModel::loadAsync(int seq, QString productId, bool finished, int limit) {
    QPointer<BatchesSectionModel> self(this);
    const auto stock = stock_;
    const StockCallResult<BatchList> result = co_await stock->batches(productId, finished, limit);
    // An answer for a section that is gone, or of an older load, changes nothing.
    if (!self || seq != loadSeq_) co_return;
    loading_ = false;
    std::visit(overloaded{[this](const StockCallOk<BatchList>& ok) {
                              answered_ = true;
                              hasMore_ = ok.value.hasMore;
                              rows_.setBatches(ok.value.batches);
                          },
                          [this](const StockCallProblem& p) {
                              answered_ = false;
                              hasMore_ = false;
                              // The rows of the previous load go too, so they do not stand beside
                              // an error as if they were current.
                              rows_.setBatches({});
                              loadError_ = p.kind == ProductProblemKind::offline
                                               ? t().catAdmin().btConnectToSee()
                                               : productProblemText(p.kind, t(), p.retryAfterSeconds);
                          }},
               result);
    Q_EMIT changed();
}

void BatchesSectionModel::setShowFinished(bool on) {
    // Refused while loading, so that the filter and limit on show stay those of the request under
    // way.
    if (loading_ || on == showFinished_) return;
    showFinished_ = on;
    // The other list starts again at 10 rows, even if this one had been extended to 50.
    limit_ = kFirstLimit;
    load();
}

void BatchesSectionModel::showMore() {
    if (loading_ || !canShowMore()) return;
    limit_ = kMoreLimit;
    load();
}

void BatchesSectionModel::editPrice(const QString& batchId) {
    const BatchRow* batch = rows_.byId(batchId);
    // The id may no longer be in the list after a reload, in which case byId gives null.
    if (!owner_ || !batch || batch->exhausted) return;
    // The row is passed by value, because a reload while the dialog is open replaces the list that
    // batch points into. The failure handler is empty as the edit sets no flag that would need
    // clearing.
    launchGuarded(editPriceAsync(*batch), [] {});
}

QCoro::Task<void> BatchesSectionModel::editPriceAsync(BatchRow batch) {
    QPointer<BatchesSectionModel> self(this);
    const auto pages = container().readShared(pageStackProvider);
    const QVariantMap properties{{QStringLiteral("productId"), productId_},
                                 {QStringLiteral("batchId"), batch.batchId},
                                 {QStringLiteral("receivedAt"), batch.receivedAt},
                                 {QStringLiteral("remainingMilli"), batch.remainingQuantity},
                                 {QStringLiteral("purchasePricePaise"), batch.purchasePricePerUnit}};
    const QString forProduct = productId_;
    const QVariant changedPrice = co_await pages->show(views::batchPriceDialog, properties);
    // If the section has moved to another product meanwhile, the answer does not concern the list
    // now shown.
    if (!self || productId_ != forProduct) co_return;
    // The type is tested first because toBool also turns other values, such as a non-zero number,
    // into true. False or a result without a bool leaves the list as it is.
    if (changedPrice.typeId() == QMetaType::Bool && changedPrice.toBool()) load();
}

}  // namespace tavelko
