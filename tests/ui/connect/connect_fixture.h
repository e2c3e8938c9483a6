#pragma once

#include "core/async.h"
#include "core/random_source.h"
#include "data/phone/phone_host_controller.h"
#include "providers/device_screens.h"
#include "providers/scanned_card_controller.h"
#include "providers/shop_network_ports.h"
#include "support/free_port.h"
#include "support/phone_test_client.h"
#include "support/ui_fixture.h"

#include <QRegularExpression>
#include <QStringList>

#include <memory>

namespace tavelko::test {

// The owner's PC with its real phone host, serving on 127.0.0.1 at a free port, and the page
// host on screen; phones are scripted clients that join as a real phone does. Time moves
// only when the test advances the fake timers.
class ConnectFixture : public UiFixture {
public:
    ConnectFixture() {
        useFakeClock();
        useFakeTimers();
        setActiveShop();
        setDevice(QStringLiteral("OWNER"));
        QStringList* listed = &addresses;
        container().overrideWithValue(localAddressesProvider,
                                      std::make_shared<LocalAddressLister>([listed] { return *listed; }));
        container().overrideWith(phoneHostControllerProvider, [this](Container& c) { return makeHost(c); });
    }
    ~ConnectFixture() { closeViews(); }

    bool loadHost(QSize size = {1366, 768}) {
        return h.loadSource(R"(
import QtQuick
import Tavelko.App
PageHost { anchors.fill: parent }
)",
                            size);
    }

    // Opens the dialog the way the owner menu's entry does.
    void openDialog() {
        auto screens = container().readShared(deviceScreensProvider);
        launchDetachedFn([screens, this]() -> QCoro::Task<void> {
            co_await screens->showConnectDevicesDialog();
            ++dialogsClosed;
        });
        h.settle();
    }
    bool openWithOffer() {
        openDialog();
        return waitUntil([&] { return h.isShown(QStringLiteral("connect-qr")); }, 10000);
    }

    PhoneHostController& host() { return container().read(phoneHostControllerProvider); }

    // The addresses and the code in bold in the dialog's typing line, as a phone's owner reads them.
    QStringList boldInAddressLine() {
        QStringList out;
        static const QRegularExpression bold(QStringLiteral("<b>([^<]*)</b>"));
        auto it = bold.globalMatch(h.text(QStringLiteral("connect-address")));
        while (it.hasNext()) out.append(it.next().captured(1));
        return out;
    }

    // A phone that typed the address and the code the dialog shows. The server listens on
    // loopback only, so the phone goes to 127.0.0.1 at the port the line carries.
    std::unique_ptr<PhoneTestClient> joinTyped(const QString& name, const char* job = "scanner") {
        const QStringList bold = boldInAddressLine();
        if (bold.size() != 2) return nullptr;
        const QString firstAddress = bold[0].split(QStringLiteral(" / ")).value(0);
        const quint16 port = firstAddress.contains(u':') ? quint16(firstAddress.section(u':', 1).toUInt()) : 47832;
        QString code = bold[1];
        code.remove(u' ');
        auto phone = std::make_unique<PhoneTestClient>(port, clock.function(), ++nonceSeeds * 1000);
        if (phone->joinByCode(code, name).status != 200) return nullptr;
        if (job && phone->call("POST", "/phone/v1/job", encodePhoneJson(PhoneJson{{"job", job}})).status != 200)
            return nullptr;
        h.settle();
        return phone;
    }

    // Seconds of the fake clock, with the host's and the dialog's ticks that fall due.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) {
            timers.advance(1000);
            h.settle(5);
        }
    }

    QStringList addresses{QStringLiteral("192.168.1.20"), QStringLiteral("10.0.0.5")};
    quint16 phonePort = freePort();
    int dialogsClosed = 0;

private:
    std::shared_ptr<PhoneHostController> makeHost(Container& c) {
        Container* container = &c;
        QStringList* listed = &addresses;
        PhoneHostDeps deps;
        deps.counter = [] { return std::optional<QString>(QStringLiteral("C1")); };
        deps.clock = clock.function();
        deps.addressLister = [listed] { return listAddresses(listed); };
        deps.shopNameLoader = [] { return loadShopName(); };
        deps.onScan = [container](PhoneSession session, QString code) {
            return container->read(scannedCardProvider).receive(session.name, std::move(code));
        };
        deps.display = [container](const PhoneSession&) { return container->read(customerDisplayProvider).current(); };
        deps.timers = std::shared_ptr<TimerService>(&timers, [](TimerService*) {});
        deps.random = systemRandomBytes();
        deps.listenAddress = QHostAddress(QHostAddress::LocalHost);
        deps.preferredPort = phonePort;
        return std::make_shared<PhoneHostController>(std::move(deps));
    }

    static QCoro::Task<QStringList> listAddresses(const QStringList* addresses) { co_return *addresses; }
    static QCoro::Task<std::optional<QString>> loadShopName() { co_return QStringLiteral("Asha Stores"); }

    quint32 nonceSeeds = 0;
};

}  // namespace tavelko::test
