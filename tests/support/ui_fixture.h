#pragma once

#include "data/db/app_database.h"
#include "providers/container.h"
#include "providers/core_providers.h"
#include "providers/page_stack.h"
#include "providers/session_state_providers.h"
#include "support/coro_runner.h"
#include "support/fake_clock.h"
#include "support/faulty_transport.h"
#include "support/qml_test_harness.h"
#include "support/temp_app_folder.h"

#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tavelko::test {

class FakeApiServer;

// The shop of every UI fixture's device.
inline const QString kUiShop = QStringLiteral("shop-1");

// A device of the shop running the real views over a real database file in a throw-away app
// folder, driven through the harness: what every UI fixture starts from. Fake time and the
// messages said are at hand; a fixture uses only what it asks for.
//
// What this fixture holds is made before the harness and goes after it. A fixture that adds
// members the views or the container still reach at the end (a fake server, flags a flow
// sets when it ends) calls closeViews() first thing in its destructor.
class UiFixture {
public:
    UiFixture();
    ~UiFixture();
    UiFixture(const UiFixture&) = delete;
    UiFixture& operator=(const UiFixture&) = delete;

    Container& container() { return h.container(); }
    db::AppDatabase& database();
    PageStack& pages();
    void write(std::function<void(db::Tx&)> body);

    // Stores a product row as it is given; changes one product's row.
    void insertProduct(const db::ShopProductsCompanion& row);
    void updateProduct(const QString& id, const db::ShopProductsCompanion& change);
    // The outbox's events, oldest first, and the body of one.
    std::vector<db::OutboxEvent> events();
    static nlohmann::ordered_json payload(const db::OutboxEvent& e);

    // The shop this device works for.
    void setActiveShop();
    // The device as paired with the shop, in `role` ("OWNER", "CASHIER", "HELPER"); an empty
    // role: not paired.
    void setDevice(const QString& role, const QString& counter = QStringLiteral("C1"),
                   const QString& deviceId = QStringLiteral("dev-1"));

    // The container reads the time from `clock`, and its timers fire only as `timers` advance.
    void useFakeClock();
    void useFakeTimers();
    // Requests go to the fake server over its TLS, through a transport that fails as `faults`
    // say; both must outlive the views.
    void useApiServer(FakeApiServer& server, const TransportFaults& faults);
    // Every message the screens are told lands in `said`, and with `clears` an empty text for
    // each clear.
    void hearMessages(bool clears = false);

    bool waitShown(const QString& key, int ms = 15000);
    bool waitGone(const QString& key, int ms = 15000);
    // Presses a shown, enabled button the way a click does (Qt 6.4's Button has no click());
    // false, pressing nothing, when it is hidden or disabled.
    bool press(const QString& key);
    // Empties a text field by selecting all of it and pressing Backspace; then types `text`.
    void clear(const QString& key);
    void retype(const QString& key, const QString& text);
    // Writes a picture of the window as <name>.png when TAVELKO_SHOT_DIR names a folder.
    void shot(const QString& name);
    // The folder that TAVELKO_SCREENS_DIR names for the pictures kept of the screens; empty
    // when unset.
    static QString screensDir();
    // Keeps a picture of the window as <name>.png in that folder; false when one is named and
    // the picture could not be written there.
    bool keepScreen(const QString& name);

    // Closes every open page, dialog and sheet, and lets their flows answer.
    void closePages();
    // Takes the views down and drops the container; the base destructor does it otherwise.
    void closeViews() { h.close(); }
    // A fresh container over the same folder (same database file), nothing loaded yet; the
    // fixture's other overrides are the caller's to set again.
    void restart();

    TempAppFolder folder;
    FakeClock clock;
    FakeTimerService timers{&clock};
    QStringList said;
    QmlTestHarness h;

private:
    void useFolderDatabase();
    bool savePicture(const QString& dir, const QString& name);
};

}  // namespace tavelko::test
