#include "l10n/sale_summary_text.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/history_texts.h"
#include "support/qstring_printer.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace tavelko {
namespace {

using L = AppLocalizations;
using Json = nlohmann::ordered_json;

const L& en() { return lookupAppLocalizations(AppLanguage::En); }
const L& hi() { return lookupAppLocalizations(AppLanguage::Hi); }
const L& kn() { return lookupAppLocalizations(AppLanguage::Kn); }

struct Agreed {
    const char16_t* english;
    const char16_t* hindi;
    const char16_t* kannada;
    std::function<QString(const L&)> reach;
};

void expectAgreed(const std::vector<Agreed>& texts) {
    for (const auto& t : texts) {
        EXPECT_EQ(t.reach(en()), QString::fromUtf16(t.english));
        EXPECT_EQ(t.reach(hi()), QString::fromUtf16(t.hindi)) << QString::fromUtf16(t.english).toStdString();
        EXPECT_EQ(t.reach(kn()), QString::fromUtf16(t.kannada)) << QString::fromUtf16(t.english).toStdString();
    }
}

std::function<QString(const L&)> label(SaleSyncState s) {
    return [s](const L& l) { return saleSyncLabel(s, l); };
}
std::function<QString(const L&)> method(std::optional<QString> m) {
    return [m](const L& l) { return paymentLabel(m, l); };
}

TEST(SaleSummaryText, EveryStateHasItsLabelInEachLanguage) {
    expectAgreed({
        {u"Waiting to sync", u"भेजने के इंतज़ार में", u"ಕಳುಹಿಸಲು ಕಾಯುತ್ತಿದೆ", label(SaleSyncState::waiting)},
        {u"Sent to hub", u"हब को भेजा गया", u"ಹಬ್ಗೆ ಕಳುಹಿಸಲಾಗಿದೆ", label(SaleSyncState::sentToHub)},
        {u"Synced", u"सर्वर तक पहुँचा", u"ಸರ್ವರ್ಗೆ ತಲುಪಿದೆ", label(SaleSyncState::synced)},
        {u"Rejected", u"अस्वीकार हुआ", u"ತಿರಸ್ಕರಿಸಲಾಗಿದೆ", label(SaleSyncState::rejected)},
    });
}

TEST(SaleSummaryText, APaymentMethodIsNamedExactlyAndAnUnknownTextShownAsItIs) {
    expectAgreed({
        {u"Cash", u"नकद", u"ನಗದು", method(QStringLiteral("CASH"))},
        {u"UPI", u"UPI", u"UPI", method(QStringLiteral("UPI_DIRECT"))},
        {u"UPI", u"UPI", u"UPI", method(QStringLiteral("UPI_GATEWAY"))},
        {u"Payment pending", u"भुगतान बाकी", u"ಪಾವತಿ ಬಾಕಿ", method(QStringLiteral("PENDING"))},
        {u"Split", u"बाँटकर भुगतान", u"ವಿಭಜಿತ ಪಾವತಿ", method(QStringLiteral("SPLIT"))},
        {u"Unknown", u"अज्ञात", u"ಗೊತ್ತಿಲ್ಲ", method(std::nullopt)},
        {u"CHEQUE", u"CHEQUE", u"CHEQUE", method(QStringLiteral("CHEQUE"))},
        {u"cash", u"cash", u"cash", method(QStringLiteral("cash"))},
        {u"", u"", u"", method(QString())},
    });
}

TEST(SaleSummaryText, ASplitWithBothPartsNamesThemCashFirstWithPlainAmounts) {
    const std::vector<PaymentPart> parts{{PaymentMethod::cash, 120000}, {PaymentMethod::upiDirect, 8050}};
    const auto split = [&](const L& l) { return paymentText(QStringLiteral("SPLIT"), parts, l); };
    expectAgreed({{u"Cash ₹1200.00 + UPI ₹80.50", u"नकद ₹1200.00 + UPI ₹80.50", u"ನಗದು ₹1200.00 + UPI ₹80.50", split}});

    // The parts keep their order; any other shape is the method's label.
    const std::vector<PaymentPart> upiFirst{{PaymentMethod::upiDirect, 100}, {PaymentMethod::cash, 250000000}};
    EXPECT_EQ(paymentText(QStringLiteral("SPLIT"), upiFirst, en()), QString::fromUtf8("UPI ₹1.00 + Cash ₹2500000.00"));
    EXPECT_EQ(paymentText(QStringLiteral("SPLIT"), std::nullopt, en()), "Split");
    EXPECT_EQ(paymentText(QStringLiteral("SPLIT"), std::vector<PaymentPart>{parts[0]}, hi()),
              QString::fromUtf8("बाँटकर भुगतान"));
    EXPECT_EQ(paymentText(QStringLiteral("CASH"), parts, en()), "Cash");
    EXPECT_EQ(paymentText(std::nullopt, parts, kn()), QString::fromUtf8("ಗೊತ್ತಿಲ್ಲ"));
}

// What the history shows of payloads read back: a split whose parts do not read says
// "Split", a method that is no text "Unknown".
TEST(SaleSummaryText, ASaleReadBackIsLabelledByWhatItsPayloadHolds) {
    const auto payload = [](const std::function<void(Json&)>& change) {
        Json j = Json::parse(R"({"billId":"b1","billNumber":"C1-0001","paymentMethod":"SPLIT",
            "payments":[{"method":"CASH","amount":"100.00"},{"method":"UPI_DIRECT","amount":"20.00"}],
            "items":[{"shopProductId":"p1","qtySold":"1.000","unitSellingPrice":"120.00"}]})");
        change(j);
        return QString::fromStdString(j.dump());
    };
    const auto shown = [](const QString& text) {
        const auto s = parseSaleSummary(text, 0);
        return s ? paymentText(s->paymentMethod, s->payments, en()) : QStringLiteral("(none)");
    };
    EXPECT_EQ(shown(payload([](Json&) {})), QString::fromUtf8("Cash ₹100.00 + UPI ₹20.00"));
    const std::vector<std::pair<const char*, std::function<void(Json&)>>> split = {
        {"one part", [](Json& j) { j["payments"].erase(1); }},
        {"three parts", [](Json& j) { j["payments"].push_back(j["payments"][0]); }},
        {"a zero part", [](Json& j) { j["payments"][1]["amount"] = "0.00"; }},
        {"another method", [](Json& j) { j["payments"][1]["method"] = "CARD"; }},
    };
    for (const auto& [name, change] : split) EXPECT_EQ(shown(payload(change)), "Split") << name;
    EXPECT_EQ(shown(payload([](Json& j) { j["paymentMethod"] = 7; })), "Unknown");
    EXPECT_EQ(shown(payload([](Json& j) { j["paymentMethod"] = "UPI_DIRECT"; })), "UPI");
}

TEST(HistoryTexts, ACountReadsOneItemOnlyForExactlyOne) {
    // Kannada's other-form for 0 as well: no CLDR rule here.
    EXPECT_EQ(kn().history().hsItems(1), QString::fromUtf8("1 ಐಟಂ"));
    EXPECT_EQ(kn().history().hsItems(0), QString::fromUtf8("0 ಐಟಂಗಳು"));
    EXPECT_EQ(en().history().hsItems(1), "1 item");
    EXPECT_EQ(en().history().hsItems(0), "0 items");
    EXPECT_EQ(en().history().hsItems(2), "2 items");
    EXPECT_EQ(en().history().hsNoLines(1), "1 item. The items of this bill are not kept on this device.");
    EXPECT_EQ(en().history().hsUnreadableLine(17), "Sale #17 on this device could not be read");
}

}  // namespace
}  // namespace tavelko
