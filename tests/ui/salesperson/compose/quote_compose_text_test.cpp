/*
 * Compares the compose page's sentences with their expected wording in English, Hindi and Kannada,
 * without opening a page. The free functions turn a problem, draft issue or field issue plus a
 * language into text, while labels and the sent message come straight from the language's own
 * texts. The tests look mostly at the places where a value or a label is set into a sentence, as
 * word order differs between the languages.
 */
#include "ui/salesperson/compose/quote_compose_text.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/salesperson_compose_texts.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

// These must return references that outlive the call, because a test below keeps the addresses of
// two of them through a loop.
const AppLocalizations& en() { return lookupAppLocalizations(AppLanguage::En); }
const AppLocalizations& hi() { return lookupAppLocalizations(AppLanguage::Hi); }
const AppLocalizations& kn() { return lookupAppLocalizations(AppLanguage::Kn); }

TEST(QuoteComposeText, EachSendProblemHasItsSentenceAndTheWaitNamesItsSeconds) {
    struct Case {
        ComposeProblem problem;
        const char* text;
    };
    // The optional number is the wait in seconds. Without it the sentence falls back to "in a
    // moment"; with 45 it reads "in 45 s". The other kinds here are given no number.
    const Case cases[] = {
        {{ComposeProblemKind::rateLimited, std::nullopt}, "You have sent a lot of quotes. Try again in a moment."},
        {{ComposeProblemKind::rateLimited, 45}, "You have sent a lot of quotes. Try again in 45 s."},
        {{ComposeProblemKind::notVisible, std::nullopt},
         "This shop or one of its items is no longer in your area. Nothing was sent."},
        {{ComposeProblemKind::tooManyOpen, std::nullopt},
         "You already have 3 open quotes for this shop. Withdraw one first."},
        {{ComposeProblemKind::notSalesperson, std::nullopt}, "Your salesperson access is not active."},
    };
    for (const Case& c : cases) EXPECT_EQ(composeProblemText(c.problem, en()), QString::fromUtf8(c.text));
    // The number and its "s" stay as they are in Hindi and Kannada; only the sentence around them
    // is translated.
    EXPECT_EQ(composeProblemText({ComposeProblemKind::rateLimited, 45}, hi()),
              QString::fromUtf8("आपने बहुत सारे कोटेशन भेज दिए हैं। 45 s में दोबारा कोशिश करें।"));
    EXPECT_EQ(composeProblemText({ComposeProblemKind::rateLimited, 45}, kn()),
              QString::fromUtf8("ನೀವು ತುಂಬಾ ಕೋಟೇಶನ್ಗಳನ್ನು ಕಳುಹಿಸಿದ್ದೀರಿ. 45 s ನಲ್ಲಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."));
}

TEST(QuoteComposeText, AnUnknownOutcomeNamesBothButtonsByTheirLabelsInEachLanguage) {
    for (const AppLocalizations* l : {&hi(), &kn()}) {
        const SalespersonComposeTexts& t = l->salespersonCompose();
        // These two kinds leave it open whether the quote was sent, so their sentences must point
        // to both ways on.
        for (const ComposeProblemKind kind : {ComposeProblemKind::offline, ComposeProblemKind::unavailable}) {
            const QString sentence = composeProblemText({kind, std::nullopt}, *l);
            // The label is taken from the same texts that the sentence must quote, so rewording a
            // button without its sentence fails here.
            EXPECT_TRUE(sentence.contains(u'"' + t.qcTryAgain() + u'"')) << sentence.toStdString();
            EXPECT_TRUE(sentence.contains(u'"' + t.qcStartOver() + u'"')) << sentence.toStdString();
        }
    }
}

TEST(QuoteComposeText, DraftIssuesAndFieldNotesReadAsWritten) {
    EXPECT_EQ(draftIssueText(en(), DraftIssue::nothingSelected), "Tick at least one item.");
    EXPECT_EQ(draftIssueText(en(), DraftIssue::tooManyLines), "A quote can have at most 30 items.");
    // The amount is ten million rupees in Indian grouping: the last three digits, then pairs,
    // giving 1,00,00,000. The same form is expected in all three languages.
    EXPECT_EQ(draftIssueText(en(), DraftIssue::totalTooBig),
              QString::fromUtf8("A quote can total at most ₹1,00,00,000.00."));
    EXPECT_EQ(draftIssueText(hi(), DraftIssue::totalTooBig),
              QString::fromUtf8("एक कोटेशन का कुल ज़्यादा से ज़्यादा ₹1,00,00,000.00 हो सकता है।"));
    EXPECT_EQ(draftIssueText(kn(), DraftIssue::totalTooBig),
              QString::fromUtf8("ಒಂದು ಕೋಟೇಶನ್ನ ಒಟ್ಟು ಗರಿಷ್ಠ ₹1,00,00,000.00 ಆಗಿರಬಹುದು."));

    // The same issue reads differently for a price and a quantity, so each issue appears twice,
    // once with either value of isPrice.
    struct Case {
        FieldIssue issue;
        bool isPrice;
        const char* english;
    };
    const Case cases[] = {
        {FieldIssue::empty, false, "Enter a quantity"},
        {FieldIssue::empty, true, "Enter a price"},
        {FieldIssue::invalid, false, "Not a valid quantity"},
        {FieldIssue::invalid, true, "Not a valid price"},
        {FieldIssue::tooBig, false, "Too much"},
        {FieldIssue::tooBig, true, "Too high"},
    };
    for (const Case& c : cases) EXPECT_EQ(issueText(en(), c.issue, c.isPrice), QString::fromUtf8(c.english));
    // Hindi tells the two apart; Kannada says both with one word.
    EXPECT_EQ(issueText(hi(), FieldIssue::tooBig, false), QString::fromUtf8("बहुत अधिक"));
    EXPECT_EQ(issueText(hi(), FieldIssue::tooBig, true), QString::fromUtf8("बहुत ज़्यादा"));
    EXPECT_EQ(issueText(kn(), FieldIssue::tooBig, false), QString::fromUtf8("ತುಂಬಾ ಹೆಚ್ಚು"));
    EXPECT_EQ(issueText(kn(), FieldIssue::tooBig, true), QString::fromUtf8("ತುಂಬಾ ಹೆಚ್ಚು"));
}

TEST(QuoteComposeText, TheSentMessagePutsTheShopWhereEachLanguageSaysIt) {
    // The name stays in Latin letters in every language. English puts it at the end, while Hindi
    // and Kannada start with it and follow it with their own word for "to", so the sentence can't
    // be built by adding the name to a fixed beginning.
    const QString shop = QStringLiteral("Lakshmi Stores");
    EXPECT_EQ(en().salespersonCompose().qcSent(shop), "Quote sent to Lakshmi Stores.");
    EXPECT_EQ(hi().salespersonCompose().qcSent(shop), QString::fromUtf8("Lakshmi Stores को कोटेशन भेज दिया गया।"));
    EXPECT_EQ(kn().salespersonCompose().qcSent(shop), QString::fromUtf8("Lakshmi Stores ಗೆ ಕೋಟೇಶನ್ ಕಳುಹಿಸಲಾಗಿದೆ."));
    // The unit stands between two words in both languages, so it too has to be placed by the
    // language's own text.
    EXPECT_EQ(hi().salespersonCompose().qcPricePer("kg"), QString::fromUtf8("प्रति kg दाम"));
    EXPECT_EQ(kn().salespersonCompose().qcPricePer("kg"), QString::fromUtf8("ಪ್ರತಿ kg ಬೆಲೆ"));
}

}  // namespace
}  // namespace tavelko
