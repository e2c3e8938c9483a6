#include "ui/pos/billing_actions_model.h"

#include "core/async.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/billing_state_texts.h"
#include "providers/billing_view_providers.h"
#include "providers/page_stack.h"
#include "providers/pos_messages.h"
#include "providers/pos_providers.h"
#include "providers/shown_page.h"
#include "providers/ui_container.h"

namespace tavelko {

namespace {
BillingActionsModel::View toView(BillingView v) {
    return v == BillingView::cards ? BillingActionsModel::Cards : BillingActionsModel::List;
}
}  // namespace

BillingActionsModel::BillingActionsModel(QObject* parent) : BillingActionsModel(uiContainer(), parent) {}

BillingActionsModel::BillingActionsModel(Container& container, QObject* parent)
    : QObject(parent), container_(container) {
    QPointer<BillingActionsModel> self(this);
    lowStock_ = watchLive(container_, lowStockProvider);
    lowStockCount_ = int(lowStock_->valueOr({}).size());
    lowStockSub_ = lowStock_->subscribe([self](const std::optional<std::vector<db::ShopProductRow>>& rows) {
        if (!self) return;
        const int n = rows ? int(rows->size()) : 0;
        if (n == self->lowStockCount_) return;
        self->lowStockCount_ = n;
        Q_EMIT self->lowStockCountChanged();
    });
    onlySub_ = container_.read(billingLowStockOnlyProvider).subscribe([self](const bool&) {
        if (self) Q_EMIT self->lowStockOnlyChanged();
    });
    viewSub_ = container_.read(billingViewProvider).state().subscribe([self](const BillingView&) {
        if (self) Q_EMIT self->viewChanged();
    });
}

BillingActionsModel::~BillingActionsModel() = default;

bool BillingActionsModel::lowStockOnly() const { return container_.read(billingLowStockOnlyProvider).get(); }

BillingActionsModel::View BillingActionsModel::view() const {
    return toView(container_.read(billingViewProvider).state().get());
}

void BillingActionsModel::toggleLowStock() {
    auto& only = container_.read(billingLowStockOnlyProvider);
    only.set(!only.get());
}

void BillingActionsModel::openViewSheet() {
    // The sheet stores the choice itself; the answer only closes it.
    launchDetached(container_.read(pageStackProvider).show(views::viewSheet));
}

ViewSheetModel::ViewSheetModel(QObject* parent) : ViewSheetModel(uiContainer(), parent) {}

ViewSheetModel::ViewSheetModel(Container& container, QObject* parent)
    : QObject(parent),
      container_(container),
      page_(std::make_unique<ShownPage>(container.read(pageStackProvider), views::viewSheet)) {
    connect(page_.get(), &ShownPage::openChanged, this, &ViewSheetModel::openChanged);
    QPointer<ViewSheetModel> self(this);
    viewSub_ = container_.read(billingViewProvider).state().subscribe([self](const BillingView&) {
        if (self) Q_EMIT self->viewChanged();
    });
}

ViewSheetModel::~ViewSheetModel() = default;

bool ViewSheetModel::isOpen() const { return page_->isOpen(); }

BillingActionsModel::View ViewSheetModel::view() const {
    return toView(container_.read(billingViewProvider).state().get());
}

void ViewSheetModel::choose(BillingActionsModel::View view) {
    const BillingView chosen = view == BillingActionsModel::Cards ? BillingView::cards : BillingView::list;
    page_->answer(billingViewName(chosen));
    // Choosing the view already shown changes nothing.
    if (container_.read(billingViewProvider).state().get() == chosen) return;
    auto store = [](BillingViewController* views, BillingView v) -> QCoro::Task<void> {
        try {
            co_await views->choose(v);
        } catch (const std::exception& e) {
            qWarning("billing view: storing the choice failed: %s", e.what());
            throw;
        }
    };
    QPointer<AppLocalizations> texts = texts_;
    // Held by the handler, so the message can be said whatever went away meanwhile.
    std::shared_ptr<PosMessages> messages = container_.readShared(posMessagesProvider);
    launchGuarded(store(&container_.read(billingViewProvider), chosen), [messages, texts] {
        messages->say((texts ? *texts : englishTexts()).billingState().posActionFailed());
    });
}

void ViewSheetModel::dismiss() { page_->dismiss(); }

}  // namespace tavelko
