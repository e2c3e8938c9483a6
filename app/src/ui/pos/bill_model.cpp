#include "ui/pos/bill_model.h"

#include "l10n/app_localizations.h"
#include "l10n/pos_text.h"
#include "l10n/texts/billing_bill_texts.h"
#include "providers/live_entry.h"
#include "providers/pos_providers.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"
#include "ui/pos/bill_actions.h"
#include "ui/pos/clear_bill.h"

namespace tavelko {

QHash<int, QByteArray> BillLineListModel::roleNames() const {
    return {
        {DraftIdRole, "draftId"},
        {ProductIdRole, "productId"},
        {QtyMilliRole, "qtyMilli"},
        {UnitPricePaiseRole, "unitPricePaise"},
    };
}

QVariant BillLineListModel::roleData(const db::DraftBillItemRow& row, int role) const {
    switch (role) {
        case DraftIdRole: return row.draftBillId;
        case Qt::DisplayRole:
        case ProductIdRole: return row.shopProductId;
        case QtyMilliRole: return row.qtyMilli;
        case UnitPricePaiseRole: return row.unitPricePaise;
        default: return {};
    }
}

BillModel::BillModel(QObject* parent) : BillModel(uiContainer(), parent) {}

BillModel::BillModel(Container& container, QObject* parent) : ViewModel(container, parent), lines_(this) { watch(); }

BillModel::~BillModel() = default;

void BillModel::watch() {
    QPointer<BillModel> self(this);
    draftLive_ = watchLive(container(), activeDraftProvider);
    itemsLive_ = watchLive(container(), cartItemsProvider);
    summaryLive_ = watchLive(container(), cartSummaryProvider);
    totalsLive_ = watchLive(container(), billTotalsProvider);
    auto& identity = container().read(deviceIdentityProvider);

    // Every entry publishes on the UI thread; each change rereads them all.
    auto refresh = [self] {
        if (!self) return;
        auto& m = *self;
        m.draft_ = m.draftLive_->valueOr(std::nullopt);
        m.lineCount_ = m.summaryLive_->value() ? m.summaryLive_->value()->lineCount : 0;
        m.totals_ = m.totalsLive_->valueOr(BillTotals{});
        m.identity_ = m.container().read(deviceIdentityProvider).get();
        m.lines_.setLines(m.draft_ ? m.itemsLive_->valueOr({}) : std::vector<db::DraftBillItemRow>{});
        Q_EMIT m.changed();
    };
    subscriptions_.push_back(draftLive_->subscribe([refresh](const auto&) { refresh(); }));
    subscriptions_.push_back(itemsLive_->subscribe([refresh](const auto&) { refresh(); }));
    subscriptions_.push_back(summaryLive_->subscribe([refresh](const auto&) { refresh(); }));
    subscriptions_.push_back(totalsLive_->subscribe([refresh](const auto&) { refresh(); }));
    subscriptions_.push_back(identity.subscribe([refresh](const auto&) { refresh(); }));
    refresh();
}

bool BillModel::helper() const { return identity_ && identity_->role == QLatin1String("HELPER"); }

QString BillModel::totalText() const { return posRupees(totals_.totalPaise); }

QString BillModel::title() const { return t().billingBill().blCurrentBill(); }

QString BillModel::countText() const {
    return hasLines() ? t().billingBill().blItemCount(lineCount()) : t().billingBill().blNoItemsYet();
}

QString BillModel::subtitle() const {
    if (!hasLines()) return t().billingBill().blNoItemsYet();
    QString text = t().billingBill().blItemCount(lineCount());
    if (identity_) text += QStringLiteral(" • ") + t().billingBill().blCounter(identity_->counterCode);
    return text;
}

QString BillModel::emptyText() const { return t().billingBill().blEmpty(); }

QString BillModel::slideHint() const { return hasLines() ? t().billingBill().blSlideUp() : QString(); }

QString BillModel::clearLabel() const {
    return helper() ? t().billingBill().blClearCart() : t().billingBill().blClearBill();
}

QString BillModel::clearKey() const { return helper() ? QStringLiteral("clear-cart") : QStringLiteral("clear-bill"); }

QString BillModel::formKey() const {
    if (!draft_) return {};
    return (helper() ? QStringLiteral("send-") : QStringLiteral("checkout-")) + draft_->id;
}

void BillModel::clear() {
    if (!hasLines()) return;
    launchBillAction(container(), confirmClearBill(container(), draft_->id, helper()));
}

}  // namespace tavelko
