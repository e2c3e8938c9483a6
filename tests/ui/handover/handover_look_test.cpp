/*
 * Draws the counter's inbox, the helper's sent carts and the token dialog at two window sizes in
 * three languages, and checks that their texts fit the width. Each pass builds its own fixture,
 * picks the language and device, writes the carts to the database, and only then hosts the page
 * and opens the screen. The layout and language codes form one suffix that marks both the failure
 * messages and the kept pictures. A pass ends by closing its pages and going back to English.
 */
#include "data/repositories/handover_records.h"
#include "l10n/app_language.h"
#include "l10n/language_controller.h"
#include "support/texts_fit.h"
#include "ui/handover/handover_fixture.h"

namespace tavelko::test {
namespace {

struct Look {
    const char* layout;
    QSize size;
    AppLanguage language;
    const char* code;
};

// Each language is paired with both sizes. The width given here is also the limit handed to
// expectTextsFit.
const Look kLooks[] = {
    {"wide", {1366, 768}, AppLanguage::En, "en"}, {"narrow", {420, 800}, AppLanguage::En, "en"},
    {"wide", {1366, 768}, AppLanguage::Hi, "hi"}, {"narrow", {420, 800}, AppLanguage::Hi, "hi"},
    {"wide", {1366, 768}, AppLanguage::Kn, "kn"}, {"narrow", {420, 800}, AppLanguage::Kn, "kn"},
};

QString suffixOf(const Look& look) { return QString::fromLatin1(look.layout) + u'_' + QString::fromLatin1(look.code); }

// One window of the views, made afresh for each look.
class HandoverLook : public HandoverViews {
public:
    // The base is a gtest Test, whose TestBody is pure virtual. The empty override lets a test
    // create this class as a plain local in its loop.
    void TestBody() override {}
};

// The counter's inbox with two carts, one of them held at another counter, as a window
// shows it; TAVELKO_SCREENS_DIR keeps the pictures.
TEST(HandoverLookTest, TheInboxWithCartsFitsWideAndNarrowInEachLanguage) {
    for (const Look& look : kLooks) {
        const QString suffix = suffixOf(look);
        SCOPED_TRACE(suffix.toStdString());
        HandoverLook d;
        runTask(d.h.language().choose(look.language));
        d.setDevice(QStringLiteral("CASHIER"), QStringLiteral("C1"), QStringLiteral("dev-1"));
        // The line totals add up to the cart's gross: 9000 + 700 + 6000 = 15700 paise.
        const std::vector<CartLine> first{
            {QStringLiteral("p-1"), QStringLiteral("Anvika Sona Masoori Rice Family Pack"), QStringLiteral("KG"), 1500,
             6000, 9000},
            {QStringLiteral("p-2"), QStringLiteral("Bhoomi Eggs"), QStringLiteral("PCS"), 1000, 700, 700},
            {QStringLiteral("p-3"), QStringLiteral("Charu Bath Soap"), QStringLiteral("PCS"), 2000, 3000, 6000}};
        d.putWaiting(QStringLiteral("b-1"), 3, QStringLiteral("C4"), 15700, cartLinesJson(first), 1000);
        const std::vector<CartLine> second{
            {QStringLiteral("p-4"), QStringLiteral("Dhanya Toor Dal"), QStringLiteral("KG"), 2000, 14000, 28000}};
        d.putWaiting(QStringLiteral("b-2"), 4, QStringLiteral("C4"), 28000, cartLinesJson(second), 2000,
                     QStringLiteral("LAN"), QStringLiteral("C2"));
        ASSERT_TRUE(d.host(look.size));
        d.openInbox();
        ASSERT_TRUE(d.waitShown("cart-b-2"));
        d.h.settle(200);
        expectTextsFit(d.h.root(), look.size.width(), suffix.toStdString());
        EXPECT_TRUE(d.keepScreen("inbox_" + suffix));
        d.closePages();
        runTask(d.h.language().choose(AppLanguage::En));
    }
}

// The helper's token dialog with both tokens, and the sent carts behind it.
TEST(HandoverLookTest, TheTokenDialogFitsWideAndNarrowInEachLanguage) {
    for (const Look& look : kLooks) {
        const QString suffix = suffixOf(look);
        SCOPED_TRACE(suffix.toStdString());
        HandoverLook d;
        runTask(d.h.language().choose(look.language));
        d.setDevice(QStringLiteral("HELPER"), QStringLiteral("C4"), QStringLiteral("dev-4"));
        d.putSent(QStringLiteral("b-1"), QStringLiteral("C4-0012"), 3, 15700, d.clock.now() - 600000,
                  QStringLiteral("SENT"), 12);
        // With only the hub's token 5 this row shows a Wi-Fi token in the list, beside the server
        // token of b-1.
        d.putSent(QStringLiteral("b-2"), QStringLiteral("C4-0013"), 1, 28000, d.clock.now(), QStringLiteral("WAITING"),
                  std::nullopt, 5);
        ASSERT_TRUE(d.host(look.size));
        d.openSentCarts();
        ASSERT_TRUE(d.waitShown("sent-b-1"));
        d.h.settle(200);
        expectTextsFit(d.h.root(), look.size.width(), suffix.toStdString());
        d.shot("sent_" + suffix);
        db::HandoverCartsCompanion server;
        // 14 differs from the hub's 5, and only a differing number makes the dialog show the
        // server's line waited for below. It is written after the list's picture is taken, so that
        // picture still has the cart without it.
        server.token = 14;
        d.changeSent(QStringLiteral("b-2"), server);
        d.openTokenDialog(QStringLiteral("b-2"));
        ASSERT_TRUE(d.waitShown("token-server-number"));
        d.h.settle(200);
        // Only the dialog is measured here, as the list behind it was measured before it opened.
        expectTextsFit(d.h.item("token-dialog"), look.size.width(), suffix.toStdString());
        EXPECT_TRUE(d.keepScreen("token_" + suffix));
        d.closePages();
        runTask(d.h.language().choose(AppLanguage::En));
    }
}

}  // namespace
}  // namespace tavelko::test
