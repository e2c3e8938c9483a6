/*
 * Builds the wording for how long ago a device was seen, and for the sheet where a shop owner
 * shares low stock, in English, Hindi and Kannada. In each class three methods put a count into a
 * phrase, and the rest return fixed sentences. Counts arrive already converted to their unit:
 * nothing here measures elapsed time or moves from minutes to hours. The sheet's sentences
 * describe how sharing behaves, so a change in that behaviour needs the same edit in three
 * classes. No state is kept, so the calls need no order.
 */
#include "l10n/app_localizations.h"

// Texts of the server mirrors: the device list's last-seen times, the low-stock sharing
// sheet and its problems. The last-seen counts take the singular form only for 1.

namespace tavelko {

// --- English ---

QString AppLocalizations::mrSeenNever() const { return QStringLiteral("never"); }
// Takes no count, so the caller decides where "just now" ends and minutes begin. Passing 0 to
// mrSeenMinutesAgo does not lead here; it gives "0 minutes ago".
QString AppLocalizations::mrSeenJustNow() const { return QStringLiteral("just now"); }
QString AppLocalizations::mrSeenMinutesAgo(qint64 n) const {
    // For n = 1 the whole phrase is a literal; for n = 5 the number is joined to the suffix,
    // giving "5 minutes ago". The suffix starts with a space, without which the result would be
    // "5minutes ago". A negative n also takes the second branch and keeps its minus sign.
    return n == 1 ? QStringLiteral("1 minute ago") : QString::number(n) + QStringLiteral(" minutes ago");
}
// The caller must divide first: 120 minutes passed here unchanged would read "120 hours ago".
QString AppLocalizations::mrSeenHoursAgo(qint64 n) const {
    return n == 1 ? QStringLiteral("1 hour ago") : QString::number(n) + QStringLiteral(" hours ago");
}
// The largest unit on offer, so long gaps stay in days: 400 gives "400 days ago". QString::number
// adds no thousands separator, so 1200 is written "1200".
QString AppLocalizations::mrSeenDaysAgo(qint64 n) const {
    return n == 1 ? QStringLiteral("1 day ago") : QString::number(n) + QStringLiteral(" days ago");
}
QString AppLocalizations::mrSharingTitle() const { return QStringLiteral("Share low stock with salespeople"); }
// Ends with a colon because mrSeeShop and mrSeeProducts complete it as list items; they read
// correctly only when placed after it.
QString AppLocalizations::mrSeeIntro() const { return QStringLiteral("When this is on, salespeople who cover your area can see:"); }
QString AppLocalizations::mrSeeShop() const { return QStringLiteral("Your shop's name and exact location, and how far it is from them."); }
// Lists each product detail that the owner is told about. If salespeople are shown another field,
// it has to be added here and in both translations before the sheet is accurate again.
QString AppLocalizations::mrSeeProducts() const { return QStringLiteral("Which of your products are running low: the name, the category, the unit, how many are left, your alert level and since when."); }
// Describes two speeds, at once for closely followed shops and a summary for the others. The 15
// minutes are fixed text, so a different interval means editing three sentences.
QString AppLocalizations::mrSharingAlerts() const { return QStringLiteral("They may also be told when your products run low: shops they follow closely straight away, every other shop in a summary about every 15 minutes."); }
// A promise to the owner about what stays private. Check it together with mrSeeProducts whenever
// the shared data changes.
QString AppLocalizations::mrSharingNever() const { return QStringLiteral("They never see your prices, costs, sales, profit or phone number."); }
QString AppLocalizations::mrSharingOffers() const { return QStringLiteral("They can send you restock offers. Nothing is added to your stock until you accept one."); }
// Makes three separate statements: the starting state, when a change takes effect, and what
// happens to offers already sent. Each has to stay true on its own.
QString AppLocalizations::mrSharingFooter() const { return QStringLiteral("Off by default. A change applies at once. Offers already sent stay open."); }
// Worded in the first person because it labels the owner's own switch, while mrSharingTitle is the
// heading above the explanation.
QString AppLocalizations::mrSwitchTitle() const { return QStringLiteral("Share my low stock with salespeople"); }
// Forms a pair with mrSwitchOff, and each begins with the state it stands for. Choose between them
// by the state in force, or the line will contradict the switch.
QString AppLocalizations::mrSwitchOn() const { return QStringLiteral("On: salespeople in your area can see your low stock."); }
QString AppLocalizations::mrSwitchOff() const { return QStringLiteral("Off: salespeople cannot see your shop."); }
// Sends the user to a menu entry by its visible name, "Customer search", and says that the
// location is shared with it. Renaming that entry means changing this text too.
QString AppLocalizations::mrNoLocation() const { return QStringLiteral("Your shop has no location yet, so salespeople cannot see it. Add it in the menu under Customer search. It is the same location."); }
QString AppLocalizations::mrSharingSaved() const { return QStringLiteral("Saved. It applies at once."); }
// Gives no cause, so it does not replace the specific problem texts below, which say why a change
// failed.
QString AppLocalizations::mrNothingChanged() const { return QStringLiteral("Nothing was changed."); }
// Close to lnSessionEnded, but it ends with the purpose, changing this setting, instead of a
// general request to try again.
QString AppLocalizations::mrSharingSessionEnded() const { return QStringLiteral("Your sign-in ended. Sign in again to change this."); }
QString AppLocalizations::mrSharingNotAllowed() const { return QStringLiteral("Only the shop owner can change this."); }
QString AppLocalizations::mrSharingNotFound() const { return QStringLiteral("We could not find your shop on the server."); }
// Tells the user that the change needs a connection at that moment, so it does not fit a change
// that is queued for later.
QString AppLocalizations::mrSharingOffline() const { return QStringLiteral("No internet connection. This can only be changed while this device is online."); }
QString AppLocalizations::mrSharingUnavailable() const { return QStringLiteral("We could not reach the service. Please try again in a moment."); }

// --- Hindi ---

QString AppLocalizationsHi::mrSeenNever() const { return QStringLiteral("कभी नहीं"); }
QString AppLocalizationsHi::mrSeenJustNow() const { return QStringLiteral("अभी-अभी"); }
QString AppLocalizationsHi::mrSeenMinutesAgo(qint64 n) const {
    // मिनट is the same in singular and plural, so both branches would give identical text for 1.
    // The test keeps the shape of the other languages.
    return n == 1 ? QStringLiteral("1 मिनट पहले") : QString::number(n) + QStringLiteral(" मिनट पहले");
}
QString AppLocalizationsHi::mrSeenHoursAgo(qint64 n) const {
    // The noun does change here: 1 gives "1 घंटा पहले" and 3 gives "3 घंटे पहले", so this branch
    // cannot be dropped.
    return n == 1 ? QStringLiteral("1 घंटा पहले") : QString::number(n) + QStringLiteral(" घंटे पहले");
}
QString AppLocalizationsHi::mrSeenDaysAgo(qint64 n) const {
    // दिन keeps its form, as मिनट does: 1 and 2 differ in the digit alone.
    return n == 1 ? QStringLiteral("1 दिन पहले") : QString::number(n) + QStringLiteral(" दिन पहले");
}
QString AppLocalizationsHi::mrSharingTitle() const { return QStringLiteral("सेल्सपर्सन के साथ कम स्टॉक साझा करें"); }
QString AppLocalizationsHi::mrSeeIntro() const { return QStringLiteral("यह चालू होने पर आपके इलाक़े में काम करने वाले सेल्सपर्सन ये देख सकते हैं:"); }
QString AppLocalizationsHi::mrSeeShop() const { return QStringLiteral("आपकी दुकान का नाम और सही लोकेशन, और वह उनसे कितनी दूर है।"); }
QString AppLocalizationsHi::mrSeeProducts() const { return QStringLiteral("आपके कौन-से सामान कम हो रहे हैं: नाम, कैटेगरी, यूनिट, कितने बचे हैं, आपका अलर्ट लेवल और कब से।"); }
QString AppLocalizationsHi::mrSharingAlerts() const { return QStringLiteral("आपका सामान कम होने पर उन्हें बताया भी जा सकता है: जिन दुकानों पर वे क़रीब से नज़र रखते हैं उनके बारे में तुरंत, बाक़ी हर दुकान के बारे में लगभग हर 15 मिनट में एक सारांश में।"); }
QString AppLocalizationsHi::mrSharingNever() const { return QStringLiteral("वे आपके दाम, लागत, बिक्री, मुनाफ़ा या फ़ोन नंबर कभी नहीं देखते।"); }
QString AppLocalizationsHi::mrSharingOffers() const { return QStringLiteral("वे आपको रीस्टॉक ऑफ़र भेज सकते हैं। जब तक आप कोई ऑफ़र मंज़ूर नहीं करते, आपके स्टॉक में कुछ नहीं जुड़ता।"); }
QString AppLocalizationsHi::mrSharingFooter() const { return QStringLiteral("शुरू में बंद रहता है। बदलाव तुरंत लागू होता है। पहले से भेजे गए ऑफ़र खुले रहते हैं।"); }
QString AppLocalizationsHi::mrSwitchTitle() const { return QStringLiteral("मेरा कम स्टॉक सेल्सपर्सन के साथ साझा करें"); }
QString AppLocalizationsHi::mrSwitchOn() const { return QStringLiteral("चालू: आपके इलाक़े के सेल्सपर्सन आपका कम स्टॉक देख सकते हैं।"); }
QString AppLocalizationsHi::mrSwitchOff() const { return QStringLiteral("बंद: सेल्सपर्सन आपकी दुकान नहीं देख सकते।"); }
// "ग्राहक खोज" is the Hindi name of the menu entry and should match the label in the menu.
QString AppLocalizationsHi::mrNoLocation() const { return QStringLiteral("आपकी दुकान की अभी कोई लोकेशन नहीं है, इसलिए सेल्सपर्सन उसे नहीं देख सकते। इसे मेन्यू में ग्राहक खोज के अंदर जोड़ें। यह वही लोकेशन है।"); }
QString AppLocalizationsHi::mrSharingSaved() const { return QStringLiteral("सेव हो गया। यह तुरंत लागू होता है।"); }
QString AppLocalizationsHi::mrNothingChanged() const { return QStringLiteral("कुछ भी नहीं बदला गया।"); }
QString AppLocalizationsHi::mrSharingSessionEnded() const { return QStringLiteral("आपका साइन-इन खत्म हो गया। इसे बदलने के लिए फिर से साइन इन करें।"); }
QString AppLocalizationsHi::mrSharingNotAllowed() const { return QStringLiteral("इसे सिर्फ़ दुकान का मालिक बदल सकता है।"); }
QString AppLocalizationsHi::mrSharingNotFound() const { return QStringLiteral("सर्वर पर आपकी दुकान नहीं मिली।"); }
QString AppLocalizationsHi::mrSharingOffline() const { return QStringLiteral("इंटरनेट कनेक्शन नहीं है। इसे सिर्फ़ तब बदला जा सकता है जब यह डिवाइस ऑनलाइन हो।"); }
QString AppLocalizationsHi::mrSharingUnavailable() const { return QStringLiteral("सेवा तक नहीं पहुँच सके। कृपया थोड़ी देर में फिर कोशिश करें।"); }

// --- Kannada ---

QString AppLocalizationsKn::mrSeenNever() const { return QStringLiteral("ಎಂದಿಗೂ ಇಲ್ಲ"); }
QString AppLocalizationsKn::mrSeenJustNow() const { return QStringLiteral("ಇದೀಗ"); }
QString AppLocalizationsKn::mrSeenMinutesAgo(qint64 n) const {
    // Kannada changes the noun with the count: 1 gives "1 ನಿಮಿಷ ಹಿಂದೆ" and 5 gives "5 ನಿಮಿಷಗಳ
    // ಹಿಂದೆ". The hour and day texts follow the same pattern.
    return n == 1 ? QStringLiteral("1 ನಿಮಿಷ ಹಿಂದೆ") : QString::number(n) + QStringLiteral(" ನಿಮಿಷಗಳ ಹಿಂದೆ");
}
QString AppLocalizationsKn::mrSeenHoursAgo(qint64 n) const {
    // QString::number writes the digits 0 to 9 whatever the language, which matches the "1" typed
    // into the singular literal.
    return n == 1 ? QStringLiteral("1 ಗಂಟೆ ಹಿಂದೆ") : QString::number(n) + QStringLiteral(" ಗಂಟೆಗಳ ಹಿಂದೆ");
}
QString AppLocalizationsKn::mrSeenDaysAgo(qint64 n) const {
    return n == 1 ? QStringLiteral("1 ದಿನ ಹಿಂದೆ") : QString::number(n) + QStringLiteral(" ದಿನಗಳ ಹಿಂದೆ");
}
QString AppLocalizationsKn::mrSharingTitle() const { return QStringLiteral("ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳೊಂದಿಗೆ ಕಡಿಮೆ ಸ್ಟಾಕ್ ಹಂಚಿಕೊಳ್ಳಿ"); }
QString AppLocalizationsKn::mrSeeIntro() const { return QStringLiteral("ಇದು ಆನ್ ಆಗಿದ್ದಾಗ, ನಿಮ್ಮ ಪ್ರದೇಶವನ್ನು ನೋಡಿಕೊಳ್ಳುವ ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳು ಇವುಗಳನ್ನು ನೋಡಬಹುದು:"); }
QString AppLocalizationsKn::mrSeeShop() const { return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿಯ ಹೆಸರು ಮತ್ತು ನಿಖರವಾದ ಸ್ಥಳ, ಮತ್ತು ಅದು ಅವರಿಂದ ಎಷ್ಟು ದೂರದಲ್ಲಿದೆ."); }
QString AppLocalizationsKn::mrSeeProducts() const { return QStringLiteral("ನಿಮ್ಮ ಯಾವ ಸಾಮಾನುಗಳು ಕಡಿಮೆಯಾಗುತ್ತಿವೆ: ಹೆಸರು, ವರ್ಗ, ಘಟಕ, ಎಷ್ಟು ಉಳಿದಿವೆ, ನಿಮ್ಮ ಎಚ್ಚರಿಕೆ ಮಟ್ಟ ಮತ್ತು ಯಾವಾಗಿನಿಂದ."); }
// Holds the interval as "15" inside the sentence, so it has to be kept equal to the English and
// Hindi versions by hand.
QString AppLocalizationsKn::mrSharingAlerts() const { return QStringLiteral("ನಿಮ್ಮ ಸಾಮಾನುಗಳು ಕಡಿಮೆಯಾದಾಗ ಅವರಿಗೆ ತಿಳಿಸಲೂಬಹುದು: ಅವರು ಹತ್ತಿರದಿಂದ ಗಮನಿಸುವ ಅಂಗಡಿಗಳ ಬಗ್ಗೆ ತಕ್ಷಣ, ಉಳಿದ ಪ್ರತಿಯೊಂದು ಅಂಗಡಿಯ ಬಗ್ಗೆ ಸುಮಾರು ಪ್ರತಿ 15 ನಿಮಿಷಕ್ಕೊಮ್ಮೆ ಒಂದು ಸಾರಾಂಶದಲ್ಲಿ."); }
QString AppLocalizationsKn::mrSharingNever() const { return QStringLiteral("ಅವರು ನಿಮ್ಮ ಬೆಲೆಗಳು, ವೆಚ್ಚಗಳು, ಮಾರಾಟ, ಲಾಭ ಅಥವಾ ಫೋನ್ ನಂಬರ್ ಅನ್ನು ಎಂದಿಗೂ ನೋಡುವುದಿಲ್ಲ."); }
QString AppLocalizationsKn::mrSharingOffers() const { return QStringLiteral("ಅವರು ನಿಮಗೆ ರೀಸ್ಟಾಕ್ ಆಫರ್ಗಳನ್ನು ಕಳುಹಿಸಬಹುದು. ನೀವು ಒಂದನ್ನು ಒಪ್ಪುವವರೆಗೆ ನಿಮ್ಮ ಸ್ಟಾಕ್ಗೆ ಏನೂ ಸೇರುವುದಿಲ್ಲ."); }
QString AppLocalizationsKn::mrSharingFooter() const { return QStringLiteral("ಮೊದಲಿಗೆ ಆಫ್ ಇರುತ್ತದೆ. ಬದಲಾವಣೆ ತಕ್ಷಣ ಅನ್ವಯವಾಗುತ್ತದೆ. ಈಗಾಗಲೇ ಕಳುಹಿಸಿದ ಆಫರ್ಗಳು ತೆರೆದೇ ಇರುತ್ತವೆ."); }
QString AppLocalizationsKn::mrSwitchTitle() const { return QStringLiteral("ನನ್ನ ಕಡಿಮೆ ಸ್ಟಾಕ್ ಅನ್ನು ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳೊಂದಿಗೆ ಹಂಚಿಕೊಳ್ಳಿ"); }
QString AppLocalizationsKn::mrSwitchOn() const { return QStringLiteral("ಆನ್: ನಿಮ್ಮ ಪ್ರದೇಶದ ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳು ನಿಮ್ಮ ಕಡಿಮೆ ಸ್ಟಾಕ್ ನೋಡಬಹುದು."); }
QString AppLocalizationsKn::mrSwitchOff() const { return QStringLiteral("ಆಫ್: ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳು ನಿಮ್ಮ ಅಂಗಡಿಯನ್ನು ನೋಡಲು ಸಾಧ್ಯವಿಲ್ಲ."); }
// "ಗ್ರಾಹಕ ಹುಡುಕಾಟ" names the menu entry; here it carries a case ending, so a search for the exact
// menu label may miss it.
QString AppLocalizationsKn::mrNoLocation() const { return QStringLiteral("ನಿಮ್ಮ ಅಂಗಡಿಗೆ ಇನ್ನೂ ಸ್ಥಳ ಇಲ್ಲ, ಆದ್ದರಿಂದ ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳು ಅದನ್ನು ನೋಡಲು ಸಾಧ್ಯವಿಲ್ಲ. ಮೆನುವಿನಲ್ಲಿ ಗ್ರಾಹಕ ಹುಡುಕಾಟದ ಅಡಿಯಲ್ಲಿ ಅದನ್ನು ಸೇರಿಸಿ. ಇದು ಅದೇ ಸ್ಥಳ."); }
QString AppLocalizationsKn::mrSharingSaved() const { return QStringLiteral("ಉಳಿಸಲಾಗಿದೆ. ಇದು ತಕ್ಷಣ ಅನ್ವಯವಾಗುತ್ತದೆ."); }
QString AppLocalizationsKn::mrNothingChanged() const { return QStringLiteral("ಏನೂ ಬದಲಾಗಿಲ್ಲ."); }
QString AppLocalizationsKn::mrSharingSessionEnded() const { return QStringLiteral("ನಿಮ್ಮ ಸೈನ್-ಇನ್ ಮುಗಿದಿದೆ. ಇದನ್ನು ಬದಲಾಯಿಸಲು ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಿ."); }
QString AppLocalizationsKn::mrSharingNotAllowed() const { return QStringLiteral("ಇದನ್ನು ಅಂಗಡಿಯ ಮಾಲೀಕರು ಮಾತ್ರ ಬದಲಾಯಿಸಬಹುದು."); }
QString AppLocalizationsKn::mrSharingNotFound() const { return QStringLiteral("ಸರ್ವರ್ನಲ್ಲಿ ನಿಮ್ಮ ಅಂಗಡಿ ಸಿಗಲಿಲ್ಲ."); }
QString AppLocalizationsKn::mrSharingOffline() const { return QStringLiteral("ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕ ಇಲ್ಲ. ಈ ಸಾಧನ ಆನ್ಲೈನ್ ಇದ್ದಾಗ ಮಾತ್ರ ಇದನ್ನು ಬದಲಾಯಿಸಬಹುದು."); }
// Repeats the Kannada text of lnUnavailable word for word; edit both to keep one wording for an
// unreachable service.
QString AppLocalizationsKn::mrSharingUnavailable() const { return QStringLiteral("ಸೇವೆಯನ್ನು ತಲುಪಲು ಆಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಸ್ವಲ್ಪ ಸಮಯದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }

}  // namespace tavelko
