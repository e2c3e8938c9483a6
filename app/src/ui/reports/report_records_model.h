#pragma once

#include "data/repositories/profit_cache_repository.h"
#include "data/repositories/reports_board_cache_repository.h"
#include "domain/reports_board.h"
#include "providers/live_entry.h"
#include "providers/report_view_providers.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

// The owner's cached reports for the shown period as the report views take them: watches
// the entries and hands each record on untouched, so every view on the screen shows the
// same cache.
class ReportRecordsModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant range READ range NOTIFY changed)
    Q_PROPERTY(QVariant profit READ profit NOTIFY changed)
    Q_PROPERTY(bool profitRead READ profitRead NOTIFY changed)
    // The cache's query for the period's profit failed.
    Q_PROPERTY(bool profitFailed READ profitFailed NOTIFY changed)
    Q_PROPERTY(QVariant previous READ previous NOTIFY changed)
    Q_PROPERTY(QVariant products READ products NOTIFY changed)
    Q_PROPERTY(QVariant hours READ hours NOTIFY changed)
    Q_PROPERTY(QVariant outlook READ outlook NOTIFY changed)

public:
    explicit ReportRecordsModel(QObject* parent = nullptr);
    ReportRecordsModel(Container& container, QObject* parent);
    ~ReportRecordsModel() override;

    QVariant range() const;
    QVariant profit() const;
    bool profitRead() const { return profit_->value().has_value(); }
    bool profitFailed() const { return profit_->failed(); }
    QVariant previous() const;
    QVariant products() const;
    QVariant hours() const;
    QVariant outlook() const;

private:
    std::shared_ptr<Live<RangeRef>> range_;
    std::shared_ptr<Live<std::optional<ProfitSnapshot>>> profit_;
    std::shared_ptr<Live<std::optional<ProfitSnapshot>>> previous_;
    std::shared_ptr<Live<std::optional<BoardSnapshot<ProductsBoard>>>> products_;
    std::shared_ptr<Live<std::optional<BoardSnapshot<HoursBoard>>>> hours_;
    std::shared_ptr<Live<std::optional<BoardSnapshot<OutlookBoard>>>> outlook_;
    std::vector<Subscription> subs_;
};

}  // namespace tavelko
