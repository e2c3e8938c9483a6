/*
 * Checks that refusal codes, the values they carry and their sentences agree in English, Hindi and
 * Kannada. withValues fills in sample values, refusalCodeText turns a code into words, and
 * refusalText goes from an English sentence to the words of another language. The list of codes is
 * checked for order while compiling and for completeness by a test. The English wording is fixed
 * as well, because a stored refusal is recognised by that sentence.
 */
#include "l10n/refusal_code_text.h"

#include "domain/refusal_code.h"
#include "l10n/refusal_text.h"
#include "l10n/stock_short_text.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QSet>

#include <cstddef>
#include <iterator>

namespace tavelko {
namespace {

const AppLocalizations& en() { return lookupAppLocalizations(AppLanguage::En); }
const AppLocalizations& hi() { return lookupAppLocalizations(AppLanguage::Hi); }
const AppLocalizations& kn() { return lookupAppLocalizations(AppLanguage::Kn); }

// The list is in declaration order with no gaps, so code i is the value i.
constexpr bool listedInOrder() {
    // Leaving out value 3, for instance, puts value 4 at index 3 and returns false. A code left
    // off the end goes unnoticed here and is caught by the count in the first test below.
    for (std::size_t i = 0; i < std::size(kAllRefusalCodes); ++i) {
        if (static_cast<std::size_t>(kAllRefusalCodes[i]) != i) return false;
    }
    return true;
}
static_assert(listedInOrder());

// Values for the codes that carry some; each must show in every language.
RefusalInfo withValues(RefusalCode code) {
    // One filled set serves every code. Quantities are in thousandths, so 1500 with KG reads as
    // 1.5 kg, and the 2000 in the shortage reads as 2 pcs.
    RefusalArgs a;
    a.productName = QStringLiteral("Tata Salt 1kg");
    a.itemNumber = 14;
    a.quantityMilli = 1500;
    a.unitType = QStringLiteral("KG");
    a.shortages = {{QStringLiteral("p1"), QStringLiteral("Tata Salt 1kg"), QStringLiteral("PCS"), 2000, 0, 3000}};
    return RefusalInfo{code, a};
}

// Searches by value instead of indexing, because the test below passes numbers up to 255 that may
// lie past the end of the list.
bool isListed(RefusalCode code) {
    for (RefusalCode c : kAllRefusalCodes) {
        if (c == code) return true;
    }
    return false;
}

// refusalCodeText switches over the codes with no default: a code without a case does not
// build, and every value it has words for must be in the list.
TEST(RefusalCodeText, TheListHoldsEveryCodeTheTextsSwitchOver) {
    int worded = 0;
    // Tries each number from 0 to 255 as a code. One without a case in refusalCodeText gives an
    // empty text and is skipped.
    for (int v = 0; v <= 255; ++v) {
        const auto code = static_cast<RefusalCode>(v);
        if (refusalCodeText(withValues(code), en()).isEmpty()) continue;
        ++worded;
        EXPECT_TRUE(isListed(code)) << "code " << v << " has words but is not in kAllRefusalCodes";
    }
    // Covers the other direction: a listed code without words would leave the count short.
    EXPECT_EQ(worded, static_cast<int>(std::size(kAllRefusalCodes)));
}

TEST(RefusalCodeText, EveryCodeHasItsOwnWordsInEnglishHindiAndKannada) {
    QSet<QString> english;
    for (RefusalCode code : kAllRefusalCodes) {
        const RefusalInfo r = withValues(code);
        const QString e = refusalCodeText(r, en());
        const QString h = refusalCodeText(r, hi());
        const QString k = refusalCodeText(r, kn());
        // Prints the English sentence with a failure, as the checks below do not say which code
        // they are on.
        SCOPED_TRACE(e.toStdString());
        EXPECT_FALSE(e.isEmpty());
        EXPECT_FALSE(h.isEmpty());
        EXPECT_FALSE(k.isEmpty());
        EXPECT_NE(h, e);
        EXPECT_NE(k, e);
        EXPECT_NE(h, k);
        english.insert(e);
    }
    // Two codes never share a sentence, so a stored sentence names one code.
    EXPECT_EQ(english.size(), static_cast<qsizetype>(std::size(kAllRefusalCodes)));
}

TEST(RefusalCodeText, ACodesValuesAppearInEveryLanguage) {
    struct Case {
        RefusalCode code;
        // Pieces that must appear unchanged in all three languages, whatever the words around
        // them.
        std::vector<QString> values;
    };
    // The 60 and 200 in the last two rows are not among the values of withValues. They are limits
    // that the sentence brings itself.
    const std::vector<Case> cases = {
        {RefusalCode::barcodeUsedBy, {QStringLiteral("Tata Salt 1kg"), QStringLiteral("#14")}},
        {RefusalCode::itemNumberUsedBy, {QStringLiteral("Tata Salt 1kg"), QStringLiteral("#14")}},
        {RefusalCode::itemNotFound, {QStringLiteral("#14")}},
        {RefusalCode::onlyInStock, {QStringLiteral("1.5 kg")}},
        {RefusalCode::productNotOnDeviceYet, {QStringLiteral("Tata Salt 1kg")}},
        {RefusalCode::notEnoughStock, {QStringLiteral("Tata Salt 1kg"), QStringLiteral("2 pcs")}},
        {RefusalCode::otherTextTooLong, {QStringLiteral("60")}},
        {RefusalCode::noteTooLong, {QStringLiteral("200")}},
    };
    for (const Case& c : cases) {
        for (const AppLocalizations* l : {&en(), &hi(), &kn()}) {
            const QString text = refusalCodeText(withValues(c.code), *l);
            for (const QString& v : c.values) EXPECT_TRUE(text.contains(v)) << text.toStdString();
        }
    }
    // A shortage is worded by stockRefusalText, and going through the code must give the same
    // result.
    EXPECT_EQ(refusalCodeText(withValues(RefusalCode::notEnoughStock), hi()),
              stockRefusalText(withValues(RefusalCode::notEnoughStock).args.shortages, hi()));
}

// Refusals are stored and exchanged as their English sentence; read back, the sentence
// gives the same words as the code. (A shortage list is not read back from text.)
TEST(RefusalCodeText, AStoredEnglishSentenceReadsAsItsCodeInEachLanguage) {
    for (RefusalCode code : kAllRefusalCodes) {
        if (code == RefusalCode::notEnoughStock) continue;
        const RefusalInfo r = withValues(code);
        const QString english = refusalCodeText(r, en());
        // English is part of the loop, so reading a stored sentence back must also return it
        // unchanged.
        for (const AppLocalizations* l : {&en(), &hi(), &kn()}) {
            EXPECT_EQ(refusalText(english, *l), refusalCodeText(r, *l)) << english.toStdString();
        }
    }
}

TEST(RefusalCodeText, TheEnglishIsTheSentenceTheRecordsAlwaysRaised) {
    struct Case {
        RefusalInfo refusal;
        const char* english;
    };
    // Fields that a row leaves out keep their defaults. Quantities are again in thousandths: 4000
    // reads as 4 pcs, and the shortage of 1000 against 3000 reads as only 1 pcs, 3 on the bill.
    const std::vector<Case> cases = {
        {{RefusalCode::billEmpty, {}}, "The bill has no items"},
        {{RefusalCode::upiLimit, {}}, "UPI takes up to ₹1,00,000. Take cash or split the bill"},
        {{RefusalCode::barcodeUsedBy, {.productName = QStringLiteral("Tea"), .itemNumber = 7}},
         "This barcode is already used by Tea (#7)"},
        {{RefusalCode::itemNumberUsedBy, {.productName = QStringLiteral("Tea"), .itemNumber = 7}},
         "Item number #7 is already used by Tea"},
        {{RefusalCode::onlyInStock, {.quantityMilli = 4000, .unitType = QStringLiteral("PCS")}},
         "Only 4 pcs in stock. You cannot take off more than that."},
        {{RefusalCode::productNotOnDeviceYet, {.productName = QStringLiteral("Jaggery")}},
         "Jaggery is not on this device yet. Try again after the next update."},
        {{RefusalCode::itemNotFound, {.itemNumber = 15}}, "Item #15 not found"},
        {{RefusalCode::billChangedSinceConfirmed, {}},
         "The bill changed after you confirmed it. Check the total and complete the sale again"},
        {{RefusalCode::otherTextTooLong, {}}, "At most 60 characters"},
        {{RefusalCode::noteTooLong, {}}, "The note can be at most 200 characters"},
        {{RefusalCode::notEnoughStock,
          {.shortages = {{QStringLiteral("p"), QStringLiteral("Soap"), QStringLiteral("PCS"), 1000, 0, 3000}}}},
         "Not enough stock: Soap (only 1 pcs, 3 on the bill). Reduce the quantity, or Stock IN first."},
    };
    for (const Case& c : cases) EXPECT_EQ(refusalCodeText(c.refusal, en()), QString::fromUtf8(c.english));
}

}  // namespace
}  // namespace tavelko
