/*
 * Turns stored cart rows into the text that the sent-cart tiles, the token dialog and the inbox
 * cards draw. The functions are pure: they read a row and the texts, touch no database and keep no
 * state, so calling them again after a change of row or language gives the new wording. The token
 * choice is made in one place and shared by the tile title and the dialog. Amounts come in paise
 * and quantities in thousandths, and both become text here.
 */
#include "ui/handover/handover_rules.h"

#include "domain/cart_state.h"
#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/handover_texts.h"

#include <QDateTime>

namespace tavelko {

namespace {

const QString kDot = QStringLiteral(" · ");

const AppLocalizations& orEnglish(const AppLocalizations* l10n) { return l10n ? *l10n : englishTexts(); }

}  // namespace

std::optional<QString> sentCartTokenLabel(const db::HandoverCartRow& row, const AppLocalizations* l10n) {
    const AppLocalizations& t = orEnglish(l10n);
    // Equal tokens count as the server's: token 12 with lanToken 12 gives the plain label, while
    // token 12 with lanToken 7 falls through to the Wi-Fi label for 7.
    if (row.token && (!row.lanToken || *row.lanToken == *row.token)) return handoverTokenLabel(*row.token, &t);
    if (row.lanToken) return handoverTokenLabel(*row.lanToken, &t, true);
    return std::nullopt;
}

QString sentCartSummary(const db::HandoverCartRow& row, const AppLocalizations& l10n) {
    return l10n.handover().itemCount(row.itemCount) + kDot + formatRupees(row.grossPaise) + kDot + row.billNumber;
}

SentTileRow sentTileRow(const db::HandoverCartRow& row, const AppLocalizations& l10n) {
    const auto& t = l10n.handover();
    const QString labelOrNumber = sentCartTokenLabel(row, &l10n).value_or(row.billNumber);
    // The busy flag stays false here because the row does not carry it;
    // SentCartsScreenModel::rebuild fills it in.
    SentTileRow tile{row.billId, labelOrNumber, {}, false, false};
    QString status;
    // A state this build does not know reads as waiting for the server.
    const auto state = fromWire<HandoverCartState>(row.state).value_or(HandoverCartState::waiting);
    switch (state) {
        case HandoverCartState::sent:
            status = t.scSent();
            tile.canTakeBack = true;
            break;
        case HandoverCartState::takenBack: status = t.scTakenBack(); break;
        case HandoverCartState::collected: status = t.scCollected(); break;
        case HandoverCartState::refused:
            tile.title = row.billNumber;
            status = t.scRefused();
            break;
        case HandoverCartState::waiting:
            // Waiting for the server; the hub may have taken it already.
            if (!row.lanToken) tile.title = row.billNumber;
            status = row.lanToken ? t.scOverWifi() : t.scWaiting();
            // Compares the stored text, not the parsed state, so an unknown state that fell back
            // to waiting above offers no take-back.
            tile.canTakeBack = row.state == wireName(HandoverCartState::waiting);
            break;
    }
    tile.detail = status + kDot + t.itemCount(row.itemCount) + kDot + formatRupees(row.grossPaise) + kDot +
                  formatShortDateTime(QDateTime::fromMSecsSinceEpoch(row.createdAtMs), l10n);
    return tile;
}

QString incomingTokenLabel(const db::IncomingHandoverRow& row, const AppLocalizations& l10n) {
    return handoverTokenLabel(row.token, &l10n, row.source == QLatin1String("LAN"));
}

QString cartLineText(const CartLine& line) {
    // A qtyMilli of 1500 and a lineTotalPaise of 6750 read as 1.5 and ₹67.50.
    return formatQuantity(line.qtyMilli) + QLatin1Char(' ') + unitShortLabel(line.unitType, line.qtyMilli) +
           QLatin1Char(' ') + line.productName + kDot + formatRupees(line.lineTotalPaise);
}

CartCardRow cartCardRow(const db::IncomingHandoverRow& row, const QString& ownCounterCode,
                        const AppLocalizations& l10n) {
    CartCardRow card;
    card.billId = row.billId;
    card.tokenLabel = incomingTokenLabel(row, l10n);
    card.fromText = l10n.handover().ibFrom(row.fromCounterCode);
    card.grossText = formatRupees(row.grossPaise);
    card.claimedText = beingBilledElsewhere(row.claimedBy, ownCounterCode, l10n).value_or(QString());
    // Lines that do not parse leave the list empty, and the card still shows its token, sender and
    // amount.
    if (const auto lines = parseCartLinesJson(row.linesJson)) {
        for (const CartLine& line : *lines) card.lines.append(cartLineText(line));
    }
    return card;
}

}  // namespace tavelko
