/*
 * Turns the amount and name set from outside, and the reason picked so far, into the dialog's
 * texts and rows. Nothing is cached: summary() and choices() are rebuilt from the fields at each
 * read, and a setter or select() that changes a field emits changed() so that they are read again.
 */
#include "ui/restock/decline_reason_dialog_model.h"

#include "l10n/app_localizations.h"
#include "l10n/restock_text.h"
#include "l10n/texts/restock_texts.h"

#include <QVariantMap>

namespace tavelko {

void DeclineReasonDialogModel::setAmount(const QString& amount) {
    if (amount == amount_) return;
    amount_ = amount;
    Q_EMIT changed();
}

void DeclineReasonDialogModel::setSalespersonName(const QString& name) {
    if (name == name_) return;
    name_ = name;
    Q_EMIT changed();
}

QString DeclineReasonDialogModel::summary() const {
    const AppLocalizations& t = this->t();
    return t.restock().rsDeclineSummary(amount_,
                                        offerFrom(name_.isEmpty() ? std::nullopt : std::optional<QString>(name_), t));
}

QVariantList DeclineReasonDialogModel::choices() const {
    const AppLocalizations& t = this->t();
    QVariantList out;
    // Until a reason is picked selected_ is empty, and an empty optional equals no reason, so no
    // row starts out selected.
    for (const DeclineReason reason : allDeclineReasons()) {
        const QString code = declineReasonCode(reason);
        out.append(QVariantMap{{QStringLiteral("code"), code},
                               {QStringLiteral("label"), declineReasonText(reason, t)},
                               {QStringLiteral("key"), QStringLiteral("decline-choice-") + code},
                               {QStringLiteral("selected"), selected_ == reason}});
    }
    return out;
}

// An unknown code keeps the earlier choice, so canConfirm() never goes back to false once a reason
// is picked.
void DeclineReasonDialogModel::select(const QString& code) {
    const auto reason = declineReasonFromCode(code);
    if (!reason || reason == selected_) return;
    selected_ = reason;
    Q_EMIT changed();
}

}  // namespace tavelko
