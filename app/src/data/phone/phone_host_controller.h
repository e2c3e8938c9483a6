#pragma once

#include "core/clock.h"
#include "core/random_source.h"
#include "core/timer_service.h"
#include "data/phone/display_snapshot.h"
#include "data/phone/phone_protocol.h"
#include "domain/phone_host_problem.h"

#include <QCoro/QCoroTask>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

class PhoneSessionServer;

// What the PC shows of one joined phone.
struct PhoneSessionView {
    QString sessionId;
    QString name;
    std::optional<PhoneJob> job;  // none while the phone is choosing
    bool lost = false;            // no request for 10 seconds or more
    std::optional<qint64> lastScanAtMs;
    std::optional<QString> lastScanName;  // none when the last scan was not found
    bool operator==(const PhoneSessionView&) const = default;
};

// The phone host's published state. The link, the code and the expiry come together or not
// at all.
struct PhoneHostState {
    std::optional<quint16> port;
    std::optional<QString> qrData;
    std::optional<QString> code;
    QStringList addresses;  // up to three private IPv4 addresses of this PC
    std::optional<qint64> offerExpiresAtMs;
    std::vector<PhoneSessionView> sessions;  // in joining order
    std::optional<PhoneHostProblem> problem;
    bool operator==(const PhoneHostState&) const = default;
};

struct PhoneHostDeps {
    std::function<std::optional<QString>()> counter;
    NowMillis clock;
    // This PC's private IPv4 addresses, loopback excluded, in interface order.
    std::function<QCoro::Task<QStringList>()> addressLister;
    std::function<QCoro::Task<std::optional<QString>>()> shopNameLoader;
    std::function<QCoro::Task<PhoneScanAnswer>(PhoneSession session, QString code)> onScan;
    std::function<DisplaySnapshot(const PhoneSession& session)> display;
    std::shared_ptr<TimerService> timers;
    RandomBytes random;
    QHostAddress listenAddress = QHostAddress(QHostAddress::AnyIPv4);
    quint16 preferredPort = kPhoneServerPort;
};

// Offers this PC to phones while the connect dialog is open, and keeps the phone-session
// server running while any phone is still joined. Offering, its renewals and the server's
// stops run one after another on a chain of their own.
class PhoneHostController : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kTickMs = 1000;
    static constexpr int kMaxAddresses = 3;

    explicit PhoneHostController(PhoneHostDeps deps, QObject* parent = nullptr);
    ~PhoneHostController() override;

    const PhoneHostState& state() const { return state_; }

    // Opens the offer, or keeps the live one and reads the shop name and addresses again.
    QCoro::Task<void> startOffering();
    QCoro::Task<void> stopOffering();
    // Ends one phone at once; the server stops afterwards when nothing needs it.
    void disconnect(const QString& sessionId);
    // Ends every phone at once, then shows a fresh offer while offering.
    void disconnectAll();
    // Bumps the test sequence scanner phones buzz at; answers the new value.
    qint64 test();
    // The one-second step; the timer calls it.
    void tick();
    // Ends every phone, stops the server without waiting and publishes nothing more.
    void dispose();
    // Disposes what runs and begins again as a new controller: no phones, no server, the
    // first state. For a different signed-in device.
    void restart();

Q_SIGNALS:
    void stateChanged();

protected:
    // Replaces the published state (also how scripted hosts in screen tests publish).
    void setState(PhoneHostState state);

private:
    struct Run;
    QCoro::Task<void> exclusive(std::shared_ptr<Run> run, std::function<QCoro::Task<void>()> action);
    void queue(const std::shared_ptr<Run>& run, std::function<QCoro::Task<void>()> action);
    QCoro::Task<void> offer(std::shared_ptr<Run> run);
    QCoro::Task<void> withdraw(std::shared_ptr<Run> run);
    QCoro::Task<void> renew(std::shared_ptr<Run> run);
    QCoro::Task<void> refreshAddresses(std::shared_ptr<Run> run);
    QCoro::Task<bool> ensureServer(std::shared_ptr<Run> run);
    QCoro::Task<void> stopServerIfIdle(std::shared_ptr<Run> run);
    void startTimer(const std::shared_ptr<Run>& run);
    void publish(const std::shared_ptr<Run>& run);
    QCoro::Task<void> refill(std::shared_ptr<Run> run);
    std::shared_ptr<PhoneSessionServer> makeServer(const std::shared_ptr<Run>& run);
    static QCoro::Task<PhoneScanAnswer> scanAndRemember(QPointer<PhoneHostController> self, std::weak_ptr<Run> weak,
                                                        PhoneSession session, QString code);
    void end(const std::shared_ptr<Run>& run);
    std::shared_ptr<Run> begin();

    PhoneHostDeps deps_;
    PhoneHostState state_;
    std::shared_ptr<Run> run_;
};

}  // namespace tavelko
