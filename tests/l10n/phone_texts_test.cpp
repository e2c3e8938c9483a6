/*
 * Checks the sentences shown when a PC cannot be reached by a phone: the English must match
 * exactly, and Hindi and Kannada must exist and differ from it and from each other.
 */
#include "l10n/phone_text.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <utility>

namespace tavelko {
namespace {

TEST(PhoneTexts, EveryHostProblemHasItsEnglishSentenceAndItsOwnHindiAndKannada) {
    // Filled by hand, so a new problem is covered only once it has a row here.
    const std::pair<PhoneHostProblem, const char*> cases[] = {
        {PhoneHostProblem::noNetwork,
         "This PC is not on a network a phone can join. Connect it to Wi-Fi or turn on a hotspot."},
        {PhoneHostProblem::cannotListen,
         "This PC would not let Tavelko open a connection. Close the app and open it again."},
    };
    const auto& en = lookupAppLocalizations(AppLanguage::En);
    const auto& hi = lookupAppLocalizations(AppLanguage::Hi);
    const auto& kn = lookupAppLocalizations(AppLanguage::Kn);
    for (const auto& [problem, english] : cases) {
        const QString e = phoneHostProblemText(problem, en);
        const QString h = phoneHostProblemText(problem, hi);
        const QString k = phoneHostProblemText(problem, kn);
        EXPECT_EQ(e, QString::fromUtf8(english));
        EXPECT_FALSE(h.isEmpty());
        EXPECT_FALSE(k.isEmpty());
        EXPECT_NE(h, e) << english;
        EXPECT_NE(k, e) << english;
        EXPECT_NE(h, k) << english;
    }
    // The loop compares languages within one problem. One Hindi sentence used for both problems
    // would pass it and fails here.
    EXPECT_NE(phoneHostProblemText(PhoneHostProblem::noNetwork, hi),
              phoneHostProblemText(PhoneHostProblem::cannotListen, hi));
}

}  // namespace
}  // namespace tavelko
