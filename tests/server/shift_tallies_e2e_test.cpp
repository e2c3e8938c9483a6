#include "data/repositories/server_shifts_repository.h"
#include "l10n/rupee_format.h"
#include "providers/mirror_providers.h"
#include "server/app_install.h"
#include "ui/shift/shift_tallies_model.h"

namespace tavelko::test {
namespace {

using ShiftTalliesEndToEnd = ServerFixture;

// A cashier's counter opens a shift with ₹500, sells ₹90 in cash and closes it blind ₹50
// short; the owner's device refreshes from the server and its tallies show the gap.
TEST_F(ShiftTalliesEndToEnd, ACashiersBlindCloseReachesTheOwnersTalliesWithItsVariance) {
    AppInstall owner(*this);
    runTask(owner.ctl().requestOtp(QStringLiteral("9812345691"), WelcomeRole::Shopkeeper));
    ASSERT_FALSE(runTask(owner.ctl().verifyOtp(
                             QStringLiteral("9812345691"), lastCode(), [] {}, WelcomeRole::Shopkeeper))
                     .problem);
    NewShopForm form;
    form.shopName = QStringLiteral("Shift Stores");
    ASSERT_FALSE(runTask(owner.ctl().createShop(form)).problem);
    ASSERT_TRUE(owner.ready());
    const DeviceIdentity ownerId = owner.ready()->identity;
    const QString productId = owner.c.read(uuid7Provider).next();
    const NewItemInput item = teaItem(productId, QStringLiteral("Masala Tea"), 1);
    runTask(owner.c.read(inventoryRepositoryProvider).addItem(ownerId, item));
    owner.startBackgroundWork();
    ASSERT_TRUE(waitUntil([&] { return stockOf(productId) == 20000 && owner.idle(); }));

    const auto offer = runTask(owner.c.read(deviceAdminServiceProvider)
                                   .createPairingOffer(QStringLiteral("CASHIER"), QStringLiteral("Front desk")));
    const auto* ok = std::get_if<AdminOk<PairingOffer>>(&offer);
    ASSERT_TRUE(ok);
    AppInstall cashier(*this);
    ASSERT_FALSE(runTask(cashier.ctl().pairDevice(ok->value.qrPayload)).problem);
    ASSERT_TRUE(cashier.ready());
    const DeviceIdentity cashierId = cashier.ready()->identity;
    cashier.startBackgroundWork();
    ASSERT_TRUE(waitUntil([&] { return cashier.localStock(productId) == 20000 && cashier.idle(); }));

    // The shift: ₹500 in the drawer, one cash sale of three teas, ₹50 missing at the count.
    ShiftRepository& shifts = cashier.c.read(shiftRepositoryProvider);
    const db::CounterShiftRow shift = runTask(shifts.open(cashierId, 50000));
    const QString draft = runTask(
        cashier.c.read(draftBillRepositoryProvider).addItemToActiveDraft(3000, productId, item.sellingPricePaise));
    runTask(cashier.c.read(saleRepositoryProvider).completeSale(draft, cashierId));
    const qint64 sales = 3 * item.sellingPricePaise;
    runTask(shifts.close(50000 + sales - 5000, 0, cashierId));
    // The worker sends what is waiting; a pass is asked for until nothing is.
    auto& outbox = cashier.c.read(syncOutboxRepositoryProvider);
    for (int i = 0; i < 20 && runTask(outbox.countUnsent()) > 0; ++i) {
        runTask(cashier.c.read(syncWorkerProvider).requestPull());
        drainEvents(50);
    }
    ASSERT_EQ(runTask(outbox.countUnsent()), 0);

    // The owner's refresh brings the shift with the server's figures.
    auto closedStored = [&] {
        auto read = owner.c.read(appDatabaseProvider).read([](db::Db& d) { return ServerShiftsRepository::recent(d); });
        const auto rows = runTask(std::move(read));
        return !rows.empty() && rows.front().status == QLatin1String("CLOSED");
    };
    // The worker refreshes the reports at most once a minute.
    for (int i = 0; i < 5 && !closedStored(); ++i) {
        clock.advance(61000);
        runTask(owner.c.read(syncWorkerProvider).requestPull());
        drainEvents(50);
    }
    ASSERT_TRUE(closedStored());

    ShiftTalliesModel tallies(owner.c);
    ASSERT_TRUE(waitUntil([&] { return tallies.mode() == ShiftTalliesModel::Mode::Cards; }));
    ASSERT_EQ(tallies.cards()->rows().size(), 1u);
    const ShiftCardRow& card = tallies.cards()->rows().front();
    EXPECT_EQ(card.shiftId, shift.id);
    EXPECT_EQ(card.heading, cashierId.counterCode + QStringLiteral(" · Front desk"));
    EXPECT_EQ(card.status, "Closed");
    const QString expected = formatRupees(50000 + sales);
    EXPECT_EQ(card.cash.text, "Cash: should be " + expected + ", counted " + formatRupees(50000 + sales - 5000));
    EXPECT_EQ(card.cash.variance, "short ₹50.00");
    EXPECT_EQ(card.cash.tone, ShiftTalliesModel::Tone::Short);
    EXPECT_EQ(card.cash.note, "opening ₹500.00 + sales " + formatRupees(sales));
    EXPECT_EQ(card.upi.text, "UPI: should be ₹0.00, counted ₹0.00");
    EXPECT_EQ(card.upi.variance, "matches");
    EXPECT_EQ(card.billsLine, "1 bill in this shift");
}

}  // namespace
}  // namespace tavelko::test
