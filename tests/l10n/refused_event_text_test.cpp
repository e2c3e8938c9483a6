#include "l10n/refused_event_text.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tavelko {
namespace {

const AppLocalizations& en() { return lookupAppLocalizations(AppLanguage::En); }
const AppLocalizations& hi() { return lookupAppLocalizations(AppLanguage::Hi); }
const AppLocalizations& kn() { return lookupAppLocalizations(AppLanguage::Kn); }

QString u(const char* s) { return QString::fromUtf8(s); }

RefusedEventLookups lookups() {
    RefusedEventLookups l;
    l.productNameOf = [](const QString& id) -> std::optional<QString> {
        if (id == QLatin1String("p-1")) return QStringLiteral("Basmati Rice 5kg");
        return std::nullopt;
    };
    l.saleOf = [](const QString& payload, const QDateTime&) -> std::optional<RefusedSale> {
        if (!payload.contains(QLatin1String("billNumber"))) return std::nullopt;
        return RefusedSale{QStringLiteral("C1-0042"), 2, 12345};
    };
    l.stockReasonLabelOf = [](const QString& code, const AppLocalizations& t) {
        return code == QLatin1String("DAMAGED") && t.language() == AppLanguage::Hi ? u("ख़राब") : code;
    };
    return l;
}

RefusedEventText describe(const char* type, const AppLocalizations& l, std::optional<QString> lastError,
                          const char* payload, const RefusedEventLookups& look = lookups()) {
    return describeRefusedEvent(u(type), l, lastError, u(payload), look, QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
}

TEST(RefusedEvent, ARefusedSaleNamesItsBillLinesAndTotal) {
    const QString payload = QStringLiteral(R"({"billNumber":"C1-0042"})");
    const auto e = describe("SALE_DELTA", en(), QStringLiteral("HTTP 409"), payload.toUtf8().constData());
    EXPECT_EQ(e.title, "Sale C1-0042");
    EXPECT_EQ(e.detail, "2 items, total ₹123.45");
    EXPECT_EQ(e.reasonText,
              "It clashes with something the server already has (for example the same bill number or barcode). "
              "This sale is not in the server's records, so its stock and profit are missing there.");
    const auto k = describe("SALE_DELTA", kn(), QStringLiteral("HTTP 409"), payload.toUtf8().constData());
    EXPECT_EQ(k.title, u("ಮಾರಾಟ C1-0042"));
    EXPECT_EQ(k.detail, u("2 ಐಟಂಗಳು, ಒಟ್ಟು ₹123.45"));

    const auto unreadable = describe("SALE_DELTA", hi(), std::nullopt, "{");
    EXPECT_EQ(unreadable.title, u("एक बिक्री"));
    EXPECT_EQ(unreadable.detail, "");
}

TEST(RefusedEvent, TitlesAndDetailsFollowTheEventsPayload) {
    struct Case {
        const char* name;
        const char* type;
        const char* payload;
        const AppLocalizations* l10n;
        const char* title;
        const char* detail;
    };
    const std::vector<Case> cases = {
        {"new item", "PRODUCT_CREATE", R"({"productName":"Toor Dal 1kg"})", &en(), "New item: Toor Dal 1kg", ""},
        {"new item, name not a text", "PRODUCT_CREATE", R"({"productName":42})", &kn(), "ಹೊಸ ಐಟಂ: ಗೊತ್ತಿಲ್ಲ", ""},
        {"new item, payload a list", "PRODUCT_CREATE", R"(["productName"])", &hi(), "नया आइटम: अज्ञात", ""},
        {"stock in, known product", "STOCK_IN_BATCH", R"({"shopProductId":"p-1","quantityAdded":"2.500"})", &en(),
         "Stock in: Basmati Rice 5kg", "Quantity 2.500"},
        {"stock in, unknown product, numeric quantity", "STOCK_IN_BATCH",
         R"({"shopProductId":"p-9","quantityAdded":2.5})", &hi(), "स्टॉक जोड़ा: एक आइटम", ""},
        {"reduce stock, both parts", "STOCK_OUT_ADJUSTMENT",
         R"({"shopProductId":"p-1","quantityRemoved":"1.000","reason":"DAMAGED"})", &hi(),
         "स्टॉक घटाया: Basmati Rice 5kg", "मात्रा 1.000 · ख़राब"},
        {"reduce stock, quantity only", "STOCK_OUT_ADJUSTMENT", R"({"quantityRemoved":"3"})", &en(),
         "Reduce stock: an item", "Quantity 3"},
        {"reduce stock, reason only", "STOCK_OUT_ADJUSTMENT", R"({"reason":"OWN_USE"})", &en(),
         "Reduce stock: an item", "OWN_USE"},
        {"reduce stock, neither", "STOCK_OUT_ADJUSTMENT", "not json", &kn(), "ಸ್ಟಾಕ್ ಕಡಿಮೆ ಮಾಡಲಾಗಿದೆ: ಒಂದು ಐಟಂ", ""},
        {"shift open", "SHIFT_OPEN", "{}", &en(), "Opening a shift", ""},
        {"shift close", "SHIFT_CLOSE", "{}", &kn(), "ಶಿಫ್ಟ್ ಮುಚ್ಚುವುದು", ""},
        {"quote accept", "QUOTE_ACCEPT", "{}", &hi(), "रीस्टॉक ऑफ़र स्वीकार करना", ""},
        {"quote decline", "QUOTE_DECLINE", "{}", &en(), "Declining a restock offer", ""},
        {"other type", "BILL_HANDOVER", R"({"productName":"x"})", &kn(), "ಒಂದು ಬದಲಾವಣೆ", ""},
    };
    for (const Case& c : cases) {
        const auto e = describe(c.type, *c.l10n, std::nullopt, c.payload);
        EXPECT_EQ(e.title, u(c.title)) << c.name;
        EXPECT_EQ(e.detail, u(c.detail)) << c.name;
    }
}

TEST(RefusedEvent, TheReasonJoinsTheCauseOfTheLastErrorWithTheEffectOfTheType) {
    struct Case {
        const char* type;
        std::optional<QString> lastError;
        const char* cause;
        const char* effect;
    };
    const std::vector<Case> cases = {
        {"PRODUCT_CREATE", QStringLiteral("PRODUCT_REFUSED"), "The server refused the item it depends on.",
         "The server does not have this item."},
        {"STOCK_IN_BATCH", QStringLiteral("UNREADABLE"), "It could not be read on this device.",
         "This stock is not in the server's records."},
        {"BILL_HANDOVER", QStringLiteral("UNSUPPORTED"), "This version of the app does not know how to send it.",
         "The server did not take it."},
        {"SHIFT_CLOSE", QStringLiteral("HTTP 400"), "The server found something in it that it cannot accept.",
         "The server did not record this count, so the shift stays open there."},
        {"SHIFT_CLOSE", QStringLiteral("HTTP 422"), "The server found something in it that it cannot accept.",
         "The server did not record this count, so the shift stays open there."},
        {"QUOTE_DECLINE", QStringLiteral("HTTP 404"), "The server does not know this offer.",
         "The server did not record your answer, so the offer is still open there. You can answer it again."},
        {"STOCK_IN_BATCH", QStringLiteral("HTTP 404"), "The server does not know an item in it.",
         "This stock is not in the server's records."},
        {"STOCK_OUT_ADJUSTMENT", QStringLiteral("HTTP 409"), "The item may have been deleted on another device.",
         "The server did not take this stock off its books. The stock on this phone goes back to the server's "
         "number after the next sync."},
        {"QUOTE_ACCEPT", QStringLiteral("HTTP 500"), "The server refused it (500).",
         "No stock was added: the server did not record your answer. You can answer the offer again."},
        {"SHIFT_OPEN", QStringLiteral("HTTP"), "The server refused it.",
         "The server does not know this shift, so its sales will not be counted in a tally."},
        {"SHIFT_OPEN", QStringLiteral("HTTP "), "The server refused it.",
         "The server does not know this shift, so its sales will not be counted in a tally."},
        {"SHIFT_OPEN", QStringLiteral("PARTIAL:1.500"), "The server refused it.",
         "The server does not know this shift, so its sales will not be counted in a tally."},
        {"SALE_DELTA", std::nullopt, "The server refused it.",
         "This sale is not in the server's records, so its stock and profit are missing there."},
        {"SALE_DELTA", QStringLiteral("product_refused"), "The server refused it.",
         "This sale is not in the server's records, so its stock and profit are missing there."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(c.type, en(), c.lastError, "{}").reasonText, u(c.cause) + ' ' + u(c.effect))
            << c.type << " " << c.lastError.value_or("<none>").toStdString();
    }
    EXPECT_EQ(describe("QUOTE_ACCEPT", hi(), QStringLiteral("HTTP 503"), "{}").reasonText,
              u("सर्वर ने इसे अस्वीकार किया (503)। कोई स्टॉक नहीं जुड़ा: सर्वर ने आपका जवाब दर्ज नहीं किया। आप ऑफ़र का फिर से जवाब दे सकते हैं।"));
}

TEST(RefusedEvent, APartlyAppliedReductionTellsTheUnfilledQuantityAndNothingElse) {
    EXPECT_EQ(describe("STOCK_OUT_ADJUSTMENT", en(), QStringLiteral("PARTIAL:1.500"), "{}").reasonText,
              "The server had less of this item than you took off, so 1.5 could not be taken off its books (a sale "
              "probably reached it first). The stock on this phone goes back to the server's number after the next "
              "sync.");
    EXPECT_TRUE(describe("STOCK_OUT_ADJUSTMENT", kn(), QStringLiteral("PARTIAL:2.000"), "{}")
                    .reasonText.contains(u("ಅದರ ಲೆಕ್ಕದಿಂದ 2 ಕಡಿಮೆ")));
    for (const char* unreadable : {"PARTIAL:", "PARTIAL:-1", "PARTIAL:1.2345", "PARTIAL:abc", "PARTIAL:1."}) {
        EXPECT_EQ(describe("STOCK_OUT_ADJUSTMENT", en(), u(unreadable), "{}").reasonText,
                  "The server refused it. The server did not take this stock off its books. The stock on this "
                  "phone goes back to the server's number after the next sync.")
            << unreadable;
    }
}

TEST(RefusedEvent, LookupsThatFailOrAreMissingGiveTheFallbackTexts) {
    RefusedEventLookups throwing;
    throwing.productNameOf = [](const QString&) -> std::optional<QString> { throw std::runtime_error("db"); };
    throwing.saleOf = [](const QString&, const QDateTime&) -> std::optional<RefusedSale> {
        throw std::runtime_error("bad");
    };
    EXPECT_EQ(describe("STOCK_IN_BATCH", en(), std::nullopt, R"({"shopProductId":"p-1"})", throwing).title,
              "Stock in: an item");
    EXPECT_EQ(describe("SALE_DELTA", en(), std::nullopt, R"({"billNumber":"1"})", throwing).title, "A sale");
    EXPECT_EQ(describe("STOCK_OUT_ADJUSTMENT", en(), std::nullopt, R"({"reason":"EXPIRED"})", {}).detail, "EXPIRED");
}

TEST(RefusedEvent, TheOutboxRowIsReadForTypeErrorAndPayload) {
    db::OutboxEvent row;
    row.eventType = QStringLiteral("PRODUCT_CREATE");
    row.payloadJson = QStringLiteral(R"({"productName":"Surf Excel 1kg"})");
    row.lastError = QStringLiteral("HTTP 404");
    row.createdAtMs = 1700000000000;
    EXPECT_EQ(describeRefusedEvent(row, en(), lookups()),
              (RefusedEventText{"New item: Surf Excel 1kg", "",
                                "The server does not know an item in it. The server does not have this item."}));
}

TEST(TooManyTries, TheWaitIsInSecondsBelow90AndInWholeMinutesRoundedUpFrom90) {
    struct Case {
        std::optional<qint64> seconds;
        const char* english;
    };
    const std::vector<Case> cases = {
        {std::nullopt, "Too many tries. Please wait a little and try again."},
        {-5, "Too many tries. Please wait a little and try again."},
        {1, "Too many tries. Please wait 1 second and try again."},
        {89, "Too many tries. Please wait 89 seconds and try again."},
        {90, "Too many tries. Please wait 2 minutes and try again."},
        {120, "Too many tries. Please wait 2 minutes and try again."},
        {121, "Too many tries. Please wait 3 minutes and try again."},
        {150, "Too many tries. Please wait 3 minutes and try again."},
        {3600, "Too many tries. Please wait 60 minutes and try again."},
    };
    for (const Case& c : cases) EXPECT_EQ(tooManyTriesText(c.seconds, en()), u(c.english));
    EXPECT_EQ(tooManyTriesText(1, hi()), u("बहुत ज़्यादा कोशिशें हो गईं। कृपया 1 सेकंड रुकें और फिर कोशिश करें।"));
    EXPECT_EQ(tooManyTriesText(45, kn()), u("ತುಂಬಾ ಪ್ರಯತ್ನಗಳಾಗಿವೆ. ದಯವಿಟ್ಟು 45 ಸೆಕೆಂಡ್ಗಳು ಕಾಯಿರಿ ಮತ್ತು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."));
    EXPECT_EQ(tooManyTriesText(150, kn()), u("ತುಂಬಾ ಪ್ರಯತ್ನಗಳಾಗಿವೆ. ದಯವಿಟ್ಟು 3 ನಿಮಿಷಗಳು ಕಾಯಿರಿ ಮತ್ತು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."));
    EXPECT_EQ(tooManyTriesText(std::nullopt, hi()), u("बहुत ज़्यादा कोशिशें हो गईं। थोड़ी देर रुककर फिर कोशिश करें।"));
    EXPECT_EQ(tooManyTriesText(std::numeric_limits<qint64>::max(), en()),
              "Too many tries. Please wait 153722867280912931 minutes and try again.");
}

}  // namespace
}  // namespace tavelko
