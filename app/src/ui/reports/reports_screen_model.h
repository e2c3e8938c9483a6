#pragma once

#include "core/observable.h"
#include "domain/device_identity.h"
#include "domain/report_range.h"
#include "providers/live_entry.h"
#include "providers/report_view_providers.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

struct ShopPaymentSettings;

// The Reports tab: for the owner the three tabs, the period chips and the custom-date
// picker, and a refresh of the server's figures for the chosen period when the screen
// opens, when the period changes and on a pull; every other role sees only the stock
// alerts and asks the server nothing. At most one refresh runs at a time: any number of
// requests during a run cause exactly one more, with the period chosen by then.
class ReportsScreenModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The layout, as the view measures it.
    Q_PROPERTY(bool wide READ wide WRITE setWide NOTIFY changed)
    Q_PROPERTY(bool owner READ owner NOTIFY changed)
    // The tab shown: "overview", "products" or "stock" (always "stock" for other roles).
    Q_PROPERTY(QString tab READ tab NOTIFY changed)
    // Chips, pull-to-refresh and the custom message: the owner's, off the stock tab.
    Q_PROPERTY(bool periodsShown READ periodsShown NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    // {key, label, selected} of each chip, the five presets and then "custom".
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    // The body is the custom message instead of the tab, and whether it tells the failure.
    Q_PROPERTY(bool customMessageShown READ customMessageShown NOTIFY changed)
    Q_PROPERTY(bool customFailed READ customFailed NOTIFY changed)
    Q_PROPERTY(Custom customState READ customState NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)
    // A pull's spinner: until the refresh it asked for is over.
    Q_PROPERTY(bool pulling READ pulling NOTIFY changed)

public:
    enum class Custom { Asking, Ready, Failed };
    Q_ENUM(Custom)

    explicit ReportsScreenModel(QObject* parent = nullptr);
    ReportsScreenModel(Container& container, QObject* parent = nullptr);
    ~ReportsScreenModel() override;

    bool wide() const { return wide_; }
    void setWide(bool wide);
    bool owner() const;
    ReportsTab shownTab() const;
    QString tab() const { return reportsTabName(shownTab()); }
    bool periodsShown() const;
    QString subtitle() const;
    QVariantList chips() const;
    bool customMessageShown() const;
    bool customFailed() const { return customState_ == Custom::Failed; }
    Custom customState() const { return customState_; }
    bool refreshing() const { return refreshing_; }
    bool pulling() const { return pulling_; }

    // After the screen's first frame: the first refresh.
    Q_INVOKABLE void start();
    Q_INVOKABLE void selectTab(const QString& name);
    // A chip's tap: "custom" opens the picker, any other key is chosen.
    Q_INVOKABLE void choose(const QString& keyName);
    // Pull-to-refresh of the body.
    Q_INVOKABLE void pull();

    // One refresh, or a mark that the running one must run once more; completes when the
    // caller's part is over.
    QCoro::Task<void> refresh();
    // The period to refresh: the one shown, read now rather than watched. A refresh first
    // works the presets out again from the clock.
    RangeRef chosenRange() const;
    // Opens the custom-date picker and takes its answer.
    QCoro::Task<void> pickCustom();
    // Stores a new custom range and refreshes it (through the key change when another
    // period was chosen).
    void chooseCustomRange(const LocalDate& first, const LocalDate& last);

private:
    void follow();
    void setRefreshing(bool on);
    void setPulling(bool on);
    void setCustomState(Custom state);
    QCoro::Task<void> pullAsync();
    void launchRefresh();

    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity_;
    std::shared_ptr<Observable<ReportsTab>> tab_;
    std::shared_ptr<Observable<ReportRangeKey>> key_;
    std::shared_ptr<Observable<RangeRef>> custom_;
    std::shared_ptr<Live<std::vector<RangeRef>>> presets_;
    std::shared_ptr<Live<RangeRef>> shown_;
    std::shared_ptr<Live<ShopPaymentSettings>> shop_;
    std::vector<Subscription> subs_;

    bool wide_ = true;
    bool started_ = false;
    bool refreshing_ = false;
    bool refreshAgain_ = false;
    bool pulling_ = false;
    Custom customState_ = Custom::Asking;
};

}  // namespace tavelko
