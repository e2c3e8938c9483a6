#include "domain/product_edit.h"

#include "domain/iso_instant.h"
#include "domain/json_read.h"
#include "domain/money.h"

#include <QHashFunctions>

#include <array>
#include <cmath>

namespace tavelko {

namespace jr = json_read;
using Json = nlohmann::ordered_json;

namespace {

Json bodyStart(const QString& eventId, const QString& shopId, const QString& deviceId, qint64 occurredAt) {
    Json body = Json::object();
    body["eventId"] = eventId.toStdString();
    body["shopId"] = shopId.toStdString();
    body["deviceId"] = deviceId.toStdString();
    body["occurredAt"] = isoUtcMillis(occurredAt).toStdString();
    return body;
}

Json textOrNull(const std::optional<QString>& v) {
    if (!v || v->isEmpty()) return Json(nullptr);
    return Json(v->toStdString());
}

// Text, null, or missing (counted as null); any other kind fails.
bool optionalText(const Json& obj, const char* key, std::optional<QString>& out) {
    const auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) {
        out.reset();
        return true;
    }
    out = jr::asText(*it);
    return out.has_value();
}

}  // namespace

std::optional<QString> ProductFields::effectiveOtherText() const {
    return categoryCode == u"others" ? categoryOtherText : std::nullopt;
}

bool ProductFields::operator==(const ProductFields& o) const {
    return productName == o.productName && barcodeEan == o.barcodeEan && categoryCode == o.categoryCode &&
           effectiveOtherText() == o.effectiveOtherText() && currentSellingPrice == o.currentSellingPrice &&
           lowStockThreshold == o.lowStockThreshold;
}

QString toString(ProductProblemKind kind) {
    static const std::array<const char*, 15> names{
        "sessionEnded", "notAllowed", "notFound", "barcodeTaken", "pluTaken",
        "unitLocked", "inactive", "alreadyActive", "countAboveStock", "batchExhausted",
        "batchNotFound", "invalid", "tooManyRequests", "offline", "unavailable"};
    return QStringLiteral("ProductProblemKind.") + QString::fromLatin1(names[static_cast<std::size_t>(kind)]);
}

std::optional<Json> buildProductUpdateEvent(const ProductFields& edited, const ProductFields& current,
                                            const QString& deviceId, const QString& eventId, qint64 occurredAt,
                                            const QString& shopId) {
    if (edited == current) return std::nullopt;
    Json body = bodyStart(eventId, shopId, deviceId, occurredAt);
    if (edited.productName != current.productName) body["productName"] = edited.productName.toStdString();
    if (edited.barcodeEan != current.barcodeEan) body["barcodeEan"] = textOrNull(edited.barcodeEan);
    const bool categoryChanged = edited.categoryCode != current.categoryCode ||
                                 edited.effectiveOtherText() != current.effectiveOtherText();
    if (categoryChanged) {
        body["categoryCode"] = edited.categoryCode.toStdString();
        if (edited.categoryCode == u"others") body["categoryOtherText"] = textOrNull(edited.effectiveOtherText());
    }
    if (edited.currentSellingPrice != current.currentSellingPrice)
        body["sellingPrice"] = formatPaise(edited.currentSellingPrice).toStdString();
    if (edited.lowStockThreshold != current.lowStockThreshold)
        body["lowStockThreshold"] = formatMilli(edited.lowStockThreshold).toStdString();
    return body;
}

std::optional<EditedProduct> parseEditedProduct(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto id = jr::text(json, "shopProductId");
    const auto name = jr::text(json, "productName");
    const auto category = jr::text(json, "categoryCode");
    const auto active = jr::boolean(json, "isActive");
    const auto price = jr::paise(json, "currentSellingPrice");
    const auto threshold = jr::milli(json, "lowStockThreshold");
    std::optional<QString> barcode, otherText;
    if (!id || !name || !category || !active || !price || !threshold || !jr::isArray(json, "changes") ||
        !jr::isArray(json, "cancelledPriceSwitches") || !optionalText(json, "barcodeEan", barcode) ||
        !optionalText(json, "categoryOtherText", otherText))
        return std::nullopt;
    const auto cancelled = static_cast<int>(json["cancelledPriceSwitches"].size());
    return EditedProduct{ProductFields{*name, barcode, *category, otherText, *price, *threshold}, *active, cancelled};
}

Json buildProductStateEvent(const QString& deviceId, const QString& eventId, qint64 occurredAt,
                            const QString& shopId) {
    return bodyStart(eventId, shopId, deviceId, occurredAt);
}

std::optional<ProductState> parseProductState(const Json& json) {
    if (!jr::text(json, "shopProductId") || !jr::boolean(json, "isActive") ||
        !jr::milli(json, "totalAvailableQuantity", true))
        return std::nullopt;
    return ProductState{};
}

ProductProblemKind productProblemOf(int status, const std::optional<QString>& code) {
    if (code) {
        static const std::array<std::pair<const char16_t*, ProductProblemKind>, 9> byCode{{
            {u"DUPLICATE_BARCODE", ProductProblemKind::barcodeTaken},
            {u"PLU_TAKEN", ProductProblemKind::pluTaken},
            {u"UNIT_LOCKED", ProductProblemKind::unitLocked},
            {u"PRODUCT_INACTIVE", ProductProblemKind::inactive},
            {u"PRODUCT_ACTIVE", ProductProblemKind::alreadyActive},
            {u"PRODUCT_NOT_FOUND", ProductProblemKind::notFound},
            {u"COUNT_ABOVE_STOCK", ProductProblemKind::countAboveStock},
            {u"BATCH_EXHAUSTED", ProductProblemKind::batchExhausted},
            {u"BATCH_NOT_FOUND", ProductProblemKind::batchNotFound},
        }};
        for (const auto& [c, kind] : byCode)
            if (*code == QStringView(c)) return kind;
    }
    if (status == 403) return ProductProblemKind::notAllowed;
    if (status == 404) return ProductProblemKind::notFound;
    return ProductProblemKind::unavailable;
}

}  // namespace tavelko

std::size_t std::hash<tavelko::ProductFields>::operator()(const tavelko::ProductFields& f) const noexcept {
    std::size_t h = qHash(f.productName);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(f.barcodeEan ? qHash(*f.barcodeEan) + 1 : 0);
    mix(qHash(f.categoryCode));
    const auto other = f.effectiveOtherText();
    mix(other ? qHash(*other) + 1 : 0);
    mix(std::hash<qint64>{}(f.currentSellingPrice));
    mix(std::hash<qint64>{}(f.lowStockThreshold));
    return h;
}
