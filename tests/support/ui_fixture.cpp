#include "support/ui_fixture.h"

#include "data/api/io_http_transport.h"
#include "providers/api_providers.h"
#include "providers/core_providers.h"
#include "providers/pos_providers.h"
#include "providers/session_state_providers.h"
#include "support/fake_api_server.h"

#include <QDir>
#include <QImage>
#include <QMetaObject>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace tavelko::test {

UiFixture::UiFixture() { useFolderDatabase(); }

UiFixture::~UiFixture() { closeViews(); }

void UiFixture::useFolderDatabase() {
    const QString path = folder.path();
    container().overrideWith(appDatabaseProvider, [path](Container&) {
        return std::make_shared<db::AppDatabase>(db::openAppConnectionAt(path));
    });
}

void UiFixture::restart() {
    h.restart();
    useFolderDatabase();
}

db::AppDatabase& UiFixture::database() { return container().read(appDatabaseProvider); }

PageStack& UiFixture::pages() { return container().read(pageStackProvider); }

void UiFixture::write(std::function<void(db::Tx&)> body) { runTask(database().transaction(std::move(body))); }

void UiFixture::insertProduct(const db::ShopProductsCompanion& row) {
    write([this, row](db::Tx& tx) { tx.insert(database().shopProducts(), row); });
}

void UiFixture::updateProduct(const QString& id, const db::ShopProductsCompanion& change) {
    write([this, change, id](db::Tx& tx) { tx.update(database().shopProducts(), change, "id = ?", {id}); });
}

std::vector<db::OutboxEvent> UiFixture::events() {
    return runTask(database().read(
        [this](db::Db& d) { return d.select(database().syncOutboxQueue(), QStringLiteral("ORDER BY device_seq")); }));
}

nlohmann::ordered_json UiFixture::payload(const db::OutboxEvent& e) {
    return nlohmann::ordered_json::parse(e.payloadJson.toStdString());
}

void UiFixture::setActiveShop() { container().read(activeShopIdProvider).set(kUiShop); }

void UiFixture::setDevice(const QString& role, const QString& counter, const QString& deviceId) {
    auto& identity = container().read(deviceIdentityProvider);
    if (role.isEmpty()) {
        identity.set(std::nullopt);
        return;
    }
    identity.set(DeviceIdentity{kUiShop, deviceId, counter, role});
}

void UiFixture::useFakeClock() {
    container().overrideWithValue(nowMillisProvider, std::make_shared<NowMillis>(clock.function()));
}

void UiFixture::useFakeTimers() {
    container().overrideWithValue<TimerService>(timerServiceProvider,
                                                std::shared_ptr<TimerService>(&timers, [](TimerService*) {}));
}

void UiFixture::useApiServer(FakeApiServer& server, const TransportFaults& faults) {
    Container& k = container();
    k.overrideWith(httpTransportProvider, [&server, &faults](Container&) -> std::shared_ptr<HttpTransport> {
        return std::make_shared<FaultyTransport>(
            std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}), &faults);
    });
    k.overrideWith(apiClientProvider, [&server](Container& c) {
        return std::make_shared<ApiClient>(c.readShared(httpTransportProvider),
                                           ApiConfig::resolve(server.baseUrl()).config);
    });
}

void UiFixture::hearMessages(bool clears) {
    auto& messages = container().read(posMessagesProvider);
    QObject::connect(&messages, &PosMessages::shown, &messages, [this](const QString& t) { said.append(t); });
    if (clears) QObject::connect(&messages, &PosMessages::cleared, &messages, [this] { said.append(QString()); });
}

bool UiFixture::waitShown(const QString& key, int ms) {
    return waitUntil([&] { return h.isShown(key); }, ms);
}

bool UiFixture::waitGone(const QString& key, int ms) {
    return waitUntil([&] { return !h.isShown(key); }, ms);
}

bool UiFixture::press(const QString& key) {
    if (!h.isShown(key) || !h.property(key, "enabled").toBool()) return false;
    QMetaObject::invokeMethod(h.find(key), "clicked");
    h.settle(50);
    return true;
}

void UiFixture::clear(const QString& key) {
    QQuickItem* field = h.item(key);
    if (!field) {
        ADD_FAILURE() << "no field " << key.toStdString();
        return;
    }
    field->forceActiveFocus();
    QMetaObject::invokeMethod(field, "selectAll");
    h.pressKey(Qt::Key_Backspace);
}

void UiFixture::retype(const QString& key, const QString& text) {
    if (!h.item(key)) {
        ADD_FAILURE() << "no field " << key.toStdString();
        return;
    }
    clear(key);
    if (!text.isEmpty()) h.typeText(key, text);
    h.settle();
}

void UiFixture::shot(const QString& name) {
    const QString dir = qEnvironmentVariable("TAVELKO_SHOT_DIR");
    if (dir.isEmpty()) return;
    h.settle(150);
    savePicture(dir, name);
}

QString UiFixture::screensDir() { return qEnvironmentVariable("TAVELKO_SCREENS_DIR"); }

bool UiFixture::keepScreen(const QString& name) {
    const QString dir = screensDir();
    return dir.isEmpty() || savePicture(dir, name);
}

bool UiFixture::savePicture(const QString& dir, const QString& name) {
    QDir().mkpath(dir);
    const QImage picture = h.grab();
    return !picture.isNull() && picture.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

void UiFixture::closePages() {
    for (const int id : pages().openPages()) pages().close(id);
    h.settle();
}

}  // namespace tavelko::test
