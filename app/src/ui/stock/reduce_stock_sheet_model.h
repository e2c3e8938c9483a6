#pragma once

#include "data/db/tables/product_tables.h"
#include "domain/refusal_code.h"
#include "ui/common/view_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tavelko {

class AppLocalizations;
class Container;

// The reduce-stock sheet of one item: how much to take off the books, why, and a note
// ("OTHER" needs one). Field errors show from the first press and follow the typing. Saves
// offline through the inventory and closes with the row read back.
class ReduceStockSheetModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY changed)
    Q_PROPERTY(QVariantMap product READ product WRITE setProduct NOTIFY changed)

    Q_PROPERTY(QString itemLine READ itemLine NOTIFY changed)
    Q_PROPERTY(QString stockLine READ stockLine NOTIFY changed)
    Q_PROPERTY(QString unitSuffix READ unitSuffix NOTIFY changed)
    // [{code, label}] in the fixed order.
    Q_PROPERTY(QVariantList reasons READ reasons NOTIFY changed)
    Q_PROPERTY(QString reason READ reason NOTIFY changed)
    Q_PROPERTY(QString noteLabel READ noteLabel NOTIFY changed)
    Q_PROPERTY(QString noteCounter READ noteCounter NOTIFY changed)
    Q_PROPERTY(QString qtyError READ qtyError NOTIFY changed)
    Q_PROPERTY(QString reasonError READ reasonError NOTIFY changed)
    Q_PROPERTY(QString noteError READ noteError NOTIFY changed)
    Q_PROPERTY(QString formError READ formError NOTIFY changed)
    Q_PROPERTY(bool showErrors READ showErrors NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    static constexpr int kNoteLimit = 200;

    explicit ReduceStockSheetModel(QObject* parent = nullptr);
    ReduceStockSheetModel(Container& container, QObject* parent = nullptr);
    ~ReduceStockSheetModel() override;

    int pageId() const { return pageId_; }
    void setPageId(int id);
    QVariantMap product() const { return productMap_; }
    void setProduct(const QVariantMap& product);

    QString itemLine() const;
    QString stockLine() const;
    QString unitSuffix() const;
    QVariantList reasons() const;
    QString reason() const { return reason_; }
    QString noteLabel() const;
    QString noteCounter() const;
    QString qtyError() const;
    QString reasonError() const;
    // Only while a reason is chosen.
    QString noteError() const;
    QString formError() const;
    bool showErrors() const { return showErrors_; }
    bool busy() const { return busy_; }

    Q_INVOKABLE void editQty(const QString& text);
    Q_INVOKABLE void editNote(const QString& text);
    // A reason can be changed but not cleared; an unknown code is ignored.
    Q_INVOKABLE void chooseReason(const QString& code);
    Q_INVOKABLE void save();

private:
    QCoro::Task<void> saveAsync();
    void saveFailed();

    int pageId_ = -1;
    QVariantMap productMap_;
    db::ShopProductRow product_;
    QString qty_;
    QString note_;
    QString reason_;
    bool showErrors_ = false;
    bool busy_ = false;
    bool failed_ = false;
    std::optional<RefusalInfo> refusal_;
};

}  // namespace tavelko
