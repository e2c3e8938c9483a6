#pragma once

#include "core/observable.h"
#include "data/db/tables/product_tables.h"
#include "data/repositories/profit_cache_repository.h"
#include "data/repositories/reports_board_cache_repository.h"
#include "providers/live_entry.h"
#include "ui/common/view_model.h"
#include "ui/reports/report_list_cache.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

// The overview tab of one period: which of its states the cached profit report is in, the
// headline tiles with their change against the period before, the per-day bars, the
// narrow layout's banners and the footer. The cached reports come in as properties; the
// low stock, the unsent counts and the clock are read from the container.
class OverviewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant range READ rangeVariant WRITE setRangeVariant NOTIFY changed)
    // The cached report of the period (ProfitSnapshot); invalid: none cached.
    Q_PROPERTY(QVariant profit READ profitVariant WRITE setProfitVariant NOTIFY changed)
    // False until the cache has answered; `profitFailed` when its stream failed.
    Q_PROPERTY(bool profitRead READ profitRead WRITE setProfitRead NOTIFY changed)
    Q_PROPERTY(bool profitFailed READ profitFailed WRITE setProfitFailed NOTIFY changed)
    // The period before (ProfitSnapshot); invalid: none.
    Q_PROPERTY(QVariant previous READ previousVariant WRITE setPreviousVariant NOTIFY changed)
    Q_PROPERTY(QVariant outlook READ outlookVariant WRITE setOutlookVariant NOTIFY changed)
    Q_PROPERTY(bool wide READ wide WRITE setWide NOTIFY changed)

    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QVariant report READ reportVariant NOTIFY changed)
    Q_PROPERTY(double fetchedAtMs READ fetchedAtMs NOTIFY changed)
    // Per tile: label, value, noteText, noteTone, red, key, ownerOnly.
    // Built once per change of the period, the reports or the texts.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY listsChanged)
    Q_PROPERTY(QVariant days READ days NOTIFY changed)
    Q_PROPERTY(QString today READ today NOTIFY changed)
    Q_PROPERTY(bool noSales READ noSales NOTIFY changed)
    Q_PROPERTY(QString lowBanner READ lowBanner NOTIFY changed)
    Q_PROPERTY(QString slowBanner READ slowBanner NOTIFY changed)
    Q_PROPERTY(QString updatedText READ updatedText NOTIFY changed)
    Q_PROPERTY(QString unsentText READ unsentText NOTIFY changed)
    // Both as styled text: the unsent part in bold amber-brown, every piece escaped.
    Q_PROPERTY(QString footerMarkup READ footerMarkup NOTIFY changed)

public:
    enum Phase { NotRead, Failed, Empty, Unreadable, Ready };
    Q_ENUM(Phase)

    OverviewModel(Container& container, QObject* parent);
    explicit OverviewModel(QObject* parent = nullptr);

    QVariant rangeVariant() const;
    void setRangeVariant(const QVariant& range);
    QVariant profitVariant() const;
    void setProfitVariant(const QVariant& profit);
    bool profitRead() const { return profitRead_; }
    void setProfitRead(bool read);
    bool profitFailed() const { return profitFailed_; }
    void setProfitFailed(bool failed);
    QVariant previousVariant() const;
    void setPreviousVariant(const QVariant& previous);
    QVariant outlookVariant() const;
    void setOutlookVariant(const QVariant& outlook);
    bool wide() const { return wide_; }
    void setWide(bool wide);

    Phase phase() const;
    QString message() const;
    QVariant reportVariant() const;
    double fetchedAtMs() const { return profit_ ? double(profit_->fetchedAtMs) : 0.0; }
    QVariantList tiles() const;
    QVariant days() const;
    QString today() const;
    bool noSales() const;
    QString lowBanner() const;
    QString slowBanner() const;
    QString updatedText() const;
    QString unsentText() const;
    QString footerMarkup() const;

Q_SIGNALS:
    void listsChanged();

private:
    void tilesStale();
    void textsSet() override;
    QVariantList buildTiles() const;
    using Rows = std::vector<db::ShopProductRow>;
    const ProfitReportData* report() const;
    const ProfitFigures* previous() const;

    std::optional<ReportRange> range_;
    std::optional<ProfitSnapshot> profit_;
    bool profitRead_ = false;
    bool profitFailed_ = false;
    std::optional<ProfitSnapshot> previous_;
    std::optional<BoardSnapshot<OutlookBoard>> outlook_;
    bool wide_ = true;
    ReportListCache tiles_;

    std::shared_ptr<Live<Rows>> lowStock_;
    std::shared_ptr<Live<qint64>> unsent_;
    std::shared_ptr<Live<int>> unsentSettings_;
    std::vector<Subscription> subs_;
};

}  // namespace tavelko
