/*
 * Joins the states of two controllers, the home list and the map, into the values one screen
 * shows. A change in either goes through show, which stores both states, and rebuild, which writes
 * the strip and the rows, feeds the map sections and emits changed. Taps go the other way, mostly
 * as detached calls on a controller. When either provider is rebuilt, letGo drops both
 * controllers; later taps that need them do nothing, and the last stored state stays.
 */
#include "ui/salesperson/live/live_low_stocks_model.h"

#include "core/async.h"
#include "domain/shell_layout.h"
#include "l10n/app_localizations.h"
#include "l10n/clock_text.h"
#include "l10n/texts/salesperson_live_texts.h"
#include "l10n/texts/shell_texts.h"
#include "providers/core_providers.h"
#include "providers/page_stack.h"
#include "providers/ui_container.h"
#include "ui/salesperson/live/map_geometry.h"
#include "ui/salesperson/notices/feed_problem_text.h"
#include "ui/salesperson/setup/seller_setup_pages.h"
#include "ui/salesperson/shop/shop_low_stock_opener.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QPointer>
#include <QVariantMap>

namespace tavelko {
namespace {

// The key comes back to stripAction when the button is tapped, so a key renamed in one place must
// be renamed in the other.
QVariantMap action(const QString& key, const QString& label, bool enabled = true) {
    return {{QStringLiteral("key"), key}, {QStringLiteral("label"), label}, {QStringLiteral("enabled"), enabled}};
}

// Keeps `*flag` set while the page `open` showed stays open, however it ends.
QCoro::Task<void> whileOpen(QPointer<LiveLowStocksModel> self, bool LiveLowStocksModel::*flag,
                            QCoro::Task<void> open) {
    // The caller has set the flag already; this only clears it. The model is held by a QPointer
    // because it can be destroyed while the page is still open.
    const ClearOnExit clear(self, [flag](LiveLowStocksModel& model) { model.*flag = false; });
    co_await std::move(open);
}

// The same wait, its answer left unread.
QCoro::Task<void> voidOf(QCoro::Task<bool> task) { co_await std::move(task); }

}  // namespace

LiveLocationStrip liveLocationStripOf(const HomeState& home, const AppLocalizations& texts) {
    // Comes before the status, so a declined location hides the strip even when the status is
    // blocked or noFix.
    if (home.locationDeclined) return {};
    const auto& t = texts.salespersonLive();
    const auto settings = action(QStringLiteral("location-settings"), t.slOpenSettings());
    switch (home.location) {
        case LocationStatus::askable:
            return {QStringLiteral("location-ask"),
                    t.slAskText(),
                    {action(QStringLiteral("location-allow"), t.slUseMyLocation()),
                     action(QStringLiteral("location-not-now"), t.slNotNow())}};
        case LocationStatus::blocked: return {QStringLiteral("location-blocked"), t.slBlockedText(), {settings}};
        case LocationStatus::servicesOff: return {QStringLiteral("location-off"), t.slOffText(), {settings}};
        case LocationStatus::locating: return {QStringLiteral("location-finding"), t.slFindingText(), {}};
        case LocationStatus::noFix:
            // The retry button is greyed while the list loads, and stripAction checks the same
            // condition again.
            return {QStringLiteral("location-nofix"),
                    t.slNoFixText(),
                    {action(QStringLiteral("location-retry"), t.slTryAgain(), !home.loading)}};
        // Named rather than left to a default, so the compiler can warn when a new status has no
        // case.
        case LocationStatus::granted:
        case LocationStatus::unknown: break;
    }
    return {};
}

// A wide window gets the summary and the load time, joined by a space, or whichever of the two
// exists. A narrow one gets the short summary or nothing, and never the load time.
QString liveSubtitleOf(const HomeState& home, const MapState& map, bool wide, const AppLocalizations& texts) {
    const auto& t = texts.salespersonLive();
    QString updated;
    if (home.loadedAtMs) {
        updated = t.slUpdated(clockText(texts, QDateTime::fromMSecsSinceEpoch(*home.loadedAtMs).toLocalTime().time()));
    }
    // All three are needed: the sentences name the radius and the counts, and without a center the
    // counts are not shown even if pins are there.
    if (map.center && map.radiusKm && map.pins) {
        const qint64 matching = map.pins->matchingShopCount;
        const qint64 low = map.pins->lowStockShopCount;
        if (!wide) return t.slNarrowSummary(matching, *map.radiusKm, low);
        const QString summary = t.slWideSummary(matching, *map.radiusKm, low);
        return updated.isEmpty() ? summary : summary + QLatin1Char(' ') + updated;
    }
    return wide ? updated : QString();
}

LiveLowStocksModel::LiveLowStocksModel(QObject* parent) : LiveLowStocksModel(uiContainer(), parent) {}

LiveLowStocksModel::LiveLowStocksModel(Container& container, QObject* parent)
    : ViewModel(container, parent), shops_(new LiveShopListModel(this)) {
    // Passing this as the context ends the connection with the model, so the lambda cannot run on
    // a destroyed one.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) resumed();
    });
    watch();
}

LiveLowStocksModel::~LiveLowStocksModel() = default;

void LiveLowStocksModel::watch() {
    auto& homes = container().read(salespersonHomeProvider);
    auto& maps = container().read(salespersonMapProvider);
    // Watching makes the controllers; the live list's loads its first page as it is made.
    homeController_ = homes.shared();
    mapController_ = maps.shared();
    // Each subscription brings one half of the state and pairs it with the stored other half.
    homeChanges_ = homeController_->subscribe([this](const HomeState& s) { show(s, map_); });
    mapChanges_ = mapController_->subscribe([this](const MapState& s) { show(home_, s); });
    // The session left or entered the salesperson state: the shell that holds this screen
    // goes too, so the screen lets its holders go and makes no new ones.
    homeRebuilt_ = homes.onRebuilt([this] { letGo(); });
    mapRebuilt_ = maps.onRebuilt([this] { letGo(); });
    // Takes both current states together, so the screen starts from two real halves and not from
    // one real and one default.
    show(homeController_->state(), mapController_->state());
}

// Runs for either provider, so it may run twice; the second time there is nothing left to reset.
// The subscriptions go before the controllers, so no change is reported from a controller being
// released.
void LiveLowStocksModel::letGo() {
    homeChanges_.reset();
    mapChanges_.reset();
    homeController_.reset();
    mapController_.reset();
}

// Either argument may be the stored member itself, since the subscriptions pass the half that did
// not change; that assignment then changes nothing.
void LiveLowStocksModel::show(const HomeState& home, const MapState& map) {
    home_ = home;
    map_ = map;
    // The pins are copied once per new state and then shared as const. A rebuild caused by a
    // selection or a new language hands the sections the same pointer again.
    pins_ = map_.pins ? std::make_shared<const MapPinsAnswer>(*map_.pins) : nullptr;
    rebuild();
}

LiveMapView LiveLowStocksModel::mapView() const {
    // The home feed's own problem shows in the body; the map then says nothing of its own.
    const std::optional<FeedProblem> stale = home_.problem ? std::nullopt : map_.problem;
    return LiveMapView{map_.center, map_.radiusKm, pins_, stale, map_.loading};
}

// Feeding a section twice is harmless: it is listed once and gets the current view again. From
// then on rebuild keeps it up to date.
void LiveLowStocksModel::feedMap(LiveMapSectionModel* section) {
    if (!section) return;
    sections_.removeAll(nullptr);
    if (!sections_.contains(section)) sections_.append(section);
    section->show(mapView());
}

void LiveLowStocksModel::rebuild() {
    const AppLocalizations& texts = t();
    strip_ = liveLocationStripOf(home_, texts);
    // The tiles' ages are counted from the clock as it reads now.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(container().read(nowMillisProvider)());
    const QString chosen = chosenShopId();
    std::vector<LiveShopRow> rows;
    rows.reserve(home_.shops.size());
    for (const ShopCard& card : home_.shops) {
        // Without a choice the chosen id is empty, and the first test keeps it from matching a
        // card whose own id is empty.
        rows.push_back(liveShopRowOf(card, !chosen.isEmpty() && card.shopId == chosen, now, texts));
    }
    shops_->show(std::move(rows));
    for (const auto& section : sections_) {
        if (section) section->show(mapView());
    }
    // Comes last, so whoever reads the model on this signal finds the strip, the rows and the map
    // sections already renewed.
    Q_EMIT changed();
}

// The strip and the rows hold finished sentences, so a new language means writing them again.
void LiveLowStocksModel::textsSet() { rebuild(); }

// The width and height setters both emit changed because wide, and through it the subtitle, is
// worked out from the sizes on each read. An equal size emits nothing.
void LiveLowStocksModel::setWindowWidth(qreal w) {
    if (w == width_) return;
    width_ = w;
    Q_EMIT changed();
}

void LiveLowStocksModel::setWindowHeight(qreal h) {
    if (h == height_) return;
    height_ = h;
    Q_EMIT changed();
}

bool LiveLowStocksModel::wide() const { return useSideRail(width_, height_); }

LiveLowStocksModel::Body LiveLowStocksModel::body() const {
    // The cast below is right only while both enums number these four values alike; renumbering
    // one of them stops the build here.
    static_assert(Inactive == int(FeedBody::inactive) && Loading == int(FeedBody::loading) &&
                  Problem == int(FeedBody::problem) && Loaded == int(FeedBody::loaded));
    return static_cast<Body>(feedBodyOf(home_));
}

QString LiveLowStocksModel::title() const { return t().shell().spTabLive(); }

QString LiveLowStocksModel::subtitle() const { return liveSubtitleOf(home_, map_, wide(), t()); }

QString LiveLowStocksModel::sortCountText() const {
    std::optional<qint64> fromMap;
    if (map_.pins) fromMap = map_.pins->lowStockShopCount;
    // Without a next cursor the loaded list is complete. With 12 shops loaded, a cursor and no
    // pins, the call gets no map count, false and 12.
    const auto count = sortRowCount(fromMap, !home_.nextCursor.has_value(), qint64(home_.shops.size()));
    return count ? t().salespersonLive().slShopsLow(*count) : QString();
}

bool LiveLowStocksModel::showLoadMore() const {
    // Further pages come in the recent order only.
    return !empty() && home_.nextCursor && !home_.loadingMore && home_.sort == HomeSort::recent;
}

// Answers from the pin found for the selection, not from the selection itself. When no pin is
// found the id is empty and no row is marked, though selected_ keeps its value.
QString LiveLowStocksModel::chosenShopId() const {
    const GreenPin* pin = chosenPin(map_.pins, selected_);
    return pin ? pin->shopId : QString();
}

// An empty id clears the selection. Choosing the same shop again is not a toggle: it returns early
// and keeps it.
void LiveLowStocksModel::select(const QString& shopId) {
    std::optional<QString> next;
    if (!shopId.isEmpty()) next = shopId;
    if (next == selected_) return;
    selected_ = next;
    rebuild();
}

QString LiveLowStocksModel::problemText() const { return tavelko::problemText(t(), home_.problem); }

// Reads the problem through mapView, so it follows the same rule and stays silent while the home
// list has a problem.
QString LiveLowStocksModel::mapProblemText() const { return tavelko::problemText(t(), mapView().staleProblem); }

bool LiveLowStocksModel::problemOffline() const { return isOfflineProblem(home_.problem); }

QVariant LiveLowStocksModel::loadedAtMs() const { return loadedAtVariant(home_.loadedAtMs); }

void LiveLowStocksModel::openShop(const QString& shopId, const QString& shopName) {
    // One page per tap burst: a second tap while it opens does nothing.
    if (openingShop_ || shopId.isEmpty()) return;
    // Set before the page is opened, because a QCoro task starts running as soon as it is called.
    // Set afterwards, the flag could stay on for good if the page ended at once.
    openingShop_ = true;
    launchDetached(whileOpen(this, &LiveLowStocksModel::openingShop_,
                             openShopLowStockPage(container().readShared(pageStackProvider), shopId, shopName)));
}

void LiveLowStocksModel::changeArea() {
    if (openingCoverage_) return;
    openingCoverage_ = true;
    QPointer<LiveLowStocksModel> self(this);
    // The lambda is handed over whole, not its task: the captures of a coroutine lambda live in
    // the lambda object, which has to outlast the wait.
    launchDetachedFn([self, pages = container().readShared(pageStackProvider)]() -> QCoro::Task<void> {
        // Lives to the end of the coroutine, so the flag also covers the reload after a saved
        // change, and taps during it open nothing.
        const ClearOnExit clear(self, [](LiveLowStocksModel& model) { model.openingCoverage_ = false; });
        const bool saved = co_await openSellerCoveragePage(pages);
        // A saved change moves the area: the list loads for it (and the map after it), while
        // this screen still shows. The controller stays alive for the load.
        if (!saved || !self || !self->homeController_) co_return;
        std::shared_ptr<SalespersonHomeController> home = self->homeController_;
        co_await home->refresh();
    });
}

void LiveLowStocksModel::changeCoverage() {
    // Shares its flag with changeArea, so the two together have at most one coverage page open
    // from this model.
    if (openingCoverage_) return;
    openingCoverage_ = true;
    // Nothing reloads after this one, however the page closes.
    launchDetached(whileOpen(this, &LiveLowStocksModel::openingCoverage_,
                             voidOf(openSellerCoveragePage(container().readShared(pageStackProvider)))));
}

// Reloads the map alone; the home list and its problem are left as they are.
void LiveLowStocksModel::retryMap() {
    if (!mapController_) return;
    launchDetachedFn([c = mapController_] { return c->refresh(); });
}

template <class Fn>
void LiveLowStocksModel::run(Fn call) {
    // After letGo there is no controller, and the tap is dropped without a message.
    if (!homeController_) return;
    // The controller stays alive for the call even when the session ends meanwhile.
    launchDetachedFn([c = homeController_, call] { return call(*c); });
}

void LiveLowStocksModel::refresh() {
    run([](SalespersonHomeController& c) { return c.refresh(); });
}

void LiveLowStocksModel::loadMore() {
    run([](SalespersonHomeController& c) { return c.loadMore(); });
}

void LiveLowStocksModel::chooseRecent() {
    run([](SalespersonHomeController& c) { return c.setSort(); });
}

void LiveLowStocksModel::chooseNearest() {
    run([](SalespersonHomeController& c) { return c.chooseNearest(); });
}

void LiveLowStocksModel::stripAction(const QString& key) {
    if (key == QLatin1String("location-allow")) {
        run([](SalespersonHomeController& c) { return c.useMyLocation(); });
    } else if (key == QLatin1String("location-not-now")) {
        // Called directly and not through run, so it needs its own check for a controller.
        if (homeController_) homeController_->declineLocation();
    } else if (key == QLatin1String("location-settings")) {
        run([](SalespersonHomeController& c) { return c.openLocationSettings(); });
    } else if (key == QLatin1String("location-retry")) {
        // Checks again because a load may have started between the drawing of the button and the
        // tap.
        if (!home_.loading) refresh();
    }
}

// Runs each time the application becomes active. It asks the home controller only, which decides
// itself whether its list is stale.
void LiveLowStocksModel::resumed() {
    run([](SalespersonHomeController& c) { return c.refreshIfStale(); });
}

}  // namespace tavelko
