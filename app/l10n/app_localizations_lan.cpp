/*
 * Supplies fixed sentences in English, Hindi and Kannada that tell a user why turning the hub on,
 * getting its key or reaching it did not work, and what to do next. Each message exists three
 * times under one method name, once in each class, so a change of meaning has to be made in all
 * three. The methods take no arguments and read no state, so they can be called in any order;
 * matching a message to a failure is left to the caller. The literals are compiled in, so the
 * Hindi and Kannada text relies on the source keeping its UTF-8 encoding.
 */
#include "l10n/app_localizations.h"

// Texts of the shop network: the hub switch, the LAN key set, finding a hub and a typed
// hub address.

namespace tavelko {

// --- English ---

QString AppLocalizations::lnHubNotOwner() const {
    // Names ownership as the reason, which tells the user that trying again on this device will
    // not help; lnHubNotAllowed is the refusal that gives no reason.
    return QStringLiteral("Only the owner's device can be the shop's hub.");
}
// The word "once" carries the point: the connection is asked for at the moment of turning on, not
// for as long as the hub runs. Keep it in a rewording.
QString AppLocalizations::lnHubOffline() const {
    return QStringLiteral("No internet connection. Turning the hub on needs the internet once.");
}
// The text asks the user to repeat the action after signing in, so it fits only where the
// interrupted action is not resumed by itself.
QString AppLocalizations::lnSessionEnded() const {
    return QStringLiteral("Your sign-in ended. Sign in again, then try once more.");
}
QString AppLocalizations::lnHubNotAllowed() const {
    return QStringLiteral("This device is not allowed to be the hub.");
}
// Has the same wording as mrSharingUnavailable in all three languages, but as separate literals,
// so an edit here does not reach the sharing sheet.
QString AppLocalizations::lnUnavailable() const {
    return QStringLiteral("We could not reach the service. Please try again in a moment.");
}
// For a hub that had its key and lost it, so the remedy is to turn the hub on again. A device that
// has not fetched a key yet gets lnReachNoKey, where connecting once is enough.
QString AppLocalizations::lnHubNoKey() const {
    return QStringLiteral("This device lost the hub's key. Turn the hub on again while it is online.");
}
QString AppLocalizations::lnHubCannotListen() const {
    return QStringLiteral("This device could not start listening on the Wi-Fi. Check that it is connected to the shop's Wi-Fi.");
}
QString AppLocalizations::lnHubStoreFailed() const {
    return QStringLiteral("This device could not save the hub's key safely. Try again later.");
}
QString AppLocalizations::lnKeyOffline() const {
    return QStringLiteral("No internet connection. The Wi-Fi key is fetched once while this device is online.");
}
QString AppLocalizations::lnKeyNotAllowed() const {
    return QStringLiteral("This device is no longer part of the shop, so it cannot use the shop's Wi-Fi hub.");
}
// "Nothing was saved" describes what the caller did, so show this only where the answer was
// dropped before storing.
QString AppLocalizations::lnKeyWrongDevice() const {
    return QStringLiteral("The service answered for a different device. Nothing was saved.");
}
// Tells the user that the hub stays usable until the app closes, which holds only if the caller
// keeps the unsaved key in memory. lnHubStoreFailed makes no such promise, so the two cannot be
// swapped.
QString AppLocalizations::lnKeyStoreFailed() const {
    return QStringLiteral("This device could not save the key safely. The hub works until the app closes; try again later.");
}
QString AppLocalizations::lnReachNoKey() const {
    return QStringLiteral("This device has no Wi-Fi key yet. Connect to the internet once, then try again.");
}
// About one given address that stayed silent. A search that ended without a result has its own
// text, lnReachNoneFound, which offers typing an address as the way out.
QString AppLocalizations::lnReachUnreachable() const {
    return QStringLiteral("Nothing answered at that address. Check that the owner's phone is on the same Wi-Fi and the hub is on.");
}
// Here the other side refused this device; in lnReachUntrusted this device refused the other side.
// Swapping them would blame the wrong end.
QString AppLocalizations::lnReachUnauthorized() const {
    return QStringLiteral("Something answered but did not accept this device. It may be another shop's hub, or the address is wrong.");
}
// Differs from lnReachNoKey in that the device does hold a key, but an older one than the hub's.
// Both are cured by one connection to the internet.
QString AppLocalizations::lnReachKeyOutOfDate() const {
    return QStringLiteral("The hub uses a newer key. Connect to the internet once so this device can fetch it.");
}
// Asks for both clocks to be set, because a difference between two clocks does not show which of
// them is wrong.
QString AppLocalizations::lnReachClockOff() const {
    return QStringLiteral("This device's clock is too far from the hub's. Set both to automatic time.");
}
QString AppLocalizations::lnReachUntrusted() const {
    return QStringLiteral("Something answered but it is not the shop's hub, so it was ignored.");
}
QString AppLocalizations::lnReachNoneFound() const {
    return QStringLiteral("No hub of this shop was found on the Wi-Fi. Ask the owner to turn the hub on, or type its address.");
}
// The closing full stop ends the sentence and is not part of the example. The sample address is
// plain text, repeated here and in lnAddressUnreadable in each language, so changing it means
// editing six literals.
QString AppLocalizations::lnAddressEmpty() const {
    return QStringLiteral("Type the hub's address, for example 192.168.1.20:47831.");
}
// Shows the address with and without a port, which tells the user that the port may be left out.
QString AppLocalizations::lnAddressUnreadable() const {
    return QStringLiteral("That is not an address. Use the form 192.168.1.20 or 192.168.1.20:47831.");
}
// Port numbers are 16 bits wide, so 65535 is the highest, and 0 is outside the stated range. A
// check that shows this text should reject 0 and 65536 and accept 1 and 65535.
QString AppLocalizations::lnAddressBadPort() const {
    return QStringLiteral("The port must be a number from 1 to 65535.");
}
// Refers to a screen by its visible name, "Local hub". If that title is renamed, this sentence and
// its two translations have to follow.
QString AppLocalizations::lnAddressNotLocal() const {
    return QStringLiteral("That address is not on the shop's own network. Use the address shown on the owner's Local hub screen.");
}

// --- Hindi ---

QString AppLocalizationsHi::lnHubNotOwner() const {
    // QStringLiteral stores the text as UTF-16 data at compile time, so its argument must be a
    // literal and not a variable.
    return QStringLiteral("सिर्फ़ मालिक का डिवाइस ही दुकान का हब बन सकता है।");
}
QString AppLocalizationsHi::lnHubOffline() const {
    return QStringLiteral("इंटरनेट कनेक्शन नहीं है। हब चालू करने के लिए एक बार इंटरनेट चाहिए।");
}
QString AppLocalizationsHi::lnSessionEnded() const {
    return QStringLiteral("आपका साइन-इन खत्म हो गया। फिर से साइन इन करें, फिर एक बार और कोशिश करें।");
}
QString AppLocalizationsHi::lnHubNotAllowed() const {
    return QStringLiteral("इस डिवाइस को हब बनने की अनुमति नहीं है।");
}
QString AppLocalizationsHi::lnUnavailable() const {
    return QStringLiteral("सेवा तक नहीं पहुँच सके। कृपया थोड़ी देर में फिर कोशिश करें।");
}
QString AppLocalizationsHi::lnHubNoKey() const {
    // The Hindi texts use one word, चाबी, for both the hub's key and the Wi-Fi key. Another word
    // in one message would read as a different thing.
    return QStringLiteral("इस डिवाइस से हब की चाबी खो गई। ऑनलाइन रहते हुए हब फिर से चालू करें।");
}
QString AppLocalizationsHi::lnHubCannotListen() const {
    return QStringLiteral("यह डिवाइस वाई-फ़ाई पर सुनना शुरू नहीं कर पाया। देखें कि यह दुकान के वाई-फ़ाई से जुड़ा है।");
}
QString AppLocalizationsHi::lnHubStoreFailed() const {
    return QStringLiteral("यह डिवाइस हब की चाबी सुरक्षित रूप से सेव नहीं कर पाया। बाद में फिर कोशिश करें।");
}
QString AppLocalizationsHi::lnKeyOffline() const {
    return QStringLiteral("इंटरनेट कनेक्शन नहीं है। वाई-फ़ाई की चाबी एक बार तब ली जाती है जब यह डिवाइस ऑनलाइन हो।");
}
QString AppLocalizationsHi::lnKeyNotAllowed() const {
    return QStringLiteral("यह डिवाइस अब दुकान का हिस्सा नहीं है, इसलिए यह दुकान के वाई-फ़ाई हब का इस्तेमाल नहीं कर सकता।");
}
QString AppLocalizationsHi::lnKeyWrongDevice() const {
    return QStringLiteral("सेवा ने किसी दूसरे डिवाइस के लिए जवाब दिया। कुछ भी सेव नहीं हुआ।");
}
QString AppLocalizationsHi::lnKeyStoreFailed() const {
    // Keeps both halves of the English message: use until the app closes, then a later retry.
    // Dropping the first half would suggest that the hub is already unusable.
    return QStringLiteral("यह डिवाइस चाबी सुरक्षित रूप से सेव नहीं कर पाया। ऐप बंद होने तक हब चलता रहेगा; बाद में फिर कोशिश करें।");
}
QString AppLocalizationsHi::lnReachNoKey() const {
    return QStringLiteral("इस डिवाइस के पास अभी वाई-फ़ाई की चाबी नहीं है। एक बार इंटरनेट से जुड़ें, फिर कोशिश करें।");
}
QString AppLocalizationsHi::lnReachUnreachable() const {
    return QStringLiteral("उस पते पर किसी ने जवाब नहीं दिया। देखें कि मालिक का फ़ोन उसी वाई-फ़ाई पर है और हब चालू है।");
}
QString AppLocalizationsHi::lnReachUnauthorized() const {
    return QStringLiteral("किसी ने जवाब दिया, पर इस डिवाइस को स्वीकार नहीं किया। हो सकता है यह किसी दूसरी दुकान का हब हो, या पता गलत हो।");
}
QString AppLocalizationsHi::lnReachKeyOutOfDate() const {
    return QStringLiteral("हब नई चाबी इस्तेमाल करता है। एक बार इंटरनेट से जुड़ें ताकि यह डिवाइस उसे ले सके।");
}
QString AppLocalizationsHi::lnReachClockOff() const {
    return QStringLiteral("इस डिवाइस की घड़ी हब की घड़ी से बहुत अलग है। दोनों में समय ऑटोमैटिक पर सेट करें।");
}
QString AppLocalizationsHi::lnReachUntrusted() const {
    return QStringLiteral("किसी ने जवाब दिया, पर वह दुकान का हब नहीं है, इसलिए उसे अनदेखा किया गया।");
}
QString AppLocalizationsHi::lnReachNoneFound() const {
    return QStringLiteral("वाई-फ़ाई पर इस दुकान का कोई हब नहीं मिला। मालिक से हब चालू करने को कहें, या उसका पता टाइप करें।");
}
QString AppLocalizationsHi::lnAddressEmpty() const {
    // The sentence ends with a danda directly after the port; it is punctuation, not part of the
    // address to type.
    return QStringLiteral("हब का पता टाइप करें, जैसे 192.168.1.20:47831।");
}
QString AppLocalizationsHi::lnAddressUnreadable() const {
    return QStringLiteral("यह पता नहीं है। 192.168.1.20 या 192.168.1.20:47831 जैसा लिखें।");
}
QString AppLocalizationsHi::lnAddressBadPort() const {
    return QStringLiteral("पोर्ट 1 से 65535 तक की कोई संख्या होनी चाहिए।");
}
QString AppLocalizationsHi::lnAddressNotLocal() const {
    // "लोकल हब" stands for the name of the owner's screen, so it should match the title shown
    // there in Hindi.
    return QStringLiteral("यह पता दुकान के अपने नेटवर्क पर नहीं है। मालिक की लोकल हब स्क्रीन पर दिखा पता इस्तेमाल करें।");
}

// --- Kannada ---

QString AppLocalizationsKn::lnHubNotOwner() const { return QStringLiteral("ಮಾಲೀಕರ ಸಾಧನ ಮಾತ್ರ ಅಂಗಡಿಯ ಹಬ್ ಆಗಬಹುದು."); }
QString AppLocalizationsKn::lnHubOffline() const {
    return QStringLiteral("ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕ ಇಲ್ಲ. ಹಬ್ ಆನ್ ಮಾಡಲು ಒಮ್ಮೆ ಇಂಟರ್ನೆಟ್ ಬೇಕು.");
}
QString AppLocalizationsKn::lnSessionEnded() const {
    return QStringLiteral("ನಿಮ್ಮ ಸೈನ್-ಇನ್ ಮುಗಿದಿದೆ. ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಿ, ನಂತರ ಇನ್ನೊಮ್ಮೆ ಪ್ರಯತ್ನಿಸಿ.");
}
QString AppLocalizationsKn::lnHubNotAllowed() const { return QStringLiteral("ಈ ಸಾಧನಕ್ಕೆ ಹಬ್ ಆಗಲು ಅನುಮತಿ ಇಲ್ಲ."); }
QString AppLocalizationsKn::lnUnavailable() const {
    return QStringLiteral("ಸೇವೆಯನ್ನು ತಲುಪಲು ಆಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಸ್ವಲ್ಪ ಸಮಯದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
QString AppLocalizationsKn::lnHubNoKey() const {
    return QStringLiteral("ಈ ಸಾಧನ ಹಬ್‌ನ ಕೀಲಿಯನ್ನು ಕಳೆದುಕೊಂಡಿದೆ. ಆನ್‌ಲೈನ್‌ನಲ್ಲಿರುವಾಗ ಹಬ್ ಅನ್ನು ಮತ್ತೆ ಆನ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::lnHubCannotListen() const {
    return QStringLiteral("ಈ ಸಾಧನ ವೈ-ಫೈನಲ್ಲಿ ಕೇಳಿಸಿಕೊಳ್ಳಲು ಶುರುಮಾಡಲಾಗಲಿಲ್ಲ. ಇದು ಅಂಗಡಿಯ ವೈ-ಫೈಗೆ ಸಂಪರ್ಕಗೊಂಡಿದೆಯೇ ಎಂದು ನೋಡಿ.");
}
QString AppLocalizationsKn::lnHubStoreFailed() const {
    return QStringLiteral("ಈ ಸಾಧನ ಹಬ್‌ನ ಕೀಲಿಯನ್ನು ಸುರಕ್ಷಿತವಾಗಿ ಉಳಿಸಲಾಗಲಿಲ್ಲ. ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
QString AppLocalizationsKn::lnKeyOffline() const {
    return QStringLiteral("ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕ ಇಲ್ಲ. ಈ ಸಾಧನ ಆನ್‌ಲೈನ್‌ನಲ್ಲಿರುವಾಗ ವೈ-ಫೈ ಕೀಲಿಯನ್ನು ಒಮ್ಮೆ ಪಡೆಯಲಾಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::lnKeyNotAllowed() const {
    return QStringLiteral("ಈ ಸಾಧನ ಈಗ ಅಂಗಡಿಯ ಭಾಗವಾಗಿಲ್ಲ, ಆದ್ದರಿಂದ ಅಂಗಡಿಯ ವೈ-ಫೈ ಹಬ್ ಬಳಸಲು ಆಗುವುದಿಲ್ಲ.");
}
QString AppLocalizationsKn::lnKeyWrongDevice() const {
    return QStringLiteral("ಸೇವೆ ಬೇರೆ ಸಾಧನಕ್ಕಾಗಿ ಉತ್ತರಿಸಿತು. ಏನನ್ನೂ ಉಳಿಸಲಿಲ್ಲ.");
}
QString AppLocalizationsKn::lnKeyStoreFailed() const {
    // ಕೀಲಿ is the word for the key throughout the Kannada texts, as ಚಾಬಿ-style variants would
    // split one idea into two.
    return QStringLiteral("ಈ ಸಾಧನ ಕೀಲಿಯನ್ನು ಸುರಕ್ಷಿತವಾಗಿ ಉಳಿಸಲಾಗಲಿಲ್ಲ. ಆ್ಯಪ್ ಮುಚ್ಚುವವರೆಗೆ ಹಬ್ ಕೆಲಸ ಮಾಡುತ್ತದೆ; ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
QString AppLocalizationsKn::lnReachNoKey() const {
    return QStringLiteral("ಈ ಸಾಧನಕ್ಕೆ ಇನ್ನೂ ವೈ-ಫೈ ಕೀಲಿ ಇಲ್ಲ. ಒಮ್ಮೆ ಇಂಟರ್ನೆಟ್‌ಗೆ ಸಂಪರ್ಕಿಸಿ, ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
QString AppLocalizationsKn::lnReachUnreachable() const {
    return QStringLiteral("ಆ ವಿಳಾಸದಲ್ಲಿ ಯಾರೂ ಉತ್ತರಿಸಲಿಲ್ಲ. ಮಾಲೀಕರ ಫೋನ್ ಅದೇ ವೈ-ಫೈನಲ್ಲಿದೆಯೇ ಮತ್ತು ಹಬ್ ಆನ್ ಆಗಿದೆಯೇ ಎಂದು ನೋಡಿ.");
}
QString AppLocalizationsKn::lnReachUnauthorized() const {
    return QStringLiteral("ಏನೋ ಉತ್ತರಿಸಿತು, ಆದರೆ ಈ ಸಾಧನವನ್ನು ಒಪ್ಪಲಿಲ್ಲ. ಅದು ಬೇರೆ ಅಂಗಡಿಯ ಹಬ್ ಆಗಿರಬಹುದು, ಅಥವಾ ವಿಳಾಸ ತಪ್ಪಾಗಿರಬಹುದು.");
}
QString AppLocalizationsKn::lnReachKeyOutOfDate() const {
    return QStringLiteral("ಹಬ್ ಹೊಸ ಕೀಲಿಯನ್ನು ಬಳಸುತ್ತದೆ. ಈ ಸಾಧನ ಅದನ್ನು ಪಡೆಯಲು ಒಮ್ಮೆ ಇಂಟರ್ನೆಟ್‌ಗೆ ಸಂಪರ್ಕಿಸಿ.");
}
QString AppLocalizationsKn::lnReachClockOff() const {
    return QStringLiteral("ಈ ಸಾಧನದ ಗಡಿಯಾರ ಹಬ್‌ನ ಗಡಿಯಾರದಿಂದ ತುಂಬಾ ದೂರವಿದೆ. ಎರಡರಲ್ಲೂ ಸಮಯವನ್ನು ಸ್ವಯಂಚಾಲಿತಕ್ಕೆ ಹೊಂದಿಸಿ.");
}
QString AppLocalizationsKn::lnReachUntrusted() const {
    return QStringLiteral("ಏನೋ ಉತ್ತರಿಸಿತು, ಆದರೆ ಅದು ಅಂಗಡಿಯ ಹಬ್ ಅಲ್ಲ, ಆದ್ದರಿಂದ ಅದನ್ನು ಕಡೆಗಣಿಸಲಾಯಿತು.");
}
QString AppLocalizationsKn::lnReachNoneFound() const {
    return QStringLiteral("ವೈ-ಫೈನಲ್ಲಿ ಈ ಅಂಗಡಿಯ ಯಾವುದೇ ಹಬ್ ಸಿಗಲಿಲ್ಲ. ಹಬ್ ಆನ್ ಮಾಡಲು ಮಾಲೀಕರಿಗೆ ಹೇಳಿ, ಅಥವಾ ಅದರ ವಿಳಾಸವನ್ನು ಟೈಪ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::lnAddressEmpty() const {
    return QStringLiteral("ಹಬ್‌ನ ವಿಳಾಸವನ್ನು ಟೈಪ್ ಮಾಡಿ, ಉದಾಹರಣೆಗೆ 192.168.1.20:47831.");
}
QString AppLocalizationsKn::lnAddressUnreadable() const {
    return QStringLiteral("ಅದು ವಿಳಾಸವಲ್ಲ. 192.168.1.20 ಅಥವಾ 192.168.1.20:47831 ರೂಪದಲ್ಲಿ ಬರೆಯಿರಿ.");
}
QString AppLocalizationsKn::lnAddressBadPort() const {
    // The limits 1 and 65535 are typed into the sentence in each language, not taken from a shared
    // constant.
    return QStringLiteral("ಪೋರ್ಟ್ 1 ರಿಂದ 65535 ರವರೆಗಿನ ಸಂಖ್ಯೆಯಾಗಿರಬೇಕು.");
}
QString AppLocalizationsKn::lnAddressNotLocal() const {
    // "ಲೋಕಲ್ ಹಬ್" names the owner's screen and should stay equal to its Kannada title.
    return QStringLiteral("ಆ ವಿಳಾಸ ಅಂಗಡಿಯ ಸ್ವಂತ ನೆಟ್‌ವರ್ಕ್‌ನಲ್ಲಿ ಇಲ್ಲ. ಮಾಲೀಕರ ಲೋಕಲ್ ಹಬ್ ಪರದೆಯಲ್ಲಿ ತೋರಿಸಿರುವ ವಿಳಾಸವನ್ನು ಬಳಸಿ.");
}

}  // namespace tavelko
