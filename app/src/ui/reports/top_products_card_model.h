#pragma once

#include "core/observable.h"
#include "data/repositories/reports_board_cache_repository.h"
#include "ui/common/view_model.h"
#include "ui/reports/report_list_cache.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <optional>

namespace tavelko {

// The top-products card of the cached products board under one ranking: each product's
// value, its bar against the leader and its quantity and margin words.
class TopProductsCardModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The cached board (BoardSnapshot<ProductsBoard>); invalid: nothing cached.
    Q_PROPERTY(QVariant snapshot READ snapshot WRITE setSnapshot NOTIFY changed)
    // The ranking: 0 quantity, 1 revenue, 2 profit (ProductMeasure's order).
    Q_PROPERTY(int measure READ measure WRITE setMeasure NOTIFY changed)
    Q_PROPERTY(Look look READ look NOTIFY changed)
    // "All 42".
    Q_PROPERTY(QString allText READ allText NOTIFY changed)
    // Per row: id, position, name, valueText, negative, share, qtyLine (phone), marginText
    // (wide, "" without a margin), lowMargin.
    // Built once per change of the board, the measure or the texts.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY listsChanged)

public:
    enum Look { NotLoaded, NoSales, Shown };
    Q_ENUM(Look)

    TopProductsCardModel(Container& container, QObject* parent);
    explicit TopProductsCardModel(QObject* parent = nullptr);

    QVariant snapshot() const;
    void setSnapshot(const QVariant& snapshot);
    void setBoard(std::optional<BoardSnapshot<ProductsBoard>> snapshot);
    int measure() const { return int(measure_->get()); }
    void setMeasure(int measure);

    Look look() const;
    QString allText() const;
    QVariantList rows() const;

    Q_INVOKABLE void openProduct(const QString& productId);

Q_SIGNALS:
    void listsChanged();

private:
    void rowsStale();
    void textsSet() override;
    QVariantList buildRows() const;

    std::optional<BoardSnapshot<ProductsBoard>> snapshot_;
    // Kept for the process: the card shows the measure last chosen on any screen.
    std::shared_ptr<Observable<ProductMeasure>> measure_;
    Subscription measureSub_;
    ReportListCache rows_;
};

// The value a product is ranked by under a measure: milli-units or paise.
qint64 measureValueOf(const BoardProduct& p, ProductMeasure measure);

}  // namespace tavelko
