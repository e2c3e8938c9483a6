#pragma once

#include "core/observable.h"
#include "providers/salesperson_home_controller.h"
#include "providers/salesperson_map_controller.h"
#include "ui/common/view_model.h"
#include "ui/salesperson/live/live_map_section_model.h"
#include "ui/salesperson/live/live_shop_list_model.h"

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <optional>

namespace tavelko {

class AppLocalizations;

// The location strip's notice: its key (empty for none), its text and its actions, each
// {key, label, enabled}.
struct LiveLocationStrip {
    QString key;
    QString text;
    QVariantList actions;
};
LiveLocationStrip liveLocationStripOf(const HomeState& home, const AppLocalizations& texts);

// The header's subtitle: the map's counts when the map has coverage and pins (wide: with
// the updated time after them), else in a wide window the updated time alone.
QString liveSubtitleOf(const HomeState& home, const MapState& map, bool wide, const AppLocalizations& texts);

// The Live Low Stocks screen: what its body shows for the live list's and the map's state,
// its texts, the one shop selection that the map, the list and the narrow window's sheet
// share, and the salesperson's taps turned into calls on the live list's controller.
class LiveLowStocksModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
public:
    enum Body { Inactive, Loading, Problem, Loaded };
    Q_ENUM(Body)

private:
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY changed)
    Q_PROPERTY(qreal windowHeight READ windowHeight WRITE setWindowHeight NOTIFY changed)
    Q_PROPERTY(bool wide READ wide NOTIFY changed)
    Q_PROPERTY(Body body READ body NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(bool stale READ stale NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(tavelko::LiveShopListModel* shops READ shops CONSTANT)
    Q_PROPERTY(bool nearest READ nearest NOTIFY changed)
    Q_PROPERTY(QString sortCountText READ sortCountText NOTIFY changed)
    Q_PROPERTY(QString stripKey READ stripKey NOTIFY changed)
    Q_PROPERTY(QString stripText READ stripText NOTIFY changed)
    Q_PROPERTY(QVariantList stripActions READ stripActions NOTIFY changed)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY changed)
    Q_PROPERTY(bool showLoadMore READ showLoadMore NOTIFY changed)
    Q_PROPERTY(QString selectedShopId READ selectedShopId NOTIFY changed)
    // The selected shop among the map's green pins; empty when none is.
    Q_PROPERTY(QString chosenShopId READ chosenShopId NOTIFY changed)
    Q_PROPERTY(bool sheetShown READ sheetShown NOTIFY changed)
    // The live list's problem as its sentence, empty when none, and whether it is the
    // offline one; with when the list still shown was loaded (ms since the epoch, or
    // undefined) for the stale banner.
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)
    Q_PROPERTY(QString mapProblemText READ mapProblemText NOTIFY changed)
    Q_PROPERTY(bool problemOffline READ problemOffline NOTIFY changed)
    Q_PROPERTY(QVariant loadedAtMs READ loadedAtMs NOTIFY changed)

public:
    explicit LiveLowStocksModel(QObject* parent = nullptr);
    LiveLowStocksModel(Container& container, QObject* parent = nullptr);
    ~LiveLowStocksModel() override;

    qreal windowWidth() const { return width_; }
    void setWindowWidth(qreal w);
    qreal windowHeight() const { return height_; }
    void setWindowHeight(qreal h);
    bool wide() const;
    Body body() const;
    bool empty() const { return home_.shops.empty(); }
    bool stale() const { return home_.problem.has_value(); }
    QString title() const;
    QString subtitle() const;
    bool loading() const { return home_.loading; }
    LiveShopListModel* shops() const { return shops_; }
    bool nearest() const { return home_.sort == HomeSort::nearest; }
    QString sortCountText() const;
    QString stripKey() const { return strip_.key; }
    QString stripText() const { return strip_.text; }
    QVariantList stripActions() const { return strip_.actions; }
    bool loadingMore() const { return !empty() && home_.loadingMore; }
    bool showLoadMore() const;
    QString selectedShopId() const { return selected_.value_or(QString()); }
    QString chosenShopId() const;
    bool sheetShown() const { return !wide() && !chosenShopId().isEmpty(); }
    QString problemText() const;
    QString mapProblemText() const;
    bool problemOffline() const;
    QVariant loadedAtMs() const;

    const HomeState& home() const { return home_; }
    const MapState& map() const { return map_; }

    // The states shown; the controllers' changes come here.
    void show(const HomeState& home, const MapState& map);

    // The selection that map, list and sheet share; an empty id clears it.
    Q_INVOKABLE void select(const QString& shopId);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void chooseRecent();
    Q_INVOKABLE void chooseNearest();
    // A tap on one of the location strip's actions, by its key.
    Q_INVOKABLE void stripAction(const QString& key);
    // The app came back to the foreground.
    Q_INVOKABLE void resumed();
    // A shop card's or a pin card's "Open list": the shop's low-stock page.
    Q_INVOKABLE void openShop(const QString& shopId, const QString& shopName);
    // "Change area": the coverage page, and after a save the list loads again.
    Q_INVOKABLE void changeArea();
    // The empty list's "Change your coverage": the coverage page, nothing reloaded after.
    Q_INVOKABLE void changeCoverage();
    // The map section's own retry: the map alone reloads.
    Q_INVOKABLE void retryMap();
    // A shown map section, which from now on shows the map state with every change.
    Q_INVOKABLE void feedMap(tavelko::LiveMapSectionModel* section);

protected:
    void textsSet() override;

private:
    void watch();
    void letGo();
    void rebuild();
    LiveMapView mapView() const;
    template <class Fn>
    void run(Fn call);

    std::shared_ptr<SalespersonHomeController> homeController_;
    std::shared_ptr<SalespersonMapController> mapController_;
    Subscription homeChanges_;
    Subscription mapChanges_;
    Subscription homeRebuilt_;
    Subscription mapRebuilt_;
    HomeState home_;
    MapState map_;
    LiveLocationStrip strip_;
    std::shared_ptr<const MapPinsAnswer> pins_;
    QList<QPointer<LiveMapSectionModel>> sections_;
    std::optional<QString> selected_;
    bool openingShop_ = false;
    bool openingCoverage_ = false;
    qreal width_ = 0;
    qreal height_ = 0;
    LiveShopListModel* shops_;
};

}  // namespace tavelko
