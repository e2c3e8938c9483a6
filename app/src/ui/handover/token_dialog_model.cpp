/*
 * Follows the row of one cart and derives what the token dialog shows from it. Setting the bill id
 * swaps the live query, and each delivery stores the row and signals a change. The getters compute
 * their answers from that row on demand, so they agree with each other and nothing else needs
 * refreshing.
 */
#include "ui/handover/token_dialog_model.h"

#include "domain/cart_state.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/handover_texts.h"
#include "providers/handover_providers.h"
#include "providers/ui_container.h"
#include "ui/handover/handover_rules.h"

#include <QPointer>

namespace tavelko {

TokenDialogModel::TokenDialogModel(QObject* parent) : TokenDialogModel(uiContainer(), parent) {}

TokenDialogModel::TokenDialogModel(Container& container, QObject* parent) : ViewModel(container, parent) {}

TokenDialogModel::~TokenDialogModel() = default;

void TokenDialogModel::setBillId(const QString& id) {
    if (id == billId_) return;
    billId_ = id;
    // The old watch and row go first, so the former cart cannot show under the new id.
    watch_ = {};
    live_.reset();
    row_.reset();
    if (!id.isEmpty()) {
        live_ = watchLive(container(), sentCartProvider, id);
        QPointer<TokenDialogModel> self(this);
        watch_ = live_->subscribe([self](const std::optional<std::optional<db::HandoverCartRow>>& value) {
            if (!self) return;
            // The outer optional is empty before a read and the inner one when there is no row;
            // both end as Gone.
            self->row_ = value ? *value : std::nullopt;
            Q_EMIT self->changed();
        });
        if (const auto& now = live_->value()) row_ = *now;
    }
    Q_EMIT changed();
}

TokenDialogModel::Content TokenDialogModel::content() const {
    if (!row_) return Content::Gone;
    switch (fromWire<HandoverCartState>(row_->state).value_or(HandoverCartState::waiting)) {
        case HandoverCartState::refused: return Content::Refused;
        case HandoverCartState::takenBack: return Content::TakenBack;
        case HandoverCartState::collected: return Content::Collected;
        case HandoverCartState::waiting:
        case HandoverCartState::sent: break;
    }
    // Waiting and sent are told apart by the token alone: a cart still waiting for the server
    // shows Token once the hub has given a number.
    return sentCartTokenLabel(*row_, &t()) ? Content::Token : Content::Waiting;
}

QString TokenDialogModel::tokenLabel() const {
    return row_ ? sentCartTokenLabel(*row_, &t()).value_or(QString()) : QString();
}

QString TokenDialogModel::serverLine() const {
    // With token 12 and lanToken 7 the main label shows 7 and this line names 12; equal or single
    // tokens need no second line.
    if (!row_ || !row_->token || !row_->lanToken || *row_->token == *row_->lanToken) return {};
    return t().handover().tdServerNumber(*row_->token);
}

QString TokenDialogModel::summary() const { return row_ ? sentCartSummary(*row_, t()) : QString(); }

}  // namespace tavelko
