#include "data/devices/admin_result.h"
#include "domain/product_edit.h"
#include "l10n/admin_problem_text.h"
#include "l10n/catalog_text.h"
#include "l10n/product_problem_text.h"
#include "l10n/refusal_text.h"
#include "l10n/refused_event_text.h"
#include "l10n/texts/common_texts.h"
#include "l10n/texts/lan_texts.h"
#include "l10n/texts/refused_events_texts.h"
#include "l10n/texts/shell_texts.h"
#include "l10n/texts/sign_in_texts.h"
#include "ui/auth/sign_in_texts.h"
#include "ui/language_sheet/language_picker_model.h"

#include "l10n/texts/common_texts.h"
#include "l10n/texts/lan_texts.h"
#include "l10n/texts/refused_events_texts.h"
#include "l10n/texts/sign_in_texts.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using namespace Qt::StringLiterals;
using L = AppLocalizations;

const L& en() { return lookupAppLocalizations(AppLanguage::En); }
const L& hi() { return lookupAppLocalizations(AppLanguage::Hi); }
const L& kn() { return lookupAppLocalizations(AppLanguage::Kn); }

// How a row's text is reached, given the row's English.
using Reach = QString (*)(const L& l10n, const QString& english);

// A user text whose Hindi and Kannada are agreed word for word. Values inside (names,
// numbers, amounts, codes) are samples; they are carried over unchanged.
struct AgreedText {
    const char16_t* english;
    const char16_t* hindi;
    const char16_t* kannada;
    Reach reach;
};

QString viaRefusal(const L& l, const QString& english) { return refusalText(english, l); }
QString signedOut(const L& l, const QString& english) { return signedOutNoticeText(l, english); }

#define M(area, member) [](const L& l, const QString&) { return l.area().member(); }
#define ADMIN(kind) [](const L& l, const QString&) { return adminProblemText(AdminProblemKind::kind, l, std::nullopt); }
#define PRODUCT(kind) [](const L& l, const QString&) { return productProblemText(ProductProblemKind::kind, l); }

const AgreedText kAgreedTexts[] = {
    // Device administration problems.
    {u"Your sign-in ended. Sign in again to manage counters.",
     u"आपका साइन-इन समाप्त हो गया। काउंटर सँभालने के लिए दोबारा साइन इन करें।",
     u"ನಿಮ್ಮ ಸೈನ್-ಇನ್ ಮುಗಿದಿದೆ. ಕೌಂಟರ್ಗಳನ್ನು ನಿರ್ವಹಿಸಲು ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಿ.", ADMIN(sessionEnded)},
    {u"This device is not allowed to do that.", u"इस डिवाइस को यह करने की अनुमति नहीं है।",
     u"ಈ ಸಾಧನಕ್ಕೆ ಇದನ್ನು ಮಾಡಲು ಅನುಮತಿ ಇಲ್ಲ.", ADMIN(notAllowed)},
    {u"That counter is no longer in the shop.", u"वह काउंटर अब दुकान में नहीं है।", u"ಆ ಕೌಂಟರ್ ಈಗ ಅಂಗಡಿಯಲ್ಲಿ ಇಲ್ಲ.",
     ADMIN(notFound)},
    {u"The shop already has the most counters it can have. Remove one first.",
     u"दुकान में पहले से उतने काउंटर हैं जितने हो सकते हैं। पहले एक हटाएँ।",
     u"ಅಂಗಡಿಯಲ್ಲಿ ಈಗಾಗಲೇ ಇರಬಹುದಾದ ಗರಿಷ್ಠ ಕೌಂಟರ್ಗಳಿವೆ. ಮೊದಲು ಒಂದನ್ನು ತೆಗೆದುಹಾಕಿ.", ADMIN(deviceLimit)},
    {u"That was not accepted. Check it and try again.", u"यह स्वीकार नहीं हुआ। जाँचकर दोबारा कोशिश करें।",
     u"ಇದನ್ನು ಸ್ವೀಕರಿಸಲಿಲ್ಲ. ಪರಿಶೀಲಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.", ADMIN(invalid)},
    {u"No internet connection. Counters can only be added or removed while this device is online.",
     u"इंटरनेट नहीं है। काउंटर तभी जोड़े या हटाए जा सकते हैं जब यह डिवाइस ऑनलाइन हो।",
     u"ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕವಿಲ್ಲ. ಈ ಸಾಧನ ಆನ್ಲೈನ್ ಇದ್ದಾಗ ಮಾತ್ರ ಕೌಂಟರ್ಗಳನ್ನು ಸೇರಿಸಬಹುದು ಅಥವಾ ತೆಗೆಯಬಹುದು.", ADMIN(offline)},
    {u"We could not reach the service. Please try again in a moment.",
     u"सेवा तक नहीं पहुँच सके। कृपया थोड़ी देर में फिर कोशिश करें।", u"ಸೇವೆಯನ್ನು ತಲುಪಲು ಆಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಸ್ವಲ್ಪ ಸಮಯದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.",
     ADMIN(unavailable)},
    // Signed-out messages, stored in English and shown translated.
    {u"Please sign in again.", u"कृपया दोबारा साइन इन करें।", u"ದಯವಿಟ್ಟು ಮತ್ತೆ ಸೈನ್ ಇನ್ ಆಗಿ.", signedOut},
    {u"This device holds another shop's data. Sign in with the phone number that owns that shop.",
     u"इस डिवाइस में किसी दूसरी दुकान का डेटा है। उस दुकान के मालिक के फ़ोन नंबर से साइन इन करें।",
     u"ಈ ಸಾಧನದಲ್ಲಿ ಬೇರೆ ಅಂಗಡಿಯ ಡೇಟಾ ಇದೆ. ಆ ಅಂಗಡಿಯ ಮಾಲೀಕರ ಫೋನ್ ಸಂಖ್ಯೆಯೊಂದಿಗೆ ಸೈನ್ ಇನ್ ಆಗಿ.", signedOut},
    {u"This account cannot sign in on this device.", u"यह खाता इस डिवाइस पर साइन इन नहीं कर सकता।",
     u"ಈ ಖಾತೆ ಈ ಸಾಧನದಲ್ಲಿ ಸೈನ್ ಇನ್ ಆಗಲು ಸಾಧ್ಯವಿಲ್ಲ.", signedOut},
    {u"Ask the shop owner for a new pairing code.", u"दुकान के मालिक से नया पेयरिंग कोड माँगें।",
     u"ಅಂಗಡಿ ಮಾಲೀಕರಿಂದ ಹೊಸ ಜೋಡಣೆ ಕೋಡ್ ಕೇಳಿ.", signedOut},
    {u"Sign in again to send what is waiting. Everything on this device is kept.",
     u"जो इंतज़ार में है उसे भेजने के लिए दोबारा साइन इन करें। इस डिवाइस पर सब कुछ रखा गया है।",
     u"ಕಾಯುತ್ತಿರುವುದನ್ನು ಕಳುಹಿಸಲು ಮತ್ತೆ ಸೈನ್ ಇನ್ ಆಗಿ. ಈ ಸಾಧನದಲ್ಲಿರುವ ಎಲ್ಲವನ್ನೂ ಉಳಿಸಲಾಗಿದೆ.", signedOut},
    // Inner phrases of shop-network notes.
    {u"another counter was billing it too", u"एक और काउंटर भी इसका बिल बना रहा था",
     u"ಇನ್ನೊಂದು ಕೌಂಟರ್ ಕೂಡ ಅದಕ್ಕೆ ಬಿಲ್ ಮಾಡುತ್ತಿತ್ತು", M(lan, lanReasonOtherCounter)},
    {u"it was already billed or turned down elsewhere", u"इसका बिल पहले ही कहीं और बन चुका था या इसे वहाँ ठुकरा दिया गया था",
     u"ಅದಕ್ಕೆ ಈಗಾಗಲೇ ಬೇರೆಡೆ ಬಿಲ್ ಆಗಿತ್ತು ಅಥವಾ ತಿರಸ್ಕರಿಸಲಾಗಿತ್ತು", M(lan, lanReasonAlreadyBilled)},
    {u"the hub refused (CART_CLOSED)", u"हब ने मना कर दिया (CART_CLOSED)", u"ಹಬ್ ನಿರಾಕರಿಸಿತು (CART_CLOSED)",
     [](const L& l, const QString&) { return l.lan().lanReasonHubRefused(u"CART_CLOSED"_s); }},
    {u"the cart could not be read again to hand it in", u"कार्ट सौंपने के लिए उसे दोबारा पढ़ा नहीं जा सका",
     u"ಕಾರ್ಟ್ ಒಪ್ಪಿಸಲು ಅದನ್ನು ಮತ್ತೆ ಓದಲಾಗಲಿಲ್ಲ", M(lan, lanWhyUnreadable)},
    {u"it refused the cart (CART_CLOSED)", u"उसने कार्ट लेने से मना कर दिया (CART_CLOSED)",
     u"ಅದು ಕಾರ್ಟ್ ಅನ್ನು ನಿರಾಕರಿಸಿತು (CART_CLOSED)",
     [](const L& l, const QString&) { return l.lan().lanWhyCartRefused(u"CART_CLOSED"_s); }},
    {u"the hub refused to cancel it (CART_CLOSED)", u"हब ने इसे रद्द करने से मना कर दिया (CART_CLOSED)",
     u"ಹಬ್ ಅದನ್ನು ರದ್ದುಮಾಡಲು ನಿರಾಕರಿಸಿತು (CART_CLOSED)",
     [](const L& l, const QString&) { return l.lan().lanWhyCancelRefused(u"CART_CLOSED"_s); }},
    {u"handing the cart in", u"कार्ट सौंपना", u"ಕಾರ್ಟ್ ಒಪ್ಪಿಸುವುದು", M(lan, lanWhatSubmit)},
    {u"taking hold of the cart to bill it", u"बिल बनाने के लिए कार्ट पकड़ना", u"ಬಿಲ್ ಮಾಡಲು ಕಾರ್ಟ್ ಹಿಡಿಯುವುದು",
     M(lan, lanWhatClaim)},
    {u"finishing its sale", u"इसकी बिक्री पूरी करना", u"ಅದರ ಮಾರಾಟ ಪೂರ್ಣಗೊಳಿಸುವುದು", M(lan, lanWhatComplete)},
    {u"taking the cart back or turning it down", u"कार्ट वापस लेना या ठुकराना",
     u"ಕಾರ್ಟ್ ವಾಪಸ್ ತೆಗೆದುಕೊಳ್ಳುವುದು ಅಥವಾ ತಿರಸ್ಕರಿಸುವುದು", M(lan, lanWhatCancel)},
    // Refusal sentences known whole.
    {u"UPI takes up to ₹1,00,000. Take cash or split the bill",
     u"UPI से ₹1,00,000 तक ही लिया जा सकता है। नकद लें या बिल बाँट दें",
     u"UPI ಮೂಲಕ ₹1,00,000 ವರೆಗೆ ಮಾತ್ರ ತೆಗೆದುಕೊಳ್ಳಬಹುದು. ನಗದು ತೆಗೆದುಕೊಳ್ಳಿ ಅಥವಾ ಬಿಲ್ ಭಾಗ ಮಾಡಿ", viaRefusal},
    {u"Paste the coordinates like 28.6448, 77.2167 (latitude first, then longitude).",
     u"निर्देशांक 28.6448, 77.2167 की तरह पेस्ट करें (पहले अक्षांश, फिर देशांतर)।",
     u"ನಿರ್ದೇಶಾಂಕಗಳನ್ನು 28.6448, 77.2167 ರಂತೆ ಅಂಟಿಸಿ (ಮೊದಲು ಅಕ್ಷಾಂಶ, ನಂತರ ರೇಖಾಂಶ).", viaRefusal},
    {u"Discount cannot be more than 100%", u"छूट 100% से ज़्यादा नहीं हो सकती", u"ರಿಯಾಯಿತಿ 100% ಕ್ಕಿಂತ ಹೆಚ್ಚಿರಬಾರದು", viaRefusal},
    {u"Type a quantity after *", u"* के बाद मात्रा लिखें", u"* ನಂತರ ಪ್ರಮಾಣ ಬರೆಯಿರಿ", viaRefusal},
    {u"The bill changed. Show the QR again", u"बिल बदल गया। QR फिर से दिखाएँ", u"ಬಿಲ್ ಬದಲಾಗಿದೆ. QR ಅನ್ನು ಮತ್ತೆ ತೋರಿಸಿ",
     viaRefusal},
    {u"The shop name cannot have line breaks, tabs, < or >", u"दुकान के नाम में लाइन ब्रेक, टैब, < या > नहीं हो सकते",
     u"ಅಂಗಡಿಯ ಹೆಸರಿನಲ್ಲಿ ಲೈನ್ ಬ್ರೇಕ್, ಟ್ಯಾಬ್, < ಅಥವಾ > ಇರಬಾರದು", viaRefusal},
    {u"Enter a UPI ID like name@bank", u"name@bank जैसी UPI ID लिखें", u"name@bank ನಂತಹ UPI ID ಬರೆಯಿರಿ", viaRefusal},
    {u"This device does not collect payment, so it has no shift", u"यह डिवाइस भुगतान नहीं लेता, इसलिए इसकी कोई शिफ्ट नहीं है",
     u"ಈ ಸಾಧನ ಪಾವತಿ ತೆಗೆದುಕೊಳ್ಳುವುದಿಲ್ಲ, ಆದ್ದರಿಂದ ಇದಕ್ಕೆ ಶಿಫ್ಟ್ ಇಲ್ಲ", viaRefusal},
    // Refused outbox events: what the event was and held.
    {u"A sale", u"एक बिक्री", u"ಒಂದು ಮಾರಾಟ", M(refusedEvents, reSaleUnknown)},
    {u"Sale B7-0042", u"बिक्री B7-0042", u"ಮಾರಾಟ B7-0042",
     [](const L& l, const QString&) { return l.refusedEvents().reSaleTitle(u"B7-0042"_s); }},
    {u"2 items, total ₹123.45", u"2 आइटम, कुल ₹123.45", u"2 ಐಟಂಗಳು, ಒಟ್ಟು ₹123.45",
     [](const L& l, const QString&) { return l.refusedEvents().reSaleDetail(l.common().itemCount(2), u"₹123.45"_s); }},
    {u"1 item", u"1 आइटम", u"1 ಐಟಂ", [](const L& l, const QString&) { return l.common().itemCount(1); }},
    {u"5 items", u"5 आइटम", u"5 ಐಟಂಗಳು", [](const L& l, const QString&) { return l.common().itemCount(5); }},
    {u"New item: Tea 250 g", u"नया आइटम: Tea 250 g", u"ಹೊಸ ಐಟಂ: Tea 250 g",
     [](const L& l, const QString&) { return l.refusedEvents().reNewItem(u"Tea 250 g"_s); }},
    {u"unknown", u"अज्ञात", u"ಗೊತ್ತಿಲ್ಲ", M(refusedEvents, reUnknownName)},
    {u"Stock in: Tea 250 g", u"स्टॉक जोड़ा: Tea 250 g", u"ಸ್ಟಾಕ್ ಸೇರಿಸಲಾಗಿದೆ: Tea 250 g",
     [](const L& l, const QString&) { return l.refusedEvents().reStockIn(u"Tea 250 g"_s); }},
    {u"an item", u"एक आइटम", u"ಒಂದು ಐಟಂ", M(refusedEvents, reAnItem)},
    {u"Quantity 1.500", u"मात्रा 1.500", u"ಪ್ರಮಾಣ 1.500",
     [](const L& l, const QString&) { return l.refusedEvents().reQuantity(u"1.500"_s); }},
    {u"Reduce stock: Tea 250 g", u"स्टॉक घटाया: Tea 250 g", u"ಸ್ಟಾಕ್ ಕಡಿಮೆ ಮಾಡಲಾಗಿದೆ: Tea 250 g",
     [](const L& l, const QString&) { return l.refusedEvents().reReduceStock(u"Tea 250 g"_s); }},
    {u"Opening a shift", u"शिफ्ट खोलना", u"ಶಿಫ್ಟ್ ತೆರೆಯುವುದು", M(refusedEvents, reShiftOpen)},
    {u"Closing a shift", u"शिफ्ट बंद करना", u"ಶಿಫ್ಟ್ ಮುಚ್ಚುವುದು", M(refusedEvents, reShiftClose)},
    {u"Accepting a restock offer", u"रीस्टॉक ऑफ़र स्वीकार करना", u"ರೀಸ್ಟಾಕ್ ಆಫರ್ ಸ್ವೀಕರಿಸುವುದು",
     M(refusedEvents, reQuoteAccept)},
    {u"Declining a restock offer", u"रीस्टॉक ऑफ़र ठुकराना", u"ರೀಸ್ಟಾಕ್ ಆಫರ್ ತಿರಸ್ಕರಿಸುವುದು", M(refusedEvents, reQuoteDecline)},
    {u"A change", u"एक बदलाव", u"ಒಂದು ಬದಲಾವಣೆ", M(refusedEvents, reChange)},
    // Refused outbox events: why it matters.
    {u"The server had less of this item than you took off, so 1.5 could not be taken off its books (a sale probably reached it first). The stock on this phone goes back to the server's number after the next sync.",
     u"सर्वर के पास इस आइटम का स्टॉक आपके घटाए स्टॉक से कम था, इसलिए उसकी बही से 1.5 नहीं घटाया जा सका (शायद पहले कोई बिक्री वहाँ पहुँच गई)। अगली बार सर्वर से जुड़ने पर इस फ़ोन का स्टॉक सर्वर के आँकड़े पर लौट जाएगा।",
     u"ಸರ್ವರ್ನಲ್ಲಿ ಈ ಐಟಂ ನೀವು ಕಡಿಮೆ ಮಾಡಿದ್ದಕ್ಕಿಂತ ಕಡಿಮೆ ಇತ್ತು, ಆದ್ದರಿಂದ ಅದರ ಲೆಕ್ಕದಿಂದ 1.5 ಕಡಿಮೆ ಮಾಡಲಾಗಲಿಲ್ಲ (ಬಹುಶಃ ಮೊದಲು ಒಂದು ಮಾರಾಟ ಅಲ್ಲಿಗೆ ತಲುಪಿರಬಹುದು). ಮುಂದಿನ ಬಾರಿ ಸರ್ವರ್ನೊಂದಿಗೆ ಸಂಪರ್ಕಿಸಿದ ನಂತರ ಈ ಫೋನ್ನ ಸ್ಟಾಕ್ ಸರ್ವರ್ನ ಸಂಖ್ಯೆಗೆ ಮರಳುತ್ತದೆ.",
     [](const L& l, const QString&) { return l.refusedEvents().rePartial(u"1.5"_s); }},
    {u"This sale is not in the server's records, so its stock and profit are missing there.",
     u"यह बिक्री सर्वर के रिकॉर्ड में नहीं है, इसलिए वहाँ इसका स्टॉक और मुनाफ़ा नहीं जुड़ा है।",
     u"ಈ ಮಾರಾಟ ಸರ್ವರ್ನ ದಾಖಲೆಗಳಲ್ಲಿ ಇಲ್ಲ, ಆದ್ದರಿಂದ ಅಲ್ಲಿ ಅದರ ಸ್ಟಾಕ್ ಮತ್ತು ಲಾಭ ಸೇರಿಲ್ಲ.", M(refusedEvents, reEffectSale)},
    {u"This stock is not in the server's records.", u"यह स्टॉक सर्वर के रिकॉर्ड में नहीं है।", u"ಈ ಸ್ಟಾಕ್ ಸರ್ವರ್ನ ದಾಖಲೆಗಳಲ್ಲಿ ಇಲ್ಲ.",
     M(refusedEvents, reEffectStockIn)},
    {u"The server did not take this stock off its books. The stock on this phone goes back to the server's number after the next sync.",
     u"सर्वर ने यह स्टॉक अपनी बही से नहीं घटाया। अगली बार सर्वर से जुड़ने पर इस फ़ोन का स्टॉक सर्वर के आँकड़े पर लौट जाएगा।",
     u"ಸರ್ವರ್ ಈ ಸ್ಟಾಕ್ ಅನ್ನು ತನ್ನ ಲೆಕ್ಕದಿಂದ ಕಡಿಮೆ ಮಾಡಲಿಲ್ಲ. ಮುಂದಿನ ಬಾರಿ ಸರ್ವರ್ನೊಂದಿಗೆ ಸಂಪರ್ಕಿಸಿದ ನಂತರ ಈ ಫೋನ್ನ ಸ್ಟಾಕ್ ಸರ್ವರ್ನ ಸಂಖ್ಯೆಗೆ ಮರಳುತ್ತದೆ.",
     M(refusedEvents, reEffectStockOut)},
    {u"The server does not have this item.", u"सर्वर के पास यह आइटम नहीं है।", u"ಸರ್ವರ್ನಲ್ಲಿ ಈ ಐಟಂ ಇಲ್ಲ.",
     M(refusedEvents, reEffectProductCreate)},
    {u"The server does not know this shift, so its sales will not be counted in a tally.",
     u"सर्वर इस शिफ्ट को नहीं जानता, इसलिए इसकी बिक्री किसी हिसाब में नहीं गिनी जाएगी।",
     u"ಸರ್ವರ್ಗೆ ಈ ಶಿಫ್ಟ್ ಗೊತ್ತಿಲ್ಲ, ಆದ್ದರಿಂದ ಅದರ ಮಾರಾಟ ಯಾವುದೇ ಲೆಕ್ಕದಲ್ಲಿ ಸೇರುವುದಿಲ್ಲ.", M(refusedEvents, reEffectShiftOpen)},
    {u"The server did not record this count, so the shift stays open there.",
     u"सर्वर ने यह गिनती दर्ज नहीं की, इसलिए वहाँ शिफ्ट खुली रहती है।", u"ಸರ್ವರ್ ಈ ಎಣಿಕೆಯನ್ನು ದಾಖಲಿಸಲಿಲ್ಲ, ಆದ್ದರಿಂದ ಅಲ್ಲಿ ಶಿಫ್ಟ್ ತೆರೆದೇ ಇರುತ್ತದೆ.",
     M(refusedEvents, reEffectShiftClose)},
    {u"No stock was added: the server did not record your answer. You can answer the offer again.",
     u"कोई स्टॉक नहीं जुड़ा: सर्वर ने आपका जवाब दर्ज नहीं किया। आप ऑफ़र का फिर से जवाब दे सकते हैं।",
     u"ಯಾವುದೇ ಸ್ಟಾಕ್ ಸೇರಿಲ್ಲ: ಸರ್ವರ್ ನಿಮ್ಮ ಉತ್ತರವನ್ನು ದಾಖಲಿಸಲಿಲ್ಲ. ನೀವು ಆಫರ್ಗೆ ಮತ್ತೆ ಉತ್ತರಿಸಬಹುದು.",
     M(refusedEvents, reEffectQuoteAccept)},
    {u"The server did not record your answer, so the offer is still open there. You can answer it again.",
     u"सर्वर ने आपका जवाब दर्ज नहीं किया, इसलिए वहाँ ऑफ़र अब भी खुला है। आप फिर से जवाब दे सकते हैं।",
     u"ಸರ್ವರ್ ನಿಮ್ಮ ಉತ್ತರವನ್ನು ದಾಖಲಿಸಲಿಲ್ಲ, ಆದ್ದರಿಂದ ಅಲ್ಲಿ ಆಫರ್ ಇನ್ನೂ ತೆರೆದಿದೆ. ನೀವು ಮತ್ತೆ ಉತ್ತರಿಸಬಹುದು.",
     M(refusedEvents, reEffectQuoteDecline)},
    {u"The server did not take it.", u"सर्वर ने इसे नहीं लिया।", u"ಸರ್ವರ್ ಇದನ್ನು ತೆಗೆದುಕೊಳ್ಳಲಿಲ್ಲ.",
     M(refusedEvents, reEffectOther)},
    {u"The server refused the item it depends on.", u"सर्वर ने उस आइटम को अस्वीकार कर दिया जिस पर यह निर्भर है।",
     u"ಇದು ಅವಲಂಬಿಸಿರುವ ಐಟಂ ಅನ್ನು ಸರ್ವರ್ ತಿರಸ್ಕರಿಸಿತು.", M(refusedEvents, reCauseProductRefused)},
    {u"It could not be read on this device.", u"इसे इस डिवाइस पर पढ़ा नहीं जा सका।", u"ಇದನ್ನು ಈ ಸಾಧನದಲ್ಲಿ ಓದಲಾಗಲಿಲ್ಲ.",
     M(refusedEvents, reCauseUnreadable)},
    {u"This version of the app does not know how to send it.", u"ऐप का यह संस्करण इसे भेजना नहीं जानता।",
     u"ಆ್ಯಪ್ನ ಈ ಆವೃತ್ತಿಗೆ ಇದನ್ನು ಕಳುಹಿಸುವುದು ಗೊತ್ತಿಲ್ಲ.", M(refusedEvents, reCauseUnsupported)},
    {u"The server found something in it that it cannot accept.", u"सर्वर को इसमें कुछ ऐसा मिला जिसे वह स्वीकार नहीं कर सकता।",
     u"ಇದರಲ್ಲಿ ಸರ್ವರ್ಗೆ ಸ್ವೀಕರಿಸಲಾಗದ ಏನೋ ಸಿಕ್ಕಿತು.", M(refusedEvents, reCauseInvalid)},
    {u"The server does not know this offer.", u"सर्वर इस ऑफ़र को नहीं जानता।", u"ಸರ್ವರ್ಗೆ ಈ ಆಫರ್ ಗೊತ್ತಿಲ್ಲ.",
     M(refusedEvents, reCauseUnknownOffer)},
    {u"The server does not know an item in it.", u"सर्वर इसमें के किसी आइटम को नहीं जानता।",
     u"ಇದರಲ್ಲಿರುವ ಒಂದು ಐಟಂ ಸರ್ವರ್ಗೆ ಗೊತ್ತಿಲ್ಲ.", M(refusedEvents, reCauseUnknownItem)},
    {u"The item may have been deleted on another device.", u"हो सकता है आइटम किसी दूसरे डिवाइस पर मिटा दिया गया हो।",
     u"ಐಟಂ ಬೇರೊಂದು ಸಾಧನದಲ್ಲಿ ಅಳಿಸಲ್ಪಟ್ಟಿರಬಹುದು.", M(refusedEvents, reCauseMaybeDeleted)},
    {u"It clashes with something the server already has (for example the same bill number or barcode).",
     u"यह सर्वर के पास पहले से मौजूद किसी चीज़ से टकराता है (जैसे वही बिल नंबर या बारकोड)।",
     u"ಇದು ಸರ್ವರ್ನಲ್ಲಿ ಈಗಾಗಲೇ ಇರುವ ಯಾವುದೋ ಒಂದರೊಂದಿಗೆ ಸಂಘರ್ಷಿಸುತ್ತದೆ (ಉದಾಹರಣೆಗೆ ಅದೇ ಬಿಲ್ ಸಂಖ್ಯೆ ಅಥವಾ ಬಾರ್ಕೋಡ್).",
     M(refusedEvents, reCauseClash)},
    {u"The server refused it (500).", u"सर्वर ने इसे अस्वीकार किया (500)।", u"ಸರ್ವರ್ ಇದನ್ನು ತಿರಸ್ಕರಿಸಿತು (500).",
     [](const L& l, const QString&) { return l.refusedEvents().reCauseRefusedWith(u"500"_s); }},
    {u"The server refused it.", u"सर्वर ने इसे अस्वीकार कर दिया।", u"ಸರ್ವರ್ ಇದನ್ನು ತಿರಸ್ಕರಿಸಿತು.",
     M(refusedEvents, reCauseRefused)},
    // Waiting after too many tries.
    {u"Too many tries. Please wait a little and try again.", u"बहुत ज़्यादा कोशिशें हो गईं। थोड़ी देर रुककर फिर कोशिश करें।",
     u"ತುಂಬಾ ಪ್ರಯತ್ನಗಳಾಗಿವೆ. ಸ್ವಲ್ಪ ಕಾಯಿರಿ ಮತ್ತು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.", M(common, tooManyTriesUnknown)},
    {u"Too many tries. Please wait 30 seconds and try again.",
     u"बहुत ज़्यादा कोशिशें हो गईं। कृपया 30 सेकंड रुकें और फिर कोशिश करें।",
     u"ತುಂಬಾ ಪ್ರಯತ್ನಗಳಾಗಿವೆ. ದಯವಿಟ್ಟು 30 ಸೆಕೆಂಡ್ಗಳು ಕಾಯಿರಿ ಮತ್ತು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.",
     [](const L& l, const QString&) { return tooManyTriesText(30, l); }},
    {u"Too many tries. Please wait 1 minute and try again.", u"बहुत ज़्यादा कोशिशें हो गईं। कृपया 1 मिनट रुकें और फिर कोशिश करें।",
     u"ತುಂಬಾ ಪ್ರಯತ್ನಗಳಾಗಿವೆ. ದಯವಿಟ್ಟು 1 ನಿಮಿಷ ಕಾಯಿರಿ ಮತ್ತು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.",
     [](const L& l, const QString&) { return l.common().tooManyTriesWait(l.common().waitMinutes(1)); }},
    {u"1 second", u"1 सेकंड", u"1 ಸೆಕೆಂಡ್", [](const L& l, const QString&) { return l.common().waitSeconds(1); }},
    {u"45 seconds", u"45 सेकंड", u"45 ಸೆಕೆಂಡ್ಗಳು", [](const L& l, const QString&) { return l.common().waitSeconds(45); }},
    {u"1 minute", u"1 मिनट", u"1 ನಿಮಿಷ", [](const L& l, const QString&) { return l.common().waitMinutes(1); }},
    {u"45 minutes", u"45 मिनट", u"45 ನಿಮಿಷಗಳು", [](const L& l, const QString&) { return l.common().waitMinutes(45); }},
    // Refusal sentences with values, and shop-network notes.
    {u"At most 60 characters", u"अधिकतम 60 अक्षर", u"ಗರಿಷ್ಠ 60 ಅಕ್ಷರಗಳು", viaRefusal},
    {u"The note can be at most 60 characters", u"टिप्पणी अधिकतम 60 अक्षर की हो सकती है", u"ಟಿಪ್ಪಣಿ ಗರಿಷ್ಠ 60 ಅಕ್ಷರಗಳಷ್ಟು ಇರಬಹುದು",
     viaRefusal},
    {u"This barcode is already used by Tea 250 g (#14)", u"यह बारकोड पहले से Tea 250 g (#14) में इस्तेमाल हो रहा है",
     u"ಈ ಬಾರ್ಕೋಡ್ ಈಗಾಗಲೇ Tea 250 g (#14) ನಲ್ಲಿ ಬಳಕೆಯಲ್ಲಿದೆ", viaRefusal},
    {u"Item number #14 is already used by Tea 250 g", u"आइटम नंबर #14 पहले से Tea 250 g में इस्तेमाल हो रहा है",
     u"ಐಟಂ ಸಂಖ್ಯೆ #14 ಈಗಾಗಲೇ Tea 250 g ನಲ್ಲಿ ಬಳಕೆಯಲ್ಲಿದೆ", viaRefusal},
    {u"Only 1.500 kg in stock. You cannot take off more than that.", u"स्टॉक में सिर्फ़ 1.500 kg है। इससे ज़्यादा नहीं घटा सकते।",
     u"ಸ್ಟಾಕ್ನಲ್ಲಿ ಕೇವಲ 1.500 kg ಇದೆ. ಅದಕ್ಕಿಂತ ಹೆಚ್ಚು ತೆಗೆಯಲು ಸಾಧ್ಯವಿಲ್ಲ.", viaRefusal},
    {u"Tea 250 g is not on this device yet. Try again after the next update.",
     u"Tea 250 g अभी इस डिवाइस पर नहीं है। अगले अपडेट के बाद दोबारा कोशिश करें।",
     u"Tea 250 g ಇನ್ನೂ ಈ ಸಾಧನದಲ್ಲಿ ಇಲ್ಲ. ಮುಂದಿನ ನವೀಕರಣದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.", viaRefusal},
    {u"Cart B7-0042: this counter took payment, but another counter was billing it too. The server will accept only one sale for it. Check that the customer was not charged twice.",
     u"कार्ट B7-0042: इस काउंटर ने भुगतान लिया, लेकिन एक और काउंटर भी इसका बिल बना रहा था। सर्वर इसके लिए सिर्फ़ एक बिक्री स्वीकार करेगा। जाँचें कि ग्राहक से दो बार पैसे तो नहीं लिए गए।",
     u"ಕಾರ್ಟ್ B7-0042: ಈ ಕೌಂಟರ್ ಪಾವತಿ ತೆಗೆದುಕೊಂಡಿತು, ಆದರೆ ಇನ್ನೊಂದು ಕೌಂಟರ್ ಕೂಡ ಅದಕ್ಕೆ ಬಿಲ್ ಮಾಡುತ್ತಿತ್ತು. ಸರ್ವರ್ ಇದಕ್ಕೆ ಒಂದು ಮಾರಾಟವನ್ನು ಮಾತ್ರ ಸ್ವೀಕರಿಸುತ್ತದೆ. ಗ್ರಾಹಕರಿಂದ ಎರಡು ಬಾರಿ ಹಣ ತೆಗೆದುಕೊಂಡಿಲ್ಲ ಎಂದು ಪರಿಶೀಲಿಸಿ.",
     viaRefusal},
    {u"Cart B7-0042: this counter took payment, but the hub refused (CART_CLOSED). The server will accept only one sale for it. Check that the customer was not charged twice.",
     u"कार्ट B7-0042: इस काउंटर ने भुगतान लिया, लेकिन हब ने मना कर दिया (CART_CLOSED)। सर्वर इसके लिए सिर्फ़ एक बिक्री स्वीकार करेगा। जाँचें कि ग्राहक से दो बार पैसे तो नहीं लिए गए।",
     u"ಕಾರ್ಟ್ B7-0042: ಈ ಕೌಂಟರ್ ಪಾವತಿ ತೆಗೆದುಕೊಂಡಿತು, ಆದರೆ ಹಬ್ ನಿರಾಕರಿಸಿತು (CART_CLOSED). ಸರ್ವರ್ ಇದಕ್ಕೆ ಒಂದು ಮಾರಾಟವನ್ನು ಮಾತ್ರ ಸ್ವೀಕರಿಸುತ್ತದೆ. ಗ್ರಾಹಕರಿಂದ ಎರಡು ಬಾರಿ ಹಣ ತೆಗೆದುಕೊಂಡಿಲ್ಲ ಎಂದು ಪರಿಶೀಲಿಸಿ.",
     viaRefusal},
    {u"A message to the shop's Wi-Fi hub about cart B7-0042 was dropped: the cart could not be read again to hand it in. The counters may not agree on that cart.",
     u"कार्ट B7-0042 के बारे में दुकान के वाई-फ़ाई हब को भेजा संदेश छोड़ दिया गया: कार्ट सौंपने के लिए उसे दोबारा पढ़ा नहीं जा सका। काउंटर उस कार्ट पर एकमत न हों, ऐसा हो सकता है।",
     u"ಕಾರ್ಟ್ B7-0042 ಬಗ್ಗೆ ಅಂಗಡಿಯ ವೈ-ಫೈ ಹಬ್ಗೆ ಕಳುಹಿಸಿದ ಸಂದೇಶವನ್ನು ಕೈಬಿಡಲಾಯಿತು: ಕಾರ್ಟ್ ಒಪ್ಪಿಸಲು ಅದನ್ನು ಮತ್ತೆ ಓದಲಾಗಲಿಲ್ಲ. ಆ ಕಾರ್ಟ್ ಬಗ್ಗೆ ಕೌಂಟರ್ಗಳ ನಡುವೆ ಒಮ್ಮತ ಇಲ್ಲದಿರಬಹುದು.",
     viaRefusal},
    {u"A message to the shop's Wi-Fi hub about cart B7-0042 was dropped: it refused the cart (CART_CLOSED). The counters may not agree on that cart.",
     u"कार्ट B7-0042 के बारे में दुकान के वाई-फ़ाई हब को भेजा संदेश छोड़ दिया गया: उसने कार्ट लेने से मना कर दिया (CART_CLOSED)। काउंटर उस कार्ट पर एकमत न हों, ऐसा हो सकता है।",
     u"ಕಾರ್ಟ್ B7-0042 ಬಗ್ಗೆ ಅಂಗಡಿಯ ವೈ-ಫೈ ಹಬ್ಗೆ ಕಳುಹಿಸಿದ ಸಂದೇಶವನ್ನು ಕೈಬಿಡಲಾಯಿತು: ಅದು ಕಾರ್ಟ್ ಅನ್ನು ನಿರಾಕರಿಸಿತು (CART_CLOSED). ಆ ಕಾರ್ಟ್ ಬಗ್ಗೆ ಕೌಂಟರ್ಗಳ ನಡುವೆ ಒಮ್ಮತ ಇಲ್ಲದಿರಬಹುದು.",
     viaRefusal},
    {u"A message to the shop's Wi-Fi hub about cart B7-0042 was dropped: the hub refused to cancel it (CART_CLOSED). The counters may not agree on that cart.",
     u"कार्ट B7-0042 के बारे में दुकान के वाई-फ़ाई हब को भेजा संदेश छोड़ दिया गया: हब ने इसे रद्द करने से मना कर दिया (CART_CLOSED)। काउंटर उस कार्ट पर एकमत न हों, ऐसा हो सकता है।",
     u"ಕಾರ್ಟ್ B7-0042 ಬಗ್ಗೆ ಅಂಗಡಿಯ ವೈ-ಫೈ ಹಬ್ಗೆ ಕಳುಹಿಸಿದ ಸಂದೇಶವನ್ನು ಕೈಬಿಡಲಾಯಿತು: ಹಬ್ ಅದನ್ನು ರದ್ದುಮಾಡಲು ನಿರಾಕರಿಸಿತು (CART_CLOSED). ಆ ಕಾರ್ಟ್ ಬಗ್ಗೆ ಕೌಂಟರ್ಗಳ ನಡುವೆ ಒಮ್ಮತ ಇಲ್ಲದಿರಬಹುದು.",
     viaRefusal},
    {u"A message to the shop's Wi-Fi hub about cart B7-0042 (handing the cart in) could not be delivered in 24 hours and was dropped. The counters may not agree on that cart.",
     u"कार्ट B7-0042 (कार्ट सौंपना) के बारे में दुकान के वाई-फ़ाई हब को भेजा संदेश 24 घंटे में नहीं पहुँचा और छोड़ दिया गया। काउंटर उस कार्ट पर एकमत न हों, ऐसा हो सकता है।",
     u"ಕಾರ್ಟ್ B7-0042 (ಕಾರ್ಟ್ ಒಪ್ಪಿಸುವುದು) ಬಗ್ಗೆ ಅಂಗಡಿಯ ವೈ-ಫೈ ಹಬ್ಗೆ ಕಳುಹಿಸಿದ ಸಂದೇಶ 24 ಗಂಟೆಗಳಲ್ಲಿ ತಲುಪಲಿಲ್ಲ ಮತ್ತು ಕೈಬಿಡಲಾಯಿತು. ಆ ಕಾರ್ಟ್ ಬಗ್ಗೆ ಕೌಂಟರ್ಗಳ ನಡುವೆ ಒಮ್ಮತ ಇಲ್ಲದಿರಬಹುದು.",
     viaRefusal},
    {u"A message to the shop's Wi-Fi hub about cart B7-0042 (taking hold of the cart to bill it) could not be delivered in 24 hours and was dropped. The counters may not agree on that cart.",
     u"कार्ट B7-0042 (बिल बनाने के लिए कार्ट पकड़ना) के बारे में दुकान के वाई-फ़ाई हब को भेजा संदेश 24 घंटे में नहीं पहुँचा और छोड़ दिया गया। काउंटर उस कार्ट पर एकमत न हों, ऐसा हो सकता है।",
     u"ಕಾರ್ಟ್ B7-0042 (ಬಿಲ್ ಮಾಡಲು ಕಾರ್ಟ್ ಹಿಡಿಯುವುದು) ಬಗ್ಗೆ ಅಂಗಡಿಯ ವೈ-ಫೈ ಹಬ್ಗೆ ಕಳುಹಿಸಿದ ಸಂದೇಶ 24 ಗಂಟೆಗಳಲ್ಲಿ ತಲುಪಲಿಲ್ಲ ಮತ್ತು ಕೈಬಿಡಲಾಯಿತು. ಆ ಕಾರ್ಟ್ ಬಗ್ಗೆ ಕೌಂಟರ್ಗಳ ನಡುವೆ ಒಮ್ಮತ ಇಲ್ಲದಿರಬಹುದು.",
     viaRefusal},
    {u"A message to the shop's Wi-Fi hub about cart B7-0042 (finishing its sale) could not be delivered in 24 hours and was dropped. The counters may not agree on that cart.",
     u"कार्ट B7-0042 (इसकी बिक्री पूरी करना) के बारे में दुकान के वाई-फ़ाई हब को भेजा संदेश 24 घंटे में नहीं पहुँचा और छोड़ दिया गया। काउंटर उस कार्ट पर एकमत न हों, ऐसा हो सकता है।",
     u"ಕಾರ್ಟ್ B7-0042 (ಅದರ ಮಾರಾಟ ಪೂರ್ಣಗೊಳಿಸುವುದು) ಬಗ್ಗೆ ಅಂಗಡಿಯ ವೈ-ಫೈ ಹಬ್ಗೆ ಕಳುಹಿಸಿದ ಸಂದೇಶ 24 ಗಂಟೆಗಳಲ್ಲಿ ತಲುಪಲಿಲ್ಲ ಮತ್ತು ಕೈಬಿಡಲಾಯಿತು. ಆ ಕಾರ್ಟ್ ಬಗ್ಗೆ ಕೌಂಟರ್ಗಳ ನಡುವೆ ಒಮ್ಮತ ಇಲ್ಲದಿರಬಹುದು.",
     viaRefusal},
    {u"A message to the shop's Wi-Fi hub about cart B7-0042 (taking the cart back or turning it down) could not be delivered in 24 hours and was dropped. The counters may not agree on that cart.",
     u"कार्ट B7-0042 (कार्ट वापस लेना या ठुकराना) के बारे में दुकान के वाई-फ़ाई हब को भेजा संदेश 24 घंटे में नहीं पहुँचा और छोड़ दिया गया। काउंटर उस कार्ट पर एकमत न हों, ऐसा हो सकता है।",
     u"ಕಾರ್ಟ್ B7-0042 (ಕಾರ್ಟ್ ವಾಪಸ್ ತೆಗೆದುಕೊಳ್ಳುವುದು ಅಥವಾ ತಿರಸ್ಕರಿಸುವುದು) ಬಗ್ಗೆ ಅಂಗಡಿಯ ವೈ-ಫೈ ಹಬ್ಗೆ ಕಳುಹಿಸಿದ ಸಂದೇಶ 24 ಗಂಟೆಗಳಲ್ಲಿ ತಲುಪಲಿಲ್ಲ ಮತ್ತು ಕೈಬಿಡಲಾಯಿತು. ಆ ಕಾರ್ಟ್ ಬಗ್ಗೆ ಕೌಂಟರ್ಗಳ ನಡುವೆ ಒಮ್ಮತ ಇಲ್ಲದಿರಬಹುದು.",
     viaRefusal},
    {u"Cart B7-0042 from C2 (Token #7, ₹123.45) came over the shop's Wi-Fi and was not finished in 24 hours, so it was taken off this counter's list. Check with C2 that the customer was served.",
     u"C2 से कार्ट B7-0042 (टोकन #7, ₹123.45) दुकान के वाई-फ़ाई से आया और 24 घंटे में पूरा नहीं हुआ, इसलिए इसे इस काउंटर की सूची से हटा दिया गया। C2 से जाँचें कि ग्राहक को सेवा मिली।",
     u"C2 ನಿಂದ ಕಾರ್ಟ್ B7-0042 (ಟೋಕನ್ #7, ₹123.45) ಅಂಗಡಿಯ ವೈ-ಫೈ ಮೂಲಕ ಬಂದಿತು ಮತ್ತು 24 ಗಂಟೆಗಳಲ್ಲಿ ಪೂರ್ಣಗೊಳ್ಳಲಿಲ್ಲ, ಆದ್ದರಿಂದ ಅದನ್ನು ಈ ಕೌಂಟರ್ನ ಪಟ್ಟಿಯಿಂದ ತೆಗೆಯಲಾಯಿತು. ಗ್ರಾಹಕರಿಗೆ ಸೇವೆ ಸಿಕ್ಕಿದೆಯೇ ಎಂದು C2 ಜೊತೆ ಪರಿಶೀಲಿಸಿ.",
     viaRefusal},
    {u"A sale at counter C2 (1 item) that this counter heard of over the shop's Wi-Fi never reached the server in 24 hours. The stock it took off here was put back. Check that counter's sales.",
     u"काउंटर C2 की एक बिक्री (1 आइटम), जिसकी जानकारी इस काउंटर को दुकान के वाई-फ़ाई से मिली, 24 घंटे में सर्वर तक नहीं पहुँची। उसने यहाँ से जो स्टॉक घटाया था वह वापस जोड़ दिया गया। उस काउंटर की बिक्री जाँचें।",
     u"ಕೌಂಟರ್ C2 ನ ಒಂದು ಮಾರಾಟ (1 ಐಟಂ) ಈ ಕೌಂಟರ್ಗೆ ಅಂಗಡಿಯ ವೈ-ಫೈ ಮೂಲಕ ತಿಳಿಯಿತು, ಆದರೆ 24 ಗಂಟೆಗಳಲ್ಲಿ ಸರ್ವರ್ಗೆ ತಲುಪಲಿಲ್ಲ. ಅದು ಇಲ್ಲಿ ಕಡಿಮೆ ಮಾಡಿದ್ದ ಸ್ಟಾಕ್ ಅನ್ನು ಮರಳಿ ಸೇರಿಸಲಾಯಿತು. ಆ ಕೌಂಟರ್ನ ಮಾರಾಟವನ್ನು ಪರಿಶೀಲಿಸಿ.",
     viaRefusal},
    {u"A sale at counter C2 (4 items) that this counter heard of over the shop's Wi-Fi never reached the server in 24 hours. The stock it took off here was put back. Check that counter's sales.",
     u"काउंटर C2 की एक बिक्री (4 आइटम), जिसकी जानकारी इस काउंटर को दुकान के वाई-फ़ाई से मिली, 24 घंटे में सर्वर तक नहीं पहुँची। उसने यहाँ से जो स्टॉक घटाया था वह वापस जोड़ दिया गया। उस काउंटर की बिक्री जाँचें।",
     u"ಕೌಂಟರ್ C2 ನ ಒಂದು ಮಾರಾಟ (4 ಐಟಂಗಳು) ಈ ಕೌಂಟರ್ಗೆ ಅಂಗಡಿಯ ವೈ-ಫೈ ಮೂಲಕ ತಿಳಿಯಿತು, ಆದರೆ 24 ಗಂಟೆಗಳಲ್ಲಿ ಸರ್ವರ್ಗೆ ತಲುಪಲಿಲ್ಲ. ಅದು ಇಲ್ಲಿ ಕಡಿಮೆ ಮಾಡಿದ್ದ ಸ್ಟಾಕ್ ಅನ್ನು ಮರಳಿ ಸೇರಿಸಲಾಯಿತು. ಆ ಕೌಂಟರ್ನ ಮಾರಾಟವನ್ನು ಪರಿಶೀಲಿಸಿ.",
     viaRefusal},
    // Problems of product editing.
    {u"Your sign-in ended. Sign in again to save this.", u"आपका साइन-इन खत्म हो गया। इसे सेव करने के लिए फिर से साइन इन करें।",
     u"ನಿಮ್ಮ ಸೈನ್-ಇನ್ ಮುಗಿದಿದೆ. ಇದನ್ನು ಉಳಿಸಲು ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಿ.", PRODUCT(sessionEnded)},
    {u"Only the shop owner can change items.", u"आइटम सिर्फ़ दुकान का मालिक बदल सकता है।",
     u"ಐಟಂಗಳನ್ನು ಅಂಗಡಿಯ ಮಾಲೀಕರು ಮಾತ್ರ ಬದಲಾಯಿಸಬಹುದು.", PRODUCT(notAllowed)},
    {u"The server does not know this item yet. Wait until this device has finished syncing, then try again.",
     u"सर्वर इस आइटम को अभी नहीं जानता। इस डिवाइस का भेजना पूरा होने तक रुकें, फिर कोशिश करें।",
     u"ಸರ್ವರ್ಗೆ ಈ ಐಟಂ ಇನ್ನೂ ಗೊತ್ತಿಲ್ಲ. ಈ ಸಾಧನ ಕಳುಹಿಸುವುದನ್ನು ಮುಗಿಸುವವರೆಗೆ ಕಾಯಿರಿ, ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.", PRODUCT(notFound)},
    {u"This barcode is already used by another item.", u"यह बारकोड पहले से किसी दूसरे आइटम में इस्तेमाल हो रहा है।",
     u"ಈ ಬಾರ್ಕೋಡ್ ಈಗಾಗಲೇ ಬೇರೆ ಐಟಂನಲ್ಲಿ ಬಳಕೆಯಲ್ಲಿದೆ.", PRODUCT(barcodeTaken)},
    {u"This barcode is already used by Tea 250 g (#14).", u"यह बारकोड पहले से Tea 250 g (#14) में इस्तेमाल हो रहा है।",
     u"ಈ ಬಾರ್ಕೋಡ್ ಈಗಾಗಲೇ Tea 250 g (#14) ನಲ್ಲಿ ಬಳಕೆಯಲ್ಲಿದೆ.",
     [](const L& l, const QString&) {
         return productProblemText(ProductProblemKind::barcodeTaken, l, std::nullopt, u"Tea 250 g (#14)"_s);
     }},
    {u"That item number is already used by another item.", u"वह आइटम नंबर पहले से किसी दूसरे आइटम में इस्तेमाल हो रहा है।",
     u"ಆ ಐಟಂ ಸಂಖ್ಯೆ ಈಗಾಗಲೇ ಬೇರೆ ಐಟಂನಲ್ಲಿ ಬಳಕೆಯಲ್ಲಿದೆ.", PRODUCT(pluTaken)},
    {u"The unit cannot change once an item has stock or sales.", u"आइटम में स्टॉक या बिक्री होने के बाद इकाई नहीं बदल सकती।",
     u"ಐಟಂಗೆ ಸ್ಟಾಕ್ ಅಥವಾ ಮಾರಾಟ ಆದ ನಂತರ ಘಟಕ ಬದಲಾಗುವುದಿಲ್ಲ.", PRODUCT(unitLocked)},
    {u"This item was removed. Bring it back first.", u"यह आइटम हटा दिया गया था। पहले इसे वापस लाएँ।",
     u"ಈ ಐಟಂ ಅನ್ನು ತೆಗೆಯಲಾಗಿತ್ತು. ಮೊದಲು ಅದನ್ನು ಮರಳಿ ತನ್ನಿ.", PRODUCT(inactive)},
    {u"This item is already back in the list.", u"यह आइटम पहले से सूची में वापस है।", u"ಈ ಐಟಂ ಈಗಾಗಲೇ ಪಟ್ಟಿಯಲ್ಲಿ ಮರಳಿ ಇದೆ.",
     PRODUCT(alreadyActive)},
    {u"You counted more than the server has on its books. Add the difference with Stock IN.",
     u"आपने सर्वर के हिसाब से ज़्यादा गिना है। फ़र्क को स्टॉक जोड़ें से जोड़ें।",
     u"ನೀವು ಸರ್ವರ್ನ ಲೆಕ್ಕಕ್ಕಿಂತ ಹೆಚ್ಚು ಎಣಿಸಿದ್ದೀರಿ. ವ್ಯತ್ಯಾಸವನ್ನು ಸ್ಟಾಕ್ ಸೇರಿಸಿ ಮೂಲಕ ಸೇರಿಸಿ.", PRODUCT(countAboveStock)},
    {u"Nothing is left in this batch, so its buy price cannot be changed any more.",
     u"इस बैच में कुछ नहीं बचा, इसलिए इसका ख़रीद का दाम अब नहीं बदला जा सकता।",
     u"ಈ ಬ್ಯಾಚ್ನಲ್ಲಿ ಏನೂ ಉಳಿದಿಲ್ಲ, ಆದ್ದರಿಂದ ಅದರ ಖರೀದಿ ಬೆಲೆಯನ್ನು ಇನ್ನು ಬದಲಿಸಲು ಸಾಧ್ಯವಿಲ್ಲ.", PRODUCT(batchExhausted)},
    {u"The server does not know this batch. Reload the list and try again.",
     u"सर्वर इस बैच को नहीं जानता। सूची फिर से लोड करें और दोबारा कोशिश करें।",
     u"ಸರ್ವರ್ಗೆ ಈ ಬ್ಯಾಚ್ ಗೊತ್ತಿಲ್ಲ. ಪಟ್ಟಿಯನ್ನು ಮತ್ತೆ ಲೋಡ್ ಮಾಡಿ ಮತ್ತು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.", PRODUCT(batchNotFound)},
    {u"The server did not accept this. Check the fields and try again.",
     u"सर्वर ने इसे नहीं माना। खाने जाँचें और फिर कोशिश करें।", u"ಸರ್ವರ್ ಇದನ್ನು ಒಪ್ಪಲಿಲ್ಲ. ಬಾಕ್ಸ್ಗಳನ್ನು ಪರಿಶೀಲಿಸಿ ಮತ್ತು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.",
     PRODUCT(invalid)},
    {u"No internet connection. Items can only be changed while this device is online.",
     u"इंटरनेट कनेक्शन नहीं है। आइटम सिर्फ़ तब बदले जा सकते हैं जब यह डिवाइस ऑनलाइन हो।",
     u"ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕ ಇಲ್ಲ. ಈ ಸಾಧನ ಆನ್ಲೈನ್ ಇದ್ದಾಗ ಮಾತ್ರ ಐಟಂಗಳನ್ನು ಬದಲಾಯಿಸಬಹುದು.", PRODUCT(offline)},
    {u"We could not reach the service. Please try again in a moment.",
     u"सेवा तक नहीं पहुँच सके। कृपया थोड़ी देर में फिर कोशिश करें।", u"ಸೇವೆಯನ್ನು ತಲುಪಲು ಆಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಸ್ವಲ್ಪ ಸಮಯದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.",
     PRODUCT(unavailable)},
    // Reasons for taking stock off.
    {u"Damaged", u"ख़राब हुआ", u"ಹಾಳಾಗಿದೆ", [](const L& l, const QString&) { return stockReasonLabel(u"DAMAGED"_s, l); }},
    {u"Expired", u"एक्सपायर हुआ", u"ಅವಧಿ ಮುಗಿದಿದೆ",
     [](const L& l, const QString&) { return stockReasonLabel(u"EXPIRED"_s, l); }},
    {u"Lost or stolen", u"खो गया या चोरी हुआ", u"ಕಳೆದುಹೋಗಿದೆ ಅಥವಾ ಕಳವಾಗಿದೆ",
     [](const L& l, const QString&) { return stockReasonLabel(u"LOST_OR_STOLEN"_s, l); }},
    {u"Returned to supplier", u"सप्लायर को लौटाया", u"ಪೂರೈಕೆದಾರರಿಗೆ ಹಿಂತಿರುಗಿಸಲಾಗಿದೆ",
     [](const L& l, const QString&) { return stockReasonLabel(u"RETURNED_TO_SUPPLIER"_s, l); }},
    {u"Own use", u"अपने इस्तेमाल में", u"ಸ್ವಂತ ಬಳಕೆ",
     [](const L& l, const QString&) { return stockReasonLabel(u"OWN_USE"_s, l); }},
    {u"Other", u"अन्य", u"ಇತರೆ", [](const L& l, const QString&) { return stockReasonLabel(u"OTHER"_s, l); }},
    // Other screens.
    {u"1 shop is short on 1 item you supply", u"1 दुकान में आपके 1 सामान कम हैं", u"1 ಅಂಗಡಿಯಲ್ಲಿ ನೀವು ಪೂರೈಸುವ 1 ಸಾಮಗ್ರಿ ಕಡಿಮೆ ಇವೆ",
     [](const L& l, const QString&) { return l.common().spOvShortBanner(1, 1); }},
    {u"3 shops are short on 7 items you supply", u"3 दुकानों में आपके 7 सामान कम हैं",
     u"3 ಅಂಗಡಿಗಳಲ್ಲಿ ನೀವು ಪೂರೈಸುವ 7 ಸಾಮಗ್ರಿಗಳು ಕಡಿಮೆ ಇವೆ",
     [](const L& l, const QString&) { return l.common().spOvShortBanner(3, 7); }},
    {u"Choose a category", u"श्रेणी चुनें", u"ವರ್ಗವನ್ನು ಆರಿಸಿ", viaRefusal},
    {u"Choose a reason", u"कारण चुनें", u"ಕಾರಣವನ್ನು ಆರಿಸಿ", viaRefusal},
    {u"Cancel", u"रद्द करें", u"ರದ್ದುಮಾಡಿ", M(shell, exitCancel)},
    {u"Try again", u"फिर कोशिश करें", u"ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ", M(signIn, tryAgain)},
    {u"Use 80 characters or fewer", u"80 अक्षर या उससे कम लिखें", u"80 ಅಕ್ಷರ ಅಥವಾ ಕಡಿಮೆ ಬಳಸಿ",
     [](const L& l, const QString&) { return l.signIn().csTooLong(80); }},
    {u"English", u"हिन्दी", u"ಕನ್ನಡ", [](const L& l, const QString&) { return languageOwnName(l.language()); }},
};

#undef M
#undef ADMIN
#undef PRODUCT

// Compared code unit by code unit: a composed nukta, a joiner, "।" for "." or a doubled
// space is a difference.
TEST(AgreedTexts, EachReadsWordForWordInEnglishHindiAndKannada) {
    for (const AgreedText& t : kAgreedTexts) {
        const QString english = QString::fromUtf16(t.english);
        EXPECT_EQ(t.reach(en(), english), english);
        EXPECT_EQ(t.reach(hi(), english), QString::fromUtf16(t.hindi)) << english.toStdString();
        EXPECT_EQ(t.reach(kn(), english), QString::fromUtf16(t.kannada)) << english.toStdString();
    }
}

}  // namespace
}  // namespace tavelko
