/*
 * Checks the pure logic behind the sync banners and the PC status line, with no view or database.
 * Plain input structs go into syncStatusBanners and pcStatusSegments together with a language's
 * texts, and the results are compared whole, so an extra, missing or reordered banner fails as
 * surely as a wrong word. Most checks are tables of named rows run in a loop. The last tests call
 * static functions of PcStatusBarModel directly, for the line about a phone and for sharing out
 * the width.
 */
#include "ui/sync_status/sync_status_banners.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/sync_status_texts.h"
#include "ui/sync_status/pc_status_bar_model.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tavelko {
namespace {

// Sets only the id and the status and leaves the other fields at their defaults. The status
// decides the wording of the review banner: a list of REJECTED events is called refused, while a
// list that also holds an ACKED one is not.
db::OutboxEvent event(const char* id, const char* status) {
    db::OutboxEvent e;
    e.eventId = QString::fromLatin1(id);
    e.status = QString::fromLatin1(status);
    return e;
}

// The detail is the same for each note because the banner tells only how many there are, never
// what they say.
db::LanAttentionRow note(qint64 id) {
    db::LanAttentionRow n;
    n.id = id;
    n.detail = QStringLiteral("A cart was billed twice.");
    return n;
}

// A banner as a test names it: its key and its exact message.
using Shown = std::vector<std::pair<QString, QString>>;

// Runs the real banner function and keeps the key and message of each banner in the order given.
// Tone, icon and action are dropped here and have their own test below. An empty result means that
// no banner is raised.
Shown shown(const SyncStatusInputs& in, AppLanguage language = AppLanguage::En) {
    Shown out;
    for (const auto& b : syncStatusBanners(in, lookupAppLocalizations(language))) out.emplace_back(b.key, b.message);
    return out;
}

// One row of the table. An empty expected list is a real expectation: the inputs must raise no
// banner at all.
struct Case {
    const char* name;
    SyncStatusInputs in;
    Shown expected;
};

// Fills the four fields that the sending group of banners depends on and leaves the rest at their
// defaults, so no other banner joins in. Events and settings are added up in the message:
// waiting(1, 1, idle) reads "2 changes waiting to send."
SyncStatusInputs waiting(qint64 events, int settings, SyncPhase phase, bool paired = false) {
    SyncStatusInputs in;
    in.unsentEvents = events;
    in.unsentSettings = settings;
    in.phase = phase;
    in.paired = paired;
    return in;
}

// The first half of the unlinked message, ending in a space because a second sentence follows it.
// That sentence depends on the count: with nothing waiting it asks for a new pairing code,
// otherwise it says how many changes cannot be sent.
const QString kUnlinked =
    QStringLiteral("This device is no longer linked to the shop (the owner may have removed it). ");

// The table fixes three things at once: which banners appear, their order from top to bottom, and
// their words, with singular and plural forms apart.
TEST(SyncStatusBanners, EachCombinationOfInputsGivesItsBannersInOrderWithTheirExactTexts) {
    // Raises one banner from each of six groups, so the row fixes their order: review, notes,
    // refused setting, waiting, hub link, relabel. Its counts differ on purpose of form: 1 event
    // and 1 relabel take the singular, 2 notes and 3 waiting the plural.
    SyncStatusInputs all;
    all.toReview = {event("e1", "REJECTED")};
    all.lanNotes = {note(1), note(2)};
    all.settingsRefused = true;
    all.unsentEvents = 3;
    all.phase = SyncPhase::offline;
    all.link = LanLink::searching;
    all.relabelNotices = 1;
    SyncStatusInputs mixedReview;
    // One event refused outright and one ACKED that still needs a look. "Refused by the server"
    // would be untrue of the second, so the expected text says only "2 changes need your
    // attention."
    mixedReview.toReview = {event("e1", "REJECTED"), event("e2", "ACKED")};
    SyncStatusInputs twoRefused;
    twoRefused.toReview = {event("e1", "REJECTED"), event("e2", "REJECTED")};
    SyncStatusInputs pullZero;
    // Zero is a running pull that has brought nothing yet, which differs from the default. The row
    // "nothing" leaves the field unset and expects no banner; this one expects "0 so far".
    pullZero.pullProgress = 0;
    SyncStatusInputs pulling;
    pulling.pullProgress = 250;
    SyncStatusInputs connected;
    connected.link = LanLink::connected;
    SyncStatusInputs unreachable;
    unreachable.link = LanLink::unreachable;
    SyncStatusInputs relabels;
    relabels.relabelNotices = 4;

    // The ended sign-in rows show how pairing changes the outcome. A paired device gets its banner
    // even with nothing waiting, since it is cut off from the shop; the owner gets one only when a
    // change waits. Blocked and offline are also silent at zero. When blocked, pairing makes no
    // difference to the banner.
    const std::vector<Case> cases = {
        {"nothing", {}, {}},
        {"all at once",
         all,
         {{"sync-attention", "1 change was refused by the server. It needs your attention."},
          {"sync-lan-attention", "2 notes from the shop's Wi-Fi need a look."},
          {"sync-settings-refused",
           "The server refused a setting you changed (UPI ID, customer search or location). It is kept on this "
           "device only. Open that setting, change it and save to try again."},
          {"sync-waiting", "3 changes waiting to send. No connection."},
          {"sync-lan-link", "Looking for the shop's Wi-Fi hub..."},
          {"sync-relabel", "1 item has a new number. Relabel its sack."}}},
        {"review of a refused and a partly taken event",
         mixedReview,
         {{"sync-attention", "2 changes need your attention."}}},
        {"two refused",
         twoRefused,
         {{"sync-attention", "2 changes were refused by the server. They need your attention."}}},
        {"owner, sign-in ended, nothing waiting", waiting(0, 0, SyncPhase::sessionExpired), {}},
        {"paired, sign-in ended, nothing waiting",
         waiting(0, 0, SyncPhase::sessionExpired, true),
         {{"sync-unlinked", kUnlinked + "Ask the owner for a new pairing code."}}},
        {"paired, sign-in ended, 3 waiting",
         waiting(3, 0, SyncPhase::sessionExpired, true),
         {{"sync-unlinked", kUnlinked + "3 changes on it cannot be sent."}}},
        {"paired, sign-in ended, 1 waiting",
         waiting(1, 0, SyncPhase::sessionExpired, true),
         {{"sync-unlinked", kUnlinked + "1 change on it cannot be sent."}}},
        {"owner, sign-in ended, 1 waiting",
         waiting(1, 0, SyncPhase::sessionExpired),
         {{"sync-expired", "Your sign-in ended. 1 change is waiting. Nothing is lost."}}},
        {"owner, sign-in ended, 2 waiting",
         waiting(1, 1, SyncPhase::sessionExpired),
         {{"sync-expired", "Your sign-in ended. 2 changes are waiting. Nothing is lost."}}},
        {"blocked, nothing waiting", waiting(0, 0, SyncPhase::blocked), {}},
        {"blocked, 1 waiting",
         waiting(1, 0, SyncPhase::blocked),
         {{"sync-blocked", "The server refused this device, so nothing is being sent. 1 change is on hold."}}},
        {"paired and blocked, 5 waiting",
         waiting(5, 0, SyncPhase::blocked, true),
         {{"sync-blocked", "The server refused this device, so nothing is being sent. 5 changes are on hold."}}},
        {"an event and a setting waiting",
         waiting(1, 1, SyncPhase::idle),
         {{"sync-waiting", "2 changes waiting to send."}}},
        {"one setting waiting, offline",
         waiting(0, 1, SyncPhase::offline),
         {{"sync-waiting", "1 change waiting to send. No connection."}}},
        {"server not answering",
         waiting(4, 0, SyncPhase::serverProblem),
         {{"sync-waiting", "4 changes waiting to send. The server is not answering."}}},
        {"sending", waiting(1, 0, SyncPhase::sending), {{"sync-waiting", "1 change waiting to send."}}},
        {"offline, nothing waiting", waiting(0, 0, SyncPhase::offline), {}},
        {"pull progress 0", pullZero, {{"sync-pulling", "Getting your items from the server (0 so far)..."}}},
        {"pull progress 250", pulling, {{"sync-pulling", "Getting your items from the server (250 so far)..."}}},
        {"hub connected", connected, {{"sync-lan-link", "Shop's Wi-Fi hub: connected."}}},
        {"hub unreachable", unreachable, {{"sync-lan-link", "The shop's Wi-Fi hub was not reached. Trying again."}}},
        {"relabels", relabels, {{"sync-relabel", "4 items have new numbers. Relabel their sacks."}}},
    };
    for (const auto& c : cases) {
        // Adds the row's name to a failure message. EXPECT_EQ does not end the test, so one run
        // reports each failing row.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(c.in), c.expected);
    }
}

// Covers what shown() leaves out: how a banner looks and what its button does.
TEST(SyncStatusBanners, EveryBannerHasItsColourRoleIconCompactnessAndAction) {
    // The expected look, in the same field order as the tuple that lookOf builds. The label is the
    // button's words and actionKey the name by which a view test can find the button; both are
    // empty where the action is none.
    struct Look {
        SyncBannerTone tone;
        QString icon;
        bool compact;
        SyncBannerAction action;
        QString label;
        QString actionKey;
    };
    // Packs the fields into a tuple, which compares member by member, so the whole look is checked
    // in one expectation.
    auto lookOf = [](const SyncBanner& b) {
        return std::tuple(b.tone, b.icon, b.compact, b.action, b.actionLabel, b.actionKey);
    };
    // Each input in this test raises a banner, and the first is the one examined. The lambda
    // returns it by value, so it outlives the temporary list it was taken from.
    auto first = [](const SyncStatusInputs& in) { return syncStatusBanners(in, englishTexts()).at(0); };
    SyncStatusInputs review;
    review.toReview = {event("e1", "REJECTED")};
    SyncStatusInputs notes;
    notes.lanNotes = {note(1)};
    SyncStatusInputs refused;
    refused.settingsRefused = true;
    SyncStatusInputs relabel;
    relabel.relabelNotices = 2;
    SyncStatusInputs pull;
    pull.pullProgress = 3;
    SyncStatusInputs hub;
    hub.link = LanLink::connected;
    SyncStatusInputs lost;
    lost.link = LanLink::unreachable;
    // Three rows share the waiting banner and differ only in phase: sending shows the "sync" icon,
    // while offline and idle both show "cloud_off". The hub link likewise changes only its icon,
    // "wifi" when connected and "wifi_off" when unreachable. Compact is true just for the neutral
    // banners, which have no button.
    const std::vector<std::pair<SyncStatusInputs, Look>> cases = {
        {review,
         {SyncBannerTone::error, "error", false, SyncBannerAction::reviewRefused, "Review", "sync-attention-review"}},
        {notes,
         {SyncBannerTone::error, "wifi_off", false, SyncBannerAction::reviewLanNotes, "Review",
          "sync-lan-attention-review"}},
        {refused, {SyncBannerTone::error, "error", false, SyncBannerAction::none, "", ""}},
        {waiting(0, 0, SyncPhase::sessionExpired, true),
         {SyncBannerTone::error, "link_off", false, SyncBannerAction::pairAgain, "Pair again", "sync-pair-again"}},
        {waiting(1, 0, SyncPhase::sessionExpired),
         {SyncBannerTone::secondary, "lock", false, SyncBannerAction::signInAgain, "Sign in again", "sync-resign"}},
        {waiting(1, 0, SyncPhase::blocked),
         {SyncBannerTone::secondary, "block", false, SyncBannerAction::retry, "Try again", "sync-retry"}},
        {waiting(1, 0, SyncPhase::offline),
         {SyncBannerTone::neutral, "cloud_off", true, SyncBannerAction::none, "", ""}},
        {waiting(1, 0, SyncPhase::sending), {SyncBannerTone::neutral, "sync", true, SyncBannerAction::none, "", ""}},
        {waiting(1, 0, SyncPhase::idle), {SyncBannerTone::neutral, "cloud_off", true, SyncBannerAction::none, "", ""}},
        {hub, {SyncBannerTone::neutral, "wifi", true, SyncBannerAction::none, "", ""}},
        {lost, {SyncBannerTone::neutral, "wifi_off", true, SyncBannerAction::none, "", ""}},
        {pull, {SyncBannerTone::neutral, "file_download", true, SyncBannerAction::none, "", ""}},
        {relabel, {SyncBannerTone::tertiary, "label", false, SyncBannerAction::relabel, "See", "sync-relabel-open"}},
    };
    for (const auto& [in, look] : cases) {
        const SyncBanner b = first(in);
        // The banner's own key serves as the row name here, as these rows carry none.
        SCOPED_TRACE(b.key.toStdString());
        EXPECT_EQ(lookOf(b), std::tuple(look.tone, look.icon, look.compact, look.action, look.label, look.actionKey));
    }
}

// Checks 1, 3 and 0 against the translated forms, since a count of 0 is where the languages' own
// rule and the rule wanted here part ways.
TEST(SyncStatusBanners, HindiAndKannadaUseTheOneFormForExactlyOneAndTheOtherForZero) {
    // Counted texts ignore the languages' own plural rule, which counts 0 as one.
    SyncStatusInputs zeroPull;
    // The pull banner is one that can be raised with a count of zero, so it shows the zero form
    // through the whole path from inputs to message.
    zeroPull.pullProgress = 0;
    EXPECT_EQ(shown(waiting(1, 0, SyncPhase::offline), AppLanguage::Hi),
              (Shown{{"sync-waiting", "1 बदलाव भेजना बाकी है। इंटरनेट नहीं है।"}}));
    // Two events and one setting make 3, which takes the plural form. The singular above differs
    // in its verb as well as its number.
    EXPECT_EQ(shown(waiting(2, 1, SyncPhase::offline), AppLanguage::Hi),
              (Shown{{"sync-waiting", "3 बदलाव भेजने बाकी हैं। इंटरनेट नहीं है।"}}));
    EXPECT_EQ(shown(waiting(1, 0, SyncPhase::offline), AppLanguage::Kn),
              (Shown{{"sync-waiting", "1 ಬದಲಾವಣೆ ಕಳುಹಿಸಲು ಬಾಕಿ ಇದೆ. ಇಂಟರ್ನೆಟ್ ಇಲ್ಲ."}}));
    // With nothing waiting, the Kannada message also ends with the request for a new pairing code
    // and holds no count.
    EXPECT_EQ(shown(waiting(0, 0, SyncPhase::sessionExpired, true), AppLanguage::Kn).at(0).second,
              QStringLiteral("ಈ ಸಾಧನ ಈಗ ಅಂಗಡಿಗೆ ಜೋಡಣೆಯಾಗಿಲ್ಲ (ಮಾಲೀಕರು ಇದನ್ನು ತೆಗೆದಿರಬಹುದು). ಮಾಲೀಕರಿಂದ ಹೊಸ ಜೋಡಣೆ ಕೋಡ್ ಕೇಳಿ."));
    EXPECT_EQ(shown(zeroPull, AppLanguage::Hi).at(0).second, QStringLiteral("सर्वर से आपका सामान आ रहा है (अब तक 0)..."));
    // Zero relabels or zero notes raise no banner, so their zero forms can't be reached through
    // shown() and are asked of the text tables directly.
    const auto& hi = lookupAppLocalizations(AppLanguage::Hi).syncStatus();
    EXPECT_EQ(hi.ssRelabel(0), QStringLiteral("0 सामानों के नंबर बदल गए हैं। उनकी बोरियों पर नए नंबर लिखें।"));
    const auto& kn = lookupAppLocalizations(AppLanguage::Kn).syncStatus();
    EXPECT_EQ(kn.ssLanNotes(0), QStringLiteral("ಅಂಗಡಿಯ Wi-Fi ನಿಂದ 0 ಸೂಚನೆಗಳು ಬಂದಿವೆ, ಒಮ್ಮೆ ನೋಡಿ."));
}

// Two separate rules on the same text scale: one limits how far a banner's text grows, the other
// decides where its button goes.
TEST(SyncStatusBanners, TheBannerHoldsItsTextScaleAt1Point3AndPutsTheButtonUnderTheMessageAtLargeText) {
    EXPECT_DOUBLE_EQ(syncBannerTextScale(1.0), 1.0);
    // Above the limit the scale is cut to 1.3, not reduced in proportion: 1.5 and 2.0 give the
    // same result.
    EXPECT_DOUBLE_EQ(syncBannerTextScale(1.5), 1.3);
    EXPECT_DOUBLE_EQ(syncBannerTextScale(2.0), 1.3);
    EXPECT_FALSE(syncBannerActionBelow(1.0));
    // The pair 1.14 and 1.15 pins the threshold and shows that 1.15 itself already puts the button
    // below. The rule takes the scale asked for, so it still sees 1.5 where the text is held at
    // 1.3.
    EXPECT_FALSE(syncBannerActionBelow(1.14));
    EXPECT_TRUE(syncBannerActionBelow(1.15));
    EXPECT_TRUE(syncBannerActionBelow(1.5));
}

// Only the role varies between rows. "C2" comes back in the expected counter text, as in "Counter
// C2, Cashier".
DeviceIdentity identity(const char* role) { return {"shop-1", "dev-1", "C2", role}; }

// The two segments are independent: the sync text depends on what waits and on the phase, the
// counter text on the identity alone.
TEST(PcStatusSegments, TheSyncSegmentShowsOnlyWhenEverythingIsSentAndTheCounterOnlyWithAnIdentity) {
    // The inputs are filled by position: identity, waiting events, waiting settings, something to
    // review, phase. The expected values are whether the sync segment shows, whether it counts as
    // online, its text, and the counter text.
    struct Row {
        const char* name;
        PcStatusInputs in;
        PcStatusSegments expected;
    };
    const QString online = QStringLiteral("Online, all bills sent");
    const QString offline = QStringLiteral("Offline, nothing waiting to send");
    const QString counter = QStringLiteral("Counter C2, Cashier");
    // A hidden sync segment has an empty text and is not online, but the counter stays. With
    // nothing waiting, blocked and sending still read as online, offline and a server problem read
    // as offline, and an ended sign-in hides the segment.
    const std::vector<Row> rows = {
        {"one bill waiting", {identity("CASHIER"), 1, 0, false, SyncPhase::idle}, {false, false, "", counter}},
        {"one setting waiting", {identity("CASHIER"), 0, 1, false, SyncPhase::idle}, {false, false, "", counter}},
        {"something to review", {identity("CASHIER"), 0, 0, true, SyncPhase::idle}, {false, false, "", counter}},
        {"offline", {identity("CASHIER"), 0, 0, false, SyncPhase::offline}, {true, false, offline, counter}},
        {"server problem",
         {identity("CASHIER"), 0, 0, false, SyncPhase::serverProblem},
         {true, false, offline, counter}},
        {"blocked", {identity("CASHIER"), 0, 0, false, SyncPhase::blocked}, {true, true, online, counter}},
        {"sending", {identity("CASHIER"), 0, 0, false, SyncPhase::sending}, {true, true, online, counter}},
        {"sign-in ended", {identity("CASHIER"), 0, 0, false, SyncPhase::sessionExpired}, {false, false, "", counter}},
        {"no identity", {std::nullopt, 0, 0, false, SyncPhase::idle}, {true, true, online, ""}},
        {"owner", {identity("OWNER"), 0, 0, false, SyncPhase::idle}, {true, true, online, "Counter C2, Owner"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(pcStatusSegments(r.in, englishTexts()), r.expected);
    }
    // Only the sync text is compared, so this checks the Hindi wording without fixing how the role
    // HELPER is written.
    EXPECT_EQ(
        pcStatusSegments({identity("HELPER"), 0, 0, false, SyncPhase::idle}, lookupAppLocalizations(AppLanguage::Hi))
            .syncText,
        QStringLiteral("ऑनलाइन, सारे बिल भेज दिए"));
}

// Not answering wins over the rest of the line: a phone without a job reads "choosing a job" only
// while it still answers.
TEST(PcStatusSegments, APhonesLineFollowsItsJobAndWhetherItStoppedAnswering) {
    // An empty job means that the phone has not chosen one yet. The function is static, so no
    // model has to be built.
    auto line = [](std::optional<PhoneJob> job, bool lost) {
        PhoneSessionView s;
        s.sessionId = QStringLiteral("s1");
        s.name = QStringLiteral("Ravi's phone");
        s.job = job;
        s.lost = lost;
        return PcStatusBarModel::phoneLine(s, englishTexts());
    };
    EXPECT_EQ(line(PhoneJob::scanner, false), QStringLiteral("Phone scanner: Ravi's phone, connected"));
    EXPECT_EQ(line(PhoneJob::scanner, true), QStringLiteral("Phone scanner: Ravi's phone, not answering"));
    EXPECT_EQ(line(PhoneJob::display, false), QStringLiteral("Customer screen: Ravi's phone, connected"));
    EXPECT_EQ(line(PhoneJob::display, true), QStringLiteral("Customer screen: Ravi's phone, not answering"));
    EXPECT_EQ(line(std::nullopt, false), QStringLiteral("Phone: Ravi's phone, choosing a job"));
    EXPECT_EQ(line(std::nullopt, true), QStringLiteral("Phone: Ravi's phone, not answering"));
}

// The arguments are the room, then the widths wanted by the sync text, the other text and the
// phones. In the narrow case the 50 taken by the sync text leaves 550, shared in five parts of
// 110: one to the other text, four, or 440, to the phones.
TEST(PcStatusSegments, TheRoomIsSharedFourPartsToThePhonesAgainstOneToEachText) {
    using W = QList<qreal>;
    // Everything fits: each its own width.
    EXPECT_EQ(PcStatusBarModel::shareWidths(1000, 100, 120, 300), (W{100, 120, 300}));
    // Too narrow: 600 in parts of 100; the sync text needs less than its part and leaves the
    // rest to the other two, four to one.
    EXPECT_EQ(PcStatusBarModel::shareWidths(600, 50, 400, 2000), (W{50, 110, 440}));
    // A segment not shown takes nothing.
    EXPECT_EQ(PcStatusBarModel::shareWidths(500, 0, 0, 2000), (W{0, 0, 500}));
    // With no room at all each width is 0, never negative, whatever the texts want.
    EXPECT_EQ(PcStatusBarModel::shareWidths(0, 10, 10, 10), (W{0, 0, 0}));
}

}  // namespace
}  // namespace tavelko
