/*
 * Checks two things that need no window: the agreed wording of the stock texts in three languages,
 * and the badge chosen for a days-left figure. Both tests are tables run by a loop, so a new case
 * is one more row. The wording table pairs each expected text with a lambda that fetches it from
 * whichever language object it is handed. The badge table feeds a forecast and the device's own
 * stock to LowStockListModel::badgeLook and compares the name of the look.
 */
#include "l10n/app_localizations.h"
#include "l10n/texts/catstock_texts.h"
#include "ui/stock/low_stock_list_model.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <functional>

namespace tavelko {
namespace {

using L = AppLocalizations;
const L& en() { return lookupAppLocalizations(AppLanguage::En); }
const L& hi() { return lookupAppLocalizations(AppLanguage::Hi); }
const L& kn() { return lookupAppLocalizations(AppLanguage::Kn); }

// One text in three languages. The raw pointers refer to string literals, which live as long as
// the program, so the rows own no text.
struct Agreed {
    const char16_t* english;
    const char16_t* hindi;
    const char16_t* kannada;
    // Takes the language object as a parameter, so one lambda serves all three comparisons and a
    // row cannot fetch different texts by mistake. Sample values such as 2.5 and kg are fixed
    // inside it.
    std::function<QString(const L&)> reach;
};

// The stock screens' texts whose Hindi and Kannada are agreed word for word; values inside
// are samples.
TEST(StockTexts, ReadWordForWordInEnglishHindiAndKannada) {
    // The texts are compared whole, including the middle dots and the place of each value. Two
    // English texts, Reduce stock and Take off stock, share one Hindi text but differ in Kannada,
    // so the rows cannot be merged.
    const Agreed rows[] = {
        {u"Stock IN", u"स्टॉक जोड़ें", u"ಸ್ಟಾಕ್ ಸೇರಿಸಿ", [](const L& l) { return l.catStock().ckStockIn(); }},
        {u"In stock: 2.5 kg · low-stock alert at 1 kg", u"स्टॉक में: 2.5 kg · कम स्टॉक का अलर्ट 1 kg पर",
         u"ಸ್ಟಾಕ್ನಲ್ಲಿ: 2.5 kg · ಕಡಿಮೆ ಸ್ಟಾಕ್ ಎಚ್ಚರಿಕೆ 1 kg ನಲ್ಲಿ",
         [](const L& l) { return l.catStock().ckStockLine("2.5", "kg", "1"); }},
        {u"The selling price is changing", u"बिक्री का दाम बदल रहा है", u"ಮಾರಾಟ ಬೆಲೆ ಬದಲಾಗುತ್ತಿದೆ",
         [](const L& l) { return l.catStock().ckPriceTitle(); }},
        {u"Apply the new selling price immediately to all stock, or auto-switch after the existing batch finishes?",
         u"नया बिक्री दाम तुरंत पूरे स्टॉक पर लगाएँ, या मौजूदा बैच खत्म होने के बाद अपने-आप बदलें?",
         u"ಹೊಸ ಮಾರಾಟ ಬೆಲೆಯನ್ನು ತಕ್ಷಣ ಎಲ್ಲಾ ಸ್ಟಾಕ್ಗೆ ಅನ್ವಯಿಸಬೇಕೇ, ಅಥವಾ ಈಗಿನ ಬ್ಯಾಚ್ ಮುಗಿದ ನಂತರ ತಾನಾಗಿ ಬದಲಾಯಿಸಬೇಕೇ?",
         [](const L& l) { return l.catStock().ckPriceText(); }},
        {u"Cancel", u"रद्द करें", u"ರದ್ದುಮಾಡಿ", [](const L& l) { return l.catStock().ckPriceCancel(); }},
        {u"After existing stock", u"मौजूदा स्टॉक के बाद", u"ಈಗಿನ ಸ್ಟಾಕ್ ನಂತರ",
         [](const L& l) { return l.catStock().ckPriceAfter(); }},
        {u"Apply now", u"अभी लगाएँ", u"ಈಗ ಅನ್ವಯಿಸಿ", [](const L& l) { return l.catStock().ckPriceNow(); }},
        {u"Reduce stock", u"स्टॉक घटाएँ", u"ಸ್ಟಾಕ್ ಕಡಿಮೆ ಮಾಡಿ", [](const L& l) { return l.catStock().ckReduceTitle(); }},
        {u"Take off stock", u"स्टॉक घटाएँ", u"ಸ್ಟಾಕ್ ತೆಗೆಯಿರಿ", [](const L& l) { return l.catStock().ckTakeOff(); }},
        {u"This works without internet. The server is told when this device is online, and it works out the cost of "
         u"what is taken off and keeps it as a loss.",
         u"यह इंटरनेट के बिना चलता है। डिवाइस ऑनलाइन होने पर सर्वर को बताया जाता है, और वह घटाए गए माल की लागत "
         u"निकालकर उसे नुकसान के रूप में रखता है।",
         u"ಇದು ಇಂಟರ್ನೆಟ್ ಇಲ್ಲದೆ ಕೆಲಸ ಮಾಡುತ್ತದೆ. ಈ ಸಾಧನ ಆನ್ಲೈನ್ ಆದಾಗ ಸರ್ವರ್ಗೆ ತಿಳಿಸಲಾಗುತ್ತದೆ, ಮತ್ತು ಅದು ತೆಗೆದ ಸರಕಿನ "
         u"ವೆಚ್ಚವನ್ನು ಲೆಕ್ಕ ಹಾಕಿ ನಷ್ಟವಾಗಿ ಇಡುತ್ತದೆ.",
         [](const L& l) { return l.catStock().ckOfflineNote(); }},
        {u"Sign in to see low stock", u"कम स्टॉक देखने के लिए साइन इन करें", u"ಕಡಿಮೆ ಸ್ಟಾಕ್ ನೋಡಲು ಸೈನ್ ಇನ್ ಮಾಡಿ",
         [](const L& l) { return l.catStock().ckSignInToSee(); }},
        {u"Nothing is low on stock", u"कुछ भी कम स्टॉक में नहीं है", u"ಯಾವುದೂ ಕಡಿಮೆ ಸ್ಟಾಕ್ನಲ್ಲಿ ಇಲ್ಲ",
         [](const L& l) { return l.catStock().ckNothingLow(); }},
        {u"Item", u"आइटम", u"ಐಟಂ", [](const L& l) { return l.catStock().ckColItem(); }},
        {u"In stock", u"स्टॉक में", u"ಸ್ಟಾಕ್ನಲ್ಲಿ", [](const L& l) { return l.catStock().ckColInStock(); }},
        {u"Alert at", u"अलर्ट", u"ಎಚ್ಚರಿಕೆ", [](const L& l) { return l.catStock().ckColAlertAt(); }},
        {u"Days left", u"बचे दिन", u"ಉಳಿದ ದಿನಗಳು", [](const L& l) { return l.catStock().ckColDaysLeft(); }},
        {u"Tea: 6 pcs in stock", u"Tea: 6 pcs स्टॉक में", u"Tea: 6 pcs ಸ್ಟಾಕ್ನಲ್ಲಿ",
         [](const L& l) { return l.catStock().ckNowInStock("Tea", "6", "pcs"); }},
    };
    for (const Agreed& r : rows) {
        // fromUtf16 without a length reads up to the terminating zero. The English text is kept
        // because it also labels failures in the other two languages.
        const QString english = QString::fromUtf16(r.english);
        EXPECT_EQ(r.reach(en()), english);
        EXPECT_EQ(r.reach(hi()), QString::fromUtf16(r.hindi)) << english.toStdString();
        EXPECT_EQ(r.reach(kn()), QString::fromUtf16(r.kannada)) << english.toStdString();
    }
}

// The rows pin an order of judgement. A missing or malformed figure gives none, and so does a
// forecast made for another stock. Stock at or below zero then gives out, whatever the days say.
// Otherwise the days decide: below 1 is underOne, 1.0 to 7.0 is soon, and 7.1 is already fine.
TEST(DaysLeftBadge, TheListJudgesEachFigureAgainstTheForecastsStockAndTheDays) {
    struct Case {
        std::optional<qint64> boardStock;  // nothing: no forecast for the row
        // Kept as text, since its form is judged too: abc, -1.0 and the two decimals of 1.25 all
        // give none.
        std::optional<QString> days;
        // The stock on this device. When it differs from boardStock the forecast is stale: 5000
        // against 4000 gives none, although 3.0 days alone would be soon.
        qint64 local;
        const char* look;
    };
    const Case cases[] = {
        {5000, QStringLiteral("3.0"), 5000, "soon"},
        {5000, QStringLiteral("3.0"), 4000, "none"},  // sold since the forecast
        {0, QStringLiteral("3.0"), 0, "out"},
        {-500, QStringLiteral("9.0"), -500, "out"},
        {10, QStringLiteral("0.9"), 10, "underOne"},
        {10, QStringLiteral("1.0"), 10, "soon"},
        {10, QStringLiteral("7.0"), 10, "soon"},
        {10, QStringLiteral("7.1"), 10, "fine"},
        {10, QStringLiteral("abc"), 10, "none"},
        {10, QStringLiteral("-1.0"), 10, "none"},
        {10, QStringLiteral("1.25"), 10, "none"},
        {0, std::nullopt, 0, "none"},
        {std::nullopt, std::nullopt, 10, "none"},
    };
    for (const Case& c : cases) {
        std::optional<LowStockForecast> forecast;
        // A forecast is built only when there is a board stock, so the last row passes an empty
        // optional, while the row before it passes a forecast whose days are missing.
        if (c.boardStock) forecast = LowStockForecast{*c.boardStock, c.days};
        // The days and the local stock are printed on failure because the loop gives all rows the
        // same source position.
        EXPECT_EQ(LowStockListModel::badgeLook(forecast, c.local), QString::fromLatin1(c.look))
            << c.days.value_or("(none)").toStdString() << " local " << c.local;
    }
}

}  // namespace
}  // namespace tavelko
