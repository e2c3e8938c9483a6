/*
 * Turns what is typed in the discount field into a stored discount, and a stored discount back
 * into field text. Both edit and chooseMode end in apply, which parses the text in the current
 * mode and either sets an error or queues a write. followDraft brings in changes from the draft
 * row, and saved_ is the shared mark that tells the form's own writes from changes made elsewhere.
 */
#include "ui/checkout/discount_editor_model.h"

#include "data/repositories/draft_bill_repository.h"
#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/refusal_code_text.h"
#include "l10n/texts/billing_state_texts.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "providers/ui_container.h"
#include "ui/checkout/draft_watch.h"
#include "ui/common/amount_field_text.h"

#include <QPointer>
#include <QVariantMap>

namespace tavelko {

namespace {
// Falls back to English when the view has no texts.
const AppLocalizations& textsOr(const AppLocalizations* t) { return t ? *t : englishTexts(); }

// The stored discount's mode; flat when there is none.
DiscountType modeOf(const DiscountEditorModel::Pair& pair) {
    // A type text that does not parse also counts as flat.
    const auto type = pair.first ? fromWire<DiscountType>(*pair.first) : std::nullopt;
    return type.value_or(DiscountType::flat);
}
}  // namespace

// A type with a value below 1 becomes the same pair as no discount, so followDraft can compare
// pairs directly.
DiscountEditorModel::Pair draftDiscountPair(const db::DraftBill& draft) {
    if (!draft.discountType || draft.discountValue < 1) return {std::nullopt, 0};
    return {draft.discountType, draft.discountValue};
}

QString discountFieldText(const DiscountEditorModel::Pair& pair) {
    if (!pair.first || pair.second < 1) return {};
    return modeOf(pair) == DiscountType::percent ? formatDecimal(pair.second, 2) : formatPaise(pair.second);
}

DiscountEditorModel::DiscountEditorModel(QObject* parent) : DiscountEditorModel(uiContainer(), parent) {}

DiscountEditorModel::DiscountEditorModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      drafts_(container.readShared(draftBillRepositoryProvider)),
      messages_(container.readShared(posMessagesProvider)),
      writes_([self = QPointer<DiscountEditorModel>(this), messages = messages_] {
          const AppLocalizations& t = self ? textsOr(self->texts()) : englishTexts();
          messages->say(t.billingState().posActionFailed());
      }) {}

DiscountEditorModel::~DiscountEditorModel() = default;

void DiscountEditorModel::setDraftId(const QString& id) {
    if (id == draftId_) return;
    draftId_ = id;
    // Cleared before the new watch starts, so the new draft's first row replaces mode and text.
    started_ = false;
    draftWatch_.reset();
    if (!id.isEmpty()) {
        auto watch = std::make_shared<DraftWatch>(
            watchDraft(container(), id, [this](const std::optional<db::DraftBill>& d) { followDraft(d); }));
        draftWatch_ = std::move(watch);
    }
    Q_EMIT draftIdChanged();
}

void DiscountEditorModel::setFieldFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    Q_EMIT fieldFocusedChanged();
}

QString DiscountEditorModel::errorText() const {
    return error_ ? refusalCodeText(*error_, textsOr(texts())) : QString();
}

QStringList DiscountEditorModel::possibleErrors() const {
    const AppLocalizations& t = textsOr(texts());
    return {refusalCodeText(RefusalCode::enterAmount, t), refusalCodeText(RefusalCode::enterPercent, t)};
}

QVariantList DiscountEditorModel::segments() const {
    return {QVariantMap{{QStringLiteral("value"), wireName(DiscountType::percent)},
                        {QStringLiteral("label"), QStringLiteral("%")}},
            QVariantMap{{QStringLiteral("value"), wireName(DiscountType::flat)},
                        {QStringLiteral("label"), QStringLiteral("₹")}}};
}

void DiscountEditorModel::edit(const QString& text) {
    const QString clean = digitsAndPoint(text);
    // With "12" in the field, typing "12a" cleans to "12": nothing is stored, but the view is told
    // to redraw.
    if (clean == text_) {
        // Dropped characters only: the field must show the clean text again.
        if (clean != text) Q_EMIT changed();
        return;
    }
    text_ = clean;
    apply();
    Q_EMIT changed();
}

// The typed text is kept and read again in the new mode: "10" changes from 1000 paise to 1000
// basis points, and that is what gets stored.
void DiscountEditorModel::chooseMode(const QString& mode) {
    const auto chosen = fromWire<DiscountType>(mode);
    if (!chosen || *chosen == mode_) return;
    mode_ = *chosen;
    apply();
    Q_EMIT changed();
}

void DiscountEditorModel::setError(std::optional<RefusalCode> error) {
    const bool wasValid = valid();
    error_ = std::move(error);
    // Going from one error to another leaves validity as it was; the new sentence reaches the view
    // through the caller's changed().
    if (wasValid != valid()) Q_EMIT validChanged();
}

void DiscountEditorModel::apply() {
    QString t = text_.trimmed();
    std::optional<DraftDiscount> discount;
    if (!t.isEmpty()) {
        // Only the parsed copy is padded, so ".5" is read as "0.5" while the field still shows
        // ".5".
        if (t.startsWith(u'.')) t.prepend(u'0');
        std::optional<qint64> value;
        RefusalCode unreadable = RefusalCode::enterAmount;
        switch (mode_) {
            case DiscountType::flat:
                value = parsePaise(t);
                unreadable = RefusalCode::enterAmount;
                break;
            case DiscountType::percent:
                value = parseBasisPoints(t);
                unreadable = RefusalCode::enterPercent;
                break;
        }
        // Text that does not read leaves saved_ and the draft as they were.
        if (!value) {
            setError(unreadable);
            return;
        }
        // Zero reads without error but counts as no discount, so typing "0" clears the stored one
        // just as an empty field does.
        if (*value >= 1) discount = DraftDiscount::of(mode_, *value);
    }
    setError(std::nullopt);
    // Set before the write is queued, so the row that comes back equals saved_ and does not
    // reformat the field.
    saved_ = discount ? Pair{wireName(discount->type()), discount->value()} : Pair{std::nullopt, 0};
    if (draftId_.isEmpty()) return;
    writes_.push([drafts = drafts_, id = draftId_, discount] { return drafts->setDiscount(id, discount); });
}

void DiscountEditorModel::followDraft(const std::optional<db::DraftBill>& draft) {
    if (!draft) return;
    const Pair pair = draftDiscountPair(*draft);
    // The first row is taken even while the field has focus.
    if (!started_) {
        started_ = true;
        saved_ = pair;
        mode_ = modeOf(pair);
        text_ = discountFieldText(pair);
        Q_EMIT changed();
        return;
    }
    // A change skipped because of focus leaves saved_ alone, so a later draft update can still
    // bring it in.
    if (pair == saved_ || focused_) return;
    saved_ = pair;
    mode_ = modeOf(pair);
    text_ = discountFieldText(pair);
    // The stored discount replaces the unreadable text, so its error must go too, which lets the
    // form complete again.
    setError(std::nullopt);
    Q_EMIT changed();
}

}  // namespace tavelko
