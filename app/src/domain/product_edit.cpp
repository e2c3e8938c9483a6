#include "domain/product_edit.h"

#include "l10n/refused_event_text.h"

#include "domain/iso_instant.h"
#include "domain/json_read.h"
#include "domain/money.h"

#include <array>
#include <cmath>

namespace tavelko {

namespace jr = json_read;
using Json = nlohmann::ordered_json;

namespace {

struct ProblemTexts {
    ProductProblemKind kind;
    const char16_t* en;
    const char16_t* hi;
    const char16_t* kn;
};

const std::array<ProblemTexts, 14> kProblemTexts{{
    {ProductProblemKind::sessionEnded,
     u"Your sign-in ended. Sign in again to save this.",
     u"आपका साइन-इन खत्म हो गया। इसे सेव करने के लिए फिर से साइन इन करें।",
     u"ನಿಮ್ಮ ಸೈನ್-ಇನ್ ಮುಗಿದಿದೆ. ಇದನ್ನು ಉಳಿಸಲು ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಿ."},
    {ProductProblemKind::notAllowed,
     u"Only the shop owner can change items.",
     u"आइटम सिर्फ़ दुकान का मालिक बदल सकता है।",
     u"ಐಟಂಗಳನ್ನು ಅಂಗಡಿಯ ಮಾಲೀಕರು ಮಾತ್ರ ಬದಲಾಯಿಸಬಹುದು."},
    {ProductProblemKind::notFound,
     u"The server does not know this item yet. Wait until this device has finished syncing, then try again.",
     u"सर्वर इस आइटम को अभी नहीं जानता। इस डिवाइस का भेजना पूरा होने तक रुकें, फिर कोशिश करें।",
     u"ಸರ್ವರ್ಗೆ ಈ ಐಟಂ ಇನ್ನೂ ಗೊತ್ತಿಲ್ಲ. ಈ ಸಾಧನ ಕಳುಹಿಸುವುದನ್ನು ಮುಗಿಸುವವರೆಗೆ ಕಾಯಿರಿ, ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."},
    {ProductProblemKind::barcodeTaken,
     u"This barcode is already used by another item.",
     u"यह बारकोड पहले से किसी दूसरे आइटम में इस्तेमाल हो रहा है।",
     u"ಈ ಬಾರ್ಕೋಡ್ ಈಗಾಗಲೇ ಬೇರೆ ಐಟಂನಲ್ಲಿ ಬಳಕೆಯಲ್ಲಿದೆ."},
    {ProductProblemKind::pluTaken,
     u"That item number is already used by another item.",
     u"वह आइटम नंबर पहले से किसी दूसरे आइटम में इस्तेमाल हो रहा है।",
     u"ಆ ಐಟಂ ಸಂಖ್ಯೆ ಈಗಾಗಲೇ ಬೇರೆ ಐಟಂನಲ್ಲಿ ಬಳಕೆಯಲ್ಲಿದೆ."},
    {ProductProblemKind::unitLocked,
     u"The unit cannot change once an item has stock or sales.",
     u"आइटम में स्टॉक या बिक्री होने के बाद इकाई नहीं बदल सकती।",
     u"ಐಟಂಗೆ ಸ್ಟಾಕ್ ಅಥವಾ ಮಾರಾಟ ಆದ ನಂತರ ಘಟಕ ಬದಲಾಗುವುದಿಲ್ಲ."},
    {ProductProblemKind::inactive,
     u"This item was removed. Bring it back first.",
     u"यह आइटम हटा दिया गया था। पहले इसे वापस लाएँ।",
     u"ಈ ಐಟಂ ಅನ್ನು ತೆಗೆಯಲಾಗಿತ್ತು. ಮೊದಲು ಅದನ್ನು ಮರಳಿ ತನ್ನಿ."},
    {ProductProblemKind::alreadyActive,
     u"This item is already back in the list.",
     u"यह आइटम पहले से सूची में वापस है।",
     u"ಈ ಐಟಂ ಈಗಾಗಲೇ ಪಟ್ಟಿಯಲ್ಲಿ ಮರಳಿ ಇದೆ."},
    {ProductProblemKind::countAboveStock,
     u"You counted more than the server has on its books. Add the difference with Stock IN.",
     u"आपने सर्वर के हिसाब से ज़्यादा गिना है। फ़र्क को स्टॉक जोड़ें से जोड़ें।",
     u"ನೀವು ಸರ್ವರ್ನ ಲೆಕ್ಕಕ್ಕಿಂತ ಹೆಚ್ಚು ಎಣಿಸಿದ್ದೀರಿ. ವ್ಯತ್ಯಾಸವನ್ನು ಸ್ಟಾಕ್ ಸೇರಿಸಿ ಮೂಲಕ ಸೇರಿಸಿ."},
    {ProductProblemKind::batchExhausted,
     u"Nothing is left in this batch, so its buy price cannot be changed any more.",
     u"इस बैच में कुछ नहीं बचा, इसलिए इसका ख़रीद का दाम अब नहीं बदला जा सकता।",
     u"ಈ ಬ್ಯಾಚ್ನಲ್ಲಿ ಏನೂ ಉಳಿದಿಲ್ಲ, ಆದ್ದರಿಂದ ಅದರ ಖರೀದಿ ಬೆಲೆಯನ್ನು ಇನ್ನು ಬದಲಿಸಲು ಸಾಧ್ಯವಿಲ್ಲ."},
    {ProductProblemKind::batchNotFound,
     u"The server does not know this batch. Reload the list and try again.",
     u"सर्वर इस बैच को नहीं जानता। सूची फिर से लोड करें और दोबारा कोशिश करें।",
     u"ಸರ್ವರ್ಗೆ ಈ ಬ್ಯಾಚ್ ಗೊತ್ತಿಲ್ಲ. ಪಟ್ಟಿಯನ್ನು ಮತ್ತೆ ಲೋಡ್ ಮಾಡಿ ಮತ್ತು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."},
    {ProductProblemKind::invalid,
     u"The server did not accept this. Check the fields and try again.",
     u"सर्वर ने इसे नहीं माना। खाने जाँचें और फिर कोशिश करें।",
     u"ಸರ್ವರ್ ಇದನ್ನು ಒಪ್ಪಲಿಲ್ಲ. ಬಾಕ್ಸ್ಗಳನ್ನು ಪರಿಶೀಲಿಸಿ ಮತ್ತು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."},
    {ProductProblemKind::offline,
     u"No internet connection. Items can only be changed while this device is online.",
     u"इंटरनेट कनेक्शन नहीं है। आइटम सिर्फ़ तब बदले जा सकते हैं जब यह डिवाइस ऑनलाइन हो।",
     u"ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕ ಇಲ್ಲ. ಈ ಸಾಧನ ಆನ್ಲೈನ್ ಇದ್ದಾಗ ಮಾತ್ರ ಐಟಂಗಳನ್ನು ಬದಲಾಯಿಸಬಹುದು."},
    {ProductProblemKind::unavailable,
     u"We could not reach the service. Please try again in a moment.",
     u"सेवा तक नहीं पहुँच सके। कृपया थोड़ी देर में फिर कोशिश करें।",
     u"ಸೇವೆಯನ್ನು ತಲುಪಲು ಆಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಸ್ವಲ್ಪ ಸಮಯದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."},
}};

QString inLanguage(const AppLocalizations& l10n, const char16_t* en, const char16_t* hi, const char16_t* kn) {
    switch (l10n.language()) {
        case AppLanguage::Hi: return QString::fromUtf16(hi);
        case AppLanguage::Kn: return QString::fromUtf16(kn);
        case AppLanguage::En: break;
    }
    return QString::fromUtf16(en);
}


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
    if (!it->is_string()) return false;
    out = QString::fromStdString(it->get_ref<const std::string&>());
    return true;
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

QString productProblemText(ProductProblemKind kind, const AppLocalizations& l10n,
                           std::optional<qint64> retryAfterSeconds, const std::optional<QString>& takenBy) {
    if (kind == ProductProblemKind::tooManyRequests) return tooManyTriesText(retryAfterSeconds, l10n);
    if (kind == ProductProblemKind::barcodeTaken && takenBy) {
        switch (l10n.language()) {
            case AppLanguage::Hi: return QStringLiteral("यह बारकोड पहले से ") + *takenBy + QStringLiteral(" में इस्तेमाल हो रहा है।");
            case AppLanguage::Kn: return QStringLiteral("ಈ ಬಾರ್ಕೋಡ್ ಈಗಾಗಲೇ ") + *takenBy + QStringLiteral(" ನಲ್ಲಿ ಬಳಕೆಯಲ್ಲಿದೆ.");
            case AppLanguage::En: break;
        }
        return QStringLiteral("This barcode is already used by ") + *takenBy + u'.';
    }
    for (const auto& t : kProblemTexts)
        if (t.kind == kind) return inLanguage(l10n, t.en, t.hi, t.kn);
    return QString::fromUtf16(kProblemTexts.back().en);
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
