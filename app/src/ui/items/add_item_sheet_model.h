#pragma once

#include "data/db/tables/product_tables.h"
#include "domain/checked.h"
#include "domain/refusal_code.h"
#include "l10n/app_localizations.h"
#include "ui/common/view_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tavelko {

class Container;

// The owner's add-item form, written on the device and sent later through the outbox.
// The fields own their text; the model hears every edit and gives a field new text
// (`replaceText`) for the item-number proposal and for a barcode scanned on a phone. Field
// errors show only after the first Save and then follow the typing. A barcode another item
// holds offers that item's stock-in, or its return when it was removed. Closes through the
// page stack with an AddItemOutcome.
class AddItemSheetModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY changed)
    // The barcode the sheet was opened with; set once, before the first edit.
    Q_PROPERTY(QString givenBarcode READ barcode WRITE setGivenBarcode NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QStringList unitNames READ unitNames NOTIFY changed)
    Q_PROPERTY(int unitIndex READ unitIndex NOTIFY changed)
    Q_PROPERTY(QString unitShort READ unitShort NOTIFY changed)
    Q_PROPERTY(QString categoryName READ categoryName NOTIFY changed)
    Q_PROPERTY(bool otherShown READ otherShown NOTIFY changed)
    Q_PROPERTY(QString otherCounter READ otherCounter NOTIFY changed)
    Q_PROPERTY(QString barcodeError READ barcodeError NOTIFY changed)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QString categoryError READ categoryError NOTIFY changed)
    Q_PROPERTY(QString otherError READ otherError NOTIFY changed)
    Q_PROPERTY(QString pluError READ pluError NOTIFY changed)
    Q_PROPERTY(QString sellingError READ sellingError NOTIFY changed)
    Q_PROPERTY(QString thresholdError READ thresholdError NOTIFY changed)
    Q_PROPERTY(QString qtyError READ qtyError NOTIFY changed)
    Q_PROPERTY(QString purchaseError READ purchaseError NOTIFY changed)
    Q_PROPERTY(bool belowCost READ belowCost NOTIFY changed)
    // Hidden while busy: every save and bring-back clears it first.
    Q_PROPERTY(QString formError READ formError NOTIFY changed)
    Q_PROPERTY(bool stockInOffered READ stockInOffered NOTIFY changed)
    Q_PROPERTY(bool bringBackOffered READ bringBackOffered NOTIFY changed)
    Q_PROPERTY(QString stockInText READ stockInText NOTIFY changed)
    Q_PROPERTY(QString bringBackText READ bringBackText NOTIFY changed)

public:
    explicit AddItemSheetModel(QObject* parent = nullptr);
    AddItemSheetModel(Container& container, QObject* parent = nullptr);
    ~AddItemSheetModel() override;

    int pageId() const { return pageId_; }
    void setPageId(int id);
    void setGivenBarcode(const QString& code);

    bool busy() const { return busy_; }
    QStringList unitNames() const;
    int unitIndex() const;
    QString unitShort() const;
    QString categoryName() const;
    bool otherShown() const;
    QString otherCounter() const;
    QString barcodeError() const;
    QString nameError() const;
    QString categoryError() const;
    QString otherError() const;
    QString pluError() const;
    QString sellingError() const;
    QString thresholdError() const;
    QString qtyError() const;
    QString purchaseError() const;
    bool belowCost() const;
    QString formError() const;
    bool stockInOffered() const;
    bool bringBackOffered() const;
    QString stockInText() const;
    QString bringBackText() const;

    // The field texts as typed.
    QString barcode() const { return barcode_; }
    QString name() const { return name_; }
    QString plu() const { return plu_; }
    QString unitType() const { return unitType_; }
    std::optional<QString> categoryCode() const { return categoryCode_; }
    std::optional<QString> productId() const { return productId_; }

    // Starts the item-number proposal and the last-category read.
    Q_INVOKABLE void start();
    // After the first frame: phone scans fill the barcode field from now on.
    Q_INVOKABLE void drawn();
    Q_INVOKABLE void editBarcode(const QString& text);
    Q_INVOKABLE void editName(const QString& text);
    Q_INVOKABLE void editPlu(const QString& text);
    Q_INVOKABLE void editSelling(const QString& text);
    Q_INVOKABLE void editThreshold(const QString& text);
    Q_INVOKABLE void editOpeningQty(const QString& text);
    Q_INVOKABLE void editPurchase(const QString& text);
    Q_INVOKABLE void editCategoryOther(const QString& text);
    Q_INVOKABLE void chooseUnit(int index);
    Q_INVOKABLE void chooseCategory();
    Q_INVOKABLE void save();
    Q_INVOKABLE void bringBack();
    Q_INVOKABLE void stockInInstead();
    // A code read by a phone while the sheet is open.
    void fillFromPhone(const QString& code);

Q_SIGNALS:
    // New text for the field with this key ("item-barcode", "item-plu", "item-threshold").
    void replaceText(const QString& key, const QString& text);

private:
    struct Life;
    QString shown(const std::optional<RefusalCode>& error) const;
    Checked<qint64> purchaseChecked() const;
    bool fieldsValid() const;
    void finish(int kind, const db::ShopProductRow& row);
    // The sheet has closed: no more phone scans, no late answers.
    void release();
    void failed();
    QCoro::Task<void> startAsync();
    QCoro::Task<void> chooseCategoryAsync();
    QCoro::Task<void> saveAsync();
    QCoro::Task<void> bringBackAsync();

    std::shared_ptr<Life> life_;
    int pageId_ = -1;

    QString barcode_;
    QString name_;
    QString plu_;
    QString selling_;
    QString threshold_ = QStringLiteral("5");
    QString openingQty_;
    QString purchase_;
    QString categoryOther_;
    QString unitType_ = QStringLiteral("PCS");
    std::optional<QString> categoryCode_;
    std::optional<QString> productId_;
    bool pluEdited_ = false;
    bool showErrors_ = false;
    bool busy_ = false;
    bool started_ = false;
    bool registered_ = false;
    bool closed_ = false;
    std::optional<db::ShopProductRow> existing_;
    QMetaObject::Connection closeConn_;
};

}  // namespace tavelko
