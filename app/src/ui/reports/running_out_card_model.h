#pragma once

#include "core/observable.h"
#include "data/db/tables/product_tables.h"
#include "data/repositories/reports_board_cache_repository.h"
#include "providers/live_entry.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

// The running-out card of the cached outlook board: the first five items with their days
// left, judged against this device's own stock, and the link to the stock alerts while
// anything is low.
class RunningOutCardModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The cached board (BoardSnapshot<OutlookBoard>); invalid: nothing cached.
    Q_PROPERTY(QVariant snapshot READ snapshot WRITE setSnapshot NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // Per row: id, name, line, look, daysLeft.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    // "See all 3 in Stock alerts"; empty while nothing is low.
    Q_PROPERTY(QString seeAllText READ seeAllText NOTIFY changed)

public:
    static constexpr int kShown = 5;

    RunningOutCardModel(Container& container, QObject* parent);
    explicit RunningOutCardModel(QObject* parent = nullptr);

    QVariant snapshot() const;
    void setSnapshot(const QVariant& snapshot);
    void setBoard(std::optional<BoardSnapshot<OutlookBoard>> snapshot);

    bool loaded() const { return snapshot_ && snapshot_->board; }
    QVariantList rows() const;
    QString seeAllText() const;

    Q_INVOKABLE void openProduct(const QString& productId);

private:
    using Rows = std::vector<db::ShopProductRow>;

    std::optional<BoardSnapshot<OutlookBoard>> snapshot_;
    std::shared_ptr<Live<std::map<QString, qint64>>> localStock_;
    std::shared_ptr<Live<Rows>> lowStock_;
    Subscription localSub_;
    Subscription lowSub_;
};

}  // namespace tavelko
