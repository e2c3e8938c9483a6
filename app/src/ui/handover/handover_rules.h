#pragma once

#include "data/db/tables/handover_tables.h"
#include "data/repositories/handover_records.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tavelko {

class AppLocalizations;

// The token to tell the cashier for a sent cart: the server's token unless the hub gave a
// different one first, then the hub's as a Wi-Fi token; nothing while neither is known.
std::optional<QString> sentCartTokenLabel(const db::HandoverCartRow& row, const AppLocalizations* l10n = nullptr);

// "3 items · ₹250.00 · H1-0007": what the token dialog says under the token.
QString sentCartSummary(const db::HandoverCartRow& row, const AppLocalizations& l10n);

// One sent cart as its tile draws it.
struct SentTileRow {
    QString billId;
    QString title;
    // The status, the item count, the amount and the time sent, joined by " · ".
    QString detail;
    bool canTakeBack = false;
    bool busy = false;
    bool operator==(const SentTileRow&) const = default;
};
SentTileRow sentTileRow(const db::HandoverCartRow& row, const AppLocalizations& l10n);

// A waiting cart's token: a Wi-Fi token when the hub delivered it first.
QString incomingTokenLabel(const db::IncomingHandoverRow& row, const AppLocalizations& l10n);
// "1.5 kg Sugar · ₹67.50": one line of a waiting cart.
QString cartLineText(const CartLine& line);

// One waiting cart as its card draws it. Names and counter codes come from other devices.
struct CartCardRow {
    QString billId;
    QString tokenLabel;
    QString fromText;
    QString grossText;
    // "Being billed at C3", or empty.
    QString claimedText;
    // No lines for a cart whose lines do not read.
    QStringList lines;
    bool busy = false;
    bool operator==(const CartCardRow&) const = default;
};
CartCardRow cartCardRow(const db::IncomingHandoverRow& row, const QString& ownCounterCode,
                        const AppLocalizations& l10n);

}  // namespace tavelko
