/*
 * Checks the sentences for hub, key, reach and address problems in English, Hindi and Kannada.
 * allSentences pairs an expected English text with a function that fetches the same message from a
 * given text set. The first test runs each pair through the three sets and then compares how many
 * distinct sentences each language has. The second test fixes which sentences the hub and key
 * problems share.
 */
#include "l10n/lan_text.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace tavelko {
namespace {

using L = AppLocalizations;

// These return references, which lets a test below collect the addresses of the three text sets
// and loop over them.
const L& en() { return lookupAppLocalizations(AppLanguage::En); }
const L& hi() { return lookupAppLocalizations(AppLanguage::Hi); }
const L& kn() { return lookupAppLocalizations(AppLanguage::Kn); }

// Hides which enum and which text function a message comes from, so that four kinds of problem fit
// in one list.
struct Sentence {
    const char* english;
    std::function<QString(const L&)> text;
};

// The list is written by hand: a new enum value is tested only once it has a row here.
std::vector<Sentence> allSentences() {
    std::vector<Sentence> out;
    // The stored function outlives this call, so it takes its own copy of the enum value.
    // Capturing p by reference would leave it dangling as soon as the helper returns.
    auto hub = [&](LanHubProblem p, const char* s) {
        out.push_back({s, [p](const L& l) { return lanHubProblemText(p, l); }});
    };
    auto key = [&](LanKeyProblem p, const char* s) {
        out.push_back({s, [p](const L& l) { return lanKeyProblemText(p, l); }});
    };
    auto reach = [&](LanReach r, const char* s) { out.push_back({s, [r](const L& l) { return lanReachText(r, l); }}); };
    auto address = [&](LanAddressProblem p, const char* s) {
        out.push_back({s, [p](const L& l) { return lanAddressProblemText(p, l); }});
    };
    hub(LanHubProblem::notOwner, "Only the owner's device can be the shop's hub.");
    hub(LanHubProblem::offline, "No internet connection. Turning the hub on needs the internet once.");
    hub(LanHubProblem::sessionEnded, "Your sign-in ended. Sign in again, then try once more.");
    hub(LanHubProblem::notAllowed, "This device is not allowed to be the hub.");
    hub(LanHubProblem::unavailable, "We could not reach the service. Please try again in a moment.");
    hub(LanHubProblem::noKey, "This device lost the hub's key. Turn the hub on again while it is online.");
    hub(LanHubProblem::cannotListen,
        "This device could not start listening on the Wi-Fi. Check that it is connected to the shop's Wi-Fi.");
    hub(LanHubProblem::storeFailed, "This device could not save the hub's key safely. Try again later.");
    key(LanKeyProblem::offline, "No internet connection. The Wi-Fi key is fetched once while this device is online.");
    key(LanKeyProblem::sessionEnded, "Your sign-in ended. Sign in again, then try once more.");
    key(LanKeyProblem::notAllowed, "This device is no longer part of the shop, so it cannot use the shop's Wi-Fi hub.");
    key(LanKeyProblem::unavailable, "We could not reach the service. Please try again in a moment.");
    key(LanKeyProblem::wrongDevice, "The service answered for a different device. Nothing was saved.");
    key(LanKeyProblem::storeFailed,
        "This device could not save the key safely. The hub works until the app closes; try again later.");
    reach(LanReach::noKey, "This device has no Wi-Fi key yet. Connect to the internet once, then try again.");
    reach(LanReach::unreachable,
          "Nothing answered at that address. Check that the owner's phone is on the same Wi-Fi and the hub is on.");
    reach(LanReach::unauthorized,
          "Something answered but did not accept this device. It may be another shop's hub, or the address is wrong.");
    reach(LanReach::keyOutOfDate, "The hub uses a newer key. Connect to the internet once so this device can fetch it.");
    reach(LanReach::clockOff, "This device's clock is too far from the hub's. Set both to automatic time.");
    reach(LanReach::untrusted, "Something answered but it is not the shop's hub, so it was ignored.");
    reach(LanReach::noneFound,
          "No hub of this shop was found on the Wi-Fi. Ask the owner to turn the hub on, or type its address.");
    address(LanAddressProblem::empty, "Type the hub's address, for example 192.168.1.20:47831.");
    address(LanAddressProblem::unreadable, "That is not an address. Use the form 192.168.1.20 or 192.168.1.20:47831.");
    address(LanAddressProblem::badPort, "The port must be a number from 1 to 65535.");
    address(LanAddressProblem::notLocal,
            "That address is not on the shop's own network. Use the address shown on the owner's Local hub screen.");
    return out;
}

TEST(LanTexts, EveryProblemHasItsEnglishSentenceAndItsOwnHindiAndKannada) {
    // Sets drop repeats. The 25 rows hold two sentences twice, the ended sign-in and the
    // unreachable service, so each set should end with 23 entries.
    std::set<QString> hindi, kannada;
    std::set<QString> english;
    for (const Sentence& s : allSentences()) {
        const QString e = s.text(en());
        const QString h = s.text(hi());
        const QString k = s.text(kn());
        EXPECT_EQ(e, QString::fromUtf8(s.english));
        EXPECT_FALSE(h.isEmpty());
        EXPECT_FALSE(k.isEmpty());
        // A text set that falls back to English fails the first two comparisons, and one
        // translation pasted into both languages fails the third.
        EXPECT_NE(h, e) << s.english;
        EXPECT_NE(k, e) << s.english;
        EXPECT_NE(h, k) << s.english;
        english.insert(e);
        hindi.insert(h);
        kannada.insert(k);
    }
    // Sentences equal in English are equal in the other languages too, and only those.
    EXPECT_EQ(hindi.size(), english.size());
    EXPECT_EQ(kannada.size(), english.size());
}

TEST(LanTexts, TheHubAndKeyTextsShareTheSessionAndServiceSentencesButNotTheOthers) {
    for (const L* l : {&en(), &hi(), &kn()}) {
        EXPECT_EQ(lanHubProblemText(LanHubProblem::sessionEnded, *l), lanKeyProblemText(LanKeyProblem::sessionEnded, *l));
        EXPECT_EQ(lanHubProblemText(LanHubProblem::unavailable, *l), lanKeyProblemText(LanKeyProblem::unavailable, *l));
        // These two problems have the same names in both enums but need different advice. Offline,
        // for example, is about turning the hub on in one and about fetching the key in the other.
        EXPECT_NE(lanHubProblemText(LanHubProblem::offline, *l), lanKeyProblemText(LanKeyProblem::offline, *l));
        EXPECT_NE(lanHubProblemText(LanHubProblem::notAllowed, *l), lanKeyProblemText(LanKeyProblem::notAllowed, *l));
    }
    // The loop in the first test accepts any non-empty wording that differs from the others, so
    // this sentence is compared in full.
    EXPECT_EQ(lanHubProblemText(LanHubProblem::cannotListen, hi()),
              QString::fromUtf16(u"यह डिवाइस वाई-फ़ाई पर सुनना शुरू नहीं कर पाया। देखें कि यह दुकान के वाई-फ़ाई से जुड़ा है।"));
}

}  // namespace
}  // namespace tavelko
