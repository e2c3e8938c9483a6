// ReportsScreenTexts in English.
#include "l10n/texts/reports_screen_texts.h"

#include <array>

namespace tavelko {
namespace {

// Builds the English wording of the reports screen, from titles and column heads to sentences that
// carry counts. Whole numbers become plain digits through one small helper, without thousands
// separators, so 1200 stays "1200", while months and weekdays are looked up in range-checked
// tables. Values that arrive as strings are joined in unchanged. Nothing is stored between calls,
// and since the class and its helpers are local to this file, other code obtains the texts through
// the factory at the end.
QString n(qint64 v) { return QString::number(v); }

// Months count from 1, so the index is shifted down by one: 3 reads names[2], "March", and 12
// reads names[11].
QString monthName(int month) {
    static const std::array<const char*, 12> names{"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};
    // The range test has to come before the cast: month 0 would give -1, which turns into a huge
    // index as size_t. Outside 1 to 12 the result is an empty string.
    return month >= 1 && month <= 12 ? QString::fromUtf8(names[static_cast<size_t>(month - 1)]) : QString();
}

// Days count from 0, so no shift is needed here: 0 is "Mo", 6 is "Su", and 7 gives an empty
// string. A value from QDate::dayOfWeek, which runs from 1 to 7, needs one taken off first.
QString weekdayName(int day) {
    static const std::array<const char*, 7> names{"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    return day >= 0 && day <= 6 ? QString::fromUtf8(names[static_cast<size_t>(day)]) : QString();
}

// The class needs no Q_OBJECT of its own, because the invokable methods are declared in the base
// and a call made through them reaches these overrides by virtual dispatch.
class ReportsScreenTextsEn final : public ReportsScreenTexts {
public:
    ReportsScreenTextsEn() : ReportsScreenTexts(AppLanguage::En) {}

    QString rsTitle() const override { return QStringLiteral("Reports"); }
    QString rsTabOverview() const override { return QStringLiteral("Overview"); }
    QString rsTabProducts() const override { return QStringLiteral("Products"); }
    QString rsTabStock() const override { return QStringLiteral("Stock alerts"); }
    QString rsShopAnd(const QString& shop, const QString& rest) const override {
        return shop + QStringLiteral(", ") + rest;
    }
    QString rsAsking() const override { return QStringLiteral("Asking the server for these dates…"); }
    QString rsOffline() const override {
        return QStringLiteral(
            "Custom dates are asked from the server each time and are not kept on this device. Connect to the internet and try again.");
    }
    QString rpTitle() const override { return QStringLiteral("Pick dates"); }
    QString rpPickFirst() const override { return QStringLiteral("Tap the first day"); }
    QString rpPickLast() const override { return QStringLiteral("Now tap the last day"); }
    // A count of 1 gives "1 day", 0 gives "0 days" and 366 gives "366 days".
    QString rpDays(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 day") : n(count) + QStringLiteral(" days");
    }
    // Both limits are fixed words in this text and are not enforced here, so a change to the
    // allowed range must be made here as well, and in each language.
    QString rpUpTo366() const override { return QStringLiteral("Up to 366 days, from two years back"); }
    QString rpCancel() const override { return QStringLiteral("Cancel"); }
    QString rpShow() const override { return QStringLiteral("Show"); }
    QString rpEarlier() const override { return QStringLiteral("Earlier month"); }
    QString rpLater() const override { return QStringLiteral("Later month"); }
    // The year passes through the number helper and so has no separator: 3 and 2025 give "March
    // 2025". A month outside 1 to 12 leaves just the space and the year.
    QString rpMonthYear(int month, int year) const override { return monthName(month) + QLatin1Char(' ') + n(year); }
    QString rpWeekday(int day) const override { return weekdayName(day); }
    QString saRunningLow() const override { return QStringLiteral("Running low"); }
    QString saItems(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 item") : n(count) + QStringLiteral(" items");
    }
    QString saNoneOut() const override { return QStringLiteral("none are out of stock"); }
    // Zero has its own wording in saNoneOut. This method does not switch to it, so a count of 0
    // would read "0 are out of stock", and the choice is the caller's.
    QString saOut(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 is out of stock") : n(count) + QStringLiteral(" are out of stock");
    }
    QString saSlowStock() const override { return QStringLiteral("Slow stock"); }
    // This is the tail of a phrase and holds no amount, unlike ptTiedUpPhone, which puts the
    // amount in front itself.
    QString saTiedUp(qint64 count) const override {
        return count == 1 ? QStringLiteral("tied up in 1 item")
                          : QStringLiteral("tied up in ") + n(count) + QStringLiteral(" items");
    }
    QString saLowStock() const override { return QStringLiteral("Low stock"); }
    // The wide text speaks of clicking a row and the phone text of tapping an item, so the two are
    // not interchangeable.
    QString saLowNoteWide() const override {
        return QStringLiteral("items at or under their alert level, works offline, click a row to open the product");
    }
    QString saLowNotePhone() const override { return QStringLiteral("tap an item to open it"); }
    QString saOwnerDeviceNote() const override {
        return QStringLiteral(
            "Stock IN buttons and the restock banner show on the owner's device only. Cashier and helper devices see the list without them, and without days left, profit or cost.");
    }
    QString saDaysLeftNote() const override {
        return QStringLiteral("Days left shows a dash for products with under 7 days of sales. Works offline.");
    }
    QString ptProducts() const override { return QStringLiteral("Products"); }
    QString ptNoSales() const override { return QStringLiteral("No sales in this period"); }
    // "Profit" is capitalised to match the column head from ptHeadProfit, so renaming that column
    // means changing both branches here.
    QString ptSorted(qint64 count) const override {
        return count == 1 ? QStringLiteral("sorted by Profit, 1 item")
                          : QStringLiteral("sorted by Profit, ") + n(count) + QStringLiteral(" items");
    }
    QString ptHeadProduct() const override { return QStringLiteral("Product"); }
    QString ptHeadQty() const override { return QStringLiteral("Qty"); }
    QString ptHeadRevenue() const override { return QStringLiteral("Revenue"); }
    QString ptHeadProfit() const override { return QStringLiteral("Profit"); }
    QString ptHeadMargin() const override { return QStringLiteral("Margin"); }
    QString ptHeadStock() const override { return QStringLiteral("Stock"); }
    QString ptHeadDaysLeft() const override { return QStringLiteral("Days left"); }
    // With 20 shown out of 134 this reads "Showing the top 20 of 134". There is no separate form
    // for 1.
    QString ptShowing(qint64 shown, qint64 total) const override {
        return QStringLiteral("Showing the top ") + n(shown) + QStringLiteral(" of ") + n(total);
    }
    QString ptBeforeDiscounts() const override { return QStringLiteral("Figures are before bill discounts."); }
    QString ptTurnedOff(const QString& name) const override { return name + QStringLiteral(" (turned off)"); }
    QString ptDiscountsGiven() const override { return QStringLiteral("Discounts given"); }
    // The percent sign is added here, so the caller passes the bare figure: "4.5" gives "4.5% of
    // sales".
    QString ptOfSales(const QString& percent) const override { return percent + QStringLiteral("% of sales"); }
    QString ptProfitAfter() const override { return QStringLiteral("Profit after discounts"); }
    QString ptStockValue() const override { return QStringLiteral("Stock value at cost"); }
    // Repeats the words of ptStockValue with a colon and the value after them, so a change of
    // wording belongs in both.
    QString ptStockValueLine(const QString& value) const override {
        return QStringLiteral("Stock value at cost: ") + value;
    }
    QString ptSellsALot() const override { return QStringLiteral("Sells a lot, earns little"); }
    QString ptCheckPrice() const override { return QStringLiteral("Check price"); }
    // Quantity and unit come as separate strings, and margin comes without its sign: "12", "kg"
    // and "8" give "12 kg sold, margin 8%".
    QString ptSoldMargin(const QString& qty, const QString& unit, const QString& margin) const override {
        return qty + QLatin1Char(' ') + unit + QStringLiteral(" sold, margin ") + margin + QStringLiteral("%");
    }
    QString ptProfitWord() const override { return QStringLiteral("profit"); }
    QString ptSlowNote(qint64 shown, qint64 count) const override {
        return QStringLiteral("no sale in 30 days, ") + n(shown) + QStringLiteral(" of ") + n(count);
    }
    QString ptTiedUpAtCost() const override { return QStringLiteral("tied up at cost"); }
    QString ptNoSlow() const override { return QStringLiteral("No slow stock"); }
    // The leading comma and space are part of the text, because it continues a line that has
    // already begun. ptLastSold starts the same way, so either one can follow the same words.
    QString ptNoSale90() const override { return QStringLiteral(", no sale in 90 days"); }
    QString ptLastSold(qint64 days) const override {
        return days == 1 ? QStringLiteral(", last sold 1 day ago")
                         : QStringLiteral(", last sold ") + n(days) + QStringLiteral(" days ago");
    }
    // The amount leads in both branches: "₹900" with 3 gives "₹900 tied up in 3 slow items", and
    // with 1 it ends in "1 slow item".
    QString ptTiedUpPhone(const QString& amount, qint64 count) const override {
        return count == 1 ? amount + QStringLiteral(" tied up in 1 slow item")
                          : amount + QStringLiteral(" tied up in ") + n(count) + QStringLiteral(" slow items");
    }
};

}  // namespace

// The object is created without a parent, so whoever receives it must delete it or give it one.
ReportsScreenTexts* newReportsScreenTextsEn() { return new ReportsScreenTextsEn(); }

}  // namespace tavelko
