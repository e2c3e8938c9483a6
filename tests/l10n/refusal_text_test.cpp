/*
 * Checks how an English refusal sentence becomes the text shown on screen. refusalText knows a set
 * of fixed sentences and a number of sentence forms with names, numbers or codes in them; anything
 * else comes back unchanged. One helper gathers sentences from the validators and parsers and from
 * typed-in literals, and a test then asks for a Hindi and a Kannada version of each. The other
 * tests fix agreed wordings, near misses, phrases inside hub notes, and the answer to very long
 * input.
 */
#include "l10n/refusal_text.h"

#include "domain/bill_math.h"
#include "domain/device_identity.h"
#include "domain/inventory_form.h"
#include "domain/money.h"
#include "domain/omni_query.h"
#include "domain/shop_location.h"
#include "domain/stock_adjust.h"
#include "l10n/refusal_code_text.h"
#include "l10n/sale_refusal_text.h"
#include "l10n/stock_short_text.h"

#include "support/qstring_printer.h"

#include <QElapsedTimer>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace tavelko {
namespace {

const AppLocalizations& en() { return lookupAppLocalizations(AppLanguage::En); }
const AppLocalizations& hi() { return lookupAppLocalizations(AppLanguage::Hi); }
const AppLocalizations& kn() { return lookupAppLocalizations(AppLanguage::Kn); }

// Decodes the literal as UTF-8. The rupee sign and the Hindi and Kannada letters take several
// bytes each and would be garbled if read one byte at a time.
QString u(const char* s) { return QString::fromUtf8(s); }

TEST(RefusalText, EveryKnownSentenceComesBackItselfInEnglishAndTranslatedOtherwise) {
    const QStringList known = knownRefusalSentences();
    // The count is fixed, so adding or removing a known sentence means changing it here too. The
    // set on the next line drops repeats, and equal sizes show that no sentence is listed twice.
    EXPECT_EQ(known.size(), 81);
    EXPECT_EQ(QSet<QString>(known.begin(), known.end()).size(), known.size());
    for (const QString& s : known) {
        // A known sentence is its own English text, so English returns it as it is. The two lines
        // after this fail when a translation is absent, because the sentence would then come back
        // unchanged as well.
        EXPECT_EQ(refusalText(s, en()), s);
        EXPECT_NE(refusalText(s, hi()), s) << s.toStdString();
        EXPECT_NE(refusalText(s, kn()), s) << s.toStdString();
    }
}

// Every sentence a rule or a repository refuses with, as its producer makes it. A sentence
// without a translation would reach a Hindi or Kannada screen in English.
void collectSentencesTheShopRecordsRaise(QStringList& out) {
    // A rule's verdict as the English sentence it is stored as.
    const auto add = [&out](const std::optional<RefusalCode>& code) {
        // A failed ASSERT returns from this lambda only, and the helper goes on with its next
        // line. The code is then not added, and the calling test has to notice the failure itself.
        // It also keeps the dereference below from reading an empty optional.
        ASSERT_TRUE(code.has_value());
        out << refusalCodeText(*code, en());
    };
    // The catalogue and stock forms.
    add(validateProductName(QString()).error);
    // Calls to the same validator differ in input so that each reaches another of its verdicts.
    // Here the name is first empty and then too long.
    add(validateProductName(QString(256, QLatin1Char('a'))).error);
    add(validateBarcode(u("1234")).error);
    add(validatePlu(u("1a")).error);
    add(validatePlu(u("0")).error);
    // Prices are in paise, so the third decimal of 12.345 has no place. Quantities are in
    // thousandths, which is why the thresholds and quantities further down need a fourth decimal,
    // as in 1.2345, to be refused.
    add(validateSellingPrice(u("12.345")).error);
    add(validateSellingPrice(u("99999999999")).error);
    add(validateSellingPrice(u("0")).error);
    add(validatePurchasePrice(u("abc")).error);
    add(validateThreshold(u("1.2345")).error);
    add(validateThreshold(u("9999999999")).error);
    add(validateQuantity(u("1.2345")).error);
    add(validateQuantity(u("0")).error);
    add(validateQuantity(u("9999999999")).error);
    // An empty count is refused in its own right. Zero is not tried here, although the quantity
    // above is refused for it.
    add(validateCountedQuantity(QString()).error);
    add(validateCountedQuantity(u("x")).error);
    add(validateCountedQuantity(u("9999999999")).error);
    // The text is one character over the limit of 60 that its sentence quotes. The note on the
    // next line is likewise 201 characters against a limit of 200.
    add(validateCategoryOtherText(QString(61, QLatin1Char('a'))).error);
    add(validateStockNote(QString(201, QLatin1Char('a')), u("DAMAGED")).error);
    // An empty note is refused when the reason is OTHER, so the reason has to be passed along with
    // the note.
    add(validateStockNote(QString(), u("OTHER")).error);
    // The search bar.
    for (const char* query : {"12345*2", "12*"}) {
        const OmniQuery q = parseOmniQuery(u(query));
        // std::get throws when the variant holds another type, so the type is checked first. The
        // second query, for example, has a star with no quantity after it.
        ASSERT_TRUE(std::holds_alternative<InvalidCalcQuery>(q)) << query;
        out << refusalCodeText(std::get<InvalidCalcQuery>(q).problem, en());
    }
    // This sentence, and many below, are typed in instead of being produced by a rule. If a
    // producer changes its wording, its literal here keeps testing the old one and must be changed
    // by hand.
    out << u("Item #15 not found");
    // The bill's discount.
    const std::vector<BillLine> lines{{1000, 5000}};
    // Each pair breaks a different rule on a bill that comes to 5000: an amount below zero, a
    // percentage of 10001 where 10000 is 100%, a type that does not exist, and a flat discount one
    // above the bill.
    for (const auto& [type, value] : std::vector<std::pair<QString, qint64>>{
             {u("FLAT"), -1}, {u("PERCENT"), 10001}, {u("BOGUS"), 5}, {u("FLAT"), 5001}}) {
        add(computeBillTotals(lines, type, value).error);
    }
    // The shop's name.
    add(parseShopName(u("Ram <Stores>")).problem);
    // One character over the limit of 120 for a shop name. The name above it is short enough and
    // is refused for its angle brackets.
    add(parseShopName(QString(121, QLatin1Char('a'))).problem);
    // The shop's location.
    for (const char* point : {"somewhere", "95.1, 77.2", "51.5072, -0.1276"}) {
        // The first text is no pair of coordinates. In the second the latitude of 95.1 is beyond
        // 90. The third is a well-formed point on the globe and is refused all the same, so it
        // reaches a different verdict.
        const LocationParse parsed = parseShopLocation(u(point));
        // error() returns a pointer, which has to be checked before the sentence is built from
        // what it points to.
        ASSERT_NE(parsed.error(), nullptr) << point;
        out << refusalCodeText(*parsed.error(), en());
    }
    // Completing a sale.
    out << u("This bill is too large. Reduce the quantities")
        << u("This device sends the bill to the cash counter") << u("This bill was already completed or cleared")
        << u("The bill has no items") << u("This payment method is not available yet")
        << u("Confirm that the UPI payment was received first") << u("There is nothing to pay by UPI")
        << u("UPI takes up to ₹1,00,000. Take cash or split the bill") << u("The bill changed. Show the QR again")
        << u("The bill changed after you confirmed it. Check the total and complete the sale again")
        << u("The cash part must be more than 0 and less than the bill. If cash covers it all, take Cash")
        << u("The UPI part is more than ₹1,00,000. Take more of it in cash") << u("Enter a 10-digit mobile number");
    // Handed-over carts.
    out << u("Only a helper device sends a cart to the cash counter") << u("This cart was already sent or cleared")
        << u("The cart has no items") << u("Only a helper device takes a cart back")
        << u("That cart is not on this device") << u("That cart can no longer be taken back")
        << u("Only the cash counter holds waiting carts") << u("That cart is no longer waiting")
        << u("That cart could not be read") << u("Only the cash counter turns a cart down")
        << u("Tata Salt (1 kg) is not on this device yet. Try again after the next update.");
    // Shifts.
    out << u("This device does not collect payment, so it has no shift") << u("Enter the cash in the drawer, from 0 up")
        << u("A shift is already open on this counter") << u("Enter the amounts you counted, from 0 up")
        << u("No shift is open on this counter");
    // Shop settings.
    out << u("Only the owner can change the UPI settings") << u("Enter a UPI ID like name@bank")
        << u("Enter the shop name customers will see");
    // Items and stock.
    out << u("This product is not in the shop any more") << u("Only the owner can add items or stock")
        << u("Choose a category") << u("A name can be typed only for the Others category") << u("Choose a unit")
        << u("The item number must be 1 or more") << u("Enter the selling price")
        << u("The low-stock level cannot be negative") << u("The opening quantity must be more than 0")
        << u("Enter the purchase price") << u("This item was already added")
        << u("This barcode is already used by Tata Salt (1 kg) (#") + QString::number(14) + u(")")
        << u("Item number #") + QString::number(14) + u(" is already used by Tata Salt (1 kg)")
        << u("The quantity must be more than 0") << u("Choose when the new selling price applies")
        << u("Only the owner can take stock off") << u("That is too large") << u("Choose a reason")
        << u("There is nothing in stock to take off")
        << u("Only ") + formatQuantity(1500) + QLatin1Char(' ') + unitShortLabel(u("KG")) +
               u(" in stock. You cannot take off more than that.");
}

TEST(RefusalText, EverySentenceTheShopRecordsRaiseHasItsOwnHindiAndKannada) {
    QStringList sentences;
    collectSentencesTheShopRecordsRaise(sentences);
    // An assertion that fails in the helper ends only the helper or its lambda. Without this check
    // the test would go on with a shorter list and say nothing about the sentences that were not
    // collected.
    ASSERT_FALSE(HasFatalFailure());
    for (const QString& s : sentences) {
        const QString h = refusalText(s, hi());
        const QString k = refusalText(s, kn());
        // Sentences with a name or number in them are taken apart and built again even for
        // English. Getting the same text back shows that no bracket, number or part of a name was
        // lost on the way.
        EXPECT_EQ(refusalText(s, en()), s);
        EXPECT_NE(h, s) << "no Hindi for: " << s.toStdString();
        EXPECT_NE(k, s) << "no Kannada for: " << s.toStdString();
        // Differing from English is not enough: the same translation filed under both languages
        // would pass the two checks above.
        EXPECT_NE(h, k) << s.toStdString();
    }
}

TEST(RefusalText, AStockShortfallIsShownInTheLanguageWhateverTheSentence) {
    const std::vector<StockShort> shorts{{u("p1"), u("Tata Salt"), u("PCS"), 2000, 0, 3000}};
    // Without a text set, the shortage is worded in English.
    const QString english = stockRefusalText(shorts);
    // The refusal carries the shortage list itself, so the sentence can be worded from its values
    // in each language. An English shortage sentence has no way back to such a list.
    const RefusalInfo refused{RefusalCode::notEnoughStock, {.shortages = shorts}};
    EXPECT_EQ(saleRefusalText(en(), refused), english);
    EXPECT_NE(saleRefusalText(hi(), refused), english);
    EXPECT_NE(saleRefusalText(kn(), refused), english);
    const QString tooLarge = u("This bill is too large. Reduce the quantities");
    // A refusal that carries no shortages must give the same words as its English sentence does
    // through refusalText, so both routes to the screen agree.
    EXPECT_EQ(saleRefusalText(hi(), {RefusalCode::billTooLarge, {}}), refusalText(tooLarge, hi()));
}

TEST(RefusalText, KnownSentencesUseTheAgreedHindiAndKannada) {
    struct Case {
        const char* english;
        const char* hindi;
        const char* kannada;
    };
    // The other tests accept any translation that differs from the English, so these rows fix the
    // agreed words. Several hold signs that could be damaged on the way: the rupee sign, a star,
    // angle brackets, an at sign, and coordinates whose decimal points and order must stay.
    const std::vector<Case> cases = {
        {"UPI takes up to ₹1,00,000. Take cash or split the bill",
         "UPI से ₹1,00,000 तक ही लिया जा सकता है। नकद लें या बिल बाँट दें",
         "UPI ಮೂಲಕ ₹1,00,000 ವರೆಗೆ ಮಾತ್ರ ತೆಗೆದುಕೊಳ್ಳಬಹುದು. ನಗದು ತೆಗೆದುಕೊಳ್ಳಿ ಅಥವಾ ಬಿಲ್ ಭಾಗ ಮಾಡಿ"},
        {"Paste the coordinates like 28.6448, 77.2167 (latitude first, then longitude).",
         "निर्देशांक 28.6448, 77.2167 की तरह पेस्ट करें (पहले अक्षांश, फिर देशांतर)।",
         "ನಿರ್ದೇಶಾಂಕಗಳನ್ನು 28.6448, 77.2167 ರಂತೆ ಅಂಟಿಸಿ (ಮೊದಲು ಅಕ್ಷಾಂಶ, ನಂತರ ರೇಖಾಂಶ)."},
        {"Discount cannot be more than 100%", "छूट 100% से ज़्यादा नहीं हो सकती", "ರಿಯಾಯಿತಿ 100% ಕ್ಕಿಂತ ಹೆಚ್ಚಿರಬಾರದು"},
        {"Type a quantity after *", "* के बाद मात्रा लिखें", "* ನಂತರ ಪ್ರಮಾಣ ಬರೆಯಿರಿ"},
        {"The bill changed. Show the QR again", "बिल बदल गया। QR फिर से दिखाएँ", "ಬಿಲ್ ಬದಲಾಗಿದೆ. QR ಅನ್ನು ಮತ್ತೆ ತೋರಿಸಿ"},
        {"The shop name cannot have line breaks, tabs, < or >", "दुकान के नाम में लाइन ब्रेक, टैब, < या > नहीं हो सकते",
         "ಅಂಗಡಿಯ ಹೆಸರಿನಲ್ಲಿ ಲೈನ್ ಬ್ರೇಕ್, ಟ್ಯಾಬ್, < ಅಥವಾ > ಇರಬಾರದು"},
        {"Enter a UPI ID like name@bank", "name@bank जैसी UPI ID लिखें", "name@bank ನಂತಹ UPI ID ಬರೆಯಿರಿ"},
        {"This device does not collect payment, so it has no shift",
         "यह डिवाइस भुगतान नहीं लेता, इसलिए इसकी कोई शिफ्ट नहीं है",
         "ಈ ಸಾಧನ ಪಾವತಿ ತೆಗೆದುಕೊಳ್ಳುವುದಿಲ್ಲ, ಆದ್ದರಿಂದ ಇದಕ್ಕೆ ಶಿಫ್ಟ್ ಇಲ್ಲ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusalText(u(c.english), hi()), u(c.hindi));
        EXPECT_EQ(refusalText(u(c.english), kn()), u(c.kannada));
    }
}

TEST(RefusalText, KnownSentencesKeepTheirDigitsAndLatinWords) {
    for (const QString& s : knownRefusalSentences()) {
        // Pieces a shopkeeper has to recognise in any language. The amount is listed with its
        // Indian grouping, so a translation that wrote it as ₹100,000 would fail, as would one
        // that used Hindi or Kannada digits for 120 or 255.
        for (const QString& keep : {QStringLiteral("UPI"), QStringLiteral("QR"), QStringLiteral("₹1,00,000"),
                                    QStringLiteral("name@bank"), QStringLiteral("120"), QStringLiteral("255")}) {
            // The rule applies only where the English holds the piece, so sentences without it are
            // passed over.
            if (!s.contains(keep)) continue;
            EXPECT_TRUE(refusalText(s, hi()).contains(keep)) << s.toStdString();
            EXPECT_TRUE(refusalText(s, kn()).contains(keep)) << s.toStdString();
        }
    }
}

TEST(RefusalText, SentencesThatOnlyLookKnownAndUnknownOnesStayEnglish) {
    // Matching is exact. A small first letter, an added full stop, a doubled space or a leading
    // space is enough to miss a known sentence. The forms are as strict: "sixty" is no number, the
    // stock sentence needs its second half, and a name with a line break in it does not fit the
    // product form.
    for (const char* s : {"the bill has no items", "The bill has no items.", "The bill has  no items",
                          " The bill has no items", "Something went wrong on the hub", "", "At most sixty characters",
                          "At most 60 characters.", "Only 1.5 kg in stock.", "Amul\nButter is not on this device yet. "
                          "Try again after the next update."}) {
        for (const AppLocalizations* l : {&en(), &hi(), &kn()}) EXPECT_EQ(refusalText(u(s), *l), u(s)) << s;
    }
}

// One sentence with the text expected in each language. The input and the expected English are
// separate fields because a form may tidy what it reads: "At most 060 characters" comes back as
// "At most 60 characters" even in English.
struct PatternCase {
    const char* name;
    const char* sentence;
    const char* english;
    const char* hindi;
    const char* kannada;
};

// A form recognises the fixed words around its open places and puts what it found there into the
// translated sentence. Names are copied as they are, brackets and other scripts included; only the
// closing bracket with the # is read as the item number. A reason inside a hub note is translated
// if it is known, with its code kept. An unknown one, such as "the lights went out", stays English
// inside the translated sentence.
TEST(RefusalText, SentenceFormsCarryNamesNumbersAndCodesIntoEachLanguage) {
    // Numbers that are read as counts lose their leading zeros: 060 becomes 60, token #007 becomes
    // #7 and 04 items becomes 4 items. Item numbers are kept as text, so #0042 and #007 stay as
    // written. The plural is chosen again from the number, which turns "1 items" into "1 item",
    // and Kannada likewise has one form for 1 and another for 4.
    const std::vector<PatternCase> cases = {
        {"number loses leading zeros", "At most 060 characters", "At most 60 characters", "अधिकतम 60 अक्षर",
         "ಗರಿಷ್ಠ 60 ಅಕ್ಷರಗಳು"},
        {"note length", "The note can be at most 200 characters", "The note can be at most 200 characters",
         "टिप्पणी अधिकतम 200 अक्षर की हो सकती है", "ಟಿಪ್ಪಣಿ ಗರಿಷ್ಠ 200 ಅಕ್ಷರಗಳಷ್ಟು ಇರಬಹುದು"},
        {"barcode owner with brackets in its name, item number verbatim",
         "This barcode is already used by Parle-G (Big) 100g (#0042)",
         "This barcode is already used by Parle-G (Big) 100g (#0042)",
         "यह बारकोड पहले से Parle-G (Big) 100g (#0042) में इस्तेमाल हो रहा है",
         "ಈ ಬಾರ್ಕೋಡ್ ಈಗಾಗಲೇ Parle-G (Big) 100g (#0042) ನಲ್ಲಿ ಬಳಕೆಯಲ್ಲಿದೆ"},
        {"item number owner", "Item number #007 is already used by टाटा नमक 1kg",
         "Item number #007 is already used by टाटा नमक 1kg", "आइटम नंबर #007 पहले से टाटा नमक 1kg में इस्तेमाल हो रहा है",
         "ಐಟಂ ಸಂಖ್ಯೆ #007 ಈಗಾಗಲೇ टाटा नमक 1kg ನಲ್ಲಿ ಬಳಕೆಯಲ್ಲಿದೆ"},
        {"stock left", "Only 1.5 kg in stock. You cannot take off more than that.",
         "Only 1.5 kg in stock. You cannot take off more than that.", "स्टॉक में सिर्फ़ 1.5 kg है। इससे ज़्यादा नहीं घटा सकते।",
         "ಸ್ಟಾಕ್ನಲ್ಲಿ ಕೇವಲ 1.5 kg ಇದೆ. ಅದಕ್ಕಿಂತ ಹೆಚ್ಚು ತೆಗೆಯಲು ಸಾಧ್ಯವಿಲ್ಲ."},
        {"product not here yet", "Amul Butter 500g is not on this device yet. Try again after the next update.",
         "Amul Butter 500g is not on this device yet. Try again after the next update.",
         "Amul Butter 500g अभी इस डिवाइस पर नहीं है। अगले अपडेट के बाद दोबारा कोशिश करें।",
         "Amul Butter 500g ಇನ್ನೂ ಈ ಸಾಧನದಲ್ಲಿ ಇಲ್ಲ. ಮುಂದಿನ ನವೀಕರಣದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."},
        {"paid cart, hub code kept",
         "Cart B-12 / T3: this counter took payment, but the hub refused (CLAIMED_ELSEWHERE). The server will accept "
         "only one sale for it. Check that the customer was not charged twice.",
         "Cart B-12 / T3: this counter took payment, but the hub refused (CLAIMED_ELSEWHERE). The server will accept "
         "only one sale for it. Check that the customer was not charged twice.",
         "कार्ट B-12 / T3: इस काउंटर ने भुगतान लिया, लेकिन हब ने मना कर दिया (CLAIMED_ELSEWHERE)। सर्वर इसके लिए सिर्फ़ एक "
         "बिक्री स्वीकार करेगा। जाँचें कि ग्राहक से दो बार पैसे तो नहीं लिए गए।",
         "ಕಾರ್ಟ್ B-12 / T3: ಈ ಕೌಂಟರ್ ಪಾವತಿ ತೆಗೆದುಕೊಂಡಿತು, ಆದರೆ ಹಬ್ ನಿರಾಕರಿಸಿತು (CLAIMED_ELSEWHERE). ಸರ್ವರ್ ಇದಕ್ಕೆ ಒಂದು "
         "ಮಾರಾಟವನ್ನು ಮಾತ್ರ ಸ್ವೀಕರಿಸುತ್ತದೆ. ಗ್ರಾಹಕರಿಂದ ಎರಡು ಬಾರಿ ಹಣ ತೆಗೆದುಕೊಂಡಿಲ್ಲ ಎಂದು ಪರಿಶೀಲಿಸಿ."},
        {"paid cart, unknown reason stays English inside",
         "Cart 17: this counter took payment, but the lights went out. The server will accept only one sale for it. "
         "Check that the customer was not charged twice.",
         "Cart 17: this counter took payment, but the lights went out. The server will accept only one sale for it. "
         "Check that the customer was not charged twice.",
         "कार्ट 17: इस काउंटर ने भुगतान लिया, लेकिन the lights went out। सर्वर इसके लिए सिर्फ़ एक बिक्री स्वीकार करेगा। जाँचें "
         "कि ग्राहक से दो बार पैसे तो नहीं लिए गए।",
         "ಕಾರ್ಟ್ 17: ಈ ಕೌಂಟರ್ ಪಾವತಿ ತೆಗೆದುಕೊಂಡಿತು, ಆದರೆ the lights went out. ಸರ್ವರ್ ಇದಕ್ಕೆ ಒಂದು ಮಾರಾಟವನ್ನು ಮಾತ್ರ "
         "ಸ್ವೀಕರಿಸುತ್ತದೆ. ಗ್ರಾಹಕರಿಂದ ಎರಡು ಬಾರಿ ಹಣ ತೆಗೆದುಕೊಂಡಿಲ್ಲ ಎಂದು ಪರಿಶೀಲಿಸಿ."},
        {"dropped hub message",
         "A message to the shop's Wi-Fi hub about cart C-77 was dropped: it refused the cart (BAD_LINES). The "
         "counters may not agree on that cart.",
         "A message to the shop's Wi-Fi hub about cart C-77 was dropped: it refused the cart (BAD_LINES). The "
         "counters may not agree on that cart.",
         "कार्ट C-77 के बारे में दुकान के वाई-फ़ाई हब को भेजा संदेश छोड़ दिया गया: उसने कार्ट लेने से मना कर दिया (BAD_LINES)। "
         "काउंटर उस कार्ट पर एकमत न हों, ऐसा हो सकता है।",
         "ಕಾರ್ಟ್ C-77 ಬಗ್ಗೆ ಅಂಗಡಿಯ ವೈ-ಫೈ ಹಬ್ಗೆ ಕಳುಹಿಸಿದ ಸಂದೇಶವನ್ನು ಕೈಬಿಡಲಾಯಿತು: ಅದು ಕಾರ್ಟ್ ಅನ್ನು ನಿರಾಕರಿಸಿತು (BAD_LINES). "
         "ಆ ಕಾರ್ಟ್ ಬಗ್ಗೆ ಕೌಂಟರ್ಗಳ ನಡುವೆ ಒಮ್ಮತ ಇಲ್ಲದಿರಬಹುದು."},
        {"undelivered hub message, bare action code kept",
         "A message to the shop's Wi-Fi hub about cart C-77 (REOPEN) could not be delivered in 24 hours and was "
         "dropped. The counters may not agree on that cart.",
         "A message to the shop's Wi-Fi hub about cart C-77 (REOPEN) could not be delivered in 24 hours and was "
         "dropped. The counters may not agree on that cart.",
         "कार्ट C-77 (REOPEN) के बारे में दुकान के वाई-फ़ाई हब को भेजा संदेश 24 घंटे में नहीं पहुँचा और छोड़ दिया गया। काउंटर "
         "उस कार्ट पर एकमत न हों, ऐसा हो सकता है।",
         "ಕಾರ್ಟ್ C-77 (REOPEN) ಬಗ್ಗೆ ಅಂಗಡಿಯ ವೈ-ಫೈ ಹಬ್ಗೆ ಕಳುಹಿಸಿದ ಸಂದೇಶ 24 ಗಂಟೆಗಳಲ್ಲಿ ತಲುಪಲಿಲ್ಲ ಮತ್ತು ಕೈಬಿಡಲಾಯಿತು. ಆ "
         "ಕಾರ್ಟ್ ಬಗ್ಗೆ ಕೌಂಟರ್ಗಳ ನಡುವೆ ಒಮ್ಮತ ಇಲ್ಲದಿರಬಹುದು."},
        {"expired cart, token loses leading zeros",
         "Cart 2024-0042 from CTR2 (Token #007, ₹1,23,456.50) came over the shop's Wi-Fi and was not finished in 24 "
         "hours, so it was taken off this counter's list. Check with CTR2 that the customer was served.",
         "Cart 2024-0042 from CTR2 (Token #7, ₹1,23,456.50) came over the shop's Wi-Fi and was not finished in 24 "
         "hours, so it was taken off this counter's list. Check with CTR2 that the customer was served.",
         "CTR2 से कार्ट 2024-0042 (टोकन #7, ₹1,23,456.50) दुकान के वाई-फ़ाई से आया और 24 घंटे में पूरा नहीं हुआ, इसलिए इसे इस "
         "काउंटर की सूची से हटा दिया गया। CTR2 से जाँचें कि ग्राहक को सेवा मिली।",
         "CTR2 ನಿಂದ ಕಾರ್ಟ್ 2024-0042 (ಟೋಕನ್ #7, ₹1,23,456.50) ಅಂಗಡಿಯ ವೈ-ಫೈ ಮೂಲಕ ಬಂದಿತು ಮತ್ತು 24 ಗಂಟೆಗಳಲ್ಲಿ "
         "ಪೂರ್ಣಗೊಳ್ಳಲಿಲ್ಲ, ಆದ್ದರಿಂದ ಅದನ್ನು ಈ ಕೌಂಟರ್ನ ಪಟ್ಟಿಯಿಂದ ತೆಗೆಯಲಾಯಿತು. ಗ್ರಾಹಕರಿಗೆ ಸೇವೆ ಸಿಕ್ಕಿದೆಯೇ ಎಂದು CTR2 ಜೊತೆ ಪರಿಶೀಲಿಸಿ."},
        {"released stock, producer's wrong plural re-derived",
         "A sale at counter C3 (1 items) that this counter heard of over the shop's Wi-Fi never reached the server in "
         "24 hours. The stock it took off here was put back. Check that counter's sales.",
         "A sale at counter C3 (1 item) that this counter heard of over the shop's Wi-Fi never reached the server in "
         "24 hours. The stock it took off here was put back. Check that counter's sales.",
         "काउंटर C3 की एक बिक्री (1 आइटम), जिसकी जानकारी इस काउंटर को दुकान के वाई-फ़ाई से मिली, 24 घंटे में सर्वर तक नहीं पहुँची। "
         "उसने यहाँ से जो स्टॉक घटाया था वह वापस जोड़ दिया गया। उस काउंटर की बिक्री जाँचें।",
         "ಕೌಂಟರ್ C3 ನ ಒಂದು ಮಾರಾಟ (1 ಐಟಂ) ಈ ಕೌಂಟರ್ಗೆ ಅಂಗಡಿಯ ವೈ-ಫೈ ಮೂಲಕ ತಿಳಿಯಿತು, ಆದರೆ 24 ಗಂಟೆಗಳಲ್ಲಿ ಸರ್ವರ್ಗೆ ತಲುಪಲಿಲ್ಲ. "
         "ಅದು ಇಲ್ಲಿ ಕಡಿಮೆ ಮಾಡಿದ್ದ ಸ್ಟಾಕ್ ಅನ್ನು ಮರಳಿ ಸೇರಿಸಲಾಯಿತು. ಆ ಕೌಂಟರ್ನ ಮಾರಾಟವನ್ನು ಪರಿಶೀಲಿಸಿ."},
        {"released stock, other form",
         "A sale at counter C3 (04 items) that this counter heard of over the shop's Wi-Fi never reached the server "
         "in 24 hours. The stock it took off here was put back. Check that counter's sales.",
         "A sale at counter C3 (4 items) that this counter heard of over the shop's Wi-Fi never reached the server "
         "in 24 hours. The stock it took off here was put back. Check that counter's sales.",
         "काउंटर C3 की एक बिक्री (4 आइटम), जिसकी जानकारी इस काउंटर को दुकान के वाई-फ़ाई से मिली, 24 घंटे में सर्वर तक नहीं पहुँची। "
         "उसने यहाँ से जो स्टॉक घटाया था वह वापस जोड़ दिया गया। उस काउंटर की बिक्री जाँचें।",
         "ಕೌಂಟರ್ C3 ನ ಒಂದು ಮಾರಾಟ (4 ಐಟಂಗಳು) ಈ ಕೌಂಟರ್ಗೆ ಅಂಗಡಿಯ ವೈ-ಫೈ ಮೂಲಕ ತಿಳಿಯಿತು, ಆದರೆ 24 ಗಂಟೆಗಳಲ್ಲಿ ಸರ್ವರ್ಗೆ "
         "ತಲುಪಲಿಲ್ಲ. ಅದು ಇಲ್ಲಿ ಕಡಿಮೆ ಮಾಡಿದ್ದ ಸ್ಟಾಕ್ ಅನ್ನು ಮರಳಿ ಸೇರಿಸಲಾಯಿತು. ಆ ಕೌಂಟರ್ನ ಮಾರಾಟವನ್ನು ಪರಿಶೀಲಿಸಿ."},
    };
    for (const PatternCase& c : cases) {
        EXPECT_EQ(refusalText(u(c.sentence), en()), u(c.english)) << c.name;
        // The open places may change their order. The expired cart reads "Cart 2024-0042 from
        // CTR2" in English, while the Hindi starts with CTR2, so each value has to be placed by
        // what it is and not by where it stood.
        EXPECT_EQ(refusalText(u(c.sentence), hi()), u(c.hindi)) << c.name;
        EXPECT_EQ(refusalText(u(c.sentence), kn()), u(c.kannada)) << c.name;
    }
}

TEST(RefusalText, NotesWhoseCodesHoldSpacesOrHugeCountsStayEnglish) {
    // The first cart code has a space in it, unlike the 2024-0042 that matched above. The second
    // note has a count of 30 digits, more than a 64-bit integer can hold. In both cases the whole
    // sentence stays English, instead of a translation with a wrong or cut value in it.
    const char* sentences[] = {
        "Cart 2024 42 from CTR2 (Token #7, ₹10.00) came over the shop's Wi-Fi and was not finished in 24 hours, so "
        "it was taken off this counter's list. Check with CTR2 that the customer was served.",
        "A sale at counter C3 (123456789012345678901234567890 items) that this counter heard of over the shop's "
        "Wi-Fi never reached the server in 24 hours. The stock it took off here was put back. Check that counter's "
        "sales.",
    };
    for (const char* s : sentences) EXPECT_EQ(refusalText(u(s), kn()), u(s));
}

TEST(RefusalText, InnerPhrasesOfHubNotesTranslateOrStayAsTheyAre) {
    // These helpers translate the phrases that sit inside the longer hub notes, and each is called
    // here on its own. Codes in brackets, such as GONE, pass through unchanged.
    EXPECT_EQ(lanReason(hi(), "another counter was billing it too"), u("एक और काउंटर भी इसका बिल बना रहा था"));
    EXPECT_EQ(lanReason(kn(), "it was already billed or turned down elsewhere"),
              u("ಅದಕ್ಕೆ ಈಗಾಗಲೇ ಬೇರೆಡೆ ಬಿಲ್ ಆಗಿತ್ತು ಅಥವಾ ತಿರಸ್ಕರಿಸಲಾಗಿತ್ತು"));
    EXPECT_EQ(lanWhy(hi(), "the cart could not be read again to hand it in"), u("कार्ट सौंपने के लिए उसे दोबारा पढ़ा नहीं जा सका"));
    EXPECT_EQ(lanWhy(kn(), "the hub refused to cancel it (GONE)"), u("ಹಬ್ ಅದನ್ನು ರದ್ದುಮಾಡಲು ನಿರಾಕರಿಸಿತು (GONE)"));
    EXPECT_EQ(lanWhat(hi(), "taking hold of the cart to bill it"), u("बिल बनाने के लिए कार्ट पकड़ना"));
    EXPECT_EQ(lanWhat(kn(), "taking the cart back or turning it down"),
              u("ಕಾರ್ಟ್ ವಾಪಸ್ ತೆಗೆದುಕೊಳ್ಳುವುದು ಅಥವಾ ತಿರಸ್ಕರಿಸುವುದು"));
    // From here on nothing is recognised, and the input comes back as it was. A bare action code
    // is not a phrase, "the hub refused ()" has no code between its brackets, and "it refused the
    // cart" lacks the bracketed code that the dropped message above has.
    EXPECT_EQ(lanWhat(kn(), "SUBMIT"), "SUBMIT");
    EXPECT_EQ(lanReason(hi(), "the hub refused ()"), "the hub refused ()");
    EXPECT_EQ(lanWhy(hi(), "it refused the cart"), "it refused the cart");
}

TEST(RefusalText, LongOrHostileSentencesAreAnsweredAtOnceAndUnchanged) {
    const QString tail = QStringLiteral(". The server will accept only one sale for it");
    // These inputs start like a known form and then fail to end like one, or repeat a piece of it
    // many times. A matcher that tries every way to split 40 copies of a closing sentence or 95
    // copies of a token bracket could take very long. Others are odd as text: 1,500 surrogates
    // without their partners, and 1,999 null characters, which must not be taken for the end of
    // the string.
    const std::vector<QString> hostile = {
        QString(100000, QLatin1Char('a')),
        QStringLiteral("Cart ") + QString(100000, QLatin1Char('x')),
        QStringLiteral("At most ") + QString(100000, QLatin1Char('9')) + QStringLiteral(" characters"),
        QStringLiteral("Cart x: this counter took payment, but ") + tail.repeated(40),
        QStringLiteral("A message to the shop's Wi-Fi hub about cart ") + QStringLiteral("( ").repeated(900),
        QStringLiteral("Cart ") + QStringLiteral("a from b (Token #1, ").repeated(95),
        QString(1500, QChar(0xD800)) + QStringLiteral(" is not on this device yet."),
        QString(1999, QChar(0)),
    };
    QElapsedTimer clock;
    clock.start();
    for (const QString& s : hostile) {
        // All three languages are asked, since English also goes through the forms and could alter
        // or delay the text.
        for (const AppLocalizations* l : {&en(), &hi(), &kn()}) EXPECT_EQ(refusalText(s, *l), s);
    }
    // The limit of 500 ms is for the whole loop, eight inputs in three languages, so 24 calls
    // share it.
    EXPECT_LT(clock.elapsed(), 500);
}

TEST(RefusalText, ASentenceFormLongerThanTheCapIsShownAsItIs) {
    // The name alone is as long as the cap, so the full sentence is over it. Its wording fits the
    // product form and would be translated if it were shorter, so getting English back in Hindi
    // shows that the length decided.
    const QString name(kRefusalPatternMaxLength, QLatin1Char('n'));
    const QString s = name + QStringLiteral(" is not on this device yet. Try again after the next update.");
    EXPECT_EQ(refusalText(s, hi()), s);
}

}  // namespace
}  // namespace tavelko
