#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the reports screen: its header, tabs and custom-date picker, the stock alerts
// tab and the products tab. Counts take the one-form for exactly 1 and the other-form for every other
// count, 0 included, in every language.
class ReportsScreenTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // The screen's title.
    Q_INVOKABLE virtual QString rsTitle() const = 0;
    // The tabs.
    Q_INVOKABLE virtual QString rsTabOverview() const = 0;
    Q_INVOKABLE virtual QString rsTabProducts() const = 0;
    Q_INVOKABLE virtual QString rsTabStock() const = 0;
    // The subtitle after the shop's name.
    Q_INVOKABLE virtual QString rsShopAnd(const QString& shop, const QString& rest) const = 0;
    // The custom period while the server is asked, and after it could not answer.
    Q_INVOKABLE virtual QString rsAsking() const = 0;
    Q_INVOKABLE virtual QString rsOffline() const = 0;
    // The custom-date picker.
    Q_INVOKABLE virtual QString rpTitle() const = 0;
    Q_INVOKABLE virtual QString rpPickFirst() const = 0;
    Q_INVOKABLE virtual QString rpPickLast() const = 0;
    Q_INVOKABLE virtual QString rpDays(qint64 count) const = 0;
    Q_INVOKABLE virtual QString rpUpTo366() const = 0;
    Q_INVOKABLE virtual QString rpCancel() const = 0;
    Q_INVOKABLE virtual QString rpShow() const = 0;
    Q_INVOKABLE virtual QString rpEarlier() const = 0;
    Q_INVOKABLE virtual QString rpLater() const = 0;
    // A month and its year; month 1 to 12.
    Q_INVOKABLE virtual QString rpMonthYear(int month, int year) const = 0;
    // A weekday's initials; 0 is Monday.
    Q_INVOKABLE virtual QString rpWeekday(int day) const = 0;
    // The stock alerts tab.
    Q_INVOKABLE virtual QString saRunningLow() const = 0;
    Q_INVOKABLE virtual QString saItems(qint64 count) const = 0;
    Q_INVOKABLE virtual QString saNoneOut() const = 0;
    Q_INVOKABLE virtual QString saOut(qint64 count) const = 0;
    Q_INVOKABLE virtual QString saSlowStock() const = 0;
    Q_INVOKABLE virtual QString saTiedUp(qint64 count) const = 0;
    Q_INVOKABLE virtual QString saLowStock() const = 0;
    Q_INVOKABLE virtual QString saLowNoteWide() const = 0;
    Q_INVOKABLE virtual QString saLowNotePhone() const = 0;
    Q_INVOKABLE virtual QString saOwnerDeviceNote() const = 0;
    Q_INVOKABLE virtual QString saDaysLeftNote() const = 0;
    // The products tab.
    Q_INVOKABLE virtual QString ptProducts() const = 0;
    Q_INVOKABLE virtual QString ptNoSales() const = 0;
    Q_INVOKABLE virtual QString ptSorted(qint64 count) const = 0;
    Q_INVOKABLE virtual QString ptHeadProduct() const = 0;
    Q_INVOKABLE virtual QString ptHeadQty() const = 0;
    Q_INVOKABLE virtual QString ptHeadRevenue() const = 0;
    Q_INVOKABLE virtual QString ptHeadProfit() const = 0;
    Q_INVOKABLE virtual QString ptHeadMargin() const = 0;
    Q_INVOKABLE virtual QString ptHeadStock() const = 0;
    Q_INVOKABLE virtual QString ptHeadDaysLeft() const = 0;
    Q_INVOKABLE virtual QString ptShowing(qint64 shown, qint64 total) const = 0;
    Q_INVOKABLE virtual QString ptBeforeDiscounts() const = 0;
    Q_INVOKABLE virtual QString ptTurnedOff(const QString& name) const = 0;
    Q_INVOKABLE virtual QString ptDiscountsGiven() const = 0;
    Q_INVOKABLE virtual QString ptOfSales(const QString& percent) const = 0;
    Q_INVOKABLE virtual QString ptProfitAfter() const = 0;
    Q_INVOKABLE virtual QString ptStockValue() const = 0;
    Q_INVOKABLE virtual QString ptStockValueLine(const QString& value) const = 0;
    Q_INVOKABLE virtual QString ptSellsALot() const = 0;
    Q_INVOKABLE virtual QString ptCheckPrice() const = 0;
    Q_INVOKABLE virtual QString ptSoldMargin(const QString& qty, const QString& unit, const QString& margin) const = 0;
    Q_INVOKABLE virtual QString ptProfitWord() const = 0;
    Q_INVOKABLE virtual QString ptSlowNote(qint64 shown, qint64 count) const = 0;
    Q_INVOKABLE virtual QString ptTiedUpAtCost() const = 0;
    Q_INVOKABLE virtual QString ptNoSlow() const = 0;
    Q_INVOKABLE virtual QString ptNoSale90() const = 0;
    Q_INVOKABLE virtual QString ptLastSold(qint64 days) const = 0;
    Q_INVOKABLE virtual QString ptTiedUpPhone(const QString& amount, qint64 count) const = 0;
};

// The set of each language, one file each.
ReportsScreenTexts* newReportsScreenTextsEn();
ReportsScreenTexts* newReportsScreenTextsHi();
ReportsScreenTexts* newReportsScreenTextsKn();

}  // namespace tavelko
