#include "core/overloaded.h"
#include "data/auth/auth_service.h"
#include "domain/json_read.h"

#include <QRegularExpression>

#include <limits>

namespace tavelko {

namespace {

using Json = nlohmann::ordered_json;

const QString kPcPrefix = QStringLiteral("tavelko://pc-sign-in/");

std::string utf8(const QString& s) { return s.toStdString(); }

bool isTrue(const Json& object, const char* key) {
    if (!object.is_object()) return false;
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

// A body member with the session's identifiers: only when known and not empty.
void addIfPresent(Json& body, const char* key, const std::optional<QString>& value) {
    if (value && !value->isEmpty()) body[key] = utf8(*value);
}

QCoro::Task<std::optional<QString>> readInstallId(AuthService& auth) {
    try {
        co_return co_await auth.installId();
    } catch (...) {
    }
    co_return std::nullopt;
}

PcSignInProblem ownerProblem(const ApiRejected& r) {
    if (r.status == 403) {
        if (r.code == QLatin1String("PC_SIGN_IN_WRONG_ROLE")) return PcSignInProblem::wrongRole;
        if (r.code == QLatin1String("PC_SIGN_IN_APPROVER_GONE")) return PcSignInProblem::approverGone;
        return PcSignInProblem::notOwner;
    }
    if (r.status == 404) return PcSignInProblem::notFound;
    if (r.status == 409) return PcSignInProblem::decided;
    if (r.status == 410) return PcSignInProblem::expired;
    return PcSignInProblem::unavailable;
}

// The date and time of an answer, taken in its own zone (local time without one).
std::optional<QDateTime> parseDateTime(const QString& text) {
    const QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid()) return std::nullopt;
    return t;
}

}  // namespace

QString pcRememberCode(PcRemember r) {
    return r == PcRemember::shared ? QStringLiteral("SHARED") : QStringLiteral("DEVICE");
}

std::optional<PcRemember> pcRememberFromCode(const QString& code) {
    if (code == QLatin1String("DEVICE")) return PcRemember::device;
    if (code == QLatin1String("SHARED")) return PcRemember::shared;
    return std::nullopt;
}

QString pcSignInQrData(const QString& requestId) { return kPcPrefix + requestId; }

std::optional<QString> parsePcSignInQr(const QString& text) {
    static const QRegularExpression uuid(
        QStringLiteral("\\A[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\z"),
        QRegularExpression::CaseInsensitiveOption);
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(kPcPrefix)) return std::nullopt;
    const QString rest = trimmed.mid(kPcPrefix.size());
    if (!uuid.match(rest).hasMatch()) return std::nullopt;
    return rest.toLower();
}

QCoro::Task<AuthOutcome> AuthService::requestOtp(QString phone) {
    auto api = client();
    auto call = api->post(QStringLiteral("/auth/otp/request"), Json{{"phone", utf8(phone)}});
    const ApiResult r = co_await std::move(call);
    co_return std::visit(overloaded{
                             [](const ApiOk&) { return AuthOutcome{}; },
                             [](const ApiOffline&) { return AuthOutcome{SignInProblem::offline}; },
                             [](const ApiRateLimited& l) { return AuthOutcome{SignInProblem::tooManyRequests, l.retryAfter}; },
                             [](const ApiUnauthorized&) { return AuthOutcome{SignInProblem::unavailable}; },
                             [](const ApiRejected&) { return AuthOutcome{SignInProblem::invalidPhone}; },
                             [](const ApiFailed&) { return AuthOutcome{SignInProblem::unavailable}; },
                         },
                         r);
}

namespace {

// Keeps the pair of a token-granting answer; nothing is stored when it holds none.
QCoro::Task<AuthOutcome> acceptTokens(AuthService& auth, const ApiOk& ok) {
    if (!ok.value) co_return AuthOutcome{SignInProblem::unavailable};
    auto pair = TokenPair::parse(*ok.value);
    if (!pair) co_return AuthOutcome{SignInProblem::unavailable};
    if (!co_await auth.keep(std::move(*pair))) co_return AuthOutcome{SignInProblem::keyringClosed};
    co_return AuthOutcome{std::nullopt, std::nullopt, isTrue(*ok.value, "isNewUser")};
}

}  // namespace

QCoro::Task<AuthOutcome> AuthService::verifyOtp(QString phone, QString code, QString requestedRole) {
    Json body{{"phone", utf8(phone)}, {"code", utf8(code)}};
    addIfPresent(body, "installId", co_await readInstallId(*this));
    addIfPresent(body, "deviceLabel", deviceLabel());
    body["requested_role"] = utf8(requestedRole);
    auto api = client();
    const ApiResult r = co_await api->post(QStringLiteral("/auth/otp/verify"), body);
    if (const auto* ok = std::get_if<ApiOk>(&r)) co_return co_await acceptTokens(*this, *ok);
    co_return std::visit(overloaded{
                             [](const ApiOk&) { return AuthOutcome{SignInProblem::unavailable}; },
                             [](const ApiOffline&) { return AuthOutcome{SignInProblem::offline}; },
                             [](const ApiRateLimited& l) { return AuthOutcome{SignInProblem::tooManyRequests, l.retryAfter}; },
                             [](const ApiUnauthorized&) { return AuthOutcome{SignInProblem::wrongCode}; },
                             [](const ApiRejected& j) {
                                 return AuthOutcome{j.status == 409 ? SignInProblem::deviceLimit : SignInProblem::wrongCode};
                             },
                             [](const ApiFailed&) { return AuthOutcome{SignInProblem::unavailable}; },
                         },
                         r);
}

QCoro::Task<AuthOutcome> AuthService::signInWithIdentityToken(QString idToken, std::optional<QString> requestedRole) {
    Json body{{"idToken", utf8(idToken)}};
    addIfPresent(body, "installId", co_await readInstallId(*this));
    addIfPresent(body, "deviceLabel", deviceLabel());
    addIfPresent(body, "requested_role", requestedRole);
    auto api = client();
    const ApiResult r = co_await api->post(QStringLiteral("/auth/firebase"), body);
    if (const auto* ok = std::get_if<ApiOk>(&r)) co_return co_await acceptTokens(*this, *ok);
    co_return std::visit(overloaded{
                             [](const ApiOk&) { return AuthOutcome{SignInProblem::unavailable}; },
                             [](const ApiOffline&) { return AuthOutcome{SignInProblem::offline}; },
                             [](const ApiRateLimited& l) { return AuthOutcome{SignInProblem::tooManyRequests, l.retryAfter}; },
                             [](const ApiUnauthorized&) { return AuthOutcome{SignInProblem::codeExpired}; },
                             [](const ApiRejected& j) {
                                 return AuthOutcome{j.status == 409 ? SignInProblem::deviceLimit : SignInProblem::unavailable};
                             },
                             [](const ApiFailed&) { return AuthOutcome{SignInProblem::unavailable}; },
                         },
                         r);
}

QCoro::Task<ApiResult> AuthService::switchRole(QString role, std::optional<QString> installId) {
    Json body{{"role", utf8(role)}};
    addIfPresent(body, "installId", installId);
    const ApiResult r = co_await authedPost(QStringLiteral("/auth/switch-role"), body);
    if (const auto* ok = std::get_if<ApiOk>(&r); ok && ok->value) {
        const auto active = json_read::text(*ok->value, "active_role");
        const auto token = json_read::text(*ok->value, "accessToken");
        const auto expires = json_read::integer(*ok->value, "expiresIn");
        if (active == role && token && expires) adoptAccessToken(*token, *expires);
    }
    co_return r;
}

QCoro::Task<PcRequestOutcome> AuthService::startPcSignIn(PcRemember remember, WelcomeRole role) {
    const auto install = co_await readInstallId(*this);
    if (!install) co_return PcRequestOutcome{PcSignInProblem::unavailable};
    Json body{{"installId", utf8(*install)}, {"remember", utf8(pcRememberCode(remember))}};
    if (role == WelcomeRole::Seller) body["role"] = "SELLER";
    addIfPresent(body, "deviceLabel", deviceLabel());
    auto api = client();
    const ApiResult r = co_await api->post(QStringLiteral("/auth/pc-sign-in"), body);
    if (std::holds_alternative<ApiOffline>(r)) co_return PcRequestOutcome{PcSignInProblem::offline};
    if (const auto* l = std::get_if<ApiRateLimited>(&r))
        co_return PcRequestOutcome{PcSignInProblem::tooManyRequests, std::nullopt, l->retryAfter};
    const auto* ok = std::get_if<ApiOk>(&r);
    if (!ok || !ok->value || !ok->value->is_object()) co_return PcRequestOutcome{PcSignInProblem::unavailable};
    const Json& v = *ok->value;
    const auto id = json_read::text(v, "requestId");
    const auto secret = json_read::text(v, "pollSecret");
    const auto expires = json_read::integer(v, "expiresInSeconds");
    const bool roleFits = role != WelcomeRole::Seller || json_read::text(v, "role") == QStringLiteral("SELLER");
    if (!id || !parsePcSignInQr(pcSignInQrData(*id)) || !secret || secret->isEmpty() || !expires || *expires <= 0 ||
        *expires > std::numeric_limits<qint64>::max() / 1000 - nowMs() || !roleFits) {
        co_return PcRequestOutcome{PcSignInProblem::unavailable};
    }
    PcSignInRequest request{id->toLower(), *secret, QDateTime::fromMSecsSinceEpoch(nowMs() + *expires * 1000)};
    co_return PcRequestOutcome{std::nullopt, std::move(request)};
}

QCoro::Task<PcPollOutcome> AuthService::pollPcSignIn(PcSignInRequest request) {
    if (!isPathSegment(request.requestId)) co_return PcPollProblem{PcSignInProblem::notFound};
    auto api = client();
    auto call =
        api->post(QStringLiteral("/auth/pc-sign-in/") + pathSegment(request.requestId) + QStringLiteral("/poll"),
                  Json{{"pollSecret", utf8(request.pollSecret)}});
    const ApiResult r = co_await std::move(call);
    if (std::holds_alternative<ApiOffline>(r)) co_return PcPollProblem{PcSignInProblem::offline};
    if (const auto* l = std::get_if<ApiRateLimited>(&r)) co_return PcPollProblem{PcSignInProblem::tooManyRequests, l->retryAfter};
    if (const auto* j = std::get_if<ApiRejected>(&r)) {
        if (j->status == 404) co_return PcPollProblem{PcSignInProblem::notFound};
        if (j->status == 409) co_return PcPollProblem{PcSignInProblem::deviceLimit};
        if (j->status == 403 && j->code == QLatin1String("PC_SIGN_IN_APPROVER_GONE"))
            co_return PcPollProblem{PcSignInProblem::approverGone};
        co_return PcPollProblem{PcSignInProblem::unavailable};
    }
    const auto* ok = std::get_if<ApiOk>(&r);
    if (!ok || !ok->value) co_return PcPollProblem{PcSignInProblem::unavailable};
    const auto status = json_read::text(*ok->value, "status");
    if (status == QLatin1String("PENDING")) co_return PcPollPending{};
    if (status == QLatin1String("DENIED")) co_return PcPollDenied{};
    if (status == QLatin1String("EXPIRED")) co_return PcPollExpired{};
    if (status == QLatin1String("APPROVED")) {
        const AuthOutcome accepted = co_await acceptTokens(*this, *ok);
        if (!accepted.problem) co_return PcPollSignedIn{};
    }
    co_return PcPollProblem{PcSignInProblem::unavailable};
}

QCoro::Task<PcViewOutcome> AuthService::lookPcSignIn(QString requestId) {
    if (!isPathSegment(requestId)) co_return PcViewOutcome{PcSignInProblem::notFound};
    const ApiResult r = co_await authedGet(QStringLiteral("/auth/pc-sign-in/") + pathSegment(requestId));
    if (std::holds_alternative<ApiOffline>(r)) co_return PcViewOutcome{PcSignInProblem::offline};
    if (const auto* l = std::get_if<ApiRateLimited>(&r))
        co_return PcViewOutcome{PcSignInProblem::tooManyRequests, std::nullopt, l->retryAfter};
    if (std::holds_alternative<ApiUnauthorized>(r)) co_return PcViewOutcome{PcSignInProblem::sessionEnded};
    if (const auto* j = std::get_if<ApiRejected>(&r)) co_return PcViewOutcome{ownerProblem(*j)};
    const auto* ok = std::get_if<ApiOk>(&r);
    if (!ok || !ok->value || !ok->value->is_object()) co_return PcViewOutcome{PcSignInProblem::unavailable};
    const Json& v = *ok->value;
    const auto rememberCode = json_read::text(v, "remember");
    const auto remember = rememberCode ? pcRememberFromCode(*rememberCode) : std::nullopt;
    const auto createdText = json_read::text(v, "createdAt");
    const auto created = createdText ? parseDateTime(*createdText) : std::nullopt;
    if (!remember || !created || !json_read::text(v, "id")) co_return PcViewOutcome{PcSignInProblem::unavailable};
    PcSignInView view;
    view.remember = *remember;
    view.createdAt = created->toLocalTime();
    if (auto label = json_read::text(v, "deviceLabel"); label && !label->isEmpty()) view.deviceLabel = *label;
    view.role = welcomeRoleFromCode(json_read::text(v, "role")).value_or(WelcomeRole::Shopkeeper);
    co_return PcViewOutcome{std::nullopt, std::move(view)};
}

QCoro::Task<PcDecideOutcome> AuthService::decidePcSignIn(QString requestId, bool approve) {
    if (!isPathSegment(requestId)) co_return PcDecideOutcome{PcSignInProblem::notFound};
    auto call = authedPost(QStringLiteral("/auth/pc-sign-in/") + pathSegment(requestId) + QStringLiteral("/decision"),
                           Json{{"approve", approve}});
    const ApiResult r = co_await std::move(call);
    co_return std::visit(overloaded{
                             [](const ApiOk&) { return PcDecideOutcome{}; },
                             [](const ApiOffline&) { return PcDecideOutcome{PcSignInProblem::offline}; },
                             [](const ApiRateLimited& l) { return PcDecideOutcome{PcSignInProblem::tooManyRequests, l.retryAfter}; },
                             [](const ApiUnauthorized&) { return PcDecideOutcome{PcSignInProblem::sessionEnded}; },
                             [](const ApiRejected& j) { return PcDecideOutcome{ownerProblem(j)}; },
                             [](const ApiFailed&) { return PcDecideOutcome{PcSignInProblem::unavailable}; },
                         },
                         r);
}

QCoro::Task<PairOutcome> AuthService::pairDevice(QString token) {
    auto api = client();
    auto call = api->post(QStringLiteral("/devices/pair"), Json{{"token", utf8(token)}});
    const ApiResult r = co_await std::move(call);
    if (std::holds_alternative<ApiOffline>(r)) co_return PairOutcome{PairProblem::offline};
    if (const auto* l = std::get_if<ApiRateLimited>(&r))
        co_return PairOutcome{PairProblem::tooManyRequests, std::nullopt, l->retryAfter};
    if (std::holds_alternative<ApiUnauthorized>(r)) co_return PairOutcome{PairProblem::invalidCode};
    if (const auto* j = std::get_if<ApiRejected>(&r))
        co_return PairOutcome{j->status == 409 ? PairProblem::deviceLimit : PairProblem::invalidCode};
    const auto* ok = std::get_if<ApiOk>(&r);
    if (!ok || !ok->value) co_return PairOutcome{PairProblem::unavailable};
    auto pair = TokenPair::parse(*ok->value);
    const auto device = ok->value->is_object() && ok->value->contains("device") ? ok->value->at("device") : Json();
    const auto id = json_read::text(device, "id");
    const auto shopId = json_read::text(device, "shopId");
    const auto counter = json_read::text(device, "counterCode");
    const auto role = json_read::text(device, "role");
    const bool roleFits = role == QLatin1String("CASHIER") || role == QLatin1String("HELPER");
    if (!pair || !id || id->isEmpty() || !shopId || shopId->isEmpty() || !counter || counter->isEmpty() || !roleFits) {
        co_return PairOutcome{PairProblem::unavailable};
    }
    if (!co_await keep(std::move(*pair))) co_return PairOutcome{PairProblem::unavailable};
    co_return PairOutcome{std::nullopt, DeviceIdentity{*shopId, *id, *counter, *role}};
}

}  // namespace tavelko
