#include "ui/connect/connect_fixture.h"

#include "data/phone/customer_display_controller.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QQuickItem>

namespace tavelko {
namespace {

using test::ConnectFixture;
using test::PhoneReply;
using test::waitUntil;

QString sessionKey(const char* prefix, const test::PhoneTestClient& phone) {
    return QString::fromLatin1(prefix) + phone.sessionId();
}

class ConnectDialog : public ::testing::Test, public ConnectFixture {};

TEST_F(ConnectDialog, OpeningOffersThePcWithItsQrAddressCodeAndCountdown) {
    ASSERT_TRUE(loadHost()) << h.errors().toStdString();
    ASSERT_TRUE(openWithOffer());
    const PhoneHostState& s = host().state();
    ASSERT_TRUE(s.code && s.qrData && s.port);
    EXPECT_EQ(h.property("connect-qr", "text").toString(), *s.qrData);
    // Off the usual port each address carries it; the code in two groups of three.
    const QString port = QString::number(*s.port);
    EXPECT_EQ(boldInAddressLine(), (QStringList{QStringLiteral("192.168.1.20:%1 / 10.0.0.5:%1").arg(port),
                                                s.code->left(3) + u' ' + s.code->right(3)}));
    EXPECT_EQ(h.text("connect-countdown"), QStringLiteral("New code in 5:00"));
    seconds(1);
    EXPECT_EQ(h.text("connect-countdown"), QStringLiteral("New code in 4:59"));

    // No phone yet: the buttons that act on phones are off, the fixed rows are there.
    EXPECT_TRUE(h.isShown("connect-none"));
    EXPECT_FALSE(h.property("connect-disconnect-all", "enabled").toBool());
    EXPECT_FALSE(h.property("connect-test", "enabled").toBool());
    EXPECT_TRUE(h.isShown("connect-usb"));
    EXPECT_TRUE(h.isShown("connect-monitor"));
    EXPECT_FALSE(h.property("connect-monitor-open", "enabled").toBool());
}

TEST_F(ConnectDialog, AJoinedScannerShowsItsRowDetailAndScanAges) {
    ASSERT_TRUE(loadHost());
    ASSERT_TRUE(openWithOffer());
    const QString firstCode = *host().state().code;
    auto phone = joinTyped(QStringLiteral("Redmi <b>9</b>"));
    ASSERT_TRUE(phone);
    const QString row = sessionKey("connect-session-", *phone);
    const QString state = sessionKey("connect-state-", *phone);
    ASSERT_TRUE(waitShown(row));
    EXPECT_FALSE(h.isShown("connect-none"));
    EXPECT_EQ(h.text(state), QStringLiteral("Connected · no scan yet"));
    // Within a second of the join a new code replaces the used one.
    seconds(1);
    ASSERT_TRUE(host().state().code);
    EXPECT_NE(*host().state().code, firstCode);

    ASSERT_EQ(phone->call("POST", "/phone/v1/scan", encodePhoneJson(PhoneJson{{"code", "0000000000017"}})).status, 200);
    h.settle();
    EXPECT_EQ(h.text(state), QStringLiteral("Connected · last scan 0 seconds ago: a barcode this shop does not have"));
    // The phone keeps pinging, so it stays answering while the age grows.
    for (int i = 0; i < 11; ++i) {
        seconds(5);
        ASSERT_EQ(phone->call("GET", "/phone/v1/ping").status, 200);
    }
    seconds(4);
    h.settle();
    EXPECT_EQ(h.text(state), QStringLiteral("Connected · last scan 59 seconds ago: a barcode this shop does not have"));
    seconds(1);
    EXPECT_EQ(h.text(state), QStringLiteral("Connected · last scan 1 minute ago: a barcode this shop does not have"));

    // Ten seconds without a request: red and not answering; back on its next request.
    const QColor answering = h.property(state, "color").value<QColor>();
    seconds(10);
    EXPECT_EQ(h.text(state), QStringLiteral("Not answering"));
    EXPECT_NE(h.property(state, "color").value<QColor>(), answering);
    ASSERT_EQ(phone->call("GET", "/phone/v1/ping").status, 200);
    seconds(1);
    EXPECT_EQ(h.text(state), QStringLiteral("Connected · last scan 1 minute ago: a barcode this shop does not have"));
    EXPECT_EQ(h.property(state, "color").value<QColor>(), answering);
}

TEST_F(ConnectDialog, DisconnectEndsThatPhoneAndDisconnectAllEndsEveryOneWithAFreshCode) {
    ASSERT_TRUE(loadHost());
    ASSERT_TRUE(openWithOffer());
    auto first = joinTyped(QStringLiteral("Counter phone"));
    ASSERT_TRUE(first);
    seconds(1);
    auto second = joinTyped(QStringLiteral("Shelf tablet"), "display");
    ASSERT_TRUE(second);
    ASSERT_TRUE(waitShown(sessionKey("connect-session-", *first)));
    ASSERT_TRUE(waitShown(sessionKey("connect-session-", *second)));
    EXPECT_EQ(h.text(sessionKey("connect-state-", *second)), QStringLiteral("Connected · showing the welcome screen"));

    ASSERT_TRUE(press(sessionKey("connect-disconnect-", *first)));
    EXPECT_TRUE(waitGone(sessionKey("connect-session-", *first)));
    EXPECT_TRUE(h.isShown(sessionKey("connect-session-", *second)));
    EXPECT_NE(first->call("GET", "/phone/v1/ping").status, 200);

    seconds(1);
    const QString before = *host().state().code;
    ASSERT_TRUE(press("connect-disconnect-all"));
    EXPECT_TRUE(waitShown("connect-none"));
    EXPECT_NE(second->call("GET", "/phone/v1/ping").status, 200);
    ASSERT_TRUE(waitUntil([&] { return host().state().code.has_value(); }, 5000));
    EXPECT_NE(*host().state().code, before);
    EXPECT_FALSE(h.property("connect-disconnect-all", "enabled").toBool());
}

TEST_F(ConnectDialog, TestBuzzesScannersShowsTheSampleOnDisplaysAndConfirmsWhilePhonesStay) {
    ASSERT_TRUE(loadHost());
    ASSERT_TRUE(openWithOffer());
    auto scanner = joinTyped(QStringLiteral("Scanner"));
    ASSERT_TRUE(scanner);
    seconds(1);
    auto display = joinTyped(QStringLiteral("Display"), "display");
    ASSERT_TRUE(display);
    ASSERT_TRUE(waitShown(sessionKey("connect-session-", *display)));
    const qint64 testBefore = scanner->call("GET", "/phone/v1/ping").json()["testSeq"].get<qint64>();
    EXPECT_FALSE(h.isShown("connect-test-sent"));

    ASSERT_TRUE(press("connect-test"));
    ASSERT_TRUE(waitShown("connect-test-sent"));
    EXPECT_EQ(scanner->call("GET", "/phone/v1/ping").json()["testSeq"].get<qint64>(), testBefore + 1);
    const PhoneReply shown = display->call("GET", "/phone/v1/display?since=0");
    ASSERT_EQ(shown.status, 200);
    const PhoneJson snapshot = shown.json();
    EXPECT_EQ(snapshot["state"], "bill");
    ASSERT_EQ(snapshot["lines"].size(), 2u);
    EXPECT_EQ(snapshot["lines"][0]["name"], "Sample item");
    EXPECT_EQ(snapshot["netPaise"], 15000);
    h.settle();
    EXPECT_EQ(h.text(sessionKey("connect-state-", *display)), QStringLiteral("Connected · showing the current bill"));

    // Five seconds on, the display's next poll ends the sample.
    for (int i = 0; i < 5; ++i) {
        seconds(1);
        ASSERT_EQ(display->call("GET", "/phone/v1/ping").status, 200);
    }
    EXPECT_EQ(display->call("GET", "/phone/v1/display?since=0").json()["state"], "idle");
    h.settle();
    EXPECT_EQ(h.text(sessionKey("connect-state-", *display)), QStringLiteral("Connected · showing the welcome screen"));

    // With every phone gone the confirmation goes, and the buttons are off again.
    ASSERT_TRUE(press("connect-disconnect-all"));
    ASSERT_TRUE(waitShown("connect-none"));
    EXPECT_FALSE(h.isShown("connect-test-sent"));
    EXPECT_FALSE(press("connect-test"));
}

TEST_F(ConnectDialog, ClosingWithdrawsTheOfferAndJoinedPhonesStay) {
    ASSERT_TRUE(loadHost());
    ASSERT_TRUE(openWithOffer());
    auto phone = joinTyped(QStringLiteral("Redmi 9"));
    ASSERT_TRUE(phone);
    ASSERT_TRUE(press("connect-done"));
    ASSERT_TRUE(waitGone("connect-dialog"));
    ASSERT_TRUE(waitUntil([&] { return dialogsClosed == 1; }, 5000));
    ASSERT_TRUE(waitUntil([&] { return !host().state().qrData.has_value(); }, 5000));
    EXPECT_EQ(host().state().sessions.size(), 1u);
    EXPECT_EQ(phone->call("GET", "/phone/v1/ping").status, 200);

    // Opened again: a new offer with a new code.
    ASSERT_TRUE(openWithOffer());
    EXPECT_TRUE(waitShown(sessionKey("connect-session-", *phone)));
    // Back closes it too.
    h.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(waitGone("connect-dialog"));
    ASSERT_TRUE(waitUntil([&] { return !host().state().qrData.has_value(); }, 5000));
}

TEST_F(ConnectDialog, APcWithoutANetworkSaysSoInsteadOfACode) {
    addresses.clear();
    ASSERT_TRUE(loadHost());
    openDialog();
    ASSERT_TRUE(waitShown("connect-problem"));
    EXPECT_EQ(
        h.text("connect-problem"),
        QStringLiteral("This PC is not on a network a phone can join. Connect it to Wi-Fi or turn on a hotspot."));
    EXPECT_FALSE(h.isShown("connect-qr"));
    EXPECT_FALSE(h.isShown("connect-countdown"));
}

}  // namespace
}  // namespace tavelko
