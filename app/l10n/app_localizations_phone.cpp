/*
 * Supplies the two messages for a PC that cannot be reached by a phone, in English, Hindi and
 * Kannada, each a fixed text that states the problem and then the remedy.
 */
#include "l10n/app_localizations.h"

namespace tavelko {

// --- English ---

QString AppLocalizations::phProblemNoNetwork() const {
    return QStringLiteral("This PC is not on a network a phone can join. Connect it to Wi-Fi or turn on a hotspot.");
}
QString AppLocalizations::phProblemCannotListen() const {
    return QStringLiteral("This PC would not let Tavelko open a connection. Close the app and open it again.");
}

// --- Hindi ---

QString AppLocalizationsHi::phProblemNoNetwork() const {
    return QStringLiteral("यह PC किसी ऐसे नेटवर्क पर नहीं है जिससे फ़ोन जुड़ सके। इसे Wi-Fi से जोड़ें या हॉटस्पॉट चालू करें।");
}
QString AppLocalizationsHi::phProblemCannotListen() const {
    // The app name, PC and Wi-Fi stay in Latin letters in the Hindi and Kannada texts, so they can
    // be matched with what the screen shows.
    return QStringLiteral("इस PC ने Tavelko को कनेक्शन खोलने नहीं दिया। ऐप बंद करके फिर से खोलें।");
}

// --- Kannada ---

QString AppLocalizationsKn::phProblemNoNetwork() const {
    return QStringLiteral("ಈ PC ಫೋನ್ ಸೇರಬಹುದಾದ ಯಾವುದೇ ನೆಟ್‌ವರ್ಕ್‌ನಲ್ಲಿ ಇಲ್ಲ. ಇದನ್ನು Wi-Fi ಗೆ ಸಂಪರ್ಕಿಸಿ ಅಥವಾ ಹಾಟ್‌ಸ್ಪಾಟ್ ಆನ್ ಮಾಡಿ.");
}
QString AppLocalizationsKn::phProblemCannotListen() const {
    return QStringLiteral("ಈ PC Tavelko ಗೆ ಸಂಪರ್ಕ ತೆರೆಯಲು ಬಿಡಲಿಲ್ಲ. ಆ್ಯಪ್ ಮುಚ್ಚಿ ಮತ್ತೆ ತೆರೆಯಿರಿ.");
}

}  // namespace tavelko
