#pragma once

#include "data/restock/restock_quote_repository.h"
#include "data/sync/sync_fixture.h"
#include "domain/device_identity.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace tavelko::test {

// Offer pages as the server writes them, to be bent into the malformed shapes.
inline Json lineJson(const std::string& productId = "p-1", const std::string& quantity = "2.000",
                     const std::string& price = "40.00") {
    return Json{{"shopProductId", productId}, {"productName", "Toor Dal 1kg"}, {"categoryCode", "staples"},
                {"unitType", "PCS"},          {"quantity", quantity},         {"quotedUnitPrice", price},
                {"lineTotal", "80.00"},        {"outcome", nullptr},           {"skipReason", nullptr}};
}

inline Json sellerJson() {
    return Json{{"name", "Ravi Kumar"},
                {"company", "Lakshmi Traders"},
                {"phone", "+919845012345"},
                {"selfieFileId", "0190a1b2-c3d4-7e5f-8a9b-0c1d2e3f4a5b"}};
}

// Created at 2026-01-01 09:00 UTC, open until 2026-01-03 09:00 UTC.
inline Json offerJson(const std::string& quoteId = "q-1", const std::string& status = "SENT") {
    return Json{{"quoteId", quoteId},
                {"salespersonName", "Lakshmi Traders"},
                {"status", status},
                {"createdAt", "2026-01-01T09:00:00.000Z"},
                {"expiresAt", "2026-01-03T09:00:00.000Z"},
                {"decidedAt", nullptr},
                {"totalAmount", "80.00"},
                {"lines", Json::array({lineJson()})},
                {"seller", sellerJson()}};
}

inline Json pageJson(std::vector<Json> offers, std::optional<std::string> cursor = std::nullopt) {
    Json quotes = Json::array();
    for (auto& o : offers) quotes.push_back(std::move(o));
    return Json{{"quotes", quotes}, {"nextCursor", cursor ? Json(*cursor) : Json(nullptr)}};
}

inline constexpr qint64 kCreatedMs = 1767258000000;  // 2026-01-01T09:00:00Z
inline constexpr qint64 kExpiresMs = 1767430800000;  // 2026-01-03T09:00:00Z

inline DeviceIdentity identityAs(const char* role) {
    return DeviceIdentity{QStringLiteral("shop-1"), QStringLiteral("device-1"), QStringLiteral("C1"),
                          QString::fromLatin1(role)};
}

// A finished read of the identity; a plain function, so no coroutine lambda is involved.
inline QCoro::Task<std::optional<DeviceIdentity>> readyIdentity(std::optional<DeviceIdentity> identity) {
    co_return identity;
}

// The restock store over the worker's real database file and outbox, with the device's
// identity set by the test.
class RestockFixture : public WorkerFixture {
protected:
    std::optional<DeviceIdentity> identity = identityAs("OWNER");
    RestockQuoteRepository quotes{database.get(), outbox.get(), &ids,
                                  [this] { return readyIdentity(identity); },
                                  clock.function()};

    // One offer from the server's JSON, stored through a pull.
    void store(std::vector<Json> offers, bool complete = true);
    std::vector<db::RestockQuoteRow> rows() { return runTask(quotes.all()); }
    std::optional<db::RestockQuoteRow> row(const QString& quoteId) {
        for (auto& r : rows())
            if (r.quoteId == quoteId) return r;
        return std::nullopt;
    }
    std::vector<db::RestockQuoteLineRow> lines(const QString& quoteId) {
        return runTask(database->read([this, quoteId](db::Db& d) {
            return d.select(database->restockQuoteLines(), QStringLiteral("WHERE quote_id = ? ORDER BY position"),
                            {quoteId});
        }));
    }
    std::vector<db::OutboxEvent> events() { return OutboxFixture::rows(); }
    // Sets the decision columns directly, as an earlier answer would have left them.
    void forceDecision(const QString& quoteId, const QString& state, std::optional<QString> outcome = {},
                       std::optional<QString> reason = {}, const QString& action = QStringLiteral("ACCEPT"));
};

}  // namespace tavelko::test
