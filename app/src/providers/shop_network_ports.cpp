#include "providers/shop_network_ports.h"

#include "core/async.h"
#include "data/repositories/product_repository.h"
#include "data/repositories/shop_payment_settings_repository.h"
#include "providers/core_providers.h"
#include "providers/listen_ports.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "providers/scanned_card_controller.h"
#include "providers/session_state_providers.h"

#include <QPointer>

#include <algorithm>
#include <memory>
#include <utility>

namespace tavelko {

namespace {

bool hasDisplayPhone(const PhoneHostState& state) {
    return std::any_of(state.sessions.begin(), state.sessions.end(),
                       [](const PhoneSessionView& s) { return s.job == PhoneJob::display; });
}

QCoro::Task<std::optional<QString>> loadShopName(std::shared_ptr<ShopPaymentSettingsRepository> settings) {
    const ShopPaymentSettings shop = co_await settings->read();
    const QString name = shop.payeeName.trimmed();
    if (name.isEmpty()) co_return std::nullopt;
    co_return name;
}

QCoro::Task<QStringList> listedAddresses(LocalAddressLister list) { co_return list(); }

std::optional<QString> counterOf(const std::optional<DeviceIdentity>& identity) {
    if (!identity || identity->counterCode.isEmpty()) return std::nullopt;
    return identity->counterCode;
}

std::optional<QString> deviceIdOf(const std::optional<DeviceIdentity>& identity) {
    return identity ? std::optional<QString>(identity->deviceId) : std::nullopt;
}

// Feeds the display from the active bill, the shop name and the counter code. While no
// display phone is joined it reads no product and shows idle.
class CustomerDisplayFeed : public std::enable_shared_from_this<CustomerDisplayFeed> {
public:
    CustomerDisplayFeed(Container& c, std::shared_ptr<CustomerDisplayController> controller)
        : controller_(std::move(controller)),
          database_(c.readShared(appDatabaseProvider)),
          settings_(c.readShared(shopPaymentSettingsRepositoryProvider)),
          identity_(c.readShared(deviceIdentityProvider)),
          items_(watchLive(c, cartItemsProvider)),
          totals_(watchLive(c, billTotalsProvider)),
          wanted_(watchLive(c, displayWantedProvider)),
          deviceId_(deviceIdOf(identity_->get())) {}

    ~CustomerDisplayFeed() { controller_->dispose(); }

    void start() {
        std::weak_ptr<CustomerDisplayFeed> weak = weak_from_this();
        const auto again = [weak](const auto&) {
            if (auto self = weak.lock()) self->refresh();
        };
        watches_.push_back(items_->subscribe(again));
        watches_.push_back(totals_->subscribe(again));
        watches_.push_back(wanted_->subscribe(again));
        watches_.push_back(identity_->subscribe([weak](const std::optional<DeviceIdentity>& identity) {
            auto self = weak.lock();
            if (!self) return;
            // Another signed-in device starts a new display from revision 1.
            const auto id = deviceIdOf(identity);
            if (id == self->deviceId_) return;
            self->deviceId_ = id;
            self->controller_->restart();
            self->refresh();
        }));
        refresh();
    }

    CustomerDisplayController* controller() const { return controller_.get(); }

private:
    void refresh() {
        const qint64 generation = ++generation_;
        if (!wanted_->valueOr(false)) {
            controller_->setBill({}, BillTotals{});
            return;
        }
        launchDetached(read(weak_from_this(), generation));
    }

    static QCoro::Task<void> read(std::weak_ptr<CustomerDisplayFeed> weak, qint64 generation) {
        auto self = weak.lock();
        if (!self) co_return;
        const std::vector<db::DraftBillItemRow> items = self->items_->valueOr({});
        const BillTotals totals = self->totals_->valueOr(BillTotals{});
        const auto identity = self->identity_->get();
        auto database = self->database_.lock();
        if (!database) co_return;  // the container is closing
        auto settings = self->settings_;
        self.reset();  // no strong hold across the awaits

        const auto readLines = [items](db::Db& d) {
            std::vector<DisplayBillLine> lines;
            lines.reserve(items.size());
            for (const db::DraftBillItemRow& item : items) {
                const auto product = ProductRepository::byId(d, item.shopProductId);
                lines.push_back(DisplayBillLine{product ? product->productName : QStringLiteral("-"), item.qtyMilli,
                                                product ? std::optional<QString>(product->unitType) : std::nullopt,
                                                item.unitPricePaise});
            }
            return lines;
        };
        std::vector<DisplayBillLine> lines;
        try {
            lines = co_await database->read(readLines);
        } catch (...) {
            co_return;  // the previous snapshot stays
        }
        std::optional<QString> shopName;
        try {
            const ShopPaymentSettings shop = co_await settings->read();
            const QString name = shop.payeeName.trimmed();
            if (!name.isEmpty()) shopName = name;
        } catch (...) {
        }

        self = weak.lock();
        if (!self || generation != self->generation_) co_return;
        self->controller_->setHeader(counterOf(identity), shopName);
        self->controller_->setBill(std::move(lines), totals);
    }

    std::shared_ptr<CustomerDisplayController> controller_;
    // Weak: a display left open must not keep the database from closing with the container.
    std::weak_ptr<db::AppDatabase> database_;
    std::shared_ptr<ShopPaymentSettingsRepository> settings_;
    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity_;
    std::shared_ptr<Live<std::vector<db::DraftBillItemRow>>> items_;
    std::shared_ptr<Live<BillTotals>> totals_;
    std::shared_ptr<Live<bool>> wanted_;
    std::optional<QString> deviceId_;
    qint64 generation_ = 0;
    std::vector<Subscription> watches_;  // last: they end before what they read
};

}  // namespace

const Provider<PhoneHostController> phoneHostControllerProvider{
    "phoneHostControllerProvider", [](Container& c) {
        Container* container = &c;
        auto identity = c.readShared(deviceIdentityProvider);
        auto settings = c.readShared(shopPaymentSettingsRepositoryProvider);
        PhoneHostDeps deps;
        deps.counter = [identity] { return counterOf(identity->get()); };
        deps.clock = c.read(nowMillisProvider);
        const LocalAddressLister addresses = c.read(localAddressesProvider);
        deps.addressLister = [addresses] { return listedAddresses(addresses); };
        deps.shopNameLoader = [settings] { return loadShopName(settings); };
        // Read when a phone asks: both entries are built after this one.
        deps.onScan = [container](PhoneSession session, QString code) {
            return container->read(scannedCardProvider).receive(session.name, std::move(code));
        };
        deps.display = [container](const PhoneSession&) { return container->read(customerDisplayProvider).current(); };
        deps.timers = c.readShared(timerServiceProvider);
        deps.random = systemRandomBytes();
        deps.preferredPort = c.read(listenPortsProvider).phones;

        struct Entry {
            std::shared_ptr<PhoneHostController> host;
            std::optional<QString> deviceId;
            Subscription watch;  // after host: ends first
        };
        auto entry = std::make_shared<Entry>();
        entry->host = std::make_shared<PhoneHostController>(std::move(deps));
        entry->deviceId = deviceIdOf(identity->get());
        Entry* raw = entry.get();
        entry->watch = identity->subscribe([raw](const std::optional<DeviceIdentity>& next) {
            const auto id = deviceIdOf(next);
            if (id == raw->deviceId) return;
            raw->deviceId = id;
            raw->host->restart();
        });
        return std::shared_ptr<PhoneHostController>(entry, entry->host.get());
    }};

const LiveProvider<bool> displayWantedProvider{
    "displayWantedProvider",
    [](Container& c, Live<bool>& live) {
        auto host = c.readShared(phoneHostControllerProvider);
        live.keepAlive(host);
        live.emit(hasDisplayPhone(host->state()));
        Live<bool>* target = &live;
        PhoneHostController* source = host.get();
        const QMetaObject::Connection connection = QObject::connect(
            source, &PhoneHostController::stateChanged, source,
            [target, source] { target->emit(hasDisplayPhone(source->state())); });
        live.keep(Subscription([connection] { QObject::disconnect(connection); }));
    },
    LiveLifetime::kept};

const Provider<CustomerDisplayController> customerDisplayProvider{
    "customerDisplayProvider", [](Container& c) {
        auto controller = std::make_shared<CustomerDisplayController>(c.read(nowMillisProvider));
        auto feed = std::make_shared<CustomerDisplayFeed>(c, controller);
        feed->start();
        // The entry's value keeps its feed alive for as long as anyone holds the controller.
        return std::shared_ptr<CustomerDisplayController>(feed, feed->controller());
    }};

}  // namespace tavelko
