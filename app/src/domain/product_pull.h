#pragma once

#include "domain/shop_location.h"

#include <QString>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace tavelko {

// One product as a pull page carries it. Money in paise, quantities in milli-units.
struct PulledProduct {
    QString shopProductId;
    qint64 shopItemCode = 0;
    std::optional<QString> barcodeEan;
    QString productName;  // as sent, not trimmed
    QString categoryCode;
    std::optional<QString> categoryOtherText;
    QString unitType;
    std::optional<QString> imageUrl;
    qint64 currentSellingPrice = 0;
    qint64 lowStockThreshold = 0;
    qint64 totalAvailableQuantity = 0;  // may be negative
    bool isActive = false;
    qint64 changeSeq = 0;

    bool operator==(const PulledProduct&) const = default;
};

// The shop settings that travel with a pull page.
struct PullSettings {
    QString shopName;  // as sent
    bool hasUpiVpa = false;  // the key was there, also as null
    std::optional<QString> upiVpa;  // normalised
    std::optional<bool> discoverable;
    std::optional<bool> locationSet;
    bool hasLocation = false;  // the key was there, also as null
    std::optional<ShopLocation> location;

    bool operator==(const PullSettings&) const = default;
};

struct PullPage {
    std::vector<PulledProduct> products;  // in page order
    std::optional<PullSettings> settings;
    qint64 nextCursor = 0;
    bool hasMore = false;

    bool operator==(const PullPage&) const = default;
};

// The answer to GET "/sync/pull?since=<since>" as a page, or nothing when the page or any
// of its products breaks a rule. A settings block that breaks a rule is dropped alone.
std::optional<PullPage> parsePullPage(const nlohmann::ordered_json& body, qint64 since);

// The settings block alone; nothing when it breaks a rule.
std::optional<PullSettings> parsePullSettings(const nlohmann::ordered_json& block);

}  // namespace tavelko
