/*
 * Turns the stored shifts into finished card texts and tells the page which of its states to show.
 * A change of the device identity goes to follow(), which starts or drops the live row
 * subscription. A change of the rows or of the texts goes to refresh(), which formats the rows
 * again through shiftCardRow() and hands them to the card list before it emits changed(). The mode
 * and the as-of text are not stored but worked out from identity_ and rows_ on each read, so a
 * change of either has to end in changed().
 */
#include "ui/shift/shift_tallies_model.h"

#include "data/repositories/shift_event.h"
#include "l10n/app_localizations.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/shift_texts.h"
#include "providers/session_state_providers.h"
#include "providers/shift_providers.h"
#include "providers/ui_container.h"
#include "ui/common/device_role.h"

#include <QDateTime>
#include <QPointer>

#include <algorithm>

namespace tavelko {

namespace {
bool isOwner(const std::optional<DeviceIdentity>& id) { return id && deviceRoleFromCode(id->role) == DeviceRole::Owner; }

// The one-argument fromMSecsSinceEpoch gives local time, so the cards show times in the device's
// own zone.
QString timeText(qint64 ms, const AppLocalizations& t) {
    return formatShortDateTime(QDateTime::fromMSecsSinceEpoch(ms), t);
}

ShiftTallyLine tallyLine(const QString& label, std::optional<qint64> expected, std::optional<qint64> counted,
                         std::optional<qint64> variance, QString note, const AppLocalizations& t) {
    // The variance is taken as stored and not worked out from the other two figures: 50000
    // expected and 48000 counted with no variance still reads as a match.
    const qint64 v = variance.value_or(0);
    return ShiftTallyLine{
        t.shift().tlLine(label, formatRupees(expected.value_or(0)), formatRupees(counted.value_or(0))),
        varianceText(v, t), ShiftTalliesModel::toneOf(v), std::move(note)};
}
}  // namespace

ShiftCardRow shiftCardRow(const db::ServerShiftRow& s, const AppLocalizations& t) {
    const ShiftTexts& x = t.shift();
    // Any status other than "OPEN" is shown as closed.
    const bool open = s.status == QLatin1String("OPEN");
    ShiftCardRow row;
    row.shiftId = s.shiftId;
    row.heading = s.counterCode + QStringLiteral(" · ") + s.deviceName;
    row.status = open ? x.tlOpenChip() : x.tlClosedChip();
    row.open = open;
    // The time line goes by the closing time and not by the status, so a closed shift without one
    // shows only when it was opened.
    row.timeLine = s.closedAtMs ? x.tlSpan(timeText(s.openedAtMs, t), timeText(*s.closedAtMs, t))
                                : x.tlOpened(timeText(s.openedAtMs, t));
    // An open shift has nothing to compare yet. Its cash and UPI lines keep their defaults, empty
    // texts with the tone Matches, so the open flag is what tells them from a real match.
    if (open) {
        row.openingLine = x.tlOpeningLine(formatRupees(s.openingPaise));
        return row;
    }
    row.cash = tallyLine(x.tlCash(), s.expectedCashPaise, s.declaredCashPaise, s.cashVariancePaise,
                         x.tlCashNote(formatRupees(s.openingPaise), formatRupees(s.cashSalesPaise.value_or(0))), t);
    row.upi = tallyLine(x.tlUpi(), s.expectedUpiPaise, s.declaredUpiPaise, s.upiVariancePaise, QString(), t);
    row.billsLine = x.tlBills(s.billCount.value_or(0));
    return row;
}

QHash<int, QByteArray> ShiftCardListModel::roleNames() const {
    return {{ShiftIdRole, "shiftId"},   {HeadingRole, "heading"},           {StatusRole, "status"},
            {OpenRole, "open"},         {TimeLineRole, "timeLine"},         {OpeningLineRole, "openingLine"},
            {CashLineRole, "cashLine"}, {CashVarianceRole, "cashVariance"}, {CashToneRole, "cashTone"},
            {CashNoteRole, "cashNote"}, {UpiLineRole, "upiLine"},           {UpiVarianceRole, "upiVariance"},
            {UpiToneRole, "upiTone"},   {BillsLineRole, "billsLine"}};
}

QVariant ShiftCardListModel::roleData(const ShiftCardRow& row, int role) const {
    switch (role) {
        case ShiftIdRole: return row.shiftId;
        case HeadingRole: return row.heading;
        case StatusRole: return row.status;
        case OpenRole: return row.open;
        case TimeLineRole: return row.timeLine;
        case OpeningLineRole: return row.openingLine;
        case CashLineRole: return row.cash.text;
        case CashVarianceRole: return row.cash.variance;
        // The tone goes out as a plain int, which QML can compare with the values of the Tone
        // enum.
        case CashToneRole: return static_cast<int>(row.cash.tone);
        case CashNoteRole: return row.cash.note;
        case UpiLineRole: return row.upi.text;
        case UpiVarianceRole: return row.upi.variance;
        case UpiToneRole: return static_cast<int>(row.upi.tone);
        case BillsLineRole: return row.billsLine;
        default: return {};
    }
}

// A negative variance means too little was counted: -500 gives Short, 0 Matches and 500 Over.
ShiftTalliesModel::Tone ShiftTalliesModel::toneOf(qint64 variancePaise) {
    if (variancePaise < 0) return Tone::Short;
    return variancePaise > 0 ? Tone::Over : Tone::Matches;
}

ShiftTalliesModel::ShiftTalliesModel(QObject* parent) : ShiftTalliesModel(uiContainer(), parent) {}

ShiftTalliesModel::ShiftTalliesModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      identity_(container.readShared(deviceIdentityProvider)),
      cards_(new ShiftCardListModel(this)) {
    // The callbacks hold a QPointer, which turns null when the model is destroyed, so a late call
    // does nothing.
    QPointer<ShiftTalliesModel> self(this);
    identitySub_ = identity_->subscribe([self](const auto&) {
        if (self) self->follow();
    });
    // Run once by hand so that an identity already present takes effect without waiting for a
    // change.
    follow();
}

ShiftTalliesModel::~ShiftTalliesModel() = default;

void ShiftTalliesModel::follow() {
    // Only the owner's device reads the stored shifts at all.
    if (isOwner(identity_->get()) && !rows_) {
        // A set rows_ also marks that the rows are being followed: an identity change that leaves
        // the device an owner's does not subscribe a second time.
        rows_ = watchLive(container(), serverShiftsProvider);
        QPointer<ShiftTalliesModel> self(this);
        rowsSub_ = rows_->subscribe([self](const auto&) {
            if (self) self->refresh();
        });
    } else if (!isOwner(identity_->get())) {
        rowsSub_ = {};
        rows_.reset();
    }
    // Needed even when nothing was started or dropped, because mode() depends on the identity too.
    refresh();
}

// The rows hold finished texts, so a new language means building them all again.
void ShiftTalliesModel::textsSet() { refresh(); }

void ShiftTalliesModel::refresh() {
    std::vector<ShiftCardRow> rows;
    // No subscription and no value yet both give an empty list here; mode() is what tells them
    // apart.
    if (rows_ && rows_->value()) {
        rows.reserve(rows_->value()->size());
        for (const db::ServerShiftRow& s : *rows_->value()) rows.push_back(shiftCardRow(s, t()));
    }
    cards_->show(std::move(rows));
    Q_EMIT changed();
}

ShiftTalliesModel::Mode ShiftTalliesModel::mode() const {
    // The identity is asked as well as rows_, so the answer is OwnerOnly even before follow() has
    // dropped the rows. The lines below rely on rows_ being set.
    if (!isOwner(identity_->get()) || !rows_) return Mode::OwnerOnly;
    if (!rows_->value()) return Mode::Loading;
    return rows_->value()->empty() ? Mode::Empty : Mode::Cards;
}

QString ShiftTalliesModel::asOfText() const {
    if (mode() != Mode::Cards) return {};
    const auto& rows = *rows_->value();
    // Mode::Cards guarantees at least one row, so the iterator can be dereferenced. Rows fetched
    // at 100, 300 and 200 give the time 300.
    const auto latest = std::max_element(rows.begin(), rows.end(),
                                         [](const auto& a, const auto& b) { return a.fetchedAtMs < b.fetchedAtMs; });
    return t().shift().tlUpdated(timeText(latest->fetchedAtMs, t()));
}

}  // namespace tavelko
