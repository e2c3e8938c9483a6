#pragma once

#include "core/observable.h"
#include "data/db/tables/product_tables.h"
#include "domain/product_edit.h"
#include "domain/refusal_code.h"
#include "l10n/app_localizations.h"
#include "providers/live_entry.h"
#include "ui/common/view_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace tavelko {

class Container;

// One item's page: its details on every device; on the owner's device also the online edit
// form, delete, and the stock sheets. It follows the item's row, so a change by the sync
// worker or another screen shows at once. The edit form's fields own their text; the model
// hears every edit and fills them (`fill`) when editing begins. Edits and deletes wait for
// the server with `busy` set, which blocks the actions and Back; an answer that arrives
// after the page closed is dropped and writes nothing.
class ProductPageModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY changed)
    Q_PROPERTY(QString productId READ productId WRITE setProductId NOTIFY changed)
    Q_PROPERTY(bool present READ present NOTIFY changed)
    Q_PROPERTY(bool owner READ owner NOTIFY changed)
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool dirty READ dirty NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool editShown READ editShown NOTIFY changed)
    // The stock card, the batches and Delete: the owner's device, an active item, not editing.
    Q_PROPERTY(bool ownerParts READ ownerParts NOTIFY changed)
    Q_PROPERTY(QString removedText READ removedText NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString itemNumberText READ itemNumberText NOTIFY changed)
    Q_PROPERTY(QString barcodeText READ barcodeText NOTIFY changed)
    Q_PROPERTY(QString priceText READ priceText NOTIFY changed)
    Q_PROPERTY(QString stockText READ stockText NOTIFY changed)
    Q_PROPERTY(bool lowStock READ lowStock NOTIFY changed)
    Q_PROPERTY(QString thresholdText READ thresholdText NOTIFY changed)
    Q_PROPERTY(QString categoryText READ categoryText NOTIFY changed)
    Q_PROPERTY(QString namedText READ namedText NOTIFY changed)
    Q_PROPERTY(QString unitName READ unitName NOTIFY changed)
    Q_PROPERTY(QString unitShort READ unitShort NOTIFY changed)
    // The edit form.
    Q_PROPERTY(QString editCategoryName READ editCategoryName NOTIFY changed)
    Q_PROPERTY(bool otherShown READ otherShown NOTIFY changed)
    Q_PROPERTY(QString otherCounter READ otherCounter NOTIFY changed)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QString barcodeError READ barcodeError NOTIFY changed)
    Q_PROPERTY(QString otherError READ otherError NOTIFY changed)
    Q_PROPERTY(QString sellingError READ sellingError NOTIFY changed)
    Q_PROPERTY(QString thresholdError READ thresholdError NOTIFY changed)
    Q_PROPERTY(QString editError READ editError NOTIFY changed)
    Q_PROPERTY(QString saveText READ saveText NOTIFY changed)

public:
    explicit ProductPageModel(QObject* parent = nullptr);
    ProductPageModel(Container& container, QObject* parent = nullptr);
    ~ProductPageModel() override;

    int pageId() const { return pageId_; }
    void setPageId(int id);
    QString productId() const { return productId_; }
    void setProductId(const QString& id);

    bool present() const { return row().has_value(); }
    bool owner() const;
    bool active() const { return row() && row()->isActive; }
    bool editing() const { return editing_; }
    bool busy() const { return busy_; }
    bool dirty() const;
    QString title() const;
    bool editShown() const { return owner() && active() && !editing_; }
    bool ownerParts() const { return owner() && active() && !editing_; }
    QString removedText() const;
    QString notice() const { return notice_ ? notice_(t()) : QString(); }
    QString name() const;
    QString itemNumberText() const;
    QString barcodeText() const;
    QString priceText() const;
    QString stockText() const;
    bool lowStock() const { return row() && row()->isLowStock; }
    QString thresholdText() const;
    QString categoryText() const;
    QString namedText() const;
    QString unitName() const;
    QString unitShort() const;
    QString editCategoryName() const;
    bool otherShown() const;
    QString otherCounter() const;
    QString nameError() const;
    QString barcodeError() const;
    QString otherError() const;
    QString sellingError() const;
    QString thresholdError() const;
    QString editError() const { return editError_ ? editError_(t()) : QString(); }
    QString saveText() const;

    // The item's current row, or nothing (gone, or not read yet).
    std::optional<db::ShopProductRow> row() const;

    Q_INVOKABLE void startEdit();
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void deleteItem();
    Q_INVOKABLE void stockIn();
    Q_INVOKABLE void reduce();
    Q_INVOKABLE void correct();
    Q_INVOKABLE void chooseCategory();
    // Back button or gesture.
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void editName(const QString& text);
    Q_INVOKABLE void editBarcode(const QString& text);
    Q_INVOKABLE void editSelling(const QString& text);
    Q_INVOKABLE void editThreshold(const QString& text);
    Q_INVOKABLE void editCategoryOther(const QString& text);

Q_SIGNALS:
    // New text for the edit form's five fields.
    void fill(const QString& name, const QString& barcode, const QString& selling, const QString& threshold,
              const QString& other);

private:
    using Text = std::function<QString(const AppLocalizations&)>;
    QString shown(bool show, const std::optional<RefusalCode>& error) const;
    bool categoryChanged() const;
    bool formValid() const;
    ProductFields wanted(const db::ShopProductRow& current) const;
    void leaveEditing();
    void closePage();
    void say(const QString& text);
    void endBusy();
    QCoro::Task<void> startEditAsync(db::ShopProductRow current);
    QCoro::Task<void> saveAsync(db::ShopProductRow current, ProductFields fields);
    void askDiscard(bool thenClose);
    QCoro::Task<void> askDiscardAsync(bool thenClose);
    QCoro::Task<void> deleteAsync(db::ShopProductRow current);
    QCoro::Task<void> stockSheetAsync(db::ShopProductRow current, bool reduce);
    QCoro::Task<void> correctAsync(db::ShopProductRow current);
    QCoro::Task<void> chooseCategoryAsync();

    int pageId_ = -1;
    QString productId_;
    std::shared_ptr<Live<std::optional<db::ShopProductRow>>> row_;
    Subscription rowSub_;
    Subscription identitySub_;

    // The form.
    QString fName_;
    QString fBarcode_;
    QString fSelling_;
    QString fThreshold_;
    QString fOther_;
    QString chosenCategory_;
    std::optional<ProductFields> snapshot_;
    bool editing_ = false;
    bool triedToSave_ = false;
    bool busy_ = false;
    // A check before a call runs: a second press waits for it without blocking the page.
    bool checking_ = false;
    bool asking_ = false;
    Text notice_;
    Text editError_;
};

}  // namespace tavelko
