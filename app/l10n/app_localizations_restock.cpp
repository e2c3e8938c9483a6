/*
 * Supplies the words for a restock offer, from its arrival to the answer and what became of it, in
 * English, Hindi and Kannada. The three blocks keep their getters in the same order, so a message
 * has its counterpart at the same place in each. Most return a fixed text; the few with arguments
 * join strings the caller has already formatted, or a number turned into digits, and each language
 * sets its own word order. Nothing here keeps state or decides which message applies: the caller
 * picks the getter.
 */
#include "l10n/app_localizations.h"

// Texts of the restock offers: the inbox, the banner, the seller card, the offer page and
// its dialogs, and the sentence under an answered offer.

namespace tavelko {

namespace {
// Gives plain base-10 digits without grouping, whatever the system locale: 1234567 becomes
// "1234567". The Hindi and Kannada messages use it too, so their numbers also show the digits 0 to
// 9. The unnamed namespace keeps so short a name from clashing with other source files.
QString n(qint64 v) { return QString::number(v); }
}  // namespace

// --- English ---

QString AppLocalizations::rsRefusedAccept() const {
    // Accept and decline have separate refusal texts because only a refused accept leaves the shop
    // wondering about its stock. This one says outright that none was added; the decline text
    // drops that part and keeps the invitation to retry.
    return QStringLiteral("The server did not take your answer, so no stock was added. You can try again.");
}
QString AppLocalizations::rsRefusedDecline() const {
    return QStringLiteral("The server did not take your answer. You can try again.");
}
// Warns that stock has not moved yet: it changes only after the server has the answer. The decline
// text is the same message without that last sentence, so edit the shared part in both.
QString AppLocalizations::rsPendingAccept() const {
    // The compiler joins the two literals with nothing between them, so the space after "the" has
    // to stay or the text reads "theserver".
    return QStringLiteral(
        "Waiting to sync. Your answer is saved and goes out when this phone is online. Stock changes after the "
        "server has it.");
}
QString AppLocalizations::rsPendingDecline() const {
    return QStringLiteral("Waiting to sync. Your answer is saved and goes out when this phone is online.");
}
QString AppLocalizations::rsSettledAccepted() const { return QStringLiteral("Accepted. The stock is added."); }
QString AppLocalizations::rsSettledDeclined() const { return QStringLiteral("Declined."); }
// From here to rsNotAcceptedNothingToAdd, each text gives one reason why an accept came to nothing
// and ends with "Nothing was added." A new reason needs that closing sentence too, in all three
// languages, or the shop is left unsure about its stock.
QString AppLocalizations::rsNotAcceptedExpired() const {
    return QStringLiteral("This offer expired before your answer reached the server. Nothing was added.");
}
QString AppLocalizations::rsNotAcceptedCancelled() const {
    return QStringLiteral("The salesperson withdrew this offer. Nothing was added.");
}
QString AppLocalizations::rsNotAcceptedDeclined() const {
    return QStringLiteral("This offer had already been declined. Nothing was added.");
}
QString AppLocalizations::rsNotAcceptedUnavailable() const {
    return QStringLiteral("This salesperson is no longer available. Nothing was added.");
}
QString AppLocalizations::rsNotAcceptedNothingToAdd() const {
    return QStringLiteral("None of these items can be added now. Nothing was added.");
}
// This decline came after an accept, so the text does not claim that nothing was added: the accept
// may have brought stock in. It says only that the offer was not declined.
QString AppLocalizations::rsNotDeclinedAccepted() const {
    return QStringLiteral("This offer had already been accepted, so it was not declined.");
}
QString AppLocalizations::rsNotDeclinedCancelled() const {
    return QStringLiteral("The salesperson had withdrawn this offer.");
}
QString AppLocalizations::rsNotDeclinedExpired() const { return QStringLiteral("This offer had already expired."); }
QString AppLocalizations::rsServerHasAnswer() const { return QStringLiteral("The server has your answer."); }

// Chip texts are labels of a few words without a full stop. In each language the pending one
// repeats the opening of rsPendingAccept and rsPendingDecline, so reword them together.
QString AppLocalizations::rsChipPending() const { return QStringLiteral("Waiting to sync"); }
QString AppLocalizations::rsChipRefused() const { return QStringLiteral("Not sent"); }
QString AppLocalizations::rsChipNew() const { return QStringLiteral("New"); }
QString AppLocalizations::rsChipAccepted() const { return QStringLiteral("Accepted"); }
QString AppLocalizations::rsChipDeclined() const { return QStringLiteral("Declined"); }
QString AppLocalizations::rsChipWithdrawn() const { return QStringLiteral("Withdrawn"); }
QString AppLocalizations::rsChipExpired() const { return QStringLiteral("Expired"); }

QString AppLocalizations::rsInboxTitle() const { return QStringLiteral("Restock offers"); }
QString AppLocalizations::rsEmpty() const { return QStringLiteral("No restock offers"); }
QString AppLocalizations::rsASalesperson() const { return QStringLiteral("A salesperson"); }

// Only a count of exactly 1 takes the singular, which has its digit written in. Other values go
// through n and the plural: 0 gives "0 restock offers waiting" and 3 gives "3 restock offers
// waiting". A caller that wants different words for zero has to choose them before calling.
QString AppLocalizations::rsBannerWaiting(qint64 count) const {
    return count == 1 ? QStringLiteral("1 restock offer waiting") : n(count) + QStringLiteral(" restock offers waiting");
}
QString AppLocalizations::rsBannerWaitingSubtitle() const {
    return QStringLiteral("Salespersons offered to restock your low items");
}
QString AppLocalizations::rsBannerPastSubtitle() const { return QStringLiteral("See past offers"); }
QString AppLocalizations::rsBannerOpen() const { return QStringLiteral("Open Restock quotes"); }

QString AppLocalizations::rsOfferedBy() const { return QStringLiteral("Offered by"); }
QString AppLocalizations::rsPhone() const { return QStringLiteral("Phone"); }
QString AppLocalizations::rsPhotoLabel() const { return QStringLiteral("Photo of the salesperson"); }
QString AppLocalizations::rsPhotoUnavailable() const { return QStringLiteral("The photo is not available right now."); }
QString AppLocalizations::rsPhotoNote() const {
    // This is a promise about behaviour as well as a note. If the photo were ever stored on the
    // phone, the sentence would become untrue in three languages.
    return QStringLiteral("The photo is shown only while you look at it. It is not saved on this phone.");
}
QString AppLocalizations::rsHidePhoto() const { return QStringLiteral("Hide photo"); }
QString AppLocalizations::rsLoadingPhoto() const { return QStringLiteral("Loading photo…"); }
QString AppLocalizations::rsPhotoOffline() const {
    return QStringLiteral("No internet. Try again when this phone is online.");
}
QString AppLocalizations::rsShowPhoto() const { return QStringLiteral("Show photo"); }

QString AppLocalizations::rsOfferTitle() const { return QStringLiteral("Restock offer"); }
QString AppLocalizations::rsOfferMissing() const { return QStringLiteral("This offer is no longer on this phone."); }
// The day is appended as given, with no formatting or check: "Friday" gives "Open until Friday",
// and an empty day leaves the text ending in a space.
QString AppLocalizations::rsOpenUntil(const QString& day) const { return QStringLiteral("Open until ") + day; }
// Expects an age that brings its own "ago", as the age getters at the end of this block do:
// rsMinutesAgo(5) passed in gives "Offered 5 min ago", and rsJustNow gives "Offered just now".
QString AppLocalizations::rsOfferedAgo(const QString& age) const { return QStringLiteral("Offered ") + age; }
QString AppLocalizations::rsOfferExpired() const { return QStringLiteral("This offer has expired."); }
QString AppLocalizations::rsLineAdded() const { return QStringLiteral("Added to stock"); }
QString AppLocalizations::rsLineSkipped() const { return QStringLiteral("Skipped (item turned off)"); }
QString AppLocalizations::rsAcceptStock() const { return QStringLiteral("Accept Stock"); }
QString AppLocalizations::rsDecline() const { return QStringLiteral("Decline"); }
QString AppLocalizations::rsAcceptTitle() const { return QStringLiteral("Accept this stock?"); }
// Builds one text of two paragraphs. With items "3 items" and amount "₹500" it starts "3 items
// worth ₹500 will be added to your stock". Both arguments are plain strings, so swapping them
// still compiles and gives "₹500 worth 3 items".
QString AppLocalizations::rsAcceptText(const QString& items, const QString& amount) const {
    // items has to bring its own count and noun, since nothing here adds them. The two newlines
    // leave a blank line before the warning that an accept cannot be undone.
    return items + QStringLiteral(" worth ") + amount +
           QStringLiteral(" will be added to your stock at the quoted prices. Your selling prices stay as they are.") +
           QStringLiteral("\n\n") +
           QStringLiteral("Accept only if the salesperson is with you now and is delivering this stock. Once accepted, "
                          "it is added to your stock and cannot be undone.");
}
QString AppLocalizations::rsCancel() const { return QStringLiteral("Cancel"); }
QString AppLocalizations::rsProceed() const { return QStringLiteral("Proceed"); }
// With "₹500" and "a salesperson" this gives "Decline the offer of ₹500 from a salesperson?".
// Hindi and Kannada take the arguments in the same order but print from first.
QString AppLocalizations::rsDeclineSummary(const QString& amount, const QString& from) const {
    return QStringLiteral("Decline the offer of ") + amount + QStringLiteral(" from ") + from + QStringLiteral("?");
}
QString AppLocalizations::rsDeclineTitle() const { return QStringLiteral("Decline this offer?"); }
QString AppLocalizations::rsDeclineWhy() const { return QStringLiteral("Why are you declining? Pick one."); }
// The reasons are display texts that change with the language, so a reason that is stored or sent
// needs a key of its own and not these words.
QString AppLocalizations::rsReasonPriceTooHigh() const { return QStringLiteral("Price too high"); }
QString AppLocalizations::rsReasonBoughtElsewhere() const { return QStringLiteral("Bought elsewhere"); }
QString AppLocalizations::rsReasonOutOfBudget() const { return QStringLiteral("Out of budget"); }
QString AppLocalizations::rsReasonOther() const { return QStringLiteral("Other"); }
QString AppLocalizations::rsDeclinePrivacy() const {
    // Tells the shop that reasons reach the salesperson only as counts, without the shop name. The
    // text cannot enforce this, so it has to be kept in step with what salespersons are shown.
    return QStringLiteral("The salesperson sees only how many shops gave each reason, never your shop name.");
}
QString AppLocalizations::rsNotNow() const { return QStringLiteral("Not now"); }
QString AppLocalizations::rsOnlyOwner() const { return QStringLiteral("Only the shop owner can answer a restock offer."); }
QString AppLocalizations::rsQueued() const {
    // Confirms the saving and not the delivery, so it does not mean that the offer is settled. It
    // fits an accept and a decline alike because it names neither.
    return QStringLiteral("Saved. It goes to the server as soon as this phone is online.");
}
QString AppLocalizations::rsAlreadyPending() const { return QStringLiteral("Your answer is already on its way."); }
QString AppLocalizations::rsNotAllowed() const { return QStringLiteral("This offer can no longer be answered."); }

QString AppLocalizations::rsJustNow() const { return QStringLiteral("just now"); }
// The value is printed as given, with no change to a larger unit: 90 gives "90 min ago", so the
// caller has to choose minutes, hours or days first. "min" and "h" read the same for one and many,
// so these two getters need no plural test.
QString AppLocalizations::rsMinutesAgo(qint64 v) const { return n(v) + QStringLiteral(" min ago"); }
QString AppLocalizations::rsHoursAgo(qint64 v) const { return n(v) + QStringLiteral(" h ago"); }
// Leaves the choice of singular to pluralIsOne, where rsBannerWaiting compares with 1 itself. The
// singular arm turns 1 into "1 day ago" and the plural arm turns 3 into "3 days ago".
QString AppLocalizations::rsDaysAgo(qint64 v) const {
    return pluralIsOne(v) ? n(v) + QStringLiteral(" day ago") : n(v) + QStringLiteral(" days ago");
}

// --- Hindi ---

QString AppLocalizationsHi::rsRefusedAccept() const {
    return QStringLiteral("सर्वर ने आपका जवाब नहीं लिया, इसलिए कोई स्टॉक नहीं जुड़ा। आप फिर कोशिश कर सकते हैं।");
}
QString AppLocalizationsHi::rsRefusedDecline() const {
    return QStringLiteral("सर्वर ने आपका जवाब नहीं लिया। आप फिर कोशिश कर सकते हैं।");
}
QString AppLocalizationsHi::rsPendingAccept() const {
    return QStringLiteral(
        "भेजने के इंतज़ार में। आपका जवाब सेव है और फ़ोन ऑनलाइन होने पर चला जाएगा। सर्वर के पास पहुँचने के बाद स्टॉक बदलेगा।");
}
QString AppLocalizationsHi::rsPendingDecline() const {
    return QStringLiteral("भेजने के इंतज़ार में। आपका जवाब सेव है और फ़ोन ऑनलाइन होने पर चला जाएगा।");
}
QString AppLocalizationsHi::rsSettledAccepted() const { return QStringLiteral("स्वीकार हुआ। स्टॉक जोड़ दिया गया।"); }
QString AppLocalizationsHi::rsSettledDeclined() const { return QStringLiteral("ठुकरा दिया गया।"); }
QString AppLocalizationsHi::rsNotAcceptedExpired() const {
    return QStringLiteral("आपका जवाब सर्वर तक पहुँचने से पहले यह ऑफ़र समाप्त हो गया। कुछ नहीं जुड़ा।");
}
QString AppLocalizationsHi::rsNotAcceptedCancelled() const {
    return QStringLiteral("सेल्सपर्सन ने यह ऑफ़र वापस ले लिया। कुछ नहीं जुड़ा।");
}
QString AppLocalizationsHi::rsNotAcceptedDeclined() const {
    return QStringLiteral("यह ऑफ़र पहले ही ठुकराया जा चुका था। कुछ नहीं जुड़ा।");
}
QString AppLocalizationsHi::rsNotAcceptedUnavailable() const {
    return QStringLiteral("यह सेल्सपर्सन अब उपलब्ध नहीं है। कुछ नहीं जुड़ा।");
}
QString AppLocalizationsHi::rsNotAcceptedNothingToAdd() const {
    return QStringLiteral("इनमें से कोई आइटम अभी जोड़ा नहीं जा सकता। कुछ नहीं जुड़ा।");
}
QString AppLocalizationsHi::rsNotDeclinedAccepted() const {
    return QStringLiteral("यह ऑफ़र पहले ही स्वीकार हो चुका था, इसलिए ठुकराया नहीं गया।");
}
QString AppLocalizationsHi::rsNotDeclinedCancelled() const {
    return QStringLiteral("सेल्सपर्सन यह ऑफ़र पहले ही वापस ले चुका था।");
}
QString AppLocalizationsHi::rsNotDeclinedExpired() const {
    return QStringLiteral("इस ऑफ़र की अवधि पहले ही समाप्त हो चुकी थी।");
}
QString AppLocalizationsHi::rsServerHasAnswer() const { return QStringLiteral("सर्वर के पास आपका जवाब है।"); }

QString AppLocalizationsHi::rsChipPending() const { return QStringLiteral("भेजने के इंतज़ार में"); }
QString AppLocalizationsHi::rsChipRefused() const { return QStringLiteral("भेजा नहीं गया"); }
QString AppLocalizationsHi::rsChipNew() const { return QStringLiteral("नया"); }
QString AppLocalizationsHi::rsChipAccepted() const { return QStringLiteral("स्वीकार किया"); }
QString AppLocalizationsHi::rsChipDeclined() const { return QStringLiteral("ठुकराया"); }
QString AppLocalizationsHi::rsChipWithdrawn() const { return QStringLiteral("वापस ले लिया"); }
QString AppLocalizationsHi::rsChipExpired() const { return QStringLiteral("समय समाप्त"); }

QString AppLocalizationsHi::rsInboxTitle() const { return QStringLiteral("रीस्टॉक ऑफ़र"); }
QString AppLocalizationsHi::rsEmpty() const { return QStringLiteral("कोई रीस्टॉक ऑफ़र नहीं"); }
QString AppLocalizationsHi::rsASalesperson() const { return QStringLiteral("एक सेल्सपर्सन"); }

// ऑफ़र has the same form for one and many here, so both arms give the same words: 1 yields "1
// रीस्टॉक ऑफ़र इंतज़ार में" either way. Change both arms together, or 1 and 2 will read
// differently.
QString AppLocalizationsHi::rsBannerWaiting(qint64 count) const {
    return count == 1 ? QStringLiteral("1 रीस्टॉक ऑफ़र इंतज़ार में") : n(count) + QStringLiteral(" रीस्टॉक ऑफ़र इंतज़ार में");
}
QString AppLocalizationsHi::rsBannerWaitingSubtitle() const {
    return QStringLiteral("सेल्सपर्सन ने आपके कम पड़ते आइटम भरने का ऑफ़र दिया");
}
QString AppLocalizationsHi::rsBannerPastSubtitle() const { return QStringLiteral("पुराने ऑफ़र देखें"); }
QString AppLocalizationsHi::rsBannerOpen() const { return QStringLiteral("रीस्टॉक कोटेशन खोलें"); }

// Asks who sent the offer, because the Hindi counterpart of "by" follows the name and could not
// close a label that stands without one.
QString AppLocalizationsHi::rsOfferedBy() const { return QStringLiteral("ऑफ़र किसने भेजा"); }
QString AppLocalizationsHi::rsPhone() const { return QStringLiteral("फ़ोन"); }
QString AppLocalizationsHi::rsPhotoLabel() const { return QStringLiteral("सेल्सपर्सन की फ़ोटो"); }
QString AppLocalizationsHi::rsPhotoUnavailable() const { return QStringLiteral("फ़ोटो अभी उपलब्ध नहीं है।"); }
QString AppLocalizationsHi::rsPhotoNote() const {
    return QStringLiteral("फ़ोटो सिर्फ़ तब तक दिखती है जब तक आप देख रहे हैं। यह इस फ़ोन में सेव नहीं होती।");
}
QString AppLocalizationsHi::rsHidePhoto() const { return QStringLiteral("फ़ोटो छिपाएँ"); }
QString AppLocalizationsHi::rsLoadingPhoto() const { return QStringLiteral("फ़ोटो लोड हो रही है…"); }
QString AppLocalizationsHi::rsPhotoOffline() const {
    return QStringLiteral("इंटरनेट नहीं है। फ़ोन ऑनलाइन होने पर फिर कोशिश करें।");
}
QString AppLocalizationsHi::rsShowPhoto() const { return QStringLiteral("फ़ोटो दिखाएँ"); }

QString AppLocalizationsHi::rsOfferTitle() const { return QStringLiteral("रीस्टॉक ऑफ़र"); }
QString AppLocalizationsHi::rsOfferMissing() const { return QStringLiteral("यह ऑफ़र अब इस फ़ोन पर नहीं है।"); }
// Hindi puts the day first, so the fixed part begins with the space: "Friday" gives "Friday तक
// खुला".
QString AppLocalizationsHi::rsOpenUntil(const QString& day) const { return day + QStringLiteral(" तक खुला"); }
// The age opens the sentence and has to be a complete phrase: rsMinutesAgo(5) gives "5 मिनट पहले
// ऑफ़र किया गया", and rsJustNow gives "अभी-अभी ऑफ़र किया गया".
QString AppLocalizationsHi::rsOfferedAgo(const QString& age) const { return age + QStringLiteral(" ऑफ़र किया गया"); }
QString AppLocalizationsHi::rsOfferExpired() const { return QStringLiteral("इस ऑफ़र की अवधि समाप्त हो गई है।"); }
QString AppLocalizationsHi::rsLineAdded() const { return QStringLiteral("स्टॉक में जोड़ा गया"); }
QString AppLocalizationsHi::rsLineSkipped() const { return QStringLiteral("छोड़ा गया (आइटम बंद है)"); }
QString AppLocalizationsHi::rsAcceptStock() const { return QStringLiteral("स्टॉक स्वीकार करें"); }
QString AppLocalizationsHi::rsDecline() const { return QStringLiteral("ठुकराएँ"); }
QString AppLocalizationsHi::rsAcceptTitle() const { return QStringLiteral("यह स्टॉक स्वीकार करें?"); }
QString AppLocalizationsHi::rsAcceptText(const QString& items, const QString& amount) const {
    // Uses the arguments in the reverse of the English order, amount before items: "₹500" and "3
    // आइटम" give "बताए गए दामों पर ₹500 के 3 आइटम आपके स्टॉक में जोड़े जाएँगे।" The quoted prices
    // also move to the front of the sentence.
    return QStringLiteral("बताए गए दामों पर ") + amount + QStringLiteral(" के ") + items +
           QStringLiteral(" आपके स्टॉक में जोड़े जाएँगे। आपके बेचने के दाम वैसे ही रहेंगे।") + QStringLiteral("\n\n") +
           QStringLiteral("स्वीकार तभी करें जब सेल्सपर्सन अभी आपके सामने हो और यह स्टॉक पहुँचा रहा हो। स्वीकार करने के बाद "
                          "यह आपके स्टॉक में जुड़ जाएगा और वापस नहीं हो सकेगा।");
}
QString AppLocalizationsHi::rsCancel() const { return QStringLiteral("रद्द करें"); }
QString AppLocalizationsHi::rsProceed() const { return QStringLiteral("आगे बढ़ें"); }
QString AppLocalizationsHi::rsDeclineSummary(const QString& amount, const QString& from) const {
    // from opens the sentence although it is the second parameter. With "₹500" and "एक सेल्सपर्सन"
    // the result is "एक सेल्सपर्सन का ₹500 का ऑफ़र ठुकराएँ?"; passing the two in printed order
    // would swap them.
    return from + QStringLiteral(" का ") + amount + QStringLiteral(" का ऑफ़र ठुकराएँ?");
}
QString AppLocalizationsHi::rsDeclineTitle() const { return QStringLiteral("यह ऑफ़र ठुकराएँ?"); }
QString AppLocalizationsHi::rsDeclineWhy() const { return QStringLiteral("आप क्यों ठुकरा रहे हैं? एक चुनें।"); }
QString AppLocalizationsHi::rsReasonPriceTooHigh() const { return QStringLiteral("दाम बहुत ज़्यादा"); }
QString AppLocalizationsHi::rsReasonBoughtElsewhere() const { return QStringLiteral("कहीं और से ख़रीद लिया"); }
QString AppLocalizationsHi::rsReasonOutOfBudget() const { return QStringLiteral("बजट नहीं है"); }
QString AppLocalizationsHi::rsReasonOther() const { return QStringLiteral("कुछ और"); }
QString AppLocalizationsHi::rsDeclinePrivacy() const {
    return QStringLiteral("सेल्सपर्सन को सिर्फ़ यह दिखता है कि कितनी दुकानों ने कौन-सा कारण बताया, आपकी दुकान का नाम कभी नहीं।");
}
QString AppLocalizationsHi::rsNotNow() const { return QStringLiteral("अभी नहीं"); }
QString AppLocalizationsHi::rsOnlyOwner() const {
    return QStringLiteral("रीस्टॉक ऑफ़र का जवाब सिर्फ़ दुकान का मालिक दे सकता है।");
}
QString AppLocalizationsHi::rsQueued() const {
    return QStringLiteral("सेव हो गया। यह फ़ोन ऑनलाइन होते ही सर्वर को चला जाएगा।");
}
QString AppLocalizationsHi::rsAlreadyPending() const { return QStringLiteral("आपका जवाब पहले से रास्ते में है।"); }
QString AppLocalizationsHi::rsNotAllowed() const { return QStringLiteral("इस ऑफ़र का अब जवाब नहीं दिया जा सकता।"); }

QString AppLocalizationsHi::rsJustNow() const { return QStringLiteral("अभी-अभी"); }
QString AppLocalizationsHi::rsMinutesAgo(qint64 v) const { return n(v) + QStringLiteral(" मिनट पहले"); }
QString AppLocalizationsHi::rsHoursAgo(qint64 v) const { return n(v) + QStringLiteral(" घंटे पहले"); }
// Has no plural test, unlike the English and Kannada versions, because दिन is the same word in
// both cases: 1 gives "1 दिन पहले" and 3 gives "3 दिन पहले".
QString AppLocalizationsHi::rsDaysAgo(qint64 v) const { return n(v) + QStringLiteral(" दिन पहले"); }

// --- Kannada ---

QString AppLocalizationsKn::rsRefusedAccept() const {
    return QStringLiteral(
        "ಸರ್ವರ್ ನಿಮ್ಮ ಉತ್ತರವನ್ನು ತೆಗೆದುಕೊಳ್ಳಲಿಲ್ಲ, ಆದ್ದರಿಂದ ಯಾವುದೇ ಸ್ಟಾಕ್ ಸೇರಿಲ್ಲ. ನೀವು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಬಹುದು.");
}
QString AppLocalizationsKn::rsRefusedDecline() const {
    return QStringLiteral("ಸರ್ವರ್ ನಿಮ್ಮ ಉತ್ತರವನ್ನು ತೆಗೆದುಕೊಳ್ಳಲಿಲ್ಲ. ನೀವು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಬಹುದು.");
}
QString AppLocalizationsKn::rsPendingAccept() const {
    // The break falls inside the last sentence, so the space that ends the first literal is the
    // one between "ಸ್ಟಾಕ್" and "ಬದಲಾಗುತ್ತದೆ". Rewrapping the text has to carry it along.
    return QStringLiteral(
        "ಕಳುಹಿಸಲು ಕಾಯುತ್ತಿದೆ. ನಿಮ್ಮ ಉತ್ತರ ಉಳಿದಿದೆ ಮತ್ತು ಫೋನ್ ಆನ್ಲೈನ್ ಆದಾಗ ಹೋಗುತ್ತದೆ. ಸರ್ವರ್ಗೆ ತಲುಪಿದ ನಂತರ ಸ್ಟಾಕ್ "
        "ಬದಲಾಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::rsPendingDecline() const {
    return QStringLiteral("ಕಳುಹಿಸಲು ಕಾಯುತ್ತಿದೆ. ನಿಮ್ಮ ಉತ್ತರ ಉಳಿದಿದೆ ಮತ್ತು ಫೋನ್ ಆನ್ಲೈನ್ ಆದಾಗ ಹೋಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::rsSettledAccepted() const { return QStringLiteral("ಸ್ವೀಕರಿಸಲಾಗಿದೆ. ಸ್ಟಾಕ್ ಸೇರಿಸಲಾಗಿದೆ."); }
QString AppLocalizationsKn::rsSettledDeclined() const { return QStringLiteral("ತಿರಸ್ಕರಿಸಲಾಗಿದೆ."); }
QString AppLocalizationsKn::rsNotAcceptedExpired() const {
    return QStringLiteral("ನಿಮ್ಮ ಉತ್ತರ ಸರ್ವರ್ಗೆ ತಲುಪುವ ಮೊದಲು ಈ ಆಫರ್ನ ಅವಧಿ ಮುಗಿಯಿತು. ಏನನ್ನೂ ಸೇರಿಸಲಿಲ್ಲ.");
}
QString AppLocalizationsKn::rsNotAcceptedCancelled() const {
    // The verb is in the respectful plural although it speaks of one salesperson.
    // rsNotDeclinedCancelled and rsDeclinePrivacy do the same, so keep that form when rewording.
    return QStringLiteral("ಸೇಲ್ಸ್ಪರ್ಸನ್ ಈ ಆಫರ್ ಹಿಂಪಡೆದಿದ್ದಾರೆ. ಏನನ್ನೂ ಸೇರಿಸಲಿಲ್ಲ.");
}
QString AppLocalizationsKn::rsNotAcceptedDeclined() const {
    return QStringLiteral("ಈ ಆಫರ್ ಈಗಾಗಲೇ ತಿರಸ್ಕರಿಸಲ್ಪಟ್ಟಿತ್ತು. ಏನನ್ನೂ ಸೇರಿಸಲಿಲ್ಲ.");
}
QString AppLocalizationsKn::rsNotAcceptedUnavailable() const {
    return QStringLiteral("ಈ ಸೇಲ್ಸ್ಪರ್ಸನ್ ಈಗ ಲಭ್ಯವಿಲ್ಲ. ಏನನ್ನೂ ಸೇರಿಸಲಿಲ್ಲ.");
}
QString AppLocalizationsKn::rsNotAcceptedNothingToAdd() const {
    return QStringLiteral("ಈ ಐಟಂಗಳಲ್ಲಿ ಯಾವುದನ್ನೂ ಈಗ ಸೇರಿಸಲಾಗದು. ಏನನ್ನೂ ಸೇರಿಸಲಿಲ್ಲ.");
}
QString AppLocalizationsKn::rsNotDeclinedAccepted() const {
    return QStringLiteral("ಈ ಆಫರ್ ಈಗಾಗಲೇ ಸ್ವೀಕರಿಸಲ್ಪಟ್ಟಿತ್ತು, ಆದ್ದರಿಂದ ತಿರಸ್ಕರಿಸಲಿಲ್ಲ.");
}
QString AppLocalizationsKn::rsNotDeclinedCancelled() const {
    return QStringLiteral("ಸೇಲ್ಸ್ಪರ್ಸನ್ ಈ ಆಫರ್ ಅನ್ನು ಈಗಾಗಲೇ ಹಿಂಪಡೆದಿದ್ದರು.");
}
QString AppLocalizationsKn::rsNotDeclinedExpired() const { return QStringLiteral("ಈ ಆಫರ್ನ ಅವಧಿ ಈಗಾಗಲೇ ಮುಗಿದಿತ್ತು."); }
QString AppLocalizationsKn::rsServerHasAnswer() const { return QStringLiteral("ಸರ್ವರ್ನಲ್ಲಿ ನಿಮ್ಮ ಉತ್ತರ ಇದೆ."); }

QString AppLocalizationsKn::rsChipPending() const { return QStringLiteral("ಕಳುಹಿಸಲು ಕಾಯುತ್ತಿದೆ"); }
QString AppLocalizationsKn::rsChipRefused() const { return QStringLiteral("ಕಳುಹಿಸಿಲ್ಲ"); }
QString AppLocalizationsKn::rsChipNew() const { return QStringLiteral("ಹೊಸದು"); }
QString AppLocalizationsKn::rsChipAccepted() const { return QStringLiteral("ಸ್ವೀಕರಿಸಲಾಗಿದೆ"); }
QString AppLocalizationsKn::rsChipDeclined() const { return QStringLiteral("ತಿರಸ್ಕರಿಸಲಾಗಿದೆ"); }
QString AppLocalizationsKn::rsChipWithdrawn() const { return QStringLiteral("ಹಿಂಪಡೆಯಲಾಗಿದೆ"); }
QString AppLocalizationsKn::rsChipExpired() const { return QStringLiteral("ಅವಧಿ ಮುಗಿದಿದೆ"); }

QString AppLocalizationsKn::rsInboxTitle() const { return QStringLiteral("ರೀಸ್ಟಾಕ್ ಆಫರ್ಗಳು"); }
QString AppLocalizationsKn::rsEmpty() const { return QStringLiteral("ಯಾವುದೇ ರೀಸ್ಟಾಕ್ ಆಫರ್ ಇಲ್ಲ"); }
QString AppLocalizationsKn::rsASalesperson() const { return QStringLiteral("ಒಬ್ಬ ಸೇಲ್ಸ್ಪರ್ಸನ್"); }

QString AppLocalizationsKn::rsBannerWaiting(qint64 count) const {
    // Noun and verb both change with the number: 1 gives "1 ರೀಸ್ಟಾಕ್ ಆಫರ್ ಕಾಯುತ್ತಿದೆ" and 3 gives
    // "3 ರೀಸ್ಟಾಕ್ ಆಫರ್ಗಳು ಕಾಯುತ್ತಿವೆ". That is why each arm holds a whole phrase and no ending is
    // added to a shared stem. 0 takes the plural arm.
    return count == 1 ? QStringLiteral("1 ರೀಸ್ಟಾಕ್ ಆಫರ್ ಕಾಯುತ್ತಿದೆ")
                      : n(count) + QStringLiteral(" ರೀಸ್ಟಾಕ್ ಆಫರ್ಗಳು ಕಾಯುತ್ತಿವೆ");
}
QString AppLocalizationsKn::rsBannerWaitingSubtitle() const {
    return QStringLiteral("ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳು ನಿಮ್ಮ ಕಡಿಮೆ ಐಟಂಗಳನ್ನು ರೀಸ್ಟಾಕ್ ಮಾಡಲು ಆಫರ್ ನೀಡಿದ್ದಾರೆ");
}
QString AppLocalizationsKn::rsBannerPastSubtitle() const { return QStringLiteral("ಹಿಂದಿನ ಆಫರ್ಗಳನ್ನು ನೋಡಿ"); }
QString AppLocalizationsKn::rsBannerOpen() const { return QStringLiteral("ರೀಸ್ಟಾಕ್ ಕೋಟ್ಗಳನ್ನು ತೆರೆಯಿರಿ"); }

QString AppLocalizationsKn::rsOfferedBy() const { return QStringLiteral("ಆಫರ್ ಕಳುಹಿಸಿದವರು"); }
QString AppLocalizationsKn::rsPhone() const { return QStringLiteral("ಫೋನ್"); }
QString AppLocalizationsKn::rsPhotoLabel() const { return QStringLiteral("ಸೇಲ್ಸ್ಪರ್ಸನ್ ಫೋಟೋ"); }
QString AppLocalizationsKn::rsPhotoUnavailable() const { return QStringLiteral("ಫೋಟೋ ಈಗ ಲಭ್ಯವಿಲ್ಲ."); }
QString AppLocalizationsKn::rsPhotoNote() const {
    return QStringLiteral("ಫೋಟೋ ನೀವು ನೋಡುತ್ತಿರುವವರೆಗೆ ಮಾತ್ರ ತೋರಿಸಲಾಗುತ್ತದೆ. ಇದನ್ನು ಈ ಫೋನ್ನಲ್ಲಿ ಉಳಿಸಲಾಗುವುದಿಲ್ಲ.");
}
QString AppLocalizationsKn::rsHidePhoto() const { return QStringLiteral("ಫೋಟೋ ಮರೆಮಾಡಿ"); }
QString AppLocalizationsKn::rsLoadingPhoto() const { return QStringLiteral("ಫೋಟೋ ಲೋಡ್ ಆಗುತ್ತಿದೆ…"); }
QString AppLocalizationsKn::rsPhotoOffline() const {
    return QStringLiteral("ಇಂಟರ್ನೆಟ್ ಇಲ್ಲ. ಈ ಫೋನ್ ಆನ್ಲೈನ್ ಆದಾಗ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
QString AppLocalizationsKn::rsShowPhoto() const { return QStringLiteral("ಫೋಟೋ ತೋರಿಸಿ"); }

QString AppLocalizationsKn::rsOfferTitle() const { return QStringLiteral("ರೀಸ್ಟಾಕ್ ಆಫರ್"); }
QString AppLocalizationsKn::rsOfferMissing() const { return QStringLiteral("ಈ ಆಫರ್ ಈಗ ಈ ಫೋನ್ನಲ್ಲಿ ಇಲ್ಲ."); }
// The day comes before ವರೆಗೆ, the word for "until", and the leading space in the literal is what
// separates them.
QString AppLocalizationsKn::rsOpenUntil(const QString& day) const { return day + QStringLiteral(" ವರೆಗೆ ತೆರೆದಿದೆ"); }
QString AppLocalizationsKn::rsOfferedAgo(const QString& age) const { return age + QStringLiteral(" ಆಫರ್ ನೀಡಲಾಗಿದೆ"); }
QString AppLocalizationsKn::rsOfferExpired() const { return QStringLiteral("ಈ ಆಫರ್ನ ಅವಧಿ ಮುಗಿದಿದೆ."); }
QString AppLocalizationsKn::rsLineAdded() const { return QStringLiteral("ಸ್ಟಾಕ್ಗೆ ಸೇರಿಸಲಾಗಿದೆ"); }
QString AppLocalizationsKn::rsLineSkipped() const { return QStringLiteral("ಬಿಟ್ಟುಬಿಡಲಾಗಿದೆ (ಐಟಂ ಆಫ್ ಆಗಿದೆ)"); }
QString AppLocalizationsKn::rsAcceptStock() const { return QStringLiteral("ಸ್ಟಾಕ್ ಸ್ವೀಕರಿಸಿ"); }
QString AppLocalizationsKn::rsDecline() const { return QStringLiteral("ತಿರಸ್ಕರಿಸಿ"); }
QString AppLocalizationsKn::rsAcceptTitle() const { return QStringLiteral("ಈ ಸ್ಟಾಕ್ ಸ್ವೀಕರಿಸಬೇಕೇ?"); }
QString AppLocalizationsKn::rsAcceptText(const QString& items, const QString& amount) const {
    // Takes amount first and items second, as in Hindi: "₹500" and "3 ಐಟಂ" start the text with
    // "ಹೇಳಿದ ಬೆಲೆಗಳಲ್ಲಿ ₹500 ಮೌಲ್ಯದ 3 ಐಟಂ". Both stand mid-sentence, so the literals around them
    // carry the spaces on either side.
    return QStringLiteral("ಹೇಳಿದ ಬೆಲೆಗಳಲ್ಲಿ ") + amount + QStringLiteral(" ಮೌಲ್ಯದ ") + items +
           QStringLiteral(" ನಿಮ್ಮ ಸ್ಟಾಕ್ಗೆ ಸೇರಿಸಲಾಗುತ್ತದೆ. ನಿಮ್ಮ ಮಾರಾಟ ಬೆಲೆಗಳು ಹಾಗೆಯೇ ಇರುತ್ತವೆ.") + QStringLiteral("\n\n") +
           QStringLiteral("ಸೇಲ್ಸ್ಪರ್ಸನ್ ಈಗ ನಿಮ್ಮ ಮುಂದೆ ಇದ್ದು ಈ ಸ್ಟಾಕ್ ತಲುಪಿಸುತ್ತಿದ್ದರೆ ಮಾತ್ರ ಸ್ವೀಕರಿಸಿ. ಸ್ವೀಕರಿಸಿದ ನಂತರ ಅದು ನಿಮ್ಮ "
                          "ಸ್ಟಾಕ್ಗೆ ಸೇರುತ್ತದೆ ಮತ್ತು ಹಿಂತಿರುಗಿಸಲು ಸಾಧ್ಯವಿಲ್ಲ.");
}
QString AppLocalizationsKn::rsCancel() const { return QStringLiteral("ರದ್ದುಮಾಡಿ"); }
QString AppLocalizationsKn::rsProceed() const { return QStringLiteral("ಮುಂದುವರಿಸಿ"); }
QString AppLocalizationsKn::rsDeclineSummary(const QString& amount, const QString& from) const {
    // ಅವರ is a respectful "of" and a word of its own, so from goes in unchanged, with no case
    // ending to attach to the name.
    return from + QStringLiteral(" ಅವರ ") + amount + QStringLiteral(" ಆಫರ್ ತಿರಸ್ಕರಿಸಬೇಕೇ?");
}
QString AppLocalizationsKn::rsDeclineTitle() const { return QStringLiteral("ಈ ಆಫರ್ ತಿರಸ್ಕರಿಸಬೇಕೇ?"); }
QString AppLocalizationsKn::rsDeclineWhy() const { return QStringLiteral("ನೀವು ಏಕೆ ತಿರಸ್ಕರಿಸುತ್ತಿದ್ದೀರಿ? ಒಂದನ್ನು ಆರಿಸಿ."); }
QString AppLocalizationsKn::rsReasonPriceTooHigh() const { return QStringLiteral("ಬೆಲೆ ತುಂಬಾ ಹೆಚ್ಚು"); }
QString AppLocalizationsKn::rsReasonBoughtElsewhere() const { return QStringLiteral("ಬೇರೆಡೆ ಖರೀದಿಸಿದೆ"); }
QString AppLocalizationsKn::rsReasonOutOfBudget() const { return QStringLiteral("ಬಜೆಟ್ ಇಲ್ಲ"); }
QString AppLocalizationsKn::rsReasonOther() const { return QStringLiteral("ಬೇರೆ ಕಾರಣ"); }
QString AppLocalizationsKn::rsDeclinePrivacy() const {
    return QStringLiteral(
        "ಯಾವ ಕಾರಣವನ್ನು ಎಷ್ಟು ಅಂಗಡಿಗಳು ಹೇಳಿದವು ಎಂಬುದನ್ನು ಮಾತ್ರ ಸೇಲ್ಸ್ಪರ್ಸನ್ ನೋಡುತ್ತಾರೆ, ನಿಮ್ಮ ಅಂಗಡಿಯ ಹೆಸರನ್ನು ಎಂದಿಗೂ ಅಲ್ಲ.");
}
QString AppLocalizationsKn::rsNotNow() const { return QStringLiteral("ಈಗ ಬೇಡ"); }
QString AppLocalizationsKn::rsOnlyOwner() const {
    return QStringLiteral("ರೀಸ್ಟಾಕ್ ಆಫರ್ಗೆ ಅಂಗಡಿಯ ಮಾಲೀಕರು ಮಾತ್ರ ಉತ್ತರಿಸಬಹುದು.");
}
QString AppLocalizationsKn::rsQueued() const {
    return QStringLiteral("ಉಳಿಸಲಾಗಿದೆ. ಈ ಫೋನ್ ಆನ್ಲೈನ್ ಆದ ಕೂಡಲೇ ಸರ್ವರ್ಗೆ ಹೋಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::rsAlreadyPending() const { return QStringLiteral("ನಿಮ್ಮ ಉತ್ತರ ಈಗಾಗಲೇ ದಾರಿಯಲ್ಲಿದೆ."); }
QString AppLocalizationsKn::rsNotAllowed() const { return QStringLiteral("ಈ ಆಫರ್ಗೆ ಇನ್ನು ಉತ್ತರಿಸಲು ಸಾಧ್ಯವಿಲ್ಲ."); }

QString AppLocalizationsKn::rsJustNow() const { return QStringLiteral("ಈಗಷ್ಟೇ"); }
QString AppLocalizationsKn::rsMinutesAgo(qint64 v) const { return n(v) + QStringLiteral(" ನಿಮಿಷಗಳ ಹಿಂದೆ"); }
QString AppLocalizationsKn::rsHoursAgo(qint64 v) const { return n(v) + QStringLiteral(" ಗಂಟೆಗಳ ಹಿಂದೆ"); }
QString AppLocalizationsKn::rsDaysAgo(qint64 v) const {
    // ದಿನದ is the singular and ದಿನಗಳ the plural before ಹಿಂದೆ. Both arms print n(v), so the digits
    // stay true to v whichever values pluralIsOne counts as singular; only the noun depends on
    // that rule.
    return pluralIsOne(v) ? n(v) + QStringLiteral(" ದಿನದ ಹಿಂದೆ") : n(v) + QStringLiteral(" ದಿನಗಳ ಹಿಂದೆ");
}

}  // namespace tavelko
