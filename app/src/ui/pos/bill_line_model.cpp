#include "ui/pos/bill_line_model.h"

#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/pos_text.h"
#include "l10n/texts/billing_bill_texts.h"
#include "providers/live_entry.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "providers/ui_container.h"
#include "ui/pos/bill_actions.h"
#include "ui/pos/pos_dialogs.h"
#include "ui/pos/quantity_pad.h"

namespace tavelko {

BillLineModel::BillLineModel(QObject* parent) : BillLineModel(uiContainer(), parent) {}

BillLineModel::BillLineModel(Container& container, QObject* parent) : ViewModel(container, parent) {}

BillLineModel::~BillLineModel() = default;

void BillLineModel::setDraftId(const QString& id) {
    if (draftId_ == id) return;
    draftId_ = id;
    Q_EMIT changed();
}

void BillLineModel::setProductId(const QString& id) {
    if (productId_ == id) return;
    productId_ = id;
    productWatch_.reset();
    productLive_.reset();
    productKnown_ = false;
    product_.reset();
    if (!productId_.isEmpty()) {
        productLive_ = watchLive(container(), cartLineProductProvider, productId_);
        QPointer<BillLineModel> self(this);
        auto follow = [self](const std::optional<std::optional<db::ShopProductRow>>& value) {
            if (!self) return;
            self->productKnown_ = value.has_value();
            self->product_ = value ? *value : std::nullopt;
            Q_EMIT self->changed();
        };
        productWatch_ = productLive_->subscribe(follow);
        productKnown_ = productLive_->value().has_value();
        product_ = productLive_->valueOr(std::nullopt);
    }
    Q_EMIT changed();
}

void BillLineModel::setQtyMilli(qint64 qty) {
    if (qtyMilli_ == qty) return;
    qtyMilli_ = qty;
    Q_EMIT changed();
}

void BillLineModel::setUnitPricePaise(qint64 paise) {
    if (unitPricePaise_ == paise) return;
    unitPricePaise_ = paise;
    Q_EMIT changed();
}

QString BillLineModel::title() const {
    if (product_) return QStringLiteral("#") + QString::number(product_->shopItemCode) + QLatin1Char(' ') + product_->productName;
    // Until the catalogue answers, no title rather than a false "no longer in the list".
    return productKnown_ ? t().billingBill().blItemGone() : QString();
}

QString BillLineModel::qtyText() const {
    if (!product_) return formatQuantity(qtyMilli_);
    return posQty(qtyMilli_, product_->unitType, unitShortLabel(product_->unitType, qtyMilli_));
}

QString BillLineModel::subtitle() const { return qtyText() + QStringLiteral(" × ") + posRupees(unitPricePaise_); }

QString BillLineModel::lineTotalText() const {
    try {
        return posRupees(lineTotalPaise(qtyMilli_, unitPricePaise_));
    } catch (const std::overflow_error&) {
        // The bill's totals refuse such a line; the tile only shows it.
        return QString();
    }
}

void BillLineModel::minus() {
    if (!minusEnabled() || draftId_.isEmpty()) return;
    // Lowering needs no stock check.
    auto drafts = container().readShared(draftBillRepositoryProvider);
    launchBillAction(
        container(),
        [](std::shared_ptr<DraftBillRepository> repo, QString draft, QString product, qint64 qty) -> QCoro::Task<void> {
            co_await repo->setItemQty(std::move(draft), std::move(product), qty);
        }(drafts, draftId_, productId_, qtyMilli_ - 1000));
}

void BillLineModel::plus() {
    if (draftId_.isEmpty()) return;
    launchBillAction(container(), raiseTo(qtyMilli_ + 1000));
}

void BillLineModel::typeQuantity() {
    if (!product_ || draftId_.isEmpty()) return;
    launchBillAction(container(), typeQuantityAsync());
}

void BillLineModel::remove() {
    if (draftId_.isEmpty()) return;
    auto drafts = container().readShared(draftBillRepositoryProvider);
    launchBillAction(
        container(),
        [](std::shared_ptr<DraftBillRepository> repo, QString draft, QString product) -> QCoro::Task<void> {
            co_await repo->removeItem(std::move(draft), std::move(product));
        }(drafts, draftId_, productId_));
}

QCoro::Task<void> BillLineModel::raiseTo(qint64 qtyMilli) {
    QPointer<BillLineModel> self(this);
    Container& container = this->container();
    auto drafts = container.readShared(draftBillRepositoryProvider);
    const QString draft = draftId_;
    const QString product = productId_;
    const std::optional<StockShort> shortage = co_await drafts->setItemQtyIfInStock(draft, product, qtyMilli);
    // The dialog belongs to the tile: a tile gone meanwhile shows nothing.
    if (shortage && self) co_await showNotEnoughStock(container, *shortage);
}

QCoro::Task<void> BillLineModel::typeQuantityAsync() {
    QPointer<BillLineModel> self(this);
    Container& container = this->container();
    const db::ShopProductRow product = *product_;
    const std::optional<qint64> typed = co_await showQuantityPad(container, product);
    if (!typed || !self) co_return;
    co_await self->raiseTo(*typed);
}

}  // namespace tavelko
