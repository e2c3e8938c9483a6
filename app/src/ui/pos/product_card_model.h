#pragma once

#include "l10n/app_localizations.h"
#include "ui/common/view_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QPointer>

namespace tavelko {



// "Out of stock", else the quantity and the unit label for that quantity.
QString cardStockText(qint64 stockMilli, const QString& unitType, const AppLocalizations& texts);
// "#" + item number + " " + name.
QString cardTitle(qint64 itemCode, const QString& name);
// The price (bold) and, for a loose unit, the per-unit words (lighter), as styled text.
QString cardPriceLine(qint64 pricePaise, const QString& unitType, const AppLocalizations& texts);
// The first code point of the trimmed name in upper case, "?" for a blank name.
QString thumbLetter(const QString& name);
// The address itself when it is an http or https address with a host and no user part;
// empty otherwise (the thumbnail then shows its letter).
QString safeImageUrl(const QString& url);

// The texts and state of one product card, from the card's inputs.
class ProductCardModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 itemCode MEMBER itemCode_ NOTIFY changed)
    Q_PROPERTY(QString name MEMBER name_ NOTIFY changed)
    Q_PROPERTY(qint64 pricePaise MEMBER pricePaise_ NOTIFY changed)
    Q_PROPERTY(qint64 stockMilli MEMBER stockMilli_ NOTIFY changed)
    Q_PROPERTY(QString unitType MEMBER unitType_ NOTIFY changed)
    Q_PROPERTY(bool lowStock MEMBER lowStock_ NOTIFY changed)
    Q_PROPERTY(qint64 inBillMilli MEMBER inBillMilli_ NOTIFY changed)

    Q_PROPERTY(tavelko::ProductCardModel::StockLevel stockLevel READ stockLevel NOTIFY changed)
    Q_PROPERTY(bool outOfStock READ outOfStock NOTIFY changed)
    Q_PROPERTY(bool loose READ loose NOTIFY changed)
    Q_PROPERTY(QString stockText READ stockText NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString priceLine READ priceLine NOTIFY changed)
    // The stepper's label: the quantity on the bill.
    Q_PROPERTY(QString inBillText READ inBillText NOTIFY changed)

public:
    // Ok: green dot; Low: amber warning; Out: red warning and "Out of stock".
    enum StockLevel { Ok, Low, Out };
    Q_ENUM(StockLevel)

    explicit ProductCardModel(QObject* parent = nullptr) : ViewModel(parent) {}

    StockLevel stockLevel() const;
    bool outOfStock() const { return stockLevel() == Out; }
    bool loose() const;
    QString stockText() const;
    QString title() const { return cardTitle(itemCode_, name_); }
    QString priceLine() const;
    QString inBillText() const;

private:
    qint64 itemCode_ = 0;
    QString name_;
    qint64 pricePaise_ = 0;
    qint64 stockMilli_ = 0;
    QString unitType_;
    bool lowStock_ = false;
    qint64 inBillMilli_ = 0;
};

// Out of stock below one milli-unit; otherwise low when the product is flagged low.
ProductCardModel::StockLevel cardStockLevel(qint64 stockMilli, bool isLowStock);

}  // namespace tavelko
