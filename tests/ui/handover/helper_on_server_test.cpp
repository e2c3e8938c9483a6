// The helper's handover screens on a device paired with the local server in this process:
// the views over a real database file, the cart sent by the send form's model, the token
// from the server's answer, and taking the cart back down to the server.

#include "core/async.h"
#include "providers/feature_ports.h"
#include "providers/page_stack.h"
#include "providers/repository_providers.h"
#include "providers/session_providers.h"
#include "providers/sync_providers.h"
#include "server/app_install.h"
#include "support/memory_key_vault.h"
#include "support/qstring_printer.h"
#include "support/ui_fixture.h"
#include "ui/pos/bill_send_model.h"

namespace tavelko::test {
namespace {

class HelperOnServer : public ServerFixture {
protected:
    HelperOnServer() {
        Container& c = ui.container();
        pointAtLocalServer(c, *this, timers);
        ui.hearMessages();
    }
    ~HelperOnServer() override {
        ui.closePages();
        waitUntil([&] { return flows == 0; }, 5000);
        if (ui.container().isBuilt(syncWorkerProvider)) ui.container().read(syncWorkerProvider).stop();
        ui.closeViews();
    }

    // Passes of the helper's worker, each after its fast wait, until `done` holds.
    template <class Pred>
    bool passUntil(Pred done, int passes = 40) {
        for (int i = 0; i < passes && !done(); ++i) {
            clock.advance(5000);
            timers->advance(5000);
            runTask(ui.container().read(syncWorkerProvider).kick());
            ui.h.settle(20);
        }
        return done();
    }
    QString handoverStatus(const QString& billId) {
        const auto row = server->api().store().one("SELECT status FROM handovers WHERE bill_id = ?1", {billId});
        return row ? row->text("status") : QString();
    }

    std::shared_ptr<FakeTimerService> timers = std::make_shared<FakeTimerService>();
    UiFixture ui;
    int flows = 0;
};

TEST_F(HelperOnServer, AHelperSendsACartSeesTheServersTokenAndTakesItBack) {
    // The shop's owner, with a tea in stock, makes a pairing code for a helper.
    AppInstall owner(*this);
    runTask(owner.ctl().requestOtp(QStringLiteral("9812345690"), WelcomeRole::Shopkeeper));
    ASSERT_FALSE(runTask(owner.ctl().verifyOtp(
                             QStringLiteral("9812345690"), lastCode(), [] {}, WelcomeRole::Shopkeeper))
                     .problem);
    NewShopForm form;
    form.shopName = QStringLiteral("Helper Stores");
    ASSERT_FALSE(runTask(owner.ctl().createShop(form)).problem);
    const DeviceIdentity ownerId = owner.ready()->identity;
    const QString teaId = owner.c.read(uuid7Provider).next();
    runTask(
        owner.c.read(inventoryRepositoryProvider).addItem(ownerId, teaItem(teaId, QStringLiteral("Masala Tea"), 1)));
    owner.startBackgroundWork();
    ASSERT_TRUE(waitUntil([&] { return stockOf(teaId) == 20000; }));
    const auto offer = runTask(owner.c.read(deviceAdminServiceProvider)
                                   .createPairingOffer(QStringLiteral("HELPER"), QStringLiteral("Aisle phone")));
    const auto* ok = std::get_if<AdminOk<PairingOffer>>(&offer);
    ASSERT_TRUE(ok);

    // This device pairs as the helper and pulls the catalogue.
    Container& c = ui.container();
    runTask(c.read(sessionControllerProvider).start());
    ASSERT_FALSE(runTask(c.read(sessionControllerProvider).pairDevice(ok->value.qrPayload)).problem);
    ASSERT_TRUE(c.read(deviceIdentityProvider).get());
    launchDetached(c.read(syncWorkerProvider).start());
    ASSERT_TRUE(passUntil([&] {
        const auto row = runTask(c.read(productRepositoryProvider).byId(teaId));
        return row && row->totalAvailableMilli == 20000;
    }));

    // The send form sends two teas; the token dialog waits, then shows the server's token.
    static const QByteArray host = "import QtQuick\nimport Tavelko.App\nPageHost {}\n";
    ASSERT_TRUE(ui.h.loadSource(host, {1280, 800}));
    const QString draft = runTask(c.read(draftBillRepositoryProvider).addItemToActiveDraft(2000, teaId, 1000));
    BillSendModel form2(c);
    form2.setDraftId(draft);
    ASSERT_TRUE(waitUntil([&] { return form2.canSend(); }));
    form2.send();
    ASSERT_TRUE(ui.waitShown("token-dialog"));
    ASSERT_TRUE(passUntil([&] { return ui.h.isShown("token-number"); }));
    EXPECT_EQ(ui.h.text("token-number"), "Token #1");
    EXPECT_EQ(handoverStatus(draft), "WAITING");
    EXPECT_TRUE(ui.h.text("token-summary").startsWith(QStringLiteral("1 item · ₹20.00 · ")))
        << ui.h.text("token-summary").toStdString();
    ASSERT_TRUE(ui.press("token-done"));
    ASSERT_TRUE(ui.waitGone("token-dialog"));

    // Sent carts: the cart under its token, taken back after the question.
    ++flows;
    launchDetachedFn([this, &c]() -> QCoro::Task<void> {
        co_await c.read(shiftScreensProvider).openSentCarts();
        --flows;
    });
    ASSERT_TRUE(ui.waitShown("take-back-" + draft));
    EXPECT_EQ(ui.h.text("sent-title-" + draft), "Token #1");
    EXPECT_TRUE(ui.h.text("sent-detail-" + draft).startsWith("Sent · 1 item · ₹20.00 · "));
    ASSERT_TRUE(ui.press("take-back-" + draft));
    ASSERT_TRUE(ui.waitShown("take-back-confirm"));
    EXPECT_EQ(ui.h.text("handover-question-title"), "Take back Token #1?");
    ASSERT_TRUE(ui.press("take-back-confirm"));
    EXPECT_TRUE(waitUntil([&] { return ui.h.text("sent-detail-" + draft).startsWith("Taken back"); }));
    EXPECT_FALSE(ui.h.isShown("take-back-" + draft));
    EXPECT_TRUE(passUntil([&] { return handoverStatus(draft) == QLatin1String("CANCELLED"); }));
    EXPECT_TRUE(ui.said.isEmpty()) << ui.said.join(u'|').toStdString();
}

}  // namespace
}  // namespace tavelko::test
