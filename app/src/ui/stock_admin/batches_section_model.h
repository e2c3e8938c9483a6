#pragma once

#include "core/observable.h"
#include "data/db/tables/product_tables.h"
#include "domain/stock_adjust.h"
#include "providers/live_entry.h"
#include "ui/common/view_model.h"
#include "ui/stock_admin/batch_list_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tavelko {

class AppLocalizations;
class Container;
class StockAdminService;

// The stock batches the server keeps for one item, inside the item page of the owner's
// device. Loads nothing until asked; each load starts at once and only the latest answer is
// shown. From a batch with stock left the owner opens the buy-price dialog; an accepted
// change loads the list again. A new product id starts afresh.
class BatchesSectionModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString productId READ productId WRITE setProductId NOTIFY changed)
    // Only the owner's device shows and loads batches.
    Q_PROPERTY(bool owner READ owner WRITE setOwner NOTIFY changed)
    Q_PROPERTY(bool opened READ opened NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool showFinished READ showFinished NOTIFY changed)
    Q_PROPERTY(int limit READ limit NOTIFY changed)
    Q_PROPERTY(QString loadError READ loadError NOTIFY changed)
    // The line for an answer without batches, empty otherwise.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(bool canShowMore READ canShowMore NOTIFY changed)
    Q_PROPERTY(tavelko::BatchListModel* batches READ batches CONSTANT)

public:
    static constexpr int kFirstLimit = 10;
    static constexpr int kMoreLimit = 50;

    explicit BatchesSectionModel(QObject* parent = nullptr);
    BatchesSectionModel(Container& container, QObject* parent = nullptr);
    ~BatchesSectionModel() override;

    QString productId() const { return productId_; }
    void setProductId(const QString& id);
    bool owner() const { return owner_; }
    void setOwner(bool owner);

    bool opened() const { return opened_; }
    bool loading() const { return loading_; }
    bool showFinished() const { return showFinished_; }
    int limit() const { return limit_; }
    QString loadError() const { return loadError_.value_or(QString()); }
    QString emptyText() const;
    bool canShowMore() const;
    BatchListModel* batches() { return &rows_; }
    // The number of the latest load.
    int loadSeq() const { return loadSeq_; }

    Q_INVOKABLE void load();
    Q_INVOKABLE void setShowFinished(bool on);
    Q_INVOKABLE void showMore();
    Q_INVOKABLE void editPrice(const QString& batchId);

private:
    void textsSet() override;
    void watchProduct();
    void refreshRowTexts();
    QCoro::Task<void> loadAsync(int seq, QString productId, bool finished, int limit);
    QCoro::Task<void> editPriceAsync(BatchRow batch);

    std::shared_ptr<StockAdminService> stock_;
    std::shared_ptr<Live<std::optional<db::ShopProductRow>>> product_;
    Subscription productSub_;
    BatchListModel rows_;

    QString productId_;
    bool owner_ = false;
    bool opened_ = false;
    bool loading_ = false;
    bool showFinished_ = false;
    int limit_ = kFirstLimit;
    bool answered_ = false;
    bool hasMore_ = false;
    std::optional<QString> loadError_;
    int loadSeq_ = 0;
};

}  // namespace tavelko
