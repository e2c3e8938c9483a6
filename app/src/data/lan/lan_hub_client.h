#pragma once

#include "core/clock.h"
#include "core/overloaded.h"
#include "core/random_source.h"
#include "core/timer_service.h"
#include "data/lan/lan_key_service.h"
#include "data/lan/lan_wire.h"
#include "domain/lan_hub_address.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace tavelko {

template <class T>
struct LanSuccess {
    T value;
};
// A signed answer outside 2xx: a refusal that can be trusted.
struct LanHubError {
    LanError error;
};
// An unsigned answer outside 2xx that reads as an error: a hint only.
struct LanHint {
    LanError error;
    bool wantsNewKey() const { return error.error == QLatin1String("key_version"); }
};
struct LanUnreachable {
    QString reason;  // for diagnosis only
};
struct LanUntrusted {
    QString reason;  // for diagnosis only
};
template <class T>
using LanResult = std::variant<LanSuccess<T>, LanHubError, LanHint, LanUnreachable, LanUntrusted>;

struct LanPing {
    qint64 protocol = 0;
    bool operator==(const LanPing&) const = default;
};

// A trusted answer before the route's reader: the decoded body (nothing when empty) and status.
struct LanAnswer {
    std::optional<LanJson> value;
    int status = 0;
};

// The signed HTTP client of one hub address. Made per coordinator step and per ping, closed
// when that work ends. Never throws for network, HTTP or signature problems.
class LanHubClient {
public:
    using Credentials = std::function<std::optional<LanCredentials>()>;
    // Gives the route's value from the decoded answer (nothing for an empty body) and the
    // status, or nothing when the shape is wrong.
    template <class T>
    using Reader = std::function<std::optional<T>(const std::optional<LanJson>& value, int status)>;

    static constexpr int kWaitMs = 4000;
    static constexpr qint64 kMaxAnswerBytes = 2097152;

    // Without timers the waits run on Qt's own timers.
    LanHubClient(LanHubAddress address, Credentials credentials, NowMillis clock,
                 RandomBytes random = systemRandomBytes(), std::shared_ptr<TimerService> timers = nullptr);
    LanHubClient(const LanHubClient&) = delete;
    LanHubClient& operator=(const LanHubClient&) = delete;
    ~LanHubClient();

    // One signed exchange, classified; the decoded value when it is a trusted 2xx answer.
    QCoro::Task<LanResult<std::optional<LanJson>>> exchange(QString method, QString pathAndQuery,
                                                            std::optional<LanJson> body);
    template <class T>
    QCoro::Task<LanResult<T>> call(QString method, QString pathAndQuery, Reader<T> reader,
                                   std::optional<LanJson> body = std::nullopt);

    QCoro::Task<LanResult<LanPing>> ping();
    QCoro::Task<LanResult<LanCartView>> submitCart(LanCartSubmit submit);
    QCoro::Task<LanResult<std::vector<LanCartView>>> carts();
    QCoro::Task<LanResult<LanCartView>> claim(QString billId);
    QCoro::Task<LanResult<LanCartView>> complete(QString billId);
    QCoro::Task<LanResult<LanCartView>> cancel(QString billId);
    QCoro::Task<LanResult<LanNoticeList>> notices(qint64 after);
    QCoro::Task<LanResult<LanNotice>> sendNotice(LanNoticeSubmit submit);

    // Drops any open connection at once; a call still waiting answers LanUnreachable, and
    // later calls send nothing.
    void close();

    const LanHubAddress& address() const { return address_; }

private:
    struct Shared;
    QCoro::Task<LanResult<LanAnswer>> send(QString method, QString pathAndQuery, std::optional<LanJson> body);
    // The cart routes put the bill id into the path: only a UUIDv7 goes there.
    QCoro::Task<LanResult<LanCartView>> cartStep(QString billId, QString step);

    std::shared_ptr<Shared> shared_;
    LanHubAddress address_;
    Credentials credentials_;
    NowMillis clock_;
    RandomBytes random_;
    std::shared_ptr<TimerService> timers_;
};

template <class T>
QCoro::Task<LanResult<T>> LanHubClient::call(QString method, QString pathAndQuery, Reader<T> reader,
                                            std::optional<LanJson> body) {
    auto answer = co_await send(std::move(method), std::move(pathAndQuery), std::move(body));
    co_return std::visit(overloaded{
                             [&reader](LanSuccess<LanAnswer>& ok) -> LanResult<T> {
                                 auto value = reader(ok.value.value, ok.value.status);
                                 if (!value) return LanUntrusted{QStringLiteral("the answer is not what this route sends")};
                                 return LanSuccess<T>{std::move(*value)};
                             },
                             [](LanHubError& e) -> LanResult<T> { return std::move(e); },
                             [](LanHint& e) -> LanResult<T> { return std::move(e); },
                             [](LanUnreachable& e) -> LanResult<T> { return std::move(e); },
                             [](LanUntrusted& e) -> LanResult<T> { return std::move(e); },
                         },
                         answer);
}

using LanClientFactory = std::function<std::unique_ptr<LanHubClient>(const LanHubAddress& address)>;

// Clients signed with the key service's credentials, read afresh for every request.
LanClientFactory lanClientFactory(std::shared_ptr<LanKeyService> keys, NowMillis clock,
                                  RandomBytes random = systemRandomBytes(),
                                  std::shared_ptr<TimerService> timers = nullptr);

}  // namespace tavelko
