#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the stock-in and reduce-stock sheets, the price question and the low-stock list
// with its days-left badge. The phone line of the list marks the stock with "**" so the view
// can draw it bold.
class CatStockTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // stock in, reduce stock and low stock.
    // The stock-in sheet and its price question.
    Q_INVOKABLE virtual QString ckStockIn() const = 0;
    Q_INVOKABLE virtual QString ckStockLine(const QString& stock, const QString& unit, const QString& alert) const = 0;
    Q_INVOKABLE virtual QString ckQtyAdded() const = 0;
    Q_INVOKABLE virtual QString ckPurchasePrice() const = 0;
    Q_INVOKABLE virtual QString ckSellingPrice() const = 0;
    Q_INVOKABLE virtual QString ckBelowCost() const = 0;
    Q_INVOKABLE virtual QString ckSave() const = 0;
    Q_INVOKABLE virtual QString ckPriceTitle() const = 0;
    Q_INVOKABLE virtual QString ckPriceText() const = 0;
    Q_INVOKABLE virtual QString ckPriceCancel() const = 0;
    Q_INVOKABLE virtual QString ckPriceAfter() const = 0;
    Q_INVOKABLE virtual QString ckPriceNow() const = 0;
    // The reduce-stock sheet.
    Q_INVOKABLE virtual QString ckReduceTitle() const = 0;
    Q_INVOKABLE virtual QString ckInStock(const QString& stock, const QString& unit) const = 0;
    Q_INVOKABLE virtual QString ckQtyOff() const = 0;
    Q_INVOKABLE virtual QString ckWhy() const = 0;
    Q_INVOKABLE virtual QString ckWhatHappened() const = 0;
    Q_INVOKABLE virtual QString ckNoteOptional() const = 0;
    Q_INVOKABLE virtual QString ckOfflineNote() const = 0;
    Q_INVOKABLE virtual QString ckTakeOff() const = 0;
    // The low-stock list; the phone line marks the stock bold ("**").
    Q_INVOKABLE virtual QString ckSignInToSee() const = 0;
    Q_INVOKABLE virtual QString ckNothingLow() const = 0;
    Q_INVOKABLE virtual QString ckColItem() const = 0;
    Q_INVOKABLE virtual QString ckColInStock() const = 0;
    Q_INVOKABLE virtual QString ckColAlertAt() const = 0;
    Q_INVOKABLE virtual QString ckColDaysLeft() const = 0;
    Q_INVOKABLE virtual QString ckPhoneInStock(const QString& stock) const = 0;
    Q_INVOKABLE virtual QString ckPhoneAlertAt(const QString& alert) const = 0;
    Q_INVOKABLE virtual QString ckNowInStock(const QString& name, const QString& qty, const QString& unit) const = 0;
    // The days-left badge.
    Q_INVOKABLE virtual QString ckDaysOut() const = 0;
    Q_INVOKABLE virtual QString ckDaysUnderOne() const = 0;
    Q_INVOKABLE virtual QString ckDays(qint64 days) const = 0;
};

// The set of each language, one file each.
CatStockTexts* newCatStockTextsEn();
CatStockTexts* newCatStockTextsHi();
CatStockTexts* newCatStockTextsKn();

}  // namespace tavelko
