#include "ui/pos/clear_bill.h"

#include "data/repositories/draft_bill_repository.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/billing_checkout_texts.h"
#include "providers/page_stack.h"
#include "providers/repository_providers.h"
#include "providers/shown_page.h"
#include "providers/ui_container.h"

#include <QPointer>
#include <QVariantMap>

namespace tavelko {

namespace {
const QString kIsCart = QStringLiteral("isCart");
}

QCoro::Task<void> confirmClearBill(Container& container, QString draftId, bool isCart) {
    const auto drafts = container.readShared(draftBillRepositoryProvider);
    // The stack goes with the container: an answer that comes as it goes keeps the bill.
    const QPointer<PageStack> pages = &container.read(pageStackProvider);
    const QVariantMap payload{{kIsCart, isCart}};
    // Without a page host nobody could answer: the bill stays.
    const QVariant answer = co_await pages->show(views::clearBillDialog, payload);
    if (!pages || answer.typeId() != QMetaType::Bool || !answer.toBool()) co_return;
    co_await drafts->discard(draftId);
}

ClearBillDialogModel::ClearBillDialogModel(QObject* parent) : ClearBillDialogModel(uiContainer(), parent) {}

ClearBillDialogModel::ClearBillDialogModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      page_(std::make_unique<ShownPage>(container.read(pageStackProvider), views::clearBillDialog)) {
    connect(page_.get(), &ShownPage::openChanged, this, &ClearBillDialogModel::changed);
}

ClearBillDialogModel::~ClearBillDialogModel() = default;

bool ClearBillDialogModel::isOpen() const { return page_->isOpen(); }

QString ClearBillDialogModel::title() const {
    const AppLocalizations& t = this->t();
    const bool cart = page_->payload().value(kIsCart).toBool();
    return cart ? t.billingCheckout().coClearCartTitle() : t.billingCheckout().coClearBillTitle();
}

void ClearBillDialogModel::answer(bool clear) { page_->answer(clear); }

void ClearBillDialogModel::dismiss() { page_->dismiss(); }

}  // namespace tavelko
