#include "ui/pos/omni_search_bar_model.h"

#include "core/async.h"
#include "domain/money.h"
#include "domain/omni_query.h"
#include "l10n/app_localizations.h"
#include "l10n/refusal_code_text.h"
#include "l10n/texts/billing_search_texts.h"
#include "l10n/texts/billing_state_texts.h"
#include "platform/scan_feedback.h"
#include "providers/omni_search_providers.h"
#include "providers/pos_messages.h"
#include "providers/pos_providers.h"
#include "providers/ui_container.h"
#include "ui/pos/pos_dialogs.h"

#include <QPointer>

#include <variant>

namespace tavelko {

OmniSearchBarModel::OmniSearchBarModel(QObject* parent) : OmniSearchBarModel(uiContainer(), parent) {}

OmniSearchBarModel::OmniSearchBarModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      controller_(container.readShared(omniSearchProvider)),
      feedback_(container.readShared(scanFeedbackProvider)),
      messages_(container.readShared(posMessagesProvider)) {
    // A rebuilt bar shows the query the controller kept.
    fieldText_ = controller_->state().get().query;
    stateSub_ = controller_->state().subscribe([this](const OmniSearchState& state) { onState(state); });
}

OmniSearchBarModel::~OmniSearchBarModel() = default;

const AppLocalizations& OmniSearchBarModel::l10n() const {
    return texts() ? *texts() : lookupAppLocalizations(AppLanguage::En);
}

QString OmniSearchBarModel::defaultHint() const { return l10n().billingSearch().srHint(); }
QString OmniSearchBarModel::clearTooltip() const { return l10n().billingSearch().srClear(); }

QString OmniSearchBarModel::helpText() const {
    const auto& outcome = controller_->state().get().outcome;
    if (!outcome || std::holds_alternative<SearchResults>(*outcome)) return note();
    if (const auto* add = std::get_if<AddToBill>(&*outcome)) {
        return l10n().billingSearch().srAddPreview(formatQuantity(add->qtyMilli), add->product.productName,
                                                   QString::number(add->product.shopItemCode));
    }
    return {};
}

QString OmniSearchBarModel::errorText() const {
    const auto& outcome = controller_->state().get().outcome;
    if (!outcome) return {};
    if (const auto* rejected = std::get_if<SearchRejected>(&*outcome)) {
        return refusalCodeText(rejected->refusal, l10n());
    }
    if (const auto* missing = std::get_if<BarcodeNotFound>(&*outcome))
        return l10n().billingSearch().srBarcodeNotInShop(missing->barcode);
    return {};
}

QString OmniSearchBarModel::note() const {
    return added_ ? l10n().billingSearch().srAdded(formatQuantity(added_->qtyMilli), added_->productName) : QString();
}

bool OmniSearchBarModel::looksLikeBarcode(const QString& text) {
    const OmniQuery query = parseOmniQuery(text);
    const auto* barcode = std::get_if<BarcodeQuery>(&query);
    return barcode && barcode->text.size() >= 8;
}

void OmniSearchBarModel::setFieldText(const QString& text) {
    if (fieldText_ == text) return;
    fieldText_ = text;
    Q_EMIT fieldTextChanged();
}

void OmniSearchBarModel::onState(const OmniSearchState& state) {
    // An addition empties the controller's query: the field follows.
    if (state.query.isEmpty() && !fieldText_.isEmpty()) {
        submittedShown_.clear();
        setFieldText(QString());
    }
    Q_EMIT changed();
}

void OmniSearchBarModel::edit(const QString& typed) {
    QString text = typed;
    // Keys typed right after Enter, onto the submitted code still shown, begin the next code.
    if (!submittedShown_.isEmpty() && text.size() > submittedShown_.size() && text.startsWith(submittedShown_)) {
        text = text.mid(submittedShown_.size());
    }
    submittedShown_.clear();
    fieldText_ = text;
    Q_EMIT fieldTextChanged();  // also when equal: the view may hold the longer text
    if (added_) {
        added_.reset();
        Q_EMIT changed();
    }
    launchGuarded(controller_->setQuery(text), [self = QPointer<OmniSearchBarModel>(this), messages = messages_] {
        if (self) messages->say(self->l10n().billingState().posActionFailed());
    });
}

void OmniSearchBarModel::clearField() {
    submittedShown_.clear();
    setFieldText(QString());
    added_.reset();
    controller_->clear();
    Q_EMIT changed();
}

void OmniSearchBarModel::submit() {
    launchGuarded(submitAsync(), [self = QPointer<OmniSearchBarModel>(this), messages = messages_] {
        if (self) messages->say(self->l10n().billingState().posActionFailed());
    });
}

QCoro::Task<void> OmniSearchBarModel::submitAsync() {
    const QPointer<OmniSearchBarModel> self(this);
    const auto controller = controller_;
    const auto feedback = feedback_;
    const QString query = controller->state().get().query;
    const bool scanned = looksLikeBarcode(query);
    const qint64 id = ++submits_;
    submittedShown_ = fieldText_ == query ? query : QString();
    submittedId_ = id;

    const SubmitResult result = co_await controller->submit();
    if (!self) co_return;  // the bar is gone
    if (submittedId_ == id) submittedShown_.clear();

    if (const auto* added = std::get_if<SubmitAdded>(&result)) {
        if (scanned) launchDetached(feedback->read());
        added_ = Added{added->qtyMilli, added->product.productName};
        Q_EMIT changed();
    } else if (const auto* shortage = std::get_if<SubmitStockShort>(&result)) {
        const StockShort stockShort = shortage->stockShort;
        co_await showNotEnoughStock(container(), stockShort);
    } else if (const auto* unknown = std::get_if<SubmitUnknownBarcode>(&result)) {
        if (scanned) launchDetached(feedback->unknown());
        Q_EMIT unknownBarcode(unknown->barcode);
    }
}

}  // namespace tavelko
