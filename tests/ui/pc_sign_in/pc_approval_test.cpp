#include "core/async.h"
#include "data/auth/token_pair.h"
#include "domain/iso_instant.h"
#include "l10n/language_controller.h"
#include "providers/auth_providers.h"
#include "providers/feature_ports.h"
#include "providers/page_stack.h"
#include "providers/qr_scanner_providers.h"
#include "providers/session_providers.h"
#include "support/fake_api_server.h"
#include "support/fake_qr_scanner.h"
#include "support/fake_refresh_token_store.h"
#include "support/fake_screen_lock.h"
#include "support/qstring_printer.h"
#include "support/ui_fixture.h"
#include "ui/pc_sign_in/pc_approval_model.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using namespace test;
using Json = nlohmann::ordered_json;

const QByteArray kHost = R"(
import QtQuick
import Tavelko.App
PageHost {}
)";

const QString kId = QStringLiteral("0190a1b2-c3d4-7e5f-8a9b-0c1d2e3f4a5b");
const QString kLink = QStringLiteral("tavelko://pc-sign-in/") + kId;
const QString kLookPath = QStringLiteral("/auth/pc-sign-in/") + kId;
const QString kDecidePath = kLookPath + QStringLiteral("/decision");
// 2026-01-01 09:37 UTC.
constexpr qint64 kCreatedMs = 1767260220000;

// The shop owner's device signed in against the fake server, in a page host, with a camera
// and a screen lock that the tests drive.
class PcApproval : public ::testing::Test, public UiFixture {
protected:
    PcApproval() {
        Container& k = container();
        useApiServer(server, faults);
        k.overrideWithValue<RefreshTokenStore>(refreshTokenStoreProvider, std::make_shared<MemoryRefreshTokenStore>());
        k.overrideWithValue<ScreenLockPort>(screenLockPortProvider, lock);
        k.overrideWithValue<QrScannerPort>(qrScannerPortProvider, camera);
        useFakeClock();
        setDevice(QStringLiteral("OWNER"));
        runTask(k.read(authServiceProvider).keep(TokenPair{"a1", "r1", 900}));
        server.route("GET", kLookPath, [this](const FakeRequest&) { return look; });
        server.route("POST", kDecidePath, [this](const FakeRequest&) { return decision; });
    }
    ~PcApproval() override {
        lock->gate.openNow();
        closeViews();
    }

    static Json request(std::optional<const char*> label = "Billing <b>PC</b>", const char* remember = "SHARED",
                        const char* role = "SHOPKEEPER") {
        Json j{
            {"id", kId.toStdString()}, {"remember", remember}, {"createdAt", isoUtcMillis(kCreatedMs).toStdString()}};
        if (label) j["deviceLabel"] = *label;
        if (role) j["role"] = role;
        return j;
    }
    static QString askedAt() {
        const QTime t = QDateTime::fromMSecsSinceEpoch(kCreatedMs).toLocalTime().time();
        const int h = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
        return QStringLiteral("Asked at %1:%2 %3")
            .arg(h)
            .arg(t.minute(), 2, 10, QChar(u'0'))
            .arg(t.hour() >= 12 ? QStringLiteral("PM") : QStringLiteral("AM"));
    }

    // The flow as the owner's menu starts it.
    void startFlow() {
        if (!h.root()) ASSERT_TRUE(h.loadSource(kHost)) << h.errors().toStdString();
        auto screens = container().readShared(deviceScreensProvider);
        // A flow still open when the test ends finishes after the fixture: it holds its count.
        launchDetachedFn([screens, ended = ended_]() -> QCoro::Task<void> {
            co_await screens->startPcSignInApproval();
            ++*ended;
        });
        ASSERT_TRUE(waitShown("qr-scan-page"));
    }
    // The approval screen of the code scanned on the scanner page, its request shown.
    void openRequest() {
        startFlow();
        ASSERT_TRUE(camera->detect(kLink));
        ASSERT_TRUE(waitShown("pca-approve"));
    }
    int decisions() const { return server.count("POST", kDecidePath); }

    FakeApiServer server;
    TransportFaults faults;
    std::shared_ptr<FakeScreenLock> lock = std::make_shared<FakeScreenLock>();
    std::shared_ptr<FakeQrScannerPort> camera = std::make_shared<FakeQrScannerPort>();
    FakeResponse look = FakeResponse::json(200, request());
    FakeResponse decision = FakeResponse::json(200, Json::object());
    std::shared_ptr<int> ended_ = std::make_shared<int>(0);
    const int& flowsEnded = *ended_;
};

TEST_F(PcApproval, AScannedCodeOpensTheRequestAndTheApprovalGoesOutOnceTheLockConfirms) {
    startFlow();
    EXPECT_EQ(h.text("qrs-card-text"), "Point the camera at the code on the computer screen.");
    EXPECT_FALSE(h.isShown("qrs-camera-problem"));
    // Another code keeps the scanner open with the rejection; a detection without text
    // changes nothing.
    ASSERT_TRUE(camera->detect(QStringLiteral("upi://pay?pa=shop@bank")));
    h.settle();
    EXPECT_EQ(h.text("qrs-card-text"), "This is not a Tavelko sign-in code.");
    ASSERT_TRUE(camera->detect({std::nullopt}));
    h.settle();
    EXPECT_EQ(h.text("qrs-card-text"), "This is not a Tavelko sign-in code.");
    EXPECT_EQ(server.count("GET", kLookPath), 0);

    // The first code with text wins; an upper-case id is looked up in lower case.
    ASSERT_TRUE(camera->detect({std::nullopt, QStringLiteral("  tavelko://pc-sign-in/") + kId.toUpper() + u'\n'}));
    ASSERT_TRUE(waitShown("pca-approve"));
    EXPECT_FALSE(h.isShown("qr-scan-page"));
    EXPECT_FALSE(camera->scanning()) << "the page's camera goes with it";
    EXPECT_EQ(server.count("GET", kLookPath), 1);
    EXPECT_EQ(h.text("pca-computer"), "Computer: Billing <b>PC</b>");
    EXPECT_EQ(h.property("pca-computer", "textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(h.text("pca-asked"), askedAt());
    EXPECT_EQ(h.text("pca-role"), "Shop owner sign-in");
    EXPECT_EQ(h.text("pca-choice"), "It will sign out after 12 hours.");
    EXPECT_EQ(h.text("pca-warning-text"), "Only approve if you are sitting at this computer.");
    EXPECT_FALSE(h.isShown("pca-lock-problem"));

    ASSERT_TRUE(press("pca-approve"));
    ASSERT_TRUE(waitShown("pca-approved"));
    EXPECT_EQ(lock->reasons, QStringList{QStringLiteral("Confirm it is you, to sign in on a computer.")});
    ASSERT_EQ(decisions(), 1);
    EXPECT_TRUE(server.requests().back().json() == (Json{{"approve", true}}));
    EXPECT_EQ(h.text("pca-approved"), "Approved. The computer is signing in.");

    ASSERT_TRUE(press("pca-close"));
    EXPECT_TRUE(waitGone("pc-approval"));
    EXPECT_TRUE(waitUntil([&] { return flowsEnded == 1; }));
}

TEST_F(PcApproval, ALockAnswerOtherThanConfirmedSendsNothingAndLeavesTheRequestOpen) {
    const struct {
        ScreenLockResult result;
        const char* text;
    } cases[] = {
        {ScreenLockResult::cancelled, "The screen lock was not confirmed, so nothing was approved."},
        {ScreenLockResult::noScreenLock,
         "To approve, this phone needs a screen lock. Set a fingerprint, PIN or pattern in the phone settings, then try "
         "again."},
        {ScreenLockResult::unavailable, "We could not reach the service. Please try again in a moment."},
    };
    openRequest();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        lock->answer = c.result;
        const int asked = static_cast<int>(lock->reasons.size());
        ASSERT_TRUE(press("pca-approve"));
        ASSERT_TRUE(waitShown("pca-lock-problem"));
        EXPECT_EQ(h.text("pca-lock-problem"), c.text);
        EXPECT_EQ(lock->reasons.size(), asked + 1) << "each Approve asks the lock again";
        EXPECT_TRUE(h.property("pca-approve", "enabled").toBool());
        EXPECT_EQ(decisions(), 0);
    }
    // Deny asks no lock and clears the lock text.
    const int asked = static_cast<int>(lock->reasons.size());
    ASSERT_TRUE(press("pca-deny"));
    ASSERT_TRUE(waitShown("pca-refused"));
    EXPECT_EQ(h.text("pca-refused"), "Refused. The computer was not signed in.");
    EXPECT_EQ(lock->reasons.size(), asked);
    ASSERT_EQ(decisions(), 1);
    EXPECT_TRUE(server.requests().back().json() == (Json{{"approve", false}}));
}

TEST_F(PcApproval, AScreenClosedWhileTheLockOrTheServerIsAnsweringIgnoresTheLateAnswer) {
    openRequest();
    // Closed while the lock is up: a confirmation that comes afterwards sends nothing.
    lock->gate.shut();
    ASSERT_TRUE(press("pca-approve"));
    EXPECT_FALSE(h.property("pca-approve", "enabled").toBool());
    EXPECT_FALSE(h.property("pca-deny", "enabled").toBool());
    ASSERT_TRUE(lock->gate.holding());
    h.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(waitGone("pc-approval"));
    lock->gate.openNow();
    h.settle(300);
    EXPECT_EQ(decisions(), 0);
    EXPECT_TRUE(waitUntil([&] { return flowsEnded == 1; }));

    // Closed while the lookup is on its way: its answer opens nothing.
    auto held = std::make_shared<FakeHold>();
    look = FakeResponse::json(200, request()).heldBy(held);
    startFlow();
    ASSERT_TRUE(camera->detect(kLink));
    ASSERT_TRUE(waitShown("pca-loading"));
    EXPECT_EQ(h.text("pca-loading"), QString::fromUtf8("Looking up the request…"));
    ASSERT_TRUE(waitUntil([&] { return held->waiting() == 1; }));
    ASSERT_TRUE(h.click("app-bar-back"));
    ASSERT_TRUE(waitGone("pc-approval"));
    held->release();
    h.settle(300);
    EXPECT_FALSE(h.isShown("pca-approve"));
    EXPECT_EQ(pages().openCount(), 0);
}

TEST_F(PcApproval, ProblemsOfTheServerAreSaidAndOnlyThoseThatPassOfferTryAgain) {
    const struct {
        FakeResponse answer;
        const char* text;
        bool retry;
    } cases[] = {
        {FakeResponse::json(409, {{"code", "DECIDED"}}),
         "This sign-in was already answered. If the computer did not sign in, ask it for a new code.", false},
        {FakeResponse::json(410, {{"code", "EXPIRED"}}), "This code has expired. Ask the computer for a new one.",
         false},
        {FakeResponse::json(404, {{"code", "NOT_FOUND"}}),
         "This sign-in code is not valid. Ask the computer for a new one.", false},
        {FakeResponse::json(403, {{"code", "NOT_OWNER"}}),
         "A counter or helper phone cannot approve. Use the phone of the shop owner or of the salesperson.", false},
        {FakeResponse::json(403, {{"code", "PC_SIGN_IN_WRONG_ROLE"}}),
         "This computer asked for the salesperson sign-in, but this phone is in Shopkeeper mode. Switch to Salesperson "
         "on this phone, then scan again.",
         false},
        {FakeResponse::json(403, {{"code", "PC_SIGN_IN_APPROVER_GONE"}}),
         "Your account no longer has this role, so it cannot approve. Check your account, then ask the computer for a "
         "new code.",
         false},
        {FakeResponse::json(429, {{"code", "TOO_MANY_REQUESTS"}}).with("Retry-After", "30"),
         "Too many tries. Please wait 30 seconds and try again.", true},
        {FakeResponse::json(429, {{"code", "TOO_MANY_REQUESTS"}}).with("Retry-After", "120"),
         "Too many tries. Please wait 2 minutes and try again.", true},
        {FakeResponse::json(500, {{"code", "SERVER_ERROR"}}),
         "We could not reach the service. Please try again in a moment.", true},
    };
    openRequest();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        decision = c.answer;
        lock->answer = ScreenLockResult::confirmed;
        ASSERT_TRUE(press("pca-approve"));
        ASSERT_TRUE(waitShown("pca-problem"));
        EXPECT_EQ(h.text("pca-problem"), c.text);
        EXPECT_EQ(h.isShown("pca-retry"), c.retry);
        EXPECT_TRUE(h.isShown("pca-close"));
        // Back to the request: after Try again it is looked up anew and must be approved
        // again, lock included; otherwise the screen is opened again.
        if (c.retry) {
            const int looks = server.count("GET", kLookPath);
            ASSERT_TRUE(press("pca-retry"));
            ASSERT_TRUE(waitShown("pca-approve"));
            EXPECT_EQ(server.count("GET", kLookPath), looks + 1);
        } else {
            ASSERT_TRUE(press("pca-close"));
            ASSERT_TRUE(waitGone("pc-approval"));
            openRequest();
        }
    }
    // No connection passes too.
    faults.offline = true;
    ASSERT_TRUE(press("pca-approve"));
    ASSERT_TRUE(waitShown("pca-problem"));
    EXPECT_EQ(h.text("pca-problem"), "No internet connection. Connect and try again.");
    faults.offline = false;
    ASSERT_TRUE(press("pca-retry"));
    EXPECT_TRUE(waitShown("pca-approve"));
}

TEST_F(PcApproval, TheSalespersonsScreenSaysItsOwnWrongRoleAndARequestWithoutLabelOrRole) {
    look = FakeResponse::json(200, request(std::nullopt, "DEVICE", nullptr));
    decision = FakeResponse::json(403, {{"code", "PC_SIGN_IN_WRONG_ROLE"}});
    ASSERT_TRUE(h.loadSource(kHost)) << h.errors().toStdString();
    QVariantMap properties{{QStringLiteral("requestId"), kId}, {QStringLiteral("approver"), QStringLiteral("SELLER")}};
    launchDetached(pages().show(views::pcApprovalScreen, properties));
    ASSERT_TRUE(waitShown("pca-approve"));
    EXPECT_EQ(h.text("pca-computer"), "Computer: A computer");
    EXPECT_EQ(h.text("pca-role"), "Shop owner sign-in");
    EXPECT_EQ(h.text("pca-choice"), "It will stay signed in for 30 days.");
    ASSERT_TRUE(press("pca-deny"));
    ASSERT_TRUE(waitShown("pca-problem"));
    EXPECT_EQ(h.text("pca-problem"),
              "This computer asked for the shop owner's sign-in, but this phone is in Salesperson mode. Switch to "
              "Shopkeeper on this phone, then scan again.");
    EXPECT_TRUE(lock->reasons.isEmpty());

    // In Hindi and Kannada the time comes before the words.
    look = FakeResponse::json(200, request("PC", "SHARED", "SELLER"));
    for (const auto& [lang, words] : {std::pair{AppLanguage::Hi, QStringLiteral(" पर माँगा गया")},
                                      std::pair{AppLanguage::Kn, QStringLiteral(" ಸಮಯಕ್ಕೆ ಕೇಳಲಾಗಿದೆ")}}) {
        runTask(h.language().choose(lang));
        closePages();
        launchDetached(pages().show(views::pcApprovalScreen, properties));
        ASSERT_TRUE(waitShown("pca-approve"));
        EXPECT_TRUE(h.text("pca-asked").endsWith(words)) << h.text("pca-asked").toStdString();
        EXPECT_TRUE(h.text("pca-asked").at(0).isDigit());
    }
}

TEST_F(PcApproval, TheScannerAnswersOnlyTheFirstAcceptedCodeAndClosingItEndsTheFlow) {
    // Closed by its button: no approval screen, no request.
    startFlow();
    ASSERT_TRUE(press("qrs-close"));
    ASSERT_TRUE(waitUntil([&] { return flowsEnded == 1; }));
    EXPECT_FALSE(h.isShown("pc-approval"));
    EXPECT_EQ(server.count("GET", kLookPath), 0);

    // Two good codes at once and one right after: only the first is looked up, once.
    const QString other = QStringLiteral("tavelko://pc-sign-in/0190a1b2-c3d4-7e5f-8a9b-0c1d2e3f4a5c");
    startFlow();
    ASSERT_TRUE(camera->detect({kLink, other}));
    camera->detect(other);
    ASSERT_TRUE(waitShown("pca-approve"));
    h.settle(200);
    EXPECT_EQ(server.count("GET", kLookPath), 1);
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(pages().openCount(), 1);
}

TEST_F(PcApproval, OnThisComputerTheScannerSaysTheCameraCouldNotStartAndReadsNothing) {
    container().overrideWith(qrScannerPortProvider, [](Container&) -> std::shared_ptr<QrScannerPort> {
        return std::make_shared<DesktopQrScannerPort>();
    });
    startFlow();
    ASSERT_TRUE(waitShown("qrs-camera-problem"));
    EXPECT_EQ(h.text("qrs-camera-problem"), "The camera could not start. Paste the code instead.");
    EXPECT_TRUE(h.isShown("qrs-card"));
    EXPECT_TRUE(h.isShown("qrs-close"));
    h.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return flowsEnded == 1; }));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(PcApproval, OnThisComputerTheScreenLockNeverConfirmsSoNoApprovalGoesOut) {
    container().overrideWith(screenLockPortProvider, [](Container&) -> std::shared_ptr<ScreenLockPort> {
        return std::make_shared<LocalAuthScreenLock>(std::make_shared<LinuxLocalUserAuthenticator>());
    });
    openRequest();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(press("pca-approve"));
        ASSERT_TRUE(waitShown("pca-lock-problem"));
        EXPECT_TRUE(h.text("pca-lock-problem").startsWith("To approve, this phone needs a screen lock."));
    }
    EXPECT_EQ(decisions(), 0);
}

TEST_F(PcApproval, TheScreensFitWideAndNarrowWindowsInEveryLanguage) {
    lock->answer = ScreenLockResult::noScreenLock;
    look = FakeResponse::json(200, request("Front desk Windows PC with a rather long name", "SHARED", "SELLER"));
    const auto inside = [&](const QString& key) {
        QQuickItem* item = h.item(key);
        if (!item) return false;
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return r.left() >= 0 && r.right() <= h.window()->width() + 0.5;
    };
    for (const AppLanguage lang : {AppLanguage::En, AppLanguage::Hi, AppLanguage::Kn}) {
        runTask(h.language().choose(lang));
        for (const QSize size : {QSize(1366, 768), QSize(420, 800)}) {
            const QString name = appLanguageCode(lang) + QStringLiteral("-%1").arg(size.width());
            SCOPED_TRACE(name.toStdString());
            if (!h.root()) ASSERT_TRUE(h.loadSource(kHost)) << h.errors().toStdString();
            h.resize(size.width(), size.height());
            startFlow();
            ASSERT_TRUE(camera->detect(QStringLiteral("not a computer's code")));
            h.settle(300);
            EXPECT_TRUE(inside("qrs-card"));
            shot(QStringLiteral("qr-scan-") + name);
            ASSERT_TRUE(camera->detect(kLink));
            ASSERT_TRUE(waitShown("pca-approve"));
            ASSERT_TRUE(press("pca-approve"));
            ASSERT_TRUE(waitShown("pca-lock-problem"));
            ASSERT_TRUE(h.waitForLayout());
            for (const char* key : {"pca-computer", "pca-warning", "pca-lock-problem", "pca-approve", "pca-deny"})
                EXPECT_TRUE(inside(QString::fromLatin1(key))) << key;
            EXPECT_LE(h.item("pca-computer")->width(), 460);
            shot(QStringLiteral("pc-approval-") + name);
            decision = FakeResponse::json(403, {{"code", "PC_SIGN_IN_APPROVER_GONE"}});
            ASSERT_TRUE(press("pca-deny"));
            ASSERT_TRUE(waitShown("pca-problem"));
            EXPECT_TRUE(inside("pca-problem"));
            shot(QStringLiteral("pc-approval-problem-") + name);
            closePages();
        }
    }
}

}  // namespace
}  // namespace tavelko
