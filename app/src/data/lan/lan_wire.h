#pragma once

// The shop hub protocol's records, headers and signatures, shared by the hub server, the hub
// client and the local server's key issuing. Everything here is pure; readers give nothing for
// any malformed shape.

#include "data/repositories/handover_records.h"
#include "data/repositories/lan_notice.h"
#include "domain/cart_state.h"

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace tavelko {

using LanJson = nlohmann::ordered_json;

// The three HMAC labels; the same on every device and in the server's key issuing.
extern const char kLanKeyLabel[];
extern const char kLanRequestLabel[];
extern const char kLanResponseLabel[];

bool isLanIdText(const QString& text);        // device and product ids
bool isLanCounterCode(const QString& text);
bool isLanNonce(const QString& text);
bool isLanSignature(const QString& text);     // also a device key
bool isLanRole(const QString& text);
bool isLanBillNumber(const QString& text);   // counter code, "-", 1 to 9 digits

// The text a device key signs: label ":" version ":" device id ":" role.
QString lanKeyMessage(qint64 keyVersion, const QString& deviceId, const QString& role);
// Throws std::invalid_argument ("role: not a device role", "keyVersion: must be 1 or more",
// "deviceId: must not be empty", checked in that order).
QString deriveLanDeviceKey(const QString& deviceId, qint64 keyVersion, const QString& role, const QString& shopSecret);

// Compact JSON, keys in insertion order, as UTF-8 bytes.
QByteArray encodeLanBody(const LanJson& body);

QString lanRequestCanonical(const QString& bodyHash, const QString& counterCode, const QString& deviceId,
                            qint64 keyVersion, const QString& method, const QString& nonce, const QString& role,
                            const QString& target, qint64 timeMs);
QString signLanRequest(const QByteArray& body, const QString& counterCode, const QString& deviceId,
                       const QString& deviceKey, qint64 keyVersion, const QString& method, const QString& nonce,
                       const QString& role, const QString& target, qint64 timeMs);
QString lanResponseCanonical(const QString& bodyHash, const QString& nonce, int status);
QString signLanResponse(const QByteArray& body, const QString& deviceKey, const QString& nonce, int status);

// A header's value by (lower-case) name, or nothing.
using LanHeaderLookup = std::function<std::optional<QString>(const QByteArray& name)>;

struct LanAuthHeaders {
    QString deviceId;
    QString role;
    QString counterCode;
    qint64 keyVersion = 0;
    qint64 timeMs = 0;
    QString nonce;
    QString signature;

    static std::optional<LanAuthHeaders> parse(const LanHeaderLookup& lookup);
    // "x-zv-device", "x-zv-role", "x-zv-counter", "x-zv-key-version", "x-zv-time",
    // "x-zv-nonce", "x-zv-signature", in this order.
    std::vector<std::pair<QByteArray, QByteArray>> toMap() const;
    bool operator==(const LanAuthHeaders&) const = default;
};

inline constexpr char kLanSignatureHeader[] = "x-zv-signature";

struct LanError {
    QString error;
    std::optional<QString> reason;
    std::optional<qint64> keyVersion;

    static std::optional<LanError> fromJson(const LanJson& value);
    LanJson toJson() const;
    bool operator==(const LanError&) const = default;
};

// LanNoticeItem and LanNotice are declared in lan_notice.h.
std::optional<LanNoticeItem> lanNoticeItemFromJson(const LanJson& value);
LanJson toJson(const LanNoticeItem& item);
std::optional<LanNotice> lanNoticeFromJson(const LanJson& value);
LanJson toJson(const LanNotice& notice);
std::optional<std::vector<LanNoticeItem>> parseNoticeItems(const LanJson& value);

struct LanNoticeSubmit {
    QString eventId;
    std::vector<LanNoticeItem> items;

    static std::optional<LanNoticeSubmit> fromJson(const LanJson& value);
    LanJson toJson() const;
    bool operator==(const LanNoticeSubmit&) const = default;
};

struct LanNoticeList {
    qint64 latestSeq = 0;
    std::vector<LanNotice> notices;
    bool operator==(const LanNoticeList&) const = default;
};
std::optional<LanNoticeList> parseLanNoticeList(const LanJson& value);

// A hub cart's state as it travels; read into HubCartState where it is acted on.
namespace LanCartState {
inline const QString waiting = wireName(HubCartState::waiting);
inline const QString claimed = wireName(HubCartState::claimed);
inline const QString collected = wireName(HubCartState::collected);
inline const QString cancelled = wireName(HubCartState::cancelled);
bool isOpen(const QString& state);
bool isKnown(const QString& state);
}  // namespace LanCartState

// Cart lines with the hub's limits (1 to 200 lines, names, units, quantities, prices, totals).
std::optional<std::vector<CartLine>> parseLines(const LanJson& value);
// The compact JSON list the hub stores and compares.
QString lanLinesText(const std::vector<CartLine>& lines);

struct LanCartSubmit {
    QString billId;
    QString billNumber;
    std::vector<CartLine> lines;

    qint64 grossPaise() const;
    static std::optional<LanCartSubmit> fromJson(const LanJson& value);
    LanJson toJson() const;
    bool operator==(const LanCartSubmit&) const = default;
};

// A cart as the hub shows it to devices.
struct LanCartView {
    QString billId;
    QString billNumber;
    qint64 token = 0;
    QString fromCounterCode;
    QString state;
    qint64 createdAtMs = 0;
    qint64 updatedAtMs = 0;
    qint64 grossPaise = 0;
    std::optional<QString> claimedByCounterCode;
    std::optional<qint64> leaseUntilMs;
    std::vector<CartLine> lines;

    static std::optional<LanCartView> fromJson(const LanJson& value);
    // Writes "claimedByCounterCode" and "leaseUntilMs" as null when absent.
    LanJson toJson() const;
    bool operator==(const LanCartView&) const = default;
};
std::optional<std::vector<LanCartView>> parseLanCartList(const LanJson& value);

// The verified caller as the hub store sees it.
struct LanActor {
    QString deviceId;
    QString counterCode;
    QString role;

    bool isHelper() const { return role == QLatin1String("HELPER"); }
    bool isCounter() const { return role == QLatin1String("OWNER") || role == QLatin1String("CASHIER"); }
    bool operator==(const LanActor&) const = default;
};

// A device id and the counter code the hub holds it to: the first one it spoke for.
struct LanCounterPin {
    QString deviceId;
    QString counterCode;
    bool operator==(const LanCounterPin&) const = default;
};

// Strict UTF-8 then JSON; nothing for either kind of fault.
std::optional<LanJson> decodeLanJson(const QByteArray& bytes);

}  // namespace tavelko
