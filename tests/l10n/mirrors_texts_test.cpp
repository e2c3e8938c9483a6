/*
 * Fixes the wording of the sharing sheet in English, Hindi and Kannada. Each row holds the three
 * agreed texts and a function that fetches the message from a given text set, and one loop
 * compares what it fetches with all three. The messages come from the mirrors texts, the sign-in
 * texts and the mapping of sharing problems, so a change of wording in any of these has to be made
 * here as well.
 */
#include "l10n/texts/mirrors_texts.h"
#include "l10n/app_localizations.h"
#include "l10n/sharing_problem_text.h"
#include "l10n/texts/sign_in_texts.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <functional>

namespace tavelko {
namespace {

using L = AppLocalizations;

const L& en() { return lookupAppLocalizations(AppLanguage::En); }
const L& hi() { return lookupAppLocalizations(AppLanguage::Hi); }
const L& kn() { return lookupAppLocalizations(AppLanguage::Kn); }

// The literals are UTF-16, the form QString holds, and nothing is normalised before comparing. A
// letter written as one code unit therefore differs from the same letter built from a base and a
// combining sign, even though both look alike on screen.
struct Agreed {
    const char16_t* english;
    const char16_t* hindi;
    const char16_t* kannada;
    // Takes the text set as an argument, so one function serves all three languages.
    std::function<QString(const L&)> reach;
};

// Five of the eleven rows start from an enum value and go through here; the other six call a text
// method directly. Both end as the same kind of function in the table.
QString problem(SharingProblemKind kind, const L& l) { return sharingProblemText(kind, l); }

// The sharing sheet's texts whose Hindi and Kannada are agreed word for word, compared code
// unit by code unit.
TEST(MirrorsTexts, TheSharingSheetReadsWordForWordInEachLanguage) {
    // Adjacent literals are joined without anything between them, so a text split over two lines
    // must keep its space before the break. Without it, "It is " and "the same location." would
    // run together.
    const std::vector<Agreed> texts = {
        {u"On: salespeople in your area can see your low stock.", u"चालू: आपके इलाक़े के सेल्सपर्सन आपका कम स्टॉक देख सकते हैं।",
         u"ಆನ್: ನಿಮ್ಮ ಪ್ರದೇಶದ ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳು ನಿಮ್ಮ ಕಡಿಮೆ ಸ್ಟಾಕ್ ನೋಡಬಹುದು.", [](const L& l) { return l.mirrors().mrSwitchOn(); }},
        {u"Off: salespeople cannot see your shop.", u"बंद: सेल्सपर्सन आपकी दुकान नहीं देख सकते।",
         u"ಆಫ್: ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳು ನಿಮ್ಮ ಅಂಗಡಿಯನ್ನು ನೋಡಲು ಸಾಧ್ಯವಿಲ್ಲ.", [](const L& l) { return l.mirrors().mrSwitchOff(); }},
        {u"Your shop has no location yet, so salespeople cannot see it. Add it in the menu under Customer search. It is "
         u"the same location.",
         u"आपकी दुकान की अभी कोई लोकेशन नहीं है, इसलिए सेल्सपर्सन उसे नहीं देख सकते। इसे मेन्यू में ग्राहक खोज के अंदर जोड़ें। यह वही "
         u"लोकेशन है।",
         u"ನಿಮ್ಮ ಅಂಗಡಿಗೆ ಇನ್ನೂ ಸ್ಥಳ ಇಲ್ಲ, ಆದ್ದರಿಂದ ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳು ಅದನ್ನು ನೋಡಲು ಸಾಧ್ಯವಿಲ್ಲ. ಮೆನುವಿನಲ್ಲಿ ಗ್ರಾಹಕ ಹುಡುಕಾಟದ ಅಡಿಯಲ್ಲಿ ಅದನ್ನು "
         u"ಸೇರಿಸಿ. ಇದು ಅದೇ ಸ್ಥಳ.",
         [](const L& l) { return l.mirrors().mrNoLocation(); }},
        {u"Saved. It applies at once.", u"सेव हो गया। यह तुरंत लागू होता है।", u"ಉಳಿಸಲಾಗಿದೆ. ಇದು ತಕ್ಷಣ ಅನ್ವಯವಾಗುತ್ತದೆ.",
         [](const L& l) { return l.mirrors().mrSharingSaved(); }},
        {u"Nothing was changed.", u"कुछ भी नहीं बदला गया।", u"ಏನೂ ಬದಲಾಗಿಲ್ಲ.",
         [](const L& l) { return l.mirrors().mrNothingChanged(); }},
        {u"Try again", u"फिर कोशिश करें", u"ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ", [](const L& l) { return l.signIn().tryAgain(); }},
        {u"Your sign-in ended. Sign in again to change this.",
         u"आपका साइन-इन खत्म हो गया। इसे बदलने के लिए फिर से साइन इन करें।",
         u"ನಿಮ್ಮ ಸೈನ್-ಇನ್ ಮುಗಿದಿದೆ. ಇದನ್ನು ಬದಲಾಯಿಸಲು ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಿ.",
         [](const L& l) { return problem(SharingProblemKind::sessionEnded, l); }},
        {u"Only the shop owner can change this.", u"इसे सिर्फ़ दुकान का मालिक बदल सकता है।",
         u"ಇದನ್ನು ಅಂಗಡಿಯ ಮಾಲೀಕರು ಮಾತ್ರ ಬದಲಾಯಿಸಬಹುದು.",
         [](const L& l) { return problem(SharingProblemKind::notAllowed, l); }},
        {u"We could not find your shop on the server.", u"सर्वर पर आपकी दुकान नहीं मिली।", u"ಸರ್ವರ್ನಲ್ಲಿ ನಿಮ್ಮ ಅಂಗಡಿ ಸಿಗಲಿಲ್ಲ.",
         [](const L& l) { return problem(SharingProblemKind::notFound, l); }},
        {u"No internet connection. This can only be changed while this device is online.",
         u"इंटरनेट कनेक्शन नहीं है। इसे सिर्फ़ तब बदला जा सकता है जब यह डिवाइस ऑनलाइन हो।",
         u"ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕ ಇಲ್ಲ. ಈ ಸಾಧನ ಆನ್ಲೈನ್ ಇದ್ದಾಗ ಮಾತ್ರ ಇದನ್ನು ಬದಲಾಯಿಸಬಹುದು.",
         [](const L& l) { return problem(SharingProblemKind::offline, l); }},
        {u"We could not reach the service. Please try again in a moment.",
         u"सेवा तक नहीं पहुँच सके। कृपया थोड़ी देर में फिर कोशिश करें।", u"ಸೇವೆಯನ್ನು ತಲುಪಲು ಆಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಸ್ವಲ್ಪ ಸಮಯದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.",
         [](const L& l) { return problem(SharingProblemKind::unavailable, l); }},
    };
    for (const Agreed& t : texts) {
        const QString english = QString::fromUtf16(t.english);
        EXPECT_EQ(t.reach(en()), english);
        // A failure here shows only Hindi or Kannada text, so the English is printed to identify
        // the row.
        EXPECT_EQ(t.reach(hi()), QString::fromUtf16(t.hindi)) << english.toStdString();
        EXPECT_EQ(t.reach(kn()), QString::fromUtf16(t.kannada)) << english.toStdString();
    }
}

}  // namespace
}  // namespace tavelko
