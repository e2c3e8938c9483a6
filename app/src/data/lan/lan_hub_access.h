#pragma once

// The coordinator's one view of the shop hub, whichever device runs it: `Local` calls the
// hub store of this device, `Remote` calls the hub over the shop's Wi-Fi. Both answer the
// same small result family, so the coordinator never knows which face it holds.

#include "data/lan/lan_hub_client.h"
#include "data/lan/lan_hub_store.h"
#include "data/lan/lan_key_service.h"
#include "data/lan/lan_wire.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace tavelko::hub {

// The hub did it (or had done it already).
template <class T>
struct Ok {
    T value;
    bool operator==(const Ok&) const = default;
};
// The hub refused for good, with the store's codes.
struct No {
    QString error;
    std::optional<QString> reason;
    bool operator==(const No&) const = default;
};
// The hub is there but cannot serve now; keep its address and try later.
struct Busy {
    bool operator==(const Busy&) const = default;
};
// No trustworthy hub answered; forget its address.
struct Down {
    bool operator==(const Down&) const = default;
};

template <class T>
using R = std::variant<Ok<T>, No, Busy, Down>;

// "hub_full", "rate_limited" and "server_error": the same on both faces.
inline bool isBusyCode(const QString& error) {
    return error == QLatin1String("hub_full") || error == QLatin1String("rate_limited") ||
           error == QLatin1String("server_error");
}

// A store outcome as the coordinator sees it; the replayed flag is dropped.
template <class T>
R<T> fromOutcome(HubOutcome<T> outcome) {
    if (auto* ok = std::get_if<HubOk<T>>(&outcome)) return Ok<T>{std::move(ok->value)};
    auto& refused = std::get<HubRefused>(outcome);
    if (isBusyCode(refused.error)) return Busy{};
    return No{std::move(refused.error), std::move(refused.reason)};
}

// A hub client answer as the coordinator sees it (after any key refresh).
template <class T>
R<T> fromLanResult(LanResult<T> result) {
    return std::visit(
        [](auto&& r) -> R<T> {
            using C = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<C, LanSuccess<T>>) {
                return Ok<T>{std::move(r.value)};
            } else if constexpr (std::is_same_v<C, LanHubError>) {
                if (isBusyCode(r.error.error)) return Busy{};
                return No{r.error.error, r.error.reason};
            } else if constexpr (std::is_same_v<C, LanHint>) {
                // Only a refused signature means the hub is not ours to trust; clock, replay,
                // size and a second key-version hint are passing.
                if (r.error.error == QLatin1String("unauthorized")) return Down{};
                return Busy{};
            } else {
                static_assert(std::is_same_v<C, LanUnreachable> || std::is_same_v<C, LanUntrusted>);
                return Down{};
            }
        },
        std::move(result));
}

class Hub {
public:
    virtual ~Hub() = default;

    virtual QCoro::Task<R<LanCartView>> submit(LanCartSubmit submit) = 0;
    virtual QCoro::Task<R<LanCartView>> claim(QString billId) = 0;
    virtual QCoro::Task<R<LanCartView>> complete(QString billId) = 0;
    virtual QCoro::Task<R<LanCartView>> cancel(QString billId) = 0;
    virtual QCoro::Task<R<std::vector<LanCartView>>> carts() = 0;
    virtual QCoro::Task<R<LanNotice>> notice(LanNoticeSubmit submit) = 0;
    // The hub's latest sequence number and at most 200 notices above `after`, ascending.
    virtual QCoro::Task<R<LanNoticeList>> notices(qint64 after) = 0;

    // Ends whatever connection the face holds; a local face holds none.
    virtual void close() {}
};

// The hub device's own face: the store, acting as this device. Store errors reach the caller.
class Local final : public Hub {
public:
    Local(std::shared_ptr<LanHubStore> store, LanActor actor);

    QCoro::Task<R<LanCartView>> submit(LanCartSubmit submit) override;
    QCoro::Task<R<LanCartView>> claim(QString billId) override;
    QCoro::Task<R<LanCartView>> complete(QString billId) override;
    QCoro::Task<R<LanCartView>> cancel(QString billId) override;
    QCoro::Task<R<std::vector<LanCartView>>> carts() override;
    QCoro::Task<R<LanNotice>> notice(LanNoticeSubmit submit) override;
    QCoro::Task<R<LanNoticeList>> notices(qint64 after) override;

private:
    std::shared_ptr<LanHubStore> store_;
    LanActor actor_;
};

// The hub client's calls that `Remote` makes. `LanHubClient` gives them through
// `ClientCalls`; tests may give other transports.
class HubCalls {
public:
    virtual ~HubCalls() = default;
    virtual QCoro::Task<LanResult<LanCartView>> submitCart(LanCartSubmit submit) = 0;
    virtual QCoro::Task<LanResult<LanCartView>> claim(QString billId) = 0;
    virtual QCoro::Task<LanResult<LanCartView>> complete(QString billId) = 0;
    virtual QCoro::Task<LanResult<LanCartView>> cancel(QString billId) = 0;
    virtual QCoro::Task<LanResult<std::vector<LanCartView>>> carts() = 0;
    virtual QCoro::Task<LanResult<LanNotice>> sendNotice(LanNoticeSubmit submit) = 0;
    virtual QCoro::Task<LanResult<LanNoticeList>> notices(qint64 after) = 0;
    virtual void close() = 0;
};

// The calls of one client object that has them (a `LanHubClient`). Kept in the header so
// that nothing of the client is linked where no remote face is made.
template <class Client>
class ClientCalls final : public HubCalls {
public:
    explicit ClientCalls(std::unique_ptr<Client> client) : client_(std::move(client)) {}
    QCoro::Task<LanResult<LanCartView>> submitCart(LanCartSubmit submit) override {
        return client_->submitCart(std::move(submit));
    }
    QCoro::Task<LanResult<LanCartView>> claim(QString billId) override { return client_->claim(std::move(billId)); }
    QCoro::Task<LanResult<LanCartView>> complete(QString billId) override {
        return client_->complete(std::move(billId));
    }
    QCoro::Task<LanResult<LanCartView>> cancel(QString billId) override { return client_->cancel(std::move(billId)); }
    QCoro::Task<LanResult<std::vector<LanCartView>>> carts() override { return client_->carts(); }
    QCoro::Task<LanResult<LanNotice>> sendNotice(LanNoticeSubmit submit) override {
        return client_->sendNotice(std::move(submit));
    }
    QCoro::Task<LanResult<LanNoticeList>> notices(qint64 after) override { return client_->notices(after); }
    void close() override { client_->close(); }

private:
    std::unique_ptr<Client> client_;
};

// Asks the key service for a fresh key set; true when it came.
QCoro::Task<bool> refreshLanKeys(LanKeyService* keys);

// Another device's hub over the signed client. Never throws for network, HTTP or signature
// problems. A "key_version" hint fetches the key set once and repeats the call once.
class Remote final : public Hub {
public:
    // True when a fresh key set is held afterwards.
    using RefreshKeys = std::function<QCoro::Task<bool>()>;

    Remote(std::unique_ptr<HubCalls> calls, RefreshKeys refreshKeys);
    Remote(std::unique_ptr<LanHubClient> client, RefreshKeys refreshKeys)
        : Remote(std::make_unique<ClientCalls<LanHubClient>>(std::move(client)), std::move(refreshKeys)) {}
    // The key service must outlive the face.
    Remote(std::unique_ptr<LanHubClient> client, LanKeyService& keys)
        : Remote(std::move(client), [k = &keys] { return refreshLanKeys(k); }) {}
    ~Remote() override;

    QCoro::Task<R<LanCartView>> submit(LanCartSubmit submit) override;
    QCoro::Task<R<LanCartView>> claim(QString billId) override;
    QCoro::Task<R<LanCartView>> complete(QString billId) override;
    QCoro::Task<R<LanCartView>> cancel(QString billId) override;
    QCoro::Task<R<std::vector<LanCartView>>> carts() override;
    QCoro::Task<R<LanNotice>> notice(LanNoticeSubmit submit) override;
    QCoro::Task<R<LanNoticeList>> notices(qint64 after) override;
    // Closes the client; later calls answer Down.
    void close() override;

private:
    template <class T>
    QCoro::Task<R<T>> go(std::function<QCoro::Task<LanResult<T>>()> call);

    std::unique_ptr<HubCalls> calls_;
    RefreshKeys refreshKeys_;
    bool closed_ = false;
};

}  // namespace tavelko::hub
