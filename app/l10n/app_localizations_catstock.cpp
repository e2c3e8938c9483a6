/*
 * Builds the wording of these screens three times: AppLocalizations returns English,
 * AppLocalizationsHi Hindi and AppLocalizationsKn Kannada, with the same ck methods in the same
 * order in each block. No method touches a member or keeps state; a fixed label returns its
 * literal, and the others join their arguments into a sentence in the word order of that language.
 * Stock, alert and quantity arrive as finished strings, so rounding and decimals are settled by
 * the caller. ckDays is the exception: it takes the count itself, since it has to pick between
 * singular and plural. A text added to one block needs its counterpart in the other two.
 */
#include "l10n/app_localizations.h"

// Texts of the stock-in and reduce-stock sheets, the price question and the low-stock list
// with its days-left badge. The phone line of the list marks the stock with "**" so the view
// can draw it bold.

namespace tavelko {

// --- English ---

QString AppLocalizations::ckStockIn() const { return QStringLiteral("Stock IN"); }
// The unit is printed twice, after the stock and after the alert level, so it must suit both.
// Stock "12", unit "kg" and alert "5" give "In stock: 12 kg · low-stock alert at 5 kg". An empty
// unit still leaves its separating spaces behind.
QString AppLocalizations::ckStockLine(const QString& stock, const QString& unit, const QString& alert) const {
    // QStringLiteral turns the text into UTF-16 data at compile time. The compiler must therefore
    // read this source as UTF-8, or the middle dot here and the Hindi and Kannada letters below
    // come out wrong.
    return QStringLiteral("In stock: ") + stock + QStringLiteral(" ") + unit + QStringLiteral(" · low-stock alert at ") +
           alert + QStringLiteral(" ") + unit;
}
QString AppLocalizations::ckQtyAdded() const { return QStringLiteral("Quantity added"); }
QString AppLocalizations::ckPurchasePrice() const { return QStringLiteral("Purchase price"); }
QString AppLocalizations::ckSellingPrice() const { return QStringLiteral("Selling price"); }
// A statement, not a question or a refusal: the words leave open whether the user may still save
// at that price.
QString AppLocalizations::ckBelowCost() const { return QStringLiteral("Selling below the purchase price"); }
QString AppLocalizations::ckSave() const { return QStringLiteral("Save"); }
QString AppLocalizations::ckPriceTitle() const { return QStringLiteral("The selling price is changing"); }
// The question names two outcomes, and ckPriceNow and ckPriceAfter are worded as the answers to
// them. Change the three together in a language, or the choices stop matching what was asked.
QString AppLocalizations::ckPriceText() const {
    return QStringLiteral(
        "Apply the new selling price immediately to all stock, or auto-switch after the existing batch finishes?");
}
QString AppLocalizations::ckPriceCancel() const { return QStringLiteral("Cancel"); }
QString AppLocalizations::ckPriceAfter() const { return QStringLiteral("After existing stock"); }
QString AppLocalizations::ckPriceNow() const { return QStringLiteral("Apply now"); }

QString AppLocalizations::ckReduceTitle() const { return QStringLiteral("Reduce stock"); }
// Same opening as ckStockLine but without the alert part: "12" and "kg" give "In stock: 12 kg".
// The two are built separately, so a change of wording has to be made in both.
QString AppLocalizations::ckInStock(const QString& stock, const QString& unit) const {
    return QStringLiteral("In stock: ") + stock + QStringLiteral(" ") + unit;
}
QString AppLocalizations::ckQtyOff() const { return QStringLiteral("Quantity to take off"); }
QString AppLocalizations::ckWhy() const { return QStringLiteral("Why?"); }
QString AppLocalizations::ckWhatHappened() const { return QStringLiteral("What happened?"); }
QString AppLocalizations::ckNoteOptional() const { return QStringLiteral("Note (optional)"); }
QString AppLocalizations::ckOfflineNote() const {
    // Adjacent literals are joined at compile time with nothing put between them. The space that
    // closes the first piece is what keeps "cost of" and "what is taken off" apart, so keep it
    // when rewrapping the text.
    return QStringLiteral(
        "This works without internet. The server is told when this device is online, and it works out the cost of "
        "what is taken off and keeps it as a loss.");
}
QString AppLocalizations::ckTakeOff() const { return QStringLiteral("Take off stock"); }

QString AppLocalizations::ckSignInToSee() const { return QStringLiteral("Sign in to see low stock"); }
QString AppLocalizations::ckNothingLow() const { return QStringLiteral("Nothing is low on stock"); }
QString AppLocalizations::ckColItem() const { return QStringLiteral("Item"); }
QString AppLocalizations::ckColInStock() const { return QStringLiteral("In stock"); }
QString AppLocalizations::ckColAlertAt() const { return QStringLiteral("Alert at"); }
QString AppLocalizations::ckColDaysLeft() const { return QStringLiteral("Days left"); }
// There is no unit parameter, so a unit has to be part of stock already: "4 kg" gives "In stock
// **4 kg**". The closing marks are added after the argument, which puts the whole of it, unit
// included, between the two pairs.
QString AppLocalizations::ckPhoneInStock(const QString& stock) const {
    return QStringLiteral("In stock **") + stock + QStringLiteral("**");
}
QString AppLocalizations::ckPhoneAlertAt(const QString& alert) const { return QStringLiteral("Alert at ") + alert; }
// The item name leads and is inserted as it is, in whatever language it was typed: "Rice", "12",
// "kg" give "Rice: 12 kg in stock".
QString AppLocalizations::ckNowInStock(const QString& name, const QString& qty, const QString& unit) const {
    return name + QStringLiteral(": ") + qty + QStringLiteral(" ") + unit + QStringLiteral(" in stock");
}

// The badge has three forms: out, under one day, and a whole number of days. Nothing here chooses
// between them, so the caller must decide before it asks for a text.
QString AppLocalizations::ckDaysOut() const { return QStringLiteral("Out"); }
QString AppLocalizations::ckDaysUnderOne() const { return QStringLiteral("under 1 day"); }
QString AppLocalizations::ckDays(qint64 days) const {
    // Exactly 1 gets the singular; other values take the plural, so 0 would read "0 days" and 3
    // reads "3 days". QString::number writes plain digits without grouping, so 1200 reads "1200
    // days".
    return days == 1 ? QStringLiteral("1 day") : QString::number(days) + QStringLiteral(" days");
}

// --- Hindi ---

QString AppLocalizationsHi::ckStockIn() const { return QStringLiteral("स्टॉक जोड़ें"); }
// Hindi puts "at" after the noun, so "पर" follows the second unit instead of standing before the
// alert level. With "12", "kg" and "5" the line ends in "5 kg पर".
QString AppLocalizationsHi::ckStockLine(const QString& stock, const QString& unit, const QString& alert) const {
    return QStringLiteral("स्टॉक में: ") + stock + QStringLiteral(" ") + unit + QStringLiteral(" · कम स्टॉक का अलर्ट ") +
           alert + QStringLiteral(" ") + unit + QStringLiteral(" पर");
}
QString AppLocalizationsHi::ckQtyAdded() const { return QStringLiteral("जोड़ी गई मात्रा"); }
QString AppLocalizationsHi::ckPurchasePrice() const { return QStringLiteral("खरीद का दाम"); }
QString AppLocalizationsHi::ckSellingPrice() const { return QStringLiteral("बिक्री का दाम"); }
QString AppLocalizationsHi::ckBelowCost() const { return QStringLiteral("खरीद के दाम से कम पर बिक्री"); }
QString AppLocalizationsHi::ckSave() const { return QStringLiteral("सेव करें"); }
QString AppLocalizationsHi::ckPriceTitle() const { return QStringLiteral("बिक्री का दाम बदल रहा है"); }
// "तुरंत" and "बैच खत्म होने के बाद" are the two outcomes that ckPriceNow and ckPriceAfter answer
// below.
QString AppLocalizationsHi::ckPriceText() const {
    return QStringLiteral("नया बिक्री दाम तुरंत पूरे स्टॉक पर लगाएँ, या मौजूदा बैच खत्म होने के बाद अपने-आप बदलें?");
}
QString AppLocalizationsHi::ckPriceCancel() const { return QStringLiteral("रद्द करें"); }
QString AppLocalizationsHi::ckPriceAfter() const { return QStringLiteral("मौजूदा स्टॉक के बाद"); }
QString AppLocalizationsHi::ckPriceNow() const { return QStringLiteral("अभी लगाएँ"); }

QString AppLocalizationsHi::ckReduceTitle() const { return QStringLiteral("स्टॉक घटाएँ"); }
QString AppLocalizationsHi::ckInStock(const QString& stock, const QString& unit) const {
    return QStringLiteral("स्टॉक में: ") + stock + QStringLiteral(" ") + unit;
}
QString AppLocalizationsHi::ckQtyOff() const { return QStringLiteral("घटाने की मात्रा"); }
QString AppLocalizationsHi::ckWhy() const { return QStringLiteral("क्यों?"); }
QString AppLocalizationsHi::ckWhatHappened() const { return QStringLiteral("क्या हुआ?"); }
QString AppLocalizationsHi::ckNoteOptional() const { return QStringLiteral("नोट (ज़रूरी नहीं)"); }
QString AppLocalizationsHi::ckOfflineNote() const {
    return QStringLiteral(
        "यह इंटरनेट के बिना चलता है। डिवाइस ऑनलाइन होने पर सर्वर को बताया जाता है, और वह घटाए गए माल की लागत "
        "निकालकर उसे नुकसान के रूप में रखता है।");
}
// Reads the same as ckReduceTitle in Hindi, while English and Kannada use different words for the
// title and the button. The two are still separate texts, so editing one leaves the other as it
// was.
QString AppLocalizationsHi::ckTakeOff() const { return QStringLiteral("स्टॉक घटाएँ"); }

QString AppLocalizationsHi::ckSignInToSee() const { return QStringLiteral("कम स्टॉक देखने के लिए साइन इन करें"); }
QString AppLocalizationsHi::ckNothingLow() const { return QStringLiteral("कुछ भी कम स्टॉक में नहीं है"); }
QString AppLocalizationsHi::ckColItem() const { return QStringLiteral("आइटम"); }
QString AppLocalizationsHi::ckColInStock() const { return QStringLiteral("स्टॉक में"); }
// The heading is just the word for alert. ckPhoneAlertAt adds "पर" after the value, which a column
// heading has no value to attach to.
QString AppLocalizationsHi::ckColAlertAt() const { return QStringLiteral("अलर्ट"); }
QString AppLocalizationsHi::ckColDaysLeft() const { return QStringLiteral("बचे दिन"); }
// The star pairs must stay as they are in a translation, directly around the stock and with no
// space inside them, as in the English line.
QString AppLocalizationsHi::ckPhoneInStock(const QString& stock) const {
    return QStringLiteral("स्टॉक में **") + stock + QStringLiteral("**");
}
QString AppLocalizationsHi::ckPhoneAlertAt(const QString& alert) const {
    return QStringLiteral("अलर्ट ") + alert + QStringLiteral(" पर");
}
QString AppLocalizationsHi::ckNowInStock(const QString& name, const QString& qty, const QString& unit) const {
    return name + QStringLiteral(": ") + qty + QStringLiteral(" ") + unit + QStringLiteral(" स्टॉक में");
}

QString AppLocalizationsHi::ckDaysOut() const { return QStringLiteral("खत्म"); }
QString AppLocalizationsHi::ckDaysUnderOne() const { return QStringLiteral("1 दिन से कम"); }
// "दिन" does not change in the plural, so 1 gives "1 दिन" and 5 gives "5 दिन".
QString AppLocalizationsHi::ckDays(qint64 days) const {
    return days == 1 ? QStringLiteral("1 दिन") : QString::number(days) + QStringLiteral(" दिन");
}

// --- Kannada ---

QString AppLocalizationsKn::ckStockIn() const { return QStringLiteral("ಸ್ಟಾಕ್ ಸೇರಿಸಿ"); }
// The Kannada ending for "at" comes after the second unit as a word of its own, with a space
// before it, so it can follow a unit in any script, such as "5 kg ನಲ್ಲಿ".
QString AppLocalizationsKn::ckStockLine(const QString& stock, const QString& unit, const QString& alert) const {
    return QStringLiteral("ಸ್ಟಾಕ್ನಲ್ಲಿ: ") + stock + QStringLiteral(" ") + unit +
           QStringLiteral(" · ಕಡಿಮೆ ಸ್ಟಾಕ್ ಎಚ್ಚರಿಕೆ ") + alert + QStringLiteral(" ") + unit + QStringLiteral(" ನಲ್ಲಿ");
}
QString AppLocalizationsKn::ckQtyAdded() const { return QStringLiteral("ಸೇರಿಸಿದ ಪ್ರಮಾಣ"); }
QString AppLocalizationsKn::ckPurchasePrice() const { return QStringLiteral("ಖರೀದಿ ಬೆಲೆ"); }
QString AppLocalizationsKn::ckSellingPrice() const { return QStringLiteral("ಮಾರಾಟ ಬೆಲೆ"); }
QString AppLocalizationsKn::ckBelowCost() const { return QStringLiteral("ಖರೀದಿ ಬೆಲೆಗಿಂತ ಕಡಿಮೆಗೆ ಮಾರಾಟ"); }
QString AppLocalizationsKn::ckSave() const { return QStringLiteral("ಉಳಿಸಿ"); }
QString AppLocalizationsKn::ckPriceTitle() const { return QStringLiteral("ಮಾರಾಟ ಬೆಲೆ ಬದಲಾಗುತ್ತಿದೆ"); }
QString AppLocalizationsKn::ckPriceText() const {
    return QStringLiteral(
        "ಹೊಸ ಮಾರಾಟ ಬೆಲೆಯನ್ನು ತಕ್ಷಣ ಎಲ್ಲಾ ಸ್ಟಾಕ್ಗೆ ಅನ್ವಯಿಸಬೇಕೇ, ಅಥವಾ ಈಗಿನ ಬ್ಯಾಚ್ ಮುಗಿದ ನಂತರ ತಾನಾಗಿ ಬದಲಾಯಿಸಬೇಕೇ?");
}
QString AppLocalizationsKn::ckPriceCancel() const { return QStringLiteral("ರದ್ದುಮಾಡಿ"); }
QString AppLocalizationsKn::ckPriceAfter() const { return QStringLiteral("ಈಗಿನ ಸ್ಟಾಕ್ ನಂತರ"); }
QString AppLocalizationsKn::ckPriceNow() const { return QStringLiteral("ಈಗ ಅನ್ವಯಿಸಿ"); }

QString AppLocalizationsKn::ckReduceTitle() const { return QStringLiteral("ಸ್ಟಾಕ್ ಕಡಿಮೆ ಮಾಡಿ"); }
QString AppLocalizationsKn::ckInStock(const QString& stock, const QString& unit) const {
    return QStringLiteral("ಸ್ಟಾಕ್ನಲ್ಲಿ: ") + stock + QStringLiteral(" ") + unit;
}
QString AppLocalizationsKn::ckQtyOff() const { return QStringLiteral("ತೆಗೆಯುವ ಪ್ರಮಾಣ"); }
QString AppLocalizationsKn::ckWhy() const { return QStringLiteral("ಯಾಕೆ?"); }
QString AppLocalizationsKn::ckWhatHappened() const { return QStringLiteral("ಏನಾಯಿತು?"); }
QString AppLocalizationsKn::ckNoteOptional() const { return QStringLiteral("ಟಿಪ್ಪಣಿ (ಬೇಕಾದರೆ)"); }
QString AppLocalizationsKn::ckOfflineNote() const {
    // As in English, the space closing the first piece separates two words once the pieces are
    // joined.
    return QStringLiteral(
        "ಇದು ಇಂಟರ್ನೆಟ್ ಇಲ್ಲದೆ ಕೆಲಸ ಮಾಡುತ್ತದೆ. ಈ ಸಾಧನ ಆನ್ಲೈನ್ ಆದಾಗ ಸರ್ವರ್ಗೆ ತಿಳಿಸಲಾಗುತ್ತದೆ, ಮತ್ತು ಅದು ತೆಗೆದ "
        "ಸರಕಿನ ವೆಚ್ಚವನ್ನು ಲೆಕ್ಕ ಹಾಕಿ ನಷ್ಟವಾಗಿ ಇಡುತ್ತದೆ.");
}
QString AppLocalizationsKn::ckTakeOff() const { return QStringLiteral("ಸ್ಟಾಕ್ ತೆಗೆಯಿರಿ"); }

QString AppLocalizationsKn::ckSignInToSee() const { return QStringLiteral("ಕಡಿಮೆ ಸ್ಟಾಕ್ ನೋಡಲು ಸೈನ್ ಇನ್ ಮಾಡಿ"); }
QString AppLocalizationsKn::ckNothingLow() const { return QStringLiteral("ಯಾವುದೂ ಕಡಿಮೆ ಸ್ಟಾಕ್ನಲ್ಲಿ ಇಲ್ಲ"); }
QString AppLocalizationsKn::ckColItem() const { return QStringLiteral("ಐಟಂ"); }
QString AppLocalizationsKn::ckColInStock() const { return QStringLiteral("ಸ್ಟಾಕ್ನಲ್ಲಿ"); }
QString AppLocalizationsKn::ckColAlertAt() const { return QStringLiteral("ಎಚ್ಚರಿಕೆ"); }
QString AppLocalizationsKn::ckColDaysLeft() const { return QStringLiteral("ಉಳಿದ ದಿನಗಳು"); }
QString AppLocalizationsKn::ckPhoneInStock(const QString& stock) const {
    return QStringLiteral("ಸ್ಟಾಕ್ನಲ್ಲಿ **") + stock + QStringLiteral("**");
}
// No ending follows the value here, unlike ckStockLine, so the alert is the last thing in the
// line.
QString AppLocalizationsKn::ckPhoneAlertAt(const QString& alert) const { return QStringLiteral("ಎಚ್ಚರಿಕೆ ") + alert; }
QString AppLocalizationsKn::ckNowInStock(const QString& name, const QString& qty, const QString& unit) const {
    return name + QStringLiteral(": ") + qty + QStringLiteral(" ") + unit + QStringLiteral(" ಸ್ಟಾಕ್ನಲ್ಲಿ");
}

QString AppLocalizationsKn::ckDaysOut() const { return QStringLiteral("ಮುಗಿದಿದೆ"); }
QString AppLocalizationsKn::ckDaysUnderOne() const { return QStringLiteral("1 ದಿನಕ್ಕಿಂತ ಕಡಿಮೆ"); }
// Kannada does mark the plural: 1 gives "1 ದಿನ", while 0 or 5 takes "ದಿನಗಳು". The singular branch
// writes its digit into the literal, so the test must stay an exact comparison with 1.
QString AppLocalizationsKn::ckDays(qint64 days) const {
    return days == 1 ? QStringLiteral("1 ದಿನ") : QString::number(days) + QStringLiteral(" ದಿನಗಳು");
}

}  // namespace tavelko
