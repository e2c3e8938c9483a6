#include "ui/devices/signed_in_devices_rules.h"
#include "l10n/app_localizations.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QDateTime>

namespace tavelko {
namespace {

const AppLocalizations& en() { return lookupAppLocalizations(AppLanguage::En); }
const AppLocalizations& hi() { return lookupAppLocalizations(AppLanguage::Hi); }
const AppLocalizations& kn() { return lookupAppLocalizations(AppLanguage::Kn); }

const qint64 kNow = QDateTime::fromString(QStringLiteral("2026-03-10T12:00:00Z"), Qt::ISODate).toMSecsSinceEpoch();

SignedInSession session(QString id, bool thisDevice, std::optional<QString> label, qint64 seenMsAgo = 0,
                        SessionRole role = SessionRole::shopkeeper, std::optional<QString> counter = std::nullopt,
                        bool shared = false) {
    SignedInSession s;
    s.id = std::move(id);
    s.isThisDevice = thisDevice;
    s.deviceLabel = std::move(label);
    s.counterCode = std::move(counter);
    s.role = role;
    s.lastSeen = QDateTime::fromMSecsSinceEpoch(kNow - seenMsAgo, Qt::UTC);
    s.shared = shared;
    return s;
}

constexpr qint64 kMinute = 60000;

TEST(SignedInDevicesRules, LastSeenTextsCountTheirUnitWithTheOneFormOnlyForOne) {
    struct Case {
        qint64 agoMs;
        const char* en;
        const char* hi;
        const char* kn;
    };
    const Case cases[] = {
        {-5 * kMinute, "Last seen just now", "अभी-अभी देखा गया", "ಈಗಷ್ಟೇ ಕಂಡಿದೆ"},
        {59 * 1000, "Last seen just now", "अभी-अभी देखा गया", "ಈಗಷ್ಟೇ ಕಂಡಿದೆ"},
        {kMinute, "Last seen 1 minute ago", "आख़िरी बार 1 मिनट पहले देखा गया", "ಕೊನೆಯ ಬಾರಿ 1 ನಿಮಿಷದ ಹಿಂದೆ ಕಂಡಿದೆ"},
        {59 * kMinute, "Last seen 59 minutes ago", "आख़िरी बार 59 मिनट पहले देखा गया", "ಕೊನೆಯ ಬಾರಿ 59 ನಿಮಿಷಗಳ ಹಿಂದೆ ಕಂಡಿದೆ"},
        {60 * kMinute, "Last seen 1 hour ago", "आख़िरी बार 1 घंटा पहले देखा गया", "ಕೊನೆಯ ಬಾರಿ 1 ಗಂಟೆಯ ಹಿಂದೆ ಕಂಡಿದೆ"},
        {(23 * 60 + 59) * kMinute, "Last seen 23 hours ago", "आख़िरी बार 23 घंटे पहले देखा गया",
         "ಕೊನೆಯ ಬಾರಿ 23 ಗಂಟೆಗಳ ಹಿಂದೆ ಕಂಡಿದೆ"},
        {24 * 60 * kMinute, "Last seen 1 day ago", "आख़िरी बार 1 दिन पहले देखा गया", "ಕೊನೆಯ ಬಾರಿ 1 ದಿನದ ಹಿಂದೆ ಕಂಡಿದೆ"},
        {3 * 24 * 60 * kMinute, "Last seen 3 days ago", "आख़िरी बार 3 दिन पहले देखा गया", "ಕೊನೆಯ ಬಾರಿ 3 ದಿನಗಳ ಹಿಂದೆ ಕಂಡಿದೆ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.en);
        const SeenAgo ago = seenAgo(QDateTime::fromMSecsSinceEpoch(kNow - c.agoMs, Qt::UTC), kNow);
        EXPECT_EQ(seenText(en(), ago), QString::fromUtf8(c.en));
        EXPECT_EQ(seenText(hi(), ago), QString::fromUtf8(c.hi));
        EXPECT_EQ(seenText(kn(), ago), QString::fromUtf8(c.kn));
    }
}

TEST(SignedInDevicesRules, ProblemTextsFollowTheKindAndTheWait) {
    struct Case {
        AdminProblemKind kind;
        std::optional<qint64> retryAfter;
        const char* text;
    };
    const Case cases[] = {
        {AdminProblemKind::sessionEnded, {}, "Your sign-in has ended. Sign in again to see and manage your devices."},
        {AdminProblemKind::notAllowed, {}, "This device is not allowed to do that."},
        {AdminProblemKind::notFound, {}, "The server did not accept that. Please try again."},
        {AdminProblemKind::invalid, {}, "The server did not accept that. Please try again."},
        {AdminProblemKind::deviceLimit, {}, "The server did not accept that. Please try again."},
        {AdminProblemKind::tooManyRequests, {}, "Too many tries. Please wait a little and try again."},
        {AdminProblemKind::tooManyRequests, 1, "Too many tries. Please wait 1 second and try again."},
        {AdminProblemKind::tooManyRequests, 89, "Too many tries. Please wait 89 seconds and try again."},
        {AdminProblemKind::tooManyRequests, 90, "Too many tries. Please wait 2 minutes and try again."},
        {AdminProblemKind::tooManyRequests, 120, "Too many tries. Please wait 2 minutes and try again."},
        {AdminProblemKind::tooManyRequests, 121, "Too many tries. Please wait 3 minutes and try again."},
        {AdminProblemKind::offline,
         {},
         "No internet connection. This screen needs the internet. Billing is not affected."},
        {AdminProblemKind::unavailable, {}, "We could not reach the service. Please try again in a moment."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(devicesProblemText(en(), c.kind, c.retryAfter), QString::fromUtf8(c.text));
    }
    // Hindi and Kannada put the bare number before the unit word.
    EXPECT_EQ(devicesProblemText(hi(), AdminProblemKind::tooManyRequests, 1),
              QStringLiteral("बहुत ज़्यादा कोशिशें हो गईं। कृपया 1 सेकंड रुककर फिर कोशिश करें।"));
    EXPECT_EQ(devicesProblemText(kn(), AdminProblemKind::tooManyRequests, 150),
              QStringLiteral("ತುಂಬಾ ಪ್ರಯತ್ನಗಳಾಗಿವೆ. ದಯವಿಟ್ಟು 3 ನಿಮಿಷ ಕಾಯಿರಿ ಮತ್ತು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."));
}

TEST(SignedInDevicesRules, ThisDeviceRowComesFromItsSessionOrFromThisInstallation) {
    const DeviceIdentity owner{"shop-1", "dev-1", "C1", "OWNER"};
    struct Case {
        const char* name;
        std::vector<SignedInSession> sessions;
        SignInDevicesContext context;
        SignInDeviceRowText row;
    };
    const Case cases[] = {
        {"no session of this device: the installation's label, the role and the identity's counter",
         {session("s2", false, QStringLiteral("Asha's phone"))},
         {QStringLiteral("Windows PC"), owner, false, kNow},
         {"", true, "Windows PC", "Shopkeeper · Counter C1"}},
        {"the salesperson without a label or identity",
         {},
         {std::nullopt, std::nullopt, true, kNow},
         {"", false, "Phone", "Salesperson"}},
        {"its own session: label, role and counter, no last-seen part",
         {session("s2", false, QStringLiteral("Other")),
          session("s1", true, QStringLiteral("My Laptop"), 5 * kMinute, SessionRole::shopkeeper, QStringLiteral("C1"))},
         {QStringLiteral("Windows PC"), owner, false, kNow},
         {"s1", true, "My Laptop", "Shopkeeper · Counter C1"}},
        {"its own session without a label: the installation's label picks the icon, the name is Phone",
         {session("s1", true, std::nullopt, 0, SessionRole::none)},
         {QStringLiteral("Windows PC"), owner, false, kNow},
         {"s1", true, "Phone", ""}},
        {"only the first session marked as this device counts",
         {session("s1", true, QStringLiteral("Redmi"), 0, SessionRole::seller),
          session("s3", true, QStringLiteral("Desktop"))},
         {QStringLiteral("Windows PC"), owner, false, kNow},
         {"s1", false, "Redmi", "Salesperson"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(thisDeviceRow(en(), c.sessions, c.context), c.row);
    }
}

TEST(SignedInDevicesRules, OtherRowsKeepTheServersOrderAndTellTheComputersApart) {
    const std::vector<SignedInSession> sessions = {
        session("s1", true, QStringLiteral("Windows PC")),
        session("s2", false, QStringLiteral("My LAPTOP"), 59 * kMinute, SessionRole::shopkeeper, QStringLiteral("C1")),
        session("s3", false, QStringLiteral("Macbook"), 24 * 60 * kMinute, SessionRole::seller),
        session("s4", false, std::nullopt, -kMinute, SessionRole::none, std::nullopt, true),
        session("s5", false, QStringLiteral("<b>Ravi</b> & co"), 60 * kMinute, SessionRole::none),
    };
    const std::vector<SignInDeviceRowText> expected = {
        {"s2", true, "My LAPTOP", "Shopkeeper · Counter C1 · Last seen 59 minutes ago"},
        {"s3", false, "Macbook", "Salesperson · Last seen 1 day ago"},
        {"s4", true, "Phone", "Last seen just now"},
        {"s5", false, "<b>Ravi</b> & co", "Last seen 1 hour ago"},
    };
    EXPECT_EQ(otherDeviceRows(en(), sessions, kNow), expected);
}

TEST(SignedInDevicesRules, TheBannerTellsWhatKeptTheSignOutFromAllDevices) {
    struct Case {
        const char* name;
        SignOutAllOutcome outcome;
        std::optional<QString> banner;
    };
    const Case cases[] = {
        {"signed out", SignedOutEverywhere{}, std::nullopt},
        {"signed out keeping data", SignedOutKeepingData{}, std::nullopt},
        {"two changes unsent", SignOutAllBlocked{{1, 1, 4}},
         QStringLiteral("2 changes have not been sent to the server yet. Signing out now would lose them. Try again "
                        "once they have been sent.")},
        {"one change unsent", SignOutAllBlocked{{1, 0, 0}},
         QStringLiteral(
             "1 change has not been sent to the server yet. Signing out now would lose it. Try again once it has been "
             "sent.")},
        {"one item to review", SignOutAllBlocked{{0, 0, 1}},
         QStringLiteral("1 item needs your attention (a change the server refused, or something the shop's Wi-Fi "
                        "dropped) and has not been looked at. Review it first (the red bar at the bottom), then sign "
                        "out.")},
        {"three items to review", SignOutAllBlocked{{0, 0, 3}},
         QStringLiteral("3 items need your attention (a change the server refused, or something the shop's Wi-Fi "
                        "dropped) and have not been looked at. Review them first (the red bar at the bottom), then "
                        "sign out.")},
        {"an ended session shows its own notice", SignOutAllProblem{AdminProblemKind::sessionEnded, std::nullopt, 0},
         std::nullopt},
        {"a paired counter", SignOutAllProblem{AdminProblemKind::notAllowed, std::nullopt, 0},
         QStringLiteral("This device is not allowed to do that. You are still signed in on this phone.")},
        {"offline after three counters", SignOutAllProblem{AdminProblemKind::offline, std::nullopt, 3},
         QStringLiteral("No internet connection. This screen needs the internet. Billing is not affected. You are "
                        "still signed in on this phone. 3 counters were removed before the problem.")},
        {"a wait after one counter", SignOutAllProblem{AdminProblemKind::tooManyRequests, 1, 1},
         QStringLiteral("Too many tries. Please wait 1 second and try again. You are still signed in on this phone. 1 "
                        "counter was removed before the problem.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(signOutAllBanner(en(), c.outcome), c.banner);
    }
}

}  // namespace
}  // namespace tavelko
