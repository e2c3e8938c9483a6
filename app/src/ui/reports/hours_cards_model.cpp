/*
 * Derives what two report cards show from one cached snapshot and the wide flag. Nothing derived
 * is stored: each getter computes its value on the spot and returns an empty one without a board,
 * and changed() tells QML to read them again.
 */
#include "ui/reports/hours_cards_model.h"

#include "l10n/app_localizations.h"
#include "l10n/rupee_format.h"
#include "ui/reports/report_chart_geometry.h"
#include "ui/reports/report_records.h"

#include <limits>

namespace tavelko {

HoursCardsModel::HoursCardsModel(QObject* parent) : ViewModel(parent) {}

QVariant HoursCardsModel::snapshot() const { return recordVariant(snapshot_); }

// A variant without such a snapshot becomes an empty optional, and look() then gives NotLoaded.
void HoursCardsModel::setSnapshot(const QVariant& snapshot) { setBoard(recordOf<BoardSnapshot<HoursBoard>>(snapshot)); }

void HoursCardsModel::setBoard(std::optional<BoardSnapshot<HoursBoard>> snapshot) {
    if (snapshot == snapshot_) return;
    snapshot_ = std::move(snapshot);
    Q_EMIT changed();
}

void HoursCardsModel::setWide(bool wide) {
    if (wide == wide_) return;
    wide_ = wide;
    Q_EMIT changed();
}

const HoursBoard* HoursCardsModel::board() const {
    // Null both without a snapshot and for a snapshot without a board. The pointer leads into
    // snapshot_, so it must not be kept past the next setBoard().
    return snapshot_ && snapshot_->board ? &*snapshot_->board : nullptr;
}

HoursCardsModel::Look HoursCardsModel::look() const {
    if (!board()) return NotLoaded;
    return board()->billCount == 0 ? NoBills : Shown;
}

QString HoursCardsModel::totalText() const {
    if (!board()) return {};
    // Both are never negative; their sum is held at the top end.
    const qint64 cash = board()->cashPaise, upi = board()->upiPaise;
    // The test subtracts because adding first could already overflow. With cash 5 below the limit
    // and 10 in UPI, 10 > 5 holds and the limit is returned.
    const qint64 total =
        upi > std::numeric_limits<qint64>::max() - cash ? std::numeric_limits<qint64>::max() : cash + upi;
    return formatRupeesWhole(total);
}

QVariantMap HoursCardsModel::split() const {
    if (!board()) return {};
    // Of the derived values here, only the split bar depends on wide_.
    return splitBarOf(t(), board()->cashPaise, board()->upiPaise, wide_);
}

QVariantMap HoursCardsModel::heat() const {
    if (!board()) return {};
    return heatGridOf(t(), busyHoursOf(board()->hours));
}

QVariantMap HoursCardsModel::hourRow() const {
    if (!board()) return {};
    return hourRowCells(t(), board()->hours);
}

QString HoursCardsModel::busySentence() const {
    if (!board()) return {};
    return busyTimesSentence(t(), board()->hours);
}

}  // namespace tavelko
