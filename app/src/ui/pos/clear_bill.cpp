#include "ui/pos/clear_bill.h"

#include "data/repositories/draft_bill_repository.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/billing_checkout_texts.h"
#include "providers/checkout_providers.h"
#include "providers/repository_providers.h"
#include "providers/ui_container.h"

#include <QVariantMap>

namespace tavelko {

namespace {
const QString kIsCart = QStringLiteral("isCart");
}

QCoro::Task<void> confirmClearBill(Container& container, QString draftId, bool isCart) {
    const auto drafts = container.readShared(draftBillRepositoryProvider);
    const QPointer<PosPrompt> prompt(&container.read(clearBillPromptProvider));
    // Nobody could answer without the dialog: the bill stays.
    if (!prompt->hasView()) co_return;
    const QVariantMap payload{{kIsCart, isCart}};
    const QVariant answer = co_await prompt->ask(payload);
    if (answer.typeId() != QMetaType::Bool || !answer.toBool()) co_return;
    co_await drafts->discard(draftId);
}

ClearBillDialogModel::ClearBillDialogModel(QObject* parent) : ClearBillDialogModel(uiContainer(), parent) {}

ClearBillDialogModel::ClearBillDialogModel(Container& container, QObject* parent)
    : QObject(parent), prompt_(&container.read(clearBillPromptProvider)) {
    prompt_->attachView();
    connect(prompt_, &PosPrompt::openChanged, this, &ClearBillDialogModel::changed);
    connect(prompt_, &PosPrompt::payloadChanged, this, &ClearBillDialogModel::changed);
}

ClearBillDialogModel::~ClearBillDialogModel() {
    if (prompt_) prompt_->detachView();
}

void ClearBillDialogModel::setTexts(AppLocalizations* texts) {
    if (texts == texts_) return;
    texts_ = texts;
    Q_EMIT changed();
}

bool ClearBillDialogModel::isOpen() const { return prompt_ && prompt_->isOpen(); }

QString ClearBillDialogModel::title() const {
    const AppLocalizations& t = texts_ ? *texts_ : englishTexts();
    const bool cart = prompt_ && prompt_->payload().value(kIsCart).toBool();
    return cart ? t.billingCheckout().coClearCartTitle() : t.billingCheckout().coClearBillTitle();
}

void ClearBillDialogModel::answer(bool clear) {
    if (prompt_) prompt_->answer(clear);
}

void ClearBillDialogModel::dismiss() {
    if (prompt_) prompt_->dismiss();
}

}  // namespace tavelko
