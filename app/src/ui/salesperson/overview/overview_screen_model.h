#pragma once

#include "core/observable.h"
#include "providers/live_entry.h"
#include "providers/overview_providers.h"
#include "ui/common/view_model.h"
#include "ui/salesperson/overview/overview_values.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>

namespace tavelko {

// The salesperson's Overview tab: the chosen period and its chips, the section shown on a
// narrow window, what the body shows for the period's overview, and every figure of the
// summary and quote cards as texts. It watches only what the shown layout needs: the period's
// overview (not in the narrow area section), the area demand (wide, or the narrow summary's
// banner) and the decline reasons (wide, or the narrow shops section).
class OverviewScreenModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
public:
    enum Body { Area, Loading, Problem, Inactive, Loaded };
    Q_ENUM(Body)

private:
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY changed)
    Q_PROPERTY(qreal windowHeight READ windowHeight WRITE setWindowHeight NOTIFY changed)
    Q_PROPERTY(bool wide READ wide NOTIFY changed)
    Q_PROPERTY(int gridColumns READ gridColumns NOTIFY changed)
    // A SalesLook.OverviewSection.
    Q_PROPERTY(int section READ section NOTIFY changed)
    Q_PROPERTY(QStringList sectionLabels READ sectionLabels NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString refreshText READ refreshText NOTIFY changed)
    // {key, label, selected} of each period chip, in the order of the kinds.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    Q_PROPERTY(bool chipsShown READ chipsShown NOTIFY changed)
    Q_PROPERTY(Body body READ body NOTIFY changed)
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)
    Q_PROPERTY(bool problemOffline READ problemOffline NOTIFY changed)

    Q_PROPERTY(tavelko::OverviewValue overview READ overview NOTIFY changed)
    Q_PROPERTY(tavelko::DeclineCountsValue declineCounts READ declineCounts NOTIFY changed)
    Q_PROPERTY(QString periodNote READ periodNote NOTIFY changed)
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(QString shortBanner READ shortBanner NOTIFY changed)
    Q_PROPERTY(QString waitingBanner READ waitingBanner NOTIFY changed)
    // The quotes card: the period's quotes by outcome.
    Q_PROPERTY(double acceptedCount READ acceptedCount NOTIFY changed)
    Q_PROPERTY(double waitingCount READ waitingCount NOTIFY changed)
    Q_PROPERTY(double notAcceptedCount READ notAcceptedCount NOTIFY changed)
    // The quotes-per-day card: shown when a day has a quote sent; {date, sent, accepted,
    // waiting, notAccepted, tip, weekday, dayMonth} of each day, and the most sent on a day.
    Q_PROPERTY(bool daysShown READ daysShown NOTIFY changed)
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    Q_PROPERTY(double maxSent READ maxSent NOTIFY changed)
    // {quoteId, shopName, line} of each quote waiting for a reply.
    Q_PROPERTY(QVariantList followUps READ followUps NOTIFY changed)
    Q_PROPERTY(bool topShopsShown READ topShopsShown NOTIFY changed)
    Q_PROPERTY(bool stoppedShown READ stoppedShown NOTIFY changed)
    Q_PROPERTY(bool productsShown READ productsShown NOTIFY changed)
    Q_PROPERTY(bool shopsShown READ shopsShown NOTIFY changed)
    Q_PROPERTY(bool emptyShown READ emptyShown NOTIFY changed)
    Q_PROPERTY(QString footer READ footer NOTIFY changed)
    // The instant the "ago" texts count from: the clock at the last build.
    Q_PROPERTY(QDateTime now READ now NOTIFY changed)

public:
    explicit OverviewScreenModel(QObject* parent = nullptr);
    OverviewScreenModel(Container& container, QObject* parent = nullptr);
    ~OverviewScreenModel() override;

    qreal windowWidth() const { return width_; }
    void setWindowWidth(qreal w);
    qreal windowHeight() const { return height_; }
    void setWindowHeight(qreal h);
    bool wide() const;
    int gridColumns() const;
    int section() const { return section_; }
    QStringList sectionLabels() const;
    QString title() const;
    QString subtitle() const;
    QString refreshText() const;
    QVariantList chips() const;
    bool chipsShown() const { return wide() || !areaShown(); }
    Body body() const;
    QString problemText() const;
    bool problemOffline() const;

    OverviewValue overview() const { return overviewValue_; }
    DeclineCountsValue declineCounts() const;
    QString periodNote() const;
    QVariantList tiles() const { return tiles_; }
    QString shortBanner() const;
    QString waitingBanner() const;
    double acceptedCount() const;
    double waitingCount() const;
    double notAcceptedCount() const;
    bool daysShown() const;
    QVariantList days() const { return days_; }
    double maxSent() const;
    QVariantList followUps() const { return followUps_; }
    bool topShopsShown() const;
    bool stoppedShown() const;
    bool productsShown() const;
    bool shopsShown() const;
    bool emptyShown() const;
    QString footer() const;
    QDateTime now() const;

    const OverviewPeriod& period() const { return period_; }

    // A tap on the section switch: 0 summary, 1 area demand, 2 shops.
    Q_INVOKABLE void chooseSection(int index);
    // A tap on a period chip, by its index in the kinds' order.
    Q_INVOKABLE void pick(int kind);
    // Loads the shown period's answers again; returns at once.
    Q_INVOKABLE void refresh();
    // A follow-up's "Open quote".
    Q_INVOKABLE void openQuote(const QString& quoteId);

protected:
    void textsSet() override;

private:
    bool areaShown() const;
    const SalespersonOverview* shownOverview() const;
    void rewatch();
    void rebuild();
    QCoro::Task<void> pickCustom();

    std::shared_ptr<Live<OverviewPeriod>> periodEntry_;
    std::shared_ptr<Live<OverviewLoad<SalespersonOverview>>> overviewEntry_;
    std::shared_ptr<Live<OverviewLoad<AreaDemand>>> areaEntry_;
    std::shared_ptr<Live<std::optional<DeclineReasonsAnswer>>> declineEntry_;
    Subscription periodChanges_;
    Subscription overviewChanges_;
    Subscription areaChanges_;
    Subscription declineChanges_;
    Subscription nameChanges_;
    QString overviewKey_;
    qint64 declineDays_ = 0;
    OverviewPeriod period_;
    OverviewValue overviewValue_;
    QVariantList tiles_;
    QVariantList days_;
    QVariantList followUps_;
    qint64 nowMs_ = 0;
    int section_ = 0;
    bool picking_ = false;
    bool opening_ = false;
    qreal width_ = 0;
    qreal height_ = 0;
};

}  // namespace tavelko
