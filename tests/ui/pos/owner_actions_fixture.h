/*
 * Replaces the screens that owner actions open with fakes, so a test can see what was opened,
 * choose what comes back and make it fail. Each fake adds one to a shared Calls map and, apart
 * from the product page and the restock inbox, then asks the shared Faults, which throws while its
 * flag is set. OwnerActionsFixture owns both objects and puts the fakes into the provider
 * container in its constructor, before a test body runs. Tests steer the fakes through public
 * fields and read the counts and the recorded messages afterwards.
 */
#pragma once

#include "data/db/tables/product_tables.h"
#include "providers/auth_providers.h"
#include "providers/feature_ports.h"
#include "providers/owner_sheet_providers.h"
#include "providers/pos_messages.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "providers/session_providers.h"
#include "support/fake_clock.h"
#include "support/fake_refresh_token_store.h"
#include "ui/pos/owner_actions.h"
#include "ui/pos/pos_views_fixture.h"

#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace tavelko::test {

// Which screens the fakes below were asked to open, by name.
using Calls = std::map<std::string, int>;

// Set, every screen the fakes below open fails the way a broken flow would.
struct Faults {
    // Read when a screen opens, not when the fakes are built, so a test can switch failures on at
    // any point.
    bool fail = false;
    void check(const char* name) const {
        if (fail) throw std::runtime_error(std::string(name) + ": failed");
    }
};

class FakeCatalogueFlows final : public CatalogueFlows {
public:
    // Both references point at the fixture's own members, so clearing the counts or setting the
    // flag there takes effect here at once. They must outlive any flow that can still run.
    FakeCatalogueFlows(Calls& calls, const Faults& faults) : CatalogueFlows(nullptr), calls_(calls), faults_(faults) {}
    QCoro::Task<std::optional<AddItemOutcome>> showAddItemSheet(std::optional<QString> barcode) override {
        ++calls_["addItem"];
        // Recorded before the hold and the fault check, so the barcode is known even when the
        // sheet fails. An empty optional means the sheet was opened without one.
        barcodes.push_back(barcode);
        // The sheet stays open until the test moves time on.
        if (holdOpen) co_await holdOpen->sleep(1000);
        // Checked after the hold, so a failure can be made to arrive when the screen that asked is
        // already gone.
        faults_.check("addItem");
        co_return std::optional<AddItemOutcome>(addAnswer);
    }
    QCoro::Task<std::optional<db::ShopProductRow>> showStockInSheet(db::ShopProductRow product, StockInPrefill) override {
        ++calls_["stockIn"];
        // A failing sheet is counted but throws here, so its product id does not reach stockInFor.
        faults_.check("stockIn");
        stockInFor.push_back(product.id);
        co_return std::optional<db::ShopProductRow>(stockInAnswer);
    }
    QCoro::Task<void> showLowStockSharingSheet() override {
        ++calls_["lowStockSharing"];
        faults_.check("lowStockSharing");
        co_return;
    }
    QCoro::Task<void> openProductPage(QString) override {
        ++calls_["productPage"];
        co_return;
    }
    QCoro::Task<void> openRestockInbox() override {
        ++calls_["restockInbox"];
        co_return;
    }

    // Empty stands for a sheet closed without a result. It is read when the flow finishes, after
    // any hold.
    std::optional<AddItemOutcome> addAnswer;
    // Null makes the sheet answer without waiting. Otherwise these timers, which the fake does not
    // own, must be advanced by 1000 first.
    TimerService* holdOpen = nullptr;
    std::optional<db::ShopProductRow> stockInAnswer;
    std::vector<std::optional<QString>> barcodes;
    QStringList stockInFor;

private:
    Calls& calls_;
    const Faults& faults_;
};

class FakeDeviceScreens final : public DeviceScreens {
public:
    FakeDeviceScreens(Calls& calls, const Faults& faults) : DeviceScreens(nullptr), calls_(calls), faults_(faults) {}
    // note runs inside the coroutine, so what it throws is kept in the task and reaches whoever
    // awaits it, instead of leaving the call itself.
    QCoro::Task<void> openCounters() override { co_return note("counters"); }
    QCoro::Task<void> openLanHub() override { co_return note("lanHub"); }
    QCoro::Task<void> openLanConnect() override { co_return note("lanConnect"); }
    QCoro::Task<void> openSignInDevices() override { co_return note("signInDevices"); }
    QCoro::Task<void> showConnectDevicesDialog() override { co_return note("connectDevices"); }
    QCoro::Task<void> startPcSignInApproval() override { co_return note("pcSignIn"); }

private:
    void note(const char* name) {
        ++calls_[name];
        faults_.check(name);
    }
    Calls& calls_;
    const Faults& faults_;
};

class FakeShiftScreens final : public ShiftScreens {
public:
    FakeShiftScreens(Calls& calls, const Faults& faults) : ShiftScreens(nullptr), calls_(calls), faults_(faults) {}
    QCoro::Task<void> openShift() override { co_return note("shift"); }
    QCoro::Task<void> openTallies() override { co_return note("tallies"); }
    QCoro::Task<void> openSentCarts() override { co_return note("sentCarts"); }
    QCoro::Task<void> showHandoverInbox(std::function<void()>) override { co_return note("handoverInbox"); }

private:
    void note(const char* name) {
        ++calls_[name];
        faults_.check(name);
    }
    Calls& calls_;
    const Faults& faults_;
};

// A shop device over a real database with the screens of later parts faked, fake timers,
// and every message the screen is told recorded ("" for a clear).
class OwnerActionsFixture : public PosViewsFixture {
public:
    OwnerActionsFixture() {
        Container& c = container();
        // Kept as a member too, because tests set its answers and read its records; the other two
        // fakes speak only through calls.
        catalogue = std::make_shared<FakeCatalogueFlows>(calls, faults);
        c.overrideWithValue<CatalogueFlows>(catalogueFlowsProvider, catalogue);
        c.overrideWithValue<DeviceScreens>(deviceScreensProvider, std::make_shared<FakeDeviceScreens>(calls, faults));
        c.overrideWithValue<ShiftScreens>(shiftScreensProvider, std::make_shared<FakeShiftScreens>(calls, faults));
        useFakeTimers();
        c.overrideWithValue<RefreshTokenStore>(refreshTokenStoreProvider, std::make_shared<MemoryRefreshTokenStore>());
        c.overrideWithValue(customerSearchSheetOpenerProvider,
                            std::make_shared<SettingsSheetOpener>([this](Container&) -> QCoro::Task<bool> {
                                // Going through the captured fixture, the sheet reads
                                // customerSearchSaves when it closes, so a test may change the
                                // answer after construction.
                                ++calls["customerSearch"];
                                faults.check("customerSearch");
                                co_return customerSearchSaves;
                            }));
        c.overrideWithValue(upiSettingsSheetOpenerProvider,
                            std::make_shared<SettingsSheetOpener>([this](Container&) -> QCoro::Task<bool> {
                                ++calls["upiSettings"];
                                faults.check("upiSettings");
                                co_return false;
                            }));
        hearMessages(true);
    }
    // A destructor body runs before the members are destroyed, so the views close while calls,
    // faults and the catalogue fake still exist.
    ~OwnerActionsFixture() { closeViews(); }

    // A null role becomes an empty string, which the tests use for a device without an identity.
    void setRole(const char* role) { setDevice(QString::fromLatin1(role ? role : ""), QStringLiteral("C2")); }
    // Said messages without the clears.
    QStringList shown() const {
        QStringList out;
        for (const auto& s : said)
            if (!s.isEmpty()) out.append(s);
        return out;
    }
    // Sums every count, so a total of 1 next to the expected screen's own 1 proves that nothing
    // else was opened.
    int callCount() const {
        int n = 0;
        for (const auto& [name, count] : calls) n += count;
        return n;
    }

    // A sale change in the outbox with its status ("PENDING", "REJECTED").
    void addOutboxEvent(const QString& id, const char* status) {
        const QString s = QString::fromLatin1(status);
        write([id, s](db::Tx& tx) {
            // device_seq is the current row count plus one: on an empty table three events get 1,
            // 2 and 3. The id must be new for each event.
            tx.rawUpdate(
                QStringLiteral("INSERT INTO sync_outbox_queue (event_id, event_type, payload_json, device_seq, "
                               "created_at_ms, status) VALUES (?, 'SALE_DELTA', '{}', "
                               "(SELECT COUNT(*) + 1 FROM sync_outbox_queue), 1, ?)"),
                {id, s}, {QStringLiteral("sync_outbox_queue")});
        });
    }

    // Builds the row in memory only and stores nothing. Stock is in thousandths of a unit, so 2500
    // with unit KG is 2.5 kg.
    db::ShopProductRow product(qint64 code, const QString& name, const QString& unit, qint64 stockMilli) {
        db::ShopProductRow row;
        row.id = QStringLiteral("p%1").arg(code);
        row.shopId = kUiShop;
        row.shopItemCode = code;
        row.productName = name;
        row.categoryCode = QStringLiteral("GROCERY_STAPLES");
        row.unitType = unit;
        row.currentSellingPricePaise = 1000;
        row.totalAvailableMilli = stockMilli;
        row.isActive = true;
        return row;
    }

    Calls calls;
    Faults faults;
    std::shared_ptr<FakeCatalogueFlows> catalogue;
    bool customerSearchSaves = true;
};

}  // namespace tavelko::test
