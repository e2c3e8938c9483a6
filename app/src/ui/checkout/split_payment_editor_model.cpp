/*
 * Keeps the typed cash text as the source from which the split, percentages, legends and note are
 * recomputed on each read. Keystrokes go through edit, which updates the text at once and queues a
 * write to the draft; the draft's rows come back through followDraft, which must not overwrite
 * what the cashier is still typing. The total is set from outside and changes only the derived
 * values, not the stored cash part.
 */
#include "ui/checkout/split_payment_editor_model.h"

#include "data/repositories/draft_bill_repository.h"
#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/pos_text.h"
#include "l10n/texts/billing_checkout_texts.h"
#include "l10n/texts/billing_state_texts.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "providers/ui_container.h"
#include "ui/checkout/draft_watch.h"
#include "ui/common/amount_field_text.h"

#include <QPointer>

namespace tavelko {

namespace {
const AppLocalizations& textsOr(const AppLocalizations* t) { return t ? *t : englishTexts(); }

}  // namespace

QString cashFieldText(std::optional<qint64> cashPaise) {
    if (!cashPaise) return {};
    QString t = formatPaise(*cashPaise);
    if (t.endsWith(QStringLiteral(".00"))) t.chop(3);
    return t;
}

SplitPaymentEditorModel::SplitPaymentEditorModel(QObject* parent) : SplitPaymentEditorModel(uiContainer(), parent) {}

SplitPaymentEditorModel::SplitPaymentEditorModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      drafts_(container.readShared(draftBillRepositoryProvider)),
      messages_(container.readShared(posMessagesProvider)),
      writes_([self = QPointer<SplitPaymentEditorModel>(this), messages = messages_] {
          // Queued writes can fail after the model is gone. The guard is null then and the message
          // falls back to English, while the captured messages object is still held.
          const AppLocalizations& t = self ? textsOr(self->texts()) : englishTexts();
          messages->say(t.billingState().posActionFailed());
      }) {}

SplitPaymentEditorModel::~SplitPaymentEditorModel() = default;

void SplitPaymentEditorModel::setDraftId(const QString& id) {
    if (id == draftId_) return;
    draftId_ = id;
    // Cleared before the new watch is made, because watchDraft can call followDraft before it
    // returns, and that first row must fill the field.
    started_ = false;
    draftWatch_.reset();
    if (!id.isEmpty()) {
        draftWatch_ = std::make_shared<DraftWatch>(
            watchDraft(container(), id, [this](const std::optional<db::DraftBill>& d) { followDraft(d); }));
    }
    Q_EMIT draftIdChanged();
}

void SplitPaymentEditorModel::setTotalPaise(qint64 total) {
    if (total == total_) return;
    total_ = total;
    Q_EMIT changed();
}

void SplitPaymentEditorModel::setFieldFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    Q_EMIT fieldFocusedChanged();
}

std::optional<qint64> SplitPaymentEditorModel::typedCash() const {
    QString t = cash_.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // A text such as ".50" is parsed as "0.50".
    if (t.startsWith(u'.')) t.prepend(u'0');
    return parsePaise(t);
}

QString SplitPaymentEditorModel::upiText() const {
    const auto s = split();
    return s.parts ? posRupees(s.parts->upi) : QStringLiteral("—");
}

double SplitPaymentEditorModel::cashShare() const {
    const auto s = split();
    if (!s.parts) return 0.0;
    // Cash of 5000 beside UPI of 15000 gives 0.25.
    return double(s.parts->cash) / double(s.parts->cash + s.parts->upi);
}

qint64 SplitPaymentEditorModel::cashPercent() const {
    const auto s = split();
    // The check on the total also keeps the division below away from zero. Cash of 5000 in a total
    // of 15000 gives 33.
    if (!s.parts || total_ < 1) return 0;
    return roundHalfAwayFromZero(s.parts->cash * 100, total_);
}

QString SplitPaymentEditorModel::legendCash() const {
    const auto s = split();
    if (!s.parts) return {};
    return textsOr(texts()).billingCheckout().coSplitLegendCash(posRupees(s.parts->cash), cashPercent());
}

QString SplitPaymentEditorModel::legendUpi() const {
    const auto s = split();
    if (!s.parts) return {};
    // Taken as the remainder so both legends add up to 100. With 12500 of 100000 in cash, 12.5
    // rounds to 13 and UPI shows 87; rounding UPI by itself would give 88 and a sum of 101.
    return textsOr(texts()).billingCheckout().coSplitLegendUpi(posRupees(s.parts->upi), 100 - cashPercent());
}

QString SplitPaymentEditorModel::leftText() const {
    return textsOr(texts()).billingCheckout().coLeftToCollect(posRupees(0));
}

QString SplitPaymentEditorModel::noteText() const {
    const AppLocalizations& t = textsOr(texts());
    const auto s = split();
    if (s.parts) return t.billingCheckout().coSplitNoteValid();
    // Relies on computeSplit naming a problem whenever it gives no parts.
    switch (*s.problem) {
        case SplitProblem::nothingToPay: return {};
        case SplitProblem::noCash: return t.billingCheckout().coSplitNoteNoCash();
        case SplitProblem::cashCoversAll: return t.billingCheckout().coSplitNoteCashCoversAll();
        case SplitProblem::upiTooLarge: return t.billingCheckout().coSplitNoteUpiTooLarge();
    }
    return {};
}

bool SplitPaymentEditorModel::noteIsError() const {
    const auto s = split();
    // A missing cash part has a note but is not flagged as an error, and nothingToPay has neither
    // note nor flag.
    return s.problem && (*s.problem == SplitProblem::cashCoversAll || *s.problem == SplitProblem::upiTooLarge);
}

void SplitPaymentEditorModel::edit(const QString& text) {
    const QString clean = digitsAndPoint(text);
    if (clean == cash_) {
        // The stored text is unchanged but the field still holds the rejected characters; the
        // signal makes the view read cashText again. This is the case when "150a" is cleaned to an
        // already stored "150".
        if (clean != text) Q_EMIT changed();
        return;
    }
    cash_ = clean;
    Q_EMIT changed();
    if (draftId_.isEmpty()) return;
    // Id and amount are captured by value now, so a write that waits in the queue still goes to
    // the draft it was typed for, with the amount of that keystroke.
    writes_.push([drafts = drafts_, id = draftId_, cash = typedCash()] { return drafts->setCashPart(id, cash); });
}

void SplitPaymentEditorModel::followDraft(const std::optional<db::DraftBill>& draft) {
    // Losing the active draft leaves the typed text as it is.
    if (!draft) return;
    // The first row after a draft change fills the field even while it is focused; the later rows
    // go through the comparison below.
    if (!started_) {
        started_ = true;
        cash_ = cashFieldText(draft->cashPartPaise);
        Q_EMIT changed();
        return;
    }
    // The draft stores nothing for 0 or less.
    std::optional<qint64> typed = typedCash();
    // A typed "0" thus matches a draft with no cash part, and the field keeps the "0" instead of
    // going blank.
    if (typed && *typed < 1) typed.reset();
    // While the field is focused, a row from an earlier keystroke could arrive late and undo newer
    // typing. Amounts are compared, not texts, so a differently written but equal amount is not
    // reformatted.
    if (focused_ || draft->cashPartPaise == typed) return;
    cash_ = cashFieldText(draft->cashPartPaise);
    Q_EMIT changed();
}

}  // namespace tavelko
