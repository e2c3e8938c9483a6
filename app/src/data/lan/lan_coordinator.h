#pragma once

#include "core/clock.h"
#include "core/observable.h"
#include "data/db/app_database.h"
#include "data/lan/lan_hub_access.h"
#include "data/lan/lan_key_service.h"
#include "data/lan/lan_locator.h"
#include "domain/device_identity.h"
#include "domain/lan_hub_address.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace tavelko {

class HandoverRepository;
class LanActionRepository;
class LanAttentionRepository;
class LanCartReceipt;
class LanSettingsRepository;
class StockOverlayRepository;
namespace db {
struct HandoverCartRow;
struct LanActionRow;
}  // namespace db

// The counter side's link to the hub, as the status bar shows it.
enum class LanLink { idle, searching, connected, unreachable };

// What a search for the hub gave: the address that answered, or that the hub holds a newer
// key set than this device (worth one key fetch and one more search).
struct LanHubFound {
    std::optional<LanHubAddress> address;
    bool keyOutOfDate = false;
    bool operator==(const LanHubFound&) const = default;
};

// The locator's answer as the coordinator reads it.
LanHubFound lanHubFoundOf(const LanLocateResult& result);

struct LanCoordinatorDeps {
    db::AppDatabase* database = nullptr;
    LanActionRepository* actions = nullptr;
    HandoverRepository* handovers = nullptr;
    LanCartReceipt* incoming = nullptr;
    StockOverlayRepository* overlay = nullptr;
    LanAttentionRepository* attention = nullptr;
    LanSettingsRepository* settings = nullptr;
    NowMillis now;
    std::function<QCoro::Task<std::optional<DeviceIdentity>>()> identity;

    // The key service: load once, refresh (true on success), whether any key set is held,
    // and this device's signing credentials.
    std::function<QCoro::Task<void>()> loadKeys;
    std::function<QCoro::Task<bool>()> refreshKeys;
    std::function<bool()> holdsKeySet;
    std::function<std::optional<LanCredentials>()> credentials;

    // The hub locator's search.
    std::function<QCoro::Task<LanHubFound>()> locate;
    // The local face while this device runs the hub, else null.
    std::function<std::unique_ptr<hub::Hub>()> openLocal;
    // A remote face with a fresh client for the address.
    std::function<std::unique_ptr<hub::Hub>(const LanHubAddress&)> openRemote;
    // Writes the link state entry.
    std::function<void(LanLink)> publishLink;
    // Whether the collaborators above still stand: false once the container that holds them
    // has begun to go. A step still waiting then ends at its next resumption without touching
    // any of them. Without it they always stand.
    std::function<bool()> alive;

    // Fills the four key ports from the key service, which they keep alive.
    void useKeys(std::shared_ptr<LanKeyService> keys);
    // Fills `locate` from the locator, which it keeps alive.
    void useLocator(std::shared_ptr<LanLocator> locator);
};

// Inline, so that nothing of the locator is linked where no coordinator is wired to one.
inline QCoro::Task<LanHubFound> lanLocated(std::shared_ptr<LanLocator> locator) {
    const LanLocateResult result = co_await locator->locate();
    co_return lanHubFoundOf(result);
}

inline void LanCoordinatorDeps::useLocator(std::shared_ptr<LanLocator> locator) {
    if (!locator) throw std::invalid_argument("locator: missing");
    locate = [locator] { return lanLocated(locator); };
}

// The counter side's one way into the shop hub: once per sync pass it hands queued cart
// actions to the hub, mirrors the hub's carts, and trades stock notices with other devices.
class LanCoordinator {
public:
    // How one piece of a step ended; ordered from best to worst.
    enum class Flow { ok, busy, down };

    static constexpr std::array<qint64, 5> kBackOffSeconds{5, 15, 45, 135, 300};
    static constexpr qint64 kKeyRetryMs = 600000;
    static constexpr int kNoticePagesPerStep = 10;
    static constexpr int kNoticeItemLimit = 200;

    explicit LanCoordinator(LanCoordinatorDeps deps);

    // One step; `failedServerCalls` counts the server calls that failed in a row. Never
    // fails; a step asked for while another runs does nothing.
    QCoro::Task<void> step(int failedServerCalls);
    // The number of queued LAN actions, now and after every change of the queue.
    Subscription watchQueue(std::function<void(const qint64&)> onCount,
                            std::function<void(std::exception_ptr)> onError = {});

    LanLink link() const { return link_; }
    int failures() const { return failures_; }
    qint64 nextAttemptAtMs() const { return nextAttemptAtMs_; }
    const std::optional<LanHubAddress>& hubAddress() const { return hubAddress_; }

    // The cart's bill number as the notes name it: the helper's cart, the incoming cart, the
    // sale event, or else the bill id's last 8 characters.
    static QString cartLabel(db::Db& d, const QString& billId);
    // The hand-in built from the cart's newest "BILL_HANDOVER" event, or nothing.
    static std::optional<LanCartSubmit> buildSubmission(db::Db& d, const QString& billId, const QString& billNumber);
    // The stock notice of a "SALE_DELTA" or "STOCK_IN_BATCH" event, or nothing.
    static std::optional<LanNoticeSubmit> noticeOf(const QString& eventId, const QString& eventType,
                                                   const QString& payloadJson);

private:
    QCoro::Task<void> body(int failedServerCalls);
    QCoro::Task<Flow> work(hub::Hub& hub, const DeviceIdentity& identity);
    QCoro::Task<Flow> drain(hub::Hub& hub);
    QCoro::Task<Flow> handIn(hub::Hub& hub, const db::LanActionRow& action);
    QCoro::Task<Flow> claim(hub::Hub& hub, const db::LanActionRow& action);
    QCoro::Task<Flow> complete(hub::Hub& hub, const db::LanActionRow& action);
    QCoro::Task<Flow> cancel(hub::Hub& hub, const db::LanActionRow& action);
    QCoro::Task<Flow> readCarts(hub::Hub& hub, const DeviceIdentity& identity);
    QCoro::Task<Flow> sendNotices(hub::Hub& hub);
    QCoro::Task<Flow> readNotices(hub::Hub& hub);

    QCoro::Task<bool> businessHeld();
    QCoro::Task<void> fetchMissingKey();
    QCoro::Task<void> removeAction(qint64 id);
    // Removes the action and writes the dropped note, in one transaction.
    QCoro::Task<void> dropAction(const db::LanActionRow& action, std::optional<QString> label, QString why);
    // Removes the action and writes `note` about its cart, in one transaction.
    QCoro::Task<void> removeWithNote(const db::LanActionRow& action, QString note);
    QCoro::Task<QString> labelOf(QString billId);

    void countFailure(bool forgetAddress);
    void publish(LanLink link);
    // The collaborators are gone: whatever resumes now returns at once.
    bool gone() const { return d_.alive && !d_.alive(); }

    LanCoordinatorDeps d_;
    LanLink link_ = LanLink::idle;
    bool keysLoaded_ = false;
    bool running_ = false;
    std::optional<LanHubAddress> hubAddress_;
    int failures_ = 0;
    qint64 nextAttemptAtMs_ = 0;
    qint64 nextAttemptWaitMs_ = 0;  // the back-off `nextAttemptAtMs_` was set with
    qint64 keyRetryAtMs_ = 0;
};

}  // namespace tavelko
