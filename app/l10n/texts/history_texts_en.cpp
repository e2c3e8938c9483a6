/*
 * Gives the English wording of the sales history as one object behind the HistoryTexts interface.
 * Callers get it from the factory at the end and see just the base type, since the class itself
 * sits in the unnamed namespace. Fixed labels return a literal, while texts with a number or a
 * code join pieces around the value. The class adds no fields, so its methods can be called in any
 * order.
 */
#include "l10n/texts/history_texts.h"

namespace tavelko {
namespace {

// QString::number ignores the locale and adds no grouping, so 12500 stays "12500".
QString n(qint64 v) { return QString::number(v); }

class HistoryTextsEn final : public HistoryTexts {
public:
    HistoryTextsEn() : HistoryTexts(AppLanguage::En) {}

    QString hsSyncWaiting() const override { return QStringLiteral("Waiting to sync"); }
    QString hsSyncSentToHub() const override { return QStringLiteral("Sent to hub"); }
    QString hsSyncSynced() const override { return QStringLiteral("Synced"); }
    QString hsSyncRejected() const override { return QStringLiteral("Rejected"); }

    QString hsPayCash() const override { return QStringLiteral("Cash"); }
    QString hsPayPending() const override { return QStringLiteral("Payment pending"); }
    QString hsPaySplit() const override { return QStringLiteral("Split"); }
    QString hsPayUnknown() const override { return QStringLiteral("Unknown"); }
    // The space at the end is part of the text: without it "Cash 250" would read "Cash250".
    QString hsPartCash() const override { return QStringLiteral("Cash "); }

    QString hsTitle() const override { return QStringLiteral("History"); }
    QString hsSignIn() const override { return QStringLiteral("Sign in to see sales"); }
    QString hsCaptionRecent() const override { return QStringLiteral("Recent sales"); }
    QString hsCaptionDevice() const override { return QStringLiteral("Sales made on this device"); }
    QString hsEmpty() const override { return QStringLiteral("No sales on this device yet"); }
    QString hsCancelled() const override { return QStringLiteral("Cancelled"); }
    QString hsUnreadableTitle() const override { return QStringLiteral("Unreadable bill"); }
    QString hsUnreadableLine(qint64 seq) const override {
        return QStringLiteral("Sale #") + n(seq) + QStringLiteral(" on this device could not be read");
    }
    // There is no range check, so -1 would give "-1 items".
    QString hsItems(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 item") : n(count) + QStringLiteral(" items");
    }

    QString hsBillTitle() const override { return QStringLiteral("Bill"); }
    QString hsBillMissing() const override { return QStringLiteral("This bill is not available"); }
    QString hsItemsCard() const override { return QStringLiteral("Items"); }
    QString hsItemsTotal() const override { return QStringLiteral("Items total"); }
    QString hsDiscount() const override { return QStringLiteral("Discount"); }
    QString hsTotal() const override { return QStringLiteral("Total"); }
    // An empty code still gives " · counter ", with nothing after it.
    QString hsAtCounter(const QString& code) const override { return QStringLiteral(" · counter ") + code; }
    // Builds on hsItems so the singular rule stays in one place: 1 gives "1 item. The items of
    // this bill…".
    QString hsNoLines(qint64 count) const override {
        return hsItems(count) + QStringLiteral(". The items of this bill are not kept on this device.");
    }
    QString hsUnknownItem() const override { return QStringLiteral("Unknown item"); }
};

}  // namespace

// Nothing here deletes the object; that is left to the caller.
HistoryTexts* newHistoryTextsEn() { return new HistoryTextsEn; }

}  // namespace tavelko
