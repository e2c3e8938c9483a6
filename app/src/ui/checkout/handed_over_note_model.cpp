/*
 * Builds the note's texts on demand from the handover row of the current draft's cart. Setting a
 * draft id swaps the watched cart entry, and a change in that entry or in the device identity
 * emits the shared changed signal, after which the texts are worked out afresh. No text is cached.
 */
#include "ui/checkout/handed_over_note_model.h"

#include "data/repositories/handover_records.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/billing_checkout_texts.h"
#include "providers/pos_providers.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"

namespace tavelko {

HandedOverNoteModel::HandedOverNoteModel(QObject* parent) : HandedOverNoteModel(uiContainer(), parent) {}

HandedOverNoteModel::HandedOverNoteModel(Container& container, QObject* parent)
    : ViewModel(container, parent), identity_(container.readShared(deviceIdentityProvider)) {
    identitySub_ = identity_->subscribe([this](const auto&) { Q_EMIT changed(); });
}

void HandedOverNoteModel::setDraftId(const QString& id) {
    if (id == draftId_) return;
    draftId_ = id;
    // The old subscription goes before its entry, so the previous draft no longer triggers updates
    // under the new id.
    cartSub_.reset();
    cart_.reset();
    if (!id.isEmpty()) {
        cart_ = watchLive(container(), cartForDraftProvider, id);
        cartSub_ = cart_->subscribe([this](const auto&) { Q_EMIT changed(); });
    }
    Q_EMIT changed();
}

std::optional<db::IncomingHandoverRow> HandedOverNoteModel::row() const {
    if (!cart_) return std::nullopt;
    // An entry without a value yet counts as no row, which keeps the note hidden while it loads.
    return cart_->valueOr(std::nullopt);
}

QString HandedOverNoteModel::fromText() const {
    const auto r = row();
    if (!r) return {};
    const AppLocalizations& t = this->t();
    const QString token = handoverTokenLabel(r->token, &t, r->source == QLatin1String("LAN"));
    return t.billingCheckout().coCartFrom(r->fromCounterCode, token, r->billNumber);
}

QString HandedOverNoteModel::claimedText() const {
    const auto r = row();
    if (!r) return {};
    const AppLocalizations& t = this->t();
    const auto id = identity_->get();
    // An unknown identity is compared as an empty counter code. The dereference below relies on
    // this check answering false when claimedBy is unset.
    if (!beingBilledElsewhere(r->claimedBy, id ? id->counterCode : QString(), t)) return {};
    return t.billingCheckout().coClaimedElsewhere(*r->claimedBy);
}

}  // namespace tavelko
