#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace tavelko {

// One device paired to the shop, as the server lists it for the owner.
struct ShopDevice {
    QString id;
    QString counterCode;
    QString role;  // "OWNER", "CASHIER" or "HELPER"
    QString name;
    bool active = false;
    std::optional<QDateTime> lastSeenAt;  // UTC

    bool isOwner() const { return role == QLatin1String("OWNER"); }
    bool operator==(const ShopDevice&) const = default;

    // The devices of a {"devices": [...]} answer in order, or nothing when any item fails.
    static std::optional<std::vector<ShopDevice>> parseList(const nlohmann::ordered_json& body);
};

// An offer to pair a new counter: the owner's screen shows `qrPayload` as a QR code.
struct PairingOffer {
    QString qrPayload;
    QString role;  // "CASHIER" or "HELPER"
    QDateTime expiresAt;  // UTC

    bool operator==(const PairingOffer&) const = default;

    // `nowMs` is the clock when the answer arrived.
    static std::optional<PairingOffer> parse(const nlohmann::ordered_json& body, qint64 nowMs);
};

// An ISO-8601 date and time in its own zone (local time without one), or nothing.
std::optional<QDateTime> parseAnswerDateTime(const QString& text);

// How long ago something was last seen, in its largest whole unit.
enum class SeenUnit { justNow, minutes, hours, days };
struct SeenAgo {
    SeenUnit unit = SeenUnit::justNow;
    qint64 amount = 0;  // 0 for justNow
    bool operator==(const SeenAgo&) const = default;
};
// Whole minutes, rounded down; under one (a time ahead of now too) is just now.
SeenAgo seenAgo(const QDateTime& lastSeen, qint64 nowMs);

}  // namespace tavelko
