// ReportsTexts in English.
#include "l10n/texts/reports_texts.h"

namespace tavelko {
namespace {

// Builds the English wording of the report cards, charts and profit details, with fixed labels as
// literals and the other lines joined from ready-made pieces. Amounts, dates and percentages
// arrive as finished text and are inserted unchanged, so rounding, grouping and currency signs are
// settled before a call. Some methods return fragments meant to fit inside another method's
// sentence, which is why their capitals, spaces and commas matter. The slow-stock footer gets its
// noun phrase from the protected method near the end, and the factory function after the class
// hands out instances as the base type.
class ReportsTextsEn final : public ReportsTexts {
public:
    ReportsTextsEn() : ReportsTexts(AppLanguage::En) {}

    // The count goes through rbSlowItems, which picks "the" or "all" with the noun. For "₹500", 3
    // and "₹9,000" the result is "₹500 tied up in all 3 slow items. Stock value ₹9,000 at cost".
    QString rbSlowFooter(const QString& amount, qint64 count, const QString& stockValue) const override {
        return amount + QStringLiteral(" tied up in ") + rbSlowItems(count) + QStringLiteral(". Stock value ") +
               stockValue + QStringLiteral(" at cost");
    }
    QString rgToday() const override { return QStringLiteral("Today"); }
    QString rgYesterday() const override { return QStringLiteral("Yesterday"); }
    QString rgLast7Days() const override { return QStringLiteral("7 days"); }
    QString rgLast30Days() const override { return QStringLiteral("30 days"); }
    QString rgThisMonth() const override { return QStringLiteral("This month"); }
    QString rgCustom() const override { return QStringLiteral("Custom"); }
    // States the limit in words; nothing here checks a range against it.
    QString rgPickUpTo366Days() const override { return QStringLiteral("Pick up to 366 days."); }

    // Index 3 gives "Thu". The test stops at 5 because 6 and everything out of range share the
    // last entry, so -1, 6 and 99 all give "Sun" and the table is never read outside its bounds.
    QString rkWeekdayShort(int index) const override {
        static const char* const names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
        return QString::fromLatin1(names[index >= 0 && index <= 5 ? index : 6]);
    }
    // The spaces on both sides belong to the text, since the two days or hours are joined to it
    // directly.
    QString rkTo() const override { return QStringLiteral(" to "); }
    QString rkRoleOwner() const override { return QStringLiteral("owner"); }
    QString rkRoleCashier() const override { return QStringLiteral("cashier"); }
    QString rkRoleHelper() const override { return QStringLiteral("helper"); }
    QString rkNotLoaded() const override { return QStringLiteral("Not loaded yet. Open this screen online once."); }
    QString rkOwnerShort() const override { return QStringLiteral("owner"); }
    // The number n picks the form, while the already grouped count is what gets shown: 1234 with
    // "1,234" gives "1,234 bills". For 1 the count text is ignored. Passing values that disagree
    // would show the wrong form.
    QString rkBills(qint64 n, const QString& count) const override {
        return n == 1 ? QStringLiteral("1 bill") : count + QStringLiteral(" bills");
    }

    // The bills argument is placed without a noun, so it has to carry one already, as the result
    // of rkBills does: "12 Mar: sales ₹900, profit ₹150, 7 bills". rcTipBills differs, since it
    // adds the word itself and takes a bare count.
    QString rcBarLabel(const QString& date, const QString& sales, const QString& profit,
                       const QString& bills) const override {
        return date + QStringLiteral(": sales ") + sales + QStringLiteral(", profit ") + profit + QStringLiteral(", ") +
               bills;
    }
    QString rcTipSales(const QString& amount) const override { return QStringLiteral("Sales ") + amount; }
    QString rcTipProfit(const QString& amount) const override { return QStringLiteral("Profit ") + amount; }
    QString rcTipBills(const QString& count) const override { return QStringLiteral("Bills ") + count; }
    QString rcLegendProfit() const override { return QStringLiteral("Profit"); }
    QString rcLegendRest() const override { return QStringLiteral("Rest of sales"); }
    QString rcLegendWhole() const override { return QStringLiteral("whole bar = sales"); }
    QString rcCash() const override { return QStringLiteral("Cash"); }
    // Like rcBarLabel, this needs the noun inside the bills text.
    QString rcOtherHours(const QString& bills) const override { return QStringLiteral("Other hours: ") + bills; }
    QString rcBusyHours() const override { return QStringLiteral("Busy hours"); }
    // The flag chooses just the day names; both time spans come in complete. With weekend false,
    // "6 pm to 9 pm" and "2 pm to 4 pm" give "Peak Monday to Friday, 6 pm to 9 pm. Quiet 2 pm to 4
    // pm, a good time to restock."
    QString rcBusyTimes(bool weekend, const QString& peak, const QString& quiet) const override {
        return QStringLiteral("Peak ") +
               (weekend ? QStringLiteral("Saturday and Sunday") : QStringLiteral("Monday to Friday")) +
               QStringLiteral(", ") + peak + QStringLiteral(". Quiet ") + quiet +
               QStringLiteral(", a good time to restock.");
    }

    QString rdCashUpiTitle() const override { return QStringLiteral("Cash and UPI"); }
    QString rdBusyNoteWide() const override { return QStringLiteral("bills per hour, darker = busier"); }
    QString rdBusyNoteNarrow() const override { return QStringLiteral("darker = busier"); }
    QString rdTopTitle() const override { return QStringLiteral("Top products"); }
    QString rdNoSales() const override { return QStringLiteral("No sales in this period"); }
    QString rdMeasureQuantity() const override { return QStringLiteral("Quantity"); }
    QString rdMeasureRevenue() const override { return QStringLiteral("Revenue"); }
    QString rdMeasureProfit() const override { return QStringLiteral("Profit"); }
    QString rdAll(const QString& total) const override { return QStringLiteral("All ") + total; }
    // The leading comma lets this follow a quantity on the same line, so "18" becomes ", 18%
    // margin".
    QString rdMargin(const QString& margin) const override {
        return QStringLiteral(", ") + margin + QStringLiteral("% margin");
    }
    QString rdClickHint() const override { return QStringLiteral("Click a product to open it"); }
    QString rdTopFootnote() const override {
        return QStringLiteral("Figures are before bill discounts. Cancelled bills are not counted here.");
    }
    QString rdRunningTitle() const override { return QStringLiteral("Running out soon"); }
    QString rdRunningNote() const override { return QStringLiteral("days left at current sales"); }
    QString rdNoRunning() const override { return QStringLiteral("Nothing is running out soon"); }
    // No unit is added to either figure, so each must bring its own: "4 kg" and "2 kg" give "4 kg
    // left, about 2 kg a day".
    QString rdRunningLine(const QString& stock, const QString& perDay) const override {
        return stock + QStringLiteral(" left, about ") + perDay + QStringLiteral(" a day");
    }
    // The place to look is named inside the literal, so renaming it elsewhere means changing this
    // text too.
    QString rdSeeAll(const QString& count) const override {
        return QStringLiteral("See all ") + count + QStringLiteral(" in Stock alerts");
    }

    QString roSame() const override { return QStringLiteral("same as before"); }
    QString roSameAs(const QString& against) const override { return QStringLiteral("Same as ") + against; }
    // The word carries the direction, so the figure should come without a minus: "2.5" gives "2.5%
    // down".
    QString roDown(const QString& tenths) const override { return tenths + QStringLiteral("% down"); }
    QString roDownOn(const QString& tenths, const QString& against) const override {
        return tenths + QStringLiteral("% down on ") + against;
    }
    QString roUp(const QString& tenths) const override { return tenths + QStringLiteral("% up"); }
    QString roUpOn(const QString& tenths, const QString& against) const override {
        return tenths + QStringLiteral("% up on ") + against;
    }
    // This and the next three texts complete roSameAs, roDownOn and roUpOn, as in "12.5% up on the
    // last 7 days". They start in lower case because they stand in the middle of that sentence.
    QString roAgainst7Days() const override { return QStringLiteral("the last 7 days"); }
    QString roAgainst30Days() const override { return QStringLiteral("the last 30 days"); }
    QString roAgainstYesterday() const override { return QStringLiteral("the day before"); }
    QString roAgainstOther() const override { return QStringLiteral("the dates before"); }
    QString roSales() const override { return QStringLiteral("Sales"); }
    QString roBills() const override { return QStringLiteral("Bills"); }
    QString roAverageBill() const override { return QStringLiteral("Average bill"); }
    QString roProfitFromSales() const override { return QStringLiteral("Profit from sales"); }
    QString roStockTakenOff() const override { return QStringLiteral("Stock taken off"); }
    QString roNetProfit() const override { return QStringLiteral("Net profit"); }
    QString roProfit() const override { return QStringLiteral("Profit"); }
    // Here a minus is kept, as no word tells a loss from a gain: "-4.2" gives "-4.2% of sales".
    QString roMarginOfSales(const QString& margin) const override { return margin + QStringLiteral("% of sales"); }
    QString roPerDayTitle() const override { return QStringLiteral("Sales and profit per day"); }
    // The two counts are written as given, and neither is subtracted from the other: 5 and 2 give
    // "5 items running low, 2 out of stock".
    QString roLowBanner(qint64 n, qint64 out) const override {
        QString s =
            n == 1 ? QStringLiteral("1 item running low") : QString::number(n) + QStringLiteral(" items running low");
        // With nothing out of stock the second part is dropped, so the banner never says "0 out of
        // stock".
        if (out > 0) s += QStringLiteral(", ") + QString::number(out) + QStringLiteral(" out of stock");
        return s;
    }
    QString roSlowBanner(const QString& amount, qint64 n) const override {
        return n == 1 ? amount + QStringLiteral(" tied up in 1 slow item")
                      : amount + QStringLiteral(" tied up in ") + QString::number(n) + QStringLiteral(" slow items");
    }
    QString roUpdated(const QString& when) const override { return QStringLiteral("Updated ") + when + u'.'; }
    // A count of 1 needs the singular noun; 0 would use the plural, so leaving the line out at 0
    // is the caller's choice.
    QString roUnsent(qint64 n) const override {
        return n == 1 ? QStringLiteral("1 offline change not synced yet, not counted.")
                      : QString::number(n) + QStringLiteral(" offline changes not synced yet, not counted.");
    }
    QString roStreamFailed() const override { return QStringLiteral("The saved profit figures could not be read."); }
    QString roEmpty() const override {
        return QStringLiteral(
            "No figures yet. Profit is calculated on the server and appears after this device syncs.");
    }
    QString roUnreadable() const override {
        return QStringLiteral(
            "The saved figures for this range cannot be read. They are replaced after the next sync.");
    }

    QString rpDetailsTitle() const override { return QStringLiteral("Profit details"); }
    // The wide form spells out where the figures come from in a second sentence, while
    // rpAsOfNarrow says it in a short clause. A change of meaning belongs in both.
    QString rpAsOfWide(const QString& label, const QString& when) const override {
        return label + QStringLiteral(", as of ") + when +
               QStringLiteral(". Figures are received from the server, never worked out on this computer.");
    }
    QString rpAsOfNarrow(const QString& label, const QString& when) const override {
        return label + QStringLiteral(" · as of ") + when + QStringLiteral(", figures received from the server");
    }
    QString rpNetSales() const override { return QStringLiteral("Net sales"); }
    QString rpCancelledBills() const override { return QStringLiteral("Cancelled bills"); }
    // This note and rpStockLossNote say opposite things about stock taken off. The one shown must
    // match whether the profit beside it has that cost removed.
    QString rpAlreadySubtracted() const override { return QStringLiteral("Stock taken off is already subtracted."); }
    QString rpStockLossNote() const override {
        return QStringLiteral(
            "The cost of stock you took off with Reduce stock or Correct stock. It is not taken off the profit above.");
    }
    QString rpMadeUpOfSales() const override { return QStringLiteral("Profit from sales is made up of"); }
    QString rpMadeUp() const override { return QStringLiteral("How the profit is made up"); }
    QString rpFromBills() const override { return QStringLiteral("From bills"); }
    QString rpCancellationsBack() const override { return QStringLiteral("Cancellations taken back"); }
    QString rpStockInCorrections() const override { return QStringLiteral("Stock IN corrections"); }
    QString rpDayByDay() const override { return QStringLiteral("Day by day"); }
    QString rpNewestFirst() const override { return QStringLiteral("newest first"); }
    QString rpDay() const override { return QStringLiteral("Day"); }
    // Bills must include its noun, while the word "sales" is added here: "7 bills" and "₹900" give
    // "7 bills · ₹900 sales".
    QString rpDayLine(const QString& bills, const QString& sales, const QString& loss) const override {
        QString s = bills + QStringLiteral(" · ") + sales + QStringLiteral(" sales");
        // Empty text is the signal for no loss. A formatted zero such as "₹0" is not empty and
        // would still be shown.
        if (!loss.isEmpty()) s += QStringLiteral(" · stock taken off ") + loss;
        return s;
    }

protected:
    // The form is chosen by pluralIsOne instead of a test for 1, and the number is written from n
    // in both branches. The digits therefore stay right for whatever value that helper treats as
    // singular.
    QString rbSlowItems(qint64 n) const override {
        return pluralIsOne(n) ? QStringLiteral("the ") + QString::number(n) + QStringLiteral(" slow item")
                              : QStringLiteral("all ") + QString::number(n) + QStringLiteral(" slow items");
    }
};

}  // namespace

// Returns a new object on each call and keeps no pointer to it, so releasing it falls to the
// caller. The class name is hidden in the unnamed namespace, which makes this the entry point for
// other files.
ReportsTexts* newReportsTextsEn() { return new ReportsTextsEn; }

}  // namespace tavelko
