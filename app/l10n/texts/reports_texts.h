#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// The report periods and the slow-stock card.
class ReportsTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // Reports, slow-stock card: money tied up in slow items and the stock value at cost.
    Q_INVOKABLE virtual QString rbSlowFooter(const QString& amount, qint64 count, const QString& stockValue) const = 0;
    // reports and report caches.
    // The report periods' names as shown, and the custom range's limit.
    Q_INVOKABLE virtual QString rgToday() const = 0;
    Q_INVOKABLE virtual QString rgYesterday() const = 0;
    Q_INVOKABLE virtual QString rgLast7Days() const = 0;
    Q_INVOKABLE virtual QString rgLast30Days() const = 0;
    Q_INVOKABLE virtual QString rgThisMonth() const = 0;
    Q_INVOKABLE virtual QString rgCustom() const = 0;
    Q_INVOKABLE virtual QString rgPickUpTo366Days() const = 0;

    // Report kit: the words the report cards, charts and tiles share.
    // Short weekday of index 0 = Monday .. 6 = Sunday (outside 0..5: Sunday).
    Q_INVOKABLE virtual QString rkWeekdayShort(int index) const = 0;
    // The joiner of two days or hours: " to ".
    Q_INVOKABLE virtual QString rkTo() const = 0;
    Q_INVOKABLE virtual QString rkRoleOwner() const = 0;
    Q_INVOKABLE virtual QString rkRoleCashier() const = 0;
    Q_INVOKABLE virtual QString rkRoleHelper() const = 0;
    Q_INVOKABLE virtual QString rkNotLoaded() const = 0;
    Q_INVOKABLE virtual QString rkOwnerShort() const = 0;
    // "1 bill" / "N bills"; `count` is already written with its grouping.
    Q_INVOKABLE virtual QString rkBills(qint64 n, const QString& count) const = 0;

    // Report charts.
    Q_INVOKABLE virtual QString rcBarLabel(const QString& date, const QString& sales, const QString& profit,
                                           const QString& bills) const = 0;
    Q_INVOKABLE virtual QString rcTipSales(const QString& amount) const = 0;
    Q_INVOKABLE virtual QString rcTipProfit(const QString& amount) const = 0;
    Q_INVOKABLE virtual QString rcTipBills(const QString& count) const = 0;
    Q_INVOKABLE virtual QString rcLegendProfit() const = 0;
    Q_INVOKABLE virtual QString rcLegendRest() const = 0;
    Q_INVOKABLE virtual QString rcLegendWhole() const = 0;
    Q_INVOKABLE virtual QString rcCash() const = 0;
    Q_INVOKABLE virtual QString rcOtherHours(const QString& bills) const = 0;
    Q_INVOKABLE virtual QString rcBusyHours() const = 0;
    // "Peak <days>, <span>. Quiet <span>, a good time to restock."
    Q_INVOKABLE virtual QString rcBusyTimes(bool weekend, const QString& peak, const QString& quiet) const = 0;

    // Report data cards.
    Q_INVOKABLE virtual QString rdCashUpiTitle() const = 0;
    Q_INVOKABLE virtual QString rdBusyNoteWide() const = 0;
    Q_INVOKABLE virtual QString rdBusyNoteNarrow() const = 0;
    Q_INVOKABLE virtual QString rdTopTitle() const = 0;
    Q_INVOKABLE virtual QString rdNoSales() const = 0;
    Q_INVOKABLE virtual QString rdMeasureQuantity() const = 0;
    Q_INVOKABLE virtual QString rdMeasureRevenue() const = 0;
    Q_INVOKABLE virtual QString rdMeasureProfit() const = 0;
    Q_INVOKABLE virtual QString rdAll(const QString& total) const = 0;
    // ", <margin>% margin" after the quantity.
    Q_INVOKABLE virtual QString rdMargin(const QString& margin) const = 0;
    Q_INVOKABLE virtual QString rdClickHint() const = 0;
    Q_INVOKABLE virtual QString rdTopFootnote() const = 0;
    Q_INVOKABLE virtual QString rdRunningTitle() const = 0;
    Q_INVOKABLE virtual QString rdRunningNote() const = 0;
    Q_INVOKABLE virtual QString rdNoRunning() const = 0;
    Q_INVOKABLE virtual QString rdRunningLine(const QString& stock, const QString& perDay) const = 0;
    Q_INVOKABLE virtual QString rdSeeAll(const QString& count) const = 0;

    // Overview tab.
    Q_INVOKABLE virtual QString roSame() const = 0;
    Q_INVOKABLE virtual QString roSameAs(const QString& against) const = 0;
    Q_INVOKABLE virtual QString roDown(const QString& tenths) const = 0;
    Q_INVOKABLE virtual QString roDownOn(const QString& tenths, const QString& against) const = 0;
    Q_INVOKABLE virtual QString roUp(const QString& tenths) const = 0;
    Q_INVOKABLE virtual QString roUpOn(const QString& tenths, const QString& against) const = 0;
    Q_INVOKABLE virtual QString roAgainst7Days() const = 0;
    Q_INVOKABLE virtual QString roAgainst30Days() const = 0;
    Q_INVOKABLE virtual QString roAgainstYesterday() const = 0;
    Q_INVOKABLE virtual QString roAgainstOther() const = 0;
    Q_INVOKABLE virtual QString roSales() const = 0;
    Q_INVOKABLE virtual QString roBills() const = 0;
    Q_INVOKABLE virtual QString roAverageBill() const = 0;
    Q_INVOKABLE virtual QString roProfitFromSales() const = 0;
    Q_INVOKABLE virtual QString roStockTakenOff() const = 0;
    Q_INVOKABLE virtual QString roNetProfit() const = 0;
    Q_INVOKABLE virtual QString roProfit() const = 0;
    // "<signed tenths>% of sales"; `margin` carries its "-".
    Q_INVOKABLE virtual QString roMarginOfSales(const QString& margin) const = 0;
    Q_INVOKABLE virtual QString roPerDayTitle() const = 0;
    Q_INVOKABLE virtual QString roLowBanner(qint64 n, qint64 out) const = 0;
    Q_INVOKABLE virtual QString roSlowBanner(const QString& amount, qint64 n) const = 0;
    Q_INVOKABLE virtual QString roUpdated(const QString& when) const = 0;
    Q_INVOKABLE virtual QString roUnsent(qint64 n) const = 0;
    Q_INVOKABLE virtual QString roStreamFailed() const = 0;
    Q_INVOKABLE virtual QString roEmpty() const = 0;
    Q_INVOKABLE virtual QString roUnreadable() const = 0;

    // Profit cards.
    Q_INVOKABLE virtual QString rpDetailsTitle() const = 0;
    Q_INVOKABLE virtual QString rpAsOfWide(const QString& label, const QString& when) const = 0;
    Q_INVOKABLE virtual QString rpAsOfNarrow(const QString& label, const QString& when) const = 0;
    Q_INVOKABLE virtual QString rpNetSales() const = 0;
    Q_INVOKABLE virtual QString rpCancelledBills() const = 0;
    Q_INVOKABLE virtual QString rpAlreadySubtracted() const = 0;
    Q_INVOKABLE virtual QString rpStockLossNote() const = 0;
    Q_INVOKABLE virtual QString rpMadeUpOfSales() const = 0;
    Q_INVOKABLE virtual QString rpMadeUp() const = 0;
    Q_INVOKABLE virtual QString rpFromBills() const = 0;
    Q_INVOKABLE virtual QString rpCancellationsBack() const = 0;
    Q_INVOKABLE virtual QString rpStockInCorrections() const = 0;
    Q_INVOKABLE virtual QString rpDayByDay() const = 0;
    Q_INVOKABLE virtual QString rpNewestFirst() const = 0;
    Q_INVOKABLE virtual QString rpDay() const = 0;
    // "<bills> · <sales> sales" and, when given, " · stock taken off <loss>".
    Q_INVOKABLE virtual QString rpDayLine(const QString& bills, const QString& sales, const QString& loss) const = 0;

protected:
    virtual QString rbSlowItems(qint64 n) const = 0;
};

// The set of each language, one file each.
ReportsTexts* newReportsTextsEn();
ReportsTexts* newReportsTextsHi();
ReportsTexts* newReportsTextsKn();

}  // namespace tavelko
