#include "data/devices/device_admin_service.h"

#include "domain/json_read.h"

#include <QRegularExpression>

namespace tavelko {

namespace {
using Json = nlohmann::ordered_json;
using OptJson = std::optional<Json>;

using json_read::text;
}  // namespace

QCoro::Task<AdminResult<std::vector<ShopDevice>>> DeviceAdminService::listDevices() {
    auto auth = auth_;
    const ApiResult r = co_await auth->authedGet(QStringLiteral("/devices"));
    co_return adminResultOf<std::vector<ShopDevice>>(
        r, [](const OptJson& v) { return v ? ShopDevice::parseList(*v) : std::nullopt; }, AdminProblemKind::notAllowed);
}

QCoro::Task<AdminResult<PairingOffer>> DeviceAdminService::createPairingOffer(QString role, QString deviceName) {
    auto auth = auth_;
    Json body{{"role", role.toStdString()}};
    const QString name = deviceName.trimmed();
    if (!name.isEmpty()) body["deviceName"] = name.toStdString();
    const ApiResult r = co_await auth->authedPost(QStringLiteral("/devices/pairing-tokens"), body);
    const qint64 now = clock_ ? clock_() : 0;
    co_return adminResultOf<PairingOffer>(
        r, [now](const OptJson& v) { return v ? PairingOffer::parse(*v, now) : std::nullopt; },
        AdminProblemKind::deviceLimit);
}

QCoro::Task<AdminResult<std::monostate>> DeviceAdminService::removeDevice(QString deviceId) {
    // An id that is no segment would address the collection or climb out of it.
    if (!isPathSegment(deviceId)) co_return AdminProblem{AdminProblemKind::invalid};
    auto auth = auth_;
    const ApiResult r = co_await auth->authedDelete(QStringLiteral("/devices/") + pathSegment(deviceId));
    co_return adminResultOf<std::monostate>(
        r, [](const OptJson&) { return std::optional<std::monostate>(std::monostate{}); }, AdminProblemKind::notAllowed);
}

std::optional<std::vector<SignedInSession>> SignedInSession::parseList(const Json& body) {
    if (!body.is_object()) return std::nullopt;
    const auto list = body.find("sessions");
    if (list == body.end() || !list->is_array()) return std::nullopt;
    std::vector<SignedInSession> out;
    for (const auto& item : *list) {
        if (!item.is_object()) return std::nullopt;
        const auto id = text(item, "id");
        const auto thisDevice = item.find("isThisDevice");
        const auto createdText = text(item, "createdAt");
        const auto created = createdText ? parseAnswerDateTime(*createdText) : std::nullopt;
        if (!id || id->isEmpty() || thisDevice == item.end() || !thisDevice->is_boolean() || !created)
            return std::nullopt;
        SignedInSession s;
        s.id = *id;
        s.isThisDevice = thisDevice->get<bool>();
        if (auto label = text(item, "deviceLabel")) {
            const QString trimmed = label->trimmed();
            if (!trimmed.isEmpty()) s.deviceLabel = trimmed;
        }
        if (auto code = text(item, "counterCode"); code && !code->isEmpty()) s.counterCode = *code;
        const auto role = text(item, "role");
        s.role = role == QLatin1String("SHOPKEEPER") ? SessionRole::shopkeeper
                 : role == QLatin1String("SELLER")   ? SessionRole::seller
                                                     : SessionRole::none;
        std::optional<QDateTime> seen;
        if (auto seenText = text(item, "lastSeenAt")) seen = parseAnswerDateTime(*seenText);
        s.lastSeen = (seen ? *seen : *created).toUTC();
        s.shared = text(item, "remember") == QLatin1String("SHARED");
        out.push_back(std::move(s));
    }
    return out;
}

QCoro::Task<AdminResult<std::vector<SignedInSession>>> SessionAdminService::list() {
    auto auth = auth_;
    const ApiResult r = co_await auth->authedGet(QStringLiteral("/auth/sessions"));
    co_return adminResultOf<std::vector<SignedInSession>>(
        r, [](const OptJson& v) { return v ? SignedInSession::parseList(*v) : std::nullopt; },
        AdminProblemKind::notAllowed);
}

QCoro::Task<AdminResult<bool>> SessionAdminService::revoke(QString sessionId) {
    if (!isPathSegment(sessionId)) co_return AdminProblem{AdminProblemKind::invalid};
    auto auth = auth_;
    const ApiResult r = co_await auth->authedDelete(QStringLiteral("/auth/sessions/") + pathSegment(sessionId));
    auto result = adminResultOf<bool>(r, [](const OptJson&) { return std::optional<bool>(true); },
                                      AdminProblemKind::notAllowed);
    if (const auto* p = std::get_if<AdminProblem>(&result); p && p->kind == AdminProblemKind::notFound)
        co_return AdminOk<bool>{false};
    co_return result;
}

QCoro::Task<AdminResult<qint64>> SessionAdminService::revokeAll() {
    auto auth = auth_;
    const ApiResult r = co_await auth->authedPost(QStringLiteral("/auth/sessions/revoke-all"));
    co_return adminResultOf<qint64>(
        r,
        [](const OptJson& v) -> std::optional<qint64> {
            if (!v || !v->is_object()) return std::nullopt;
            const auto it = v->find("revoked");
            if (it == v->end() || !it->is_number_integer()) return std::nullopt;
            const auto n = it->get<std::int64_t>();
            if (n < 0) return std::nullopt;
            return n;
        },
        AdminProblemKind::notAllowed);
}

bool deviceLabelIsComputer(const std::optional<QString>& label, bool shared) {
    if (shared) return true;
    if (!label) return false;
    static const QRegularExpression words(QStringLiteral("\\b(pc|windows|computer|desktop|laptop|mac|linux)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return words.match(*label).hasMatch();
}

}  // namespace tavelko
