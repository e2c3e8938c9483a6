#include "providers/feature_ports.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "providers/scanned_card_controller.h"
#include "support/fake_phone_host.h"
#include "ui/pos/scanned_card_slot_model.h"
#include "l10n/app_localizations.h"

#include "ui/pos/pos_screen_fixture.h"

#include <QQuickItem>
#include <QTest>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tavelko {
namespace {

using test::FakePhoneHost;
using test::PosScreenTest;
using test::runTask;
using test::waitUntil;

const QString kSugarCode = QStringLiteral("8901000000011");
const QString kStrangeCode = QStringLiteral("0000000000017");
const QString kCounterPhone = QStringLiteral("Counter phone");

// The catalogue's sheets as the test answers them; every call recorded.
class FakeCatalogueFlows : public CatalogueFlows {
public:
    FakeCatalogueFlows() : CatalogueFlows(nullptr) {}
    QCoro::Task<std::optional<AddItemOutcome>> showAddItemSheet(std::optional<QString> barcode) override {
        addItemBarcodes.push_back(barcode.value_or(QString()));
        co_return addItemAnswer;
    }
    QCoro::Task<std::optional<db::ShopProductRow>> showStockInSheet(db::ShopProductRow product, StockInPrefill) override {
        stockInFor.push_back(product.id);
        co_return stockInAnswer;
    }
    QCoro::Task<void> openProductPage(QString productId) override {
        pagesOpened.push_back(productId);
        co_return;
    }

    std::optional<AddItemOutcome> addItemAnswer;
    std::optional<db::ShopProductRow> stockInAnswer;
    std::vector<QString> addItemBarcodes;
    std::vector<QString> stockInFor;
    std::vector<QString> pagesOpened;
};

class ScannedCardSlotUiTest : public PosScreenTest {
protected:
    ScannedCardSlotUiTest() { h.container().overrideWithValue<CatalogueFlows>(catalogueFlowsProvider, flows); }

    // The slot of the layout on screen; the keys of its card repeat on the product cards, so
    // the card's elements are looked for inside it.
    QQuickItem* slotItem() { return h.item(QStringLiteral("scanned-card-slot")); }
    QQuickItem* inSlot(const QString& key) {
        QQuickItem* slot = slotItem();
        if (!slot) return nullptr;
        std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* item) -> QQuickItem* {
            if (item->objectName() == key) return item;
            for (QQuickItem* child : item->childItems()) {
                if (QQuickItem* found = walk(child)) return found;
            }
            return nullptr;
        };
        return walk(slot);
    }
    bool shownInSlot(const QString& key) {
        QQuickItem* i = inSlot(key);
        return i && i->isVisible() && i->width() > 0 && i->height() > 0;
    }
    // Shown, and laid out: positioners place what just became visible at the next frame.
    bool waitInSlot(const QString& key) {
        if (!waitUntil([&] { return shownInSlot(key); }, 10000)) return false;
        h.settle(100);
        return true;
    }
    bool clickInSlot(const QString& key) {
        QQuickItem* i = inSlot(key);
        if (!i || !i->isVisible()) return false;
        const QPointF centre = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(h.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        h.settle();
        return true;
    }
    QString slotText(const QString& key) {
        QQuickItem* i = inSlot(key);
        return i ? i->property("text").toString() : QString();
    }

    PhoneScanAnswer scan(const QString& code, const QString& phone = kCounterPhone) {
        return runTask(phones.scan(phone, code));
    }
    std::optional<ScannedCard> card() { return h.container().read(scannedCardProvider).card(); }
    void expectUnknownCard(const char* role, bool addItem);

    // The active bill: product id → milli-units.
    std::map<QString, qint64> bill() {
        auto& drafts = h.container().read(draftBillRepositoryProvider);
        std::map<QString, qint64> out;
        const auto draft = runTask(drafts.activeDraft());
        if (!draft) return out;
        for (const auto& item : runTask(drafts.items(draft->id))) out[item.shopProductId] += item.qtyMilli;
        return out;
    }
    bool waitBill(const QString& id, qint64 milli) {
        return waitUntil([&] { return bill()[id] == milli; }, 10000);
    }

    std::shared_ptr<FakeCatalogueFlows> flows = std::make_shared<FakeCatalogueFlows>();
    FakePhoneHost phones{h.container()};
};

TEST_F(ScannedCardSlotUiTest, APhoneScanShowsTheProductCardFromThatPhoneAndThePhoneHearsItsName) {
    signIn();
    const QString id = addProduct(7, QStringLiteral("Sugar"), 5000, 4500, kSugarCode, 0, QStringLiteral("staples"),
                                  QStringLiteral("KG"));
    ASSERT_TRUE(load());
    ASSERT_TRUE(waitShown("product-card-" + id));
    EXPECT_FALSE(h.isShown("scanned-card-slot"));
    EXPECT_EQ(slotItem()->height(), 0);

    phones.connectPhone(kCounterPhone);
    EXPECT_EQ(scan(kSugarCode), (PhoneScanAnswer{true, QStringLiteral("Sugar")}));
    ASSERT_TRUE(waitInSlot("scanned-" + id));
    EXPECT_TRUE(shownInSlot("scanned-card"));
    EXPECT_EQ(slotText("scanned-just-now"), QStringLiteral("Scanned just now"));
    EXPECT_EQ(slotText("scanned-title"), QStringLiteral("#7 Sugar"));
    EXPECT_EQ(slotText("scanned-from"), QStringLiteral("₹45 per kg · 5 kg · from Counter phone"));
    // A cashier can add; the owner's shortcuts show for the owner.
    EXPECT_TRUE(shownInSlot("add-" + id));
    EXPECT_TRUE(shownInSlot("scanned-stock-in"));
    EXPECT_TRUE(shownInSlot("details-" + id));
    EXPECT_TRUE(shownInSlot("scanned-dismiss"));

    EXPECT_TRUE(clickInSlot("details-" + id));
    EXPECT_EQ(flows->pagesOpened, std::vector<QString>{id});
    EXPECT_TRUE(clickInSlot("scanned-dismiss"));
    EXPECT_TRUE(waitUntil([&] { return !h.isShown("scanned-card-slot"); }));
    EXPECT_FALSE(card());
}

// The amber card of a code the shop lacks, as the device's role shows it.
void ScannedCardSlotUiTest::expectUnknownCard(const char* role, bool addItem) {
    signIn(role);
    ASSERT_TRUE(load({420, 800}));
    phones.connectPhone(kCounterPhone);
    EXPECT_EQ(scan(kStrangeCode), (PhoneScanAnswer{false, QString()}));
    ASSERT_TRUE(waitInSlot("scanned-unknown"));
    EXPECT_EQ(slotText("scanned-title"), QStringLiteral("This shop does not have this barcode"));
    EXPECT_EQ(slotText("scanned-from"), QStringLiteral("barcode 0000000000017 · from Counter phone"));
    EXPECT_TRUE(shownInSlot("scanned-dismiss"));
    EXPECT_EQ(shownInSlot("scanned-add-item"), addItem);
    EXPECT_FALSE(shownInSlot("scanned-stock-in"));
}

TEST_F(ScannedCardSlotUiTest, ACodeTheShopLacksShowsTheAmberCardWithAddItemForTheOwner) {
    expectUnknownCard("OWNER", true);
}

TEST_F(ScannedCardSlotUiTest, ACodeTheShopLacksShowsACashierTheAmberCardWithOnlyDismiss) {
    expectUnknownCard("CASHIER", false);
}

TEST_F(ScannedCardSlotUiTest, AddItemOnTheUnknownCardPutsTheNewItemOnTheCardWithAMessage) {
    signIn();
    ASSERT_TRUE(load());
    phones.connectPhone(kCounterPhone);
    scan(kStrangeCode);
    ASSERT_TRUE(waitInSlot("scanned-add-item"));

    // The sheet adds the item; the card shows it with the code and phone it came from.
    const QString id = addProduct(12, QStringLiteral("Jaggery"), 3000, 6000, kStrangeCode);
    flows->addItemAnswer =
        AddItemOutcome{AddItemOutcome::Kind::added, *runTask(h.container().read(productRepositoryProvider).byId(id))};
    EXPECT_TRUE(clickInSlot("scanned-add-item"));
    EXPECT_EQ(flows->addItemBarcodes, std::vector<QString>{kStrangeCode});
    ASSERT_TRUE(waitInSlot("scanned-" + id));
    EXPECT_EQ(h.text("pos-message-text"), QStringLiteral("Added Jaggery (#12)"));
    EXPECT_EQ(card(), (ScannedCard{kStrangeCode, id, QStringLiteral("Jaggery"), kCounterPhone}));
}

TEST_F(ScannedCardSlotUiTest, AddPutsOneUnitOnTheBillAndClosesTheCard) {
    signIn("CASHIER");
    const QString id = addProduct(7, QStringLiteral("Sugar"), 5000, 4500, kSugarCode);
    ASSERT_TRUE(load());
    phones.connectPhone(kCounterPhone);
    scan(kSugarCode);
    ASSERT_TRUE(waitInSlot("add-" + id));
    EXPECT_FALSE(shownInSlot("scanned-stock-in"));
    EXPECT_FALSE(shownInSlot("details-" + id));

    EXPECT_TRUE(clickInSlot("add-" + id));
    EXPECT_TRUE(waitBill(id, 1000));
    EXPECT_TRUE(waitUntil([&] { return !card(); }));
    EXPECT_TRUE(waitUntil([&] { return !h.isShown("scanned-card-slot"); }));
}

TEST_F(ScannedCardSlotUiTest, TheStepperOfAProductOnTheBillAddsOneMoreAndKeepsTheCard) {
    signIn();
    const QString id = addProduct(7, QStringLiteral("Sugar"), 5000, 4500, kSugarCode);
    ASSERT_TRUE(load({420, 800}));
    phones.connectPhone(kCounterPhone);
    scan(kSugarCode);
    ASSERT_TRUE(waitInSlot("add-" + id));
    // On the bill already (from the list): the card turns to the stepper.
    auto add = h.container().read(addToCartProvider);
    auto product = runTask(h.container().read(productRepositoryProvider).byId(id));
    ASSERT_FALSE(runTask(add(*product, 1000)));
    ASSERT_TRUE(waitInSlot("card-qty-" + id));
    EXPECT_EQ(slotText("card-qty-" + id), QStringLiteral("1"));

    EXPECT_TRUE(clickInSlot("add-" + id));
    EXPECT_TRUE(waitBill(id, 2000));
    EXPECT_TRUE(waitUntil([&] { return slotText("card-qty-" + id) == QStringLiteral("2"); }));
    EXPECT_TRUE(card());

    EXPECT_TRUE(clickInSlot("card-minus-" + id));
    EXPECT_TRUE(waitBill(id, 1000));
    EXPECT_TRUE(card());
}

TEST_F(ScannedCardSlotUiTest, ASecondaryClickOnTheCardAsksAQuantityThenAddsItAndClosesTheCard) {
    signIn("CASHIER");
    const QString id = addProduct(7, QStringLiteral("Sugar"), 5000, 4500, kSugarCode, 0, QStringLiteral("staples"),
                                  QStringLiteral("KG"));
    ASSERT_TRUE(load({1600, 900}));
    phones.connectPhone(kCounterPhone);
    scan(kSugarCode);
    ASSERT_TRUE(waitInSlot("scanned-" + id));
    // From 760 wide the card is one row: the title beside the header, not under it.
    QQuickItem* header = inSlot("scanned-just-now");
    QQuickItem* title = inSlot("scanned-title");
    EXPECT_GT(title->mapToScene({0, 0}).x(), header->mapToScene({header->width(), 0}).x());

    // A click outside the buttons does nothing; the secondary button asks the quantity.
    QQuickItem* band = inSlot("scanned-card");
    const QPoint spot = band->mapToScene({band->width() * 0.45, band->height() - 6}).toPoint();
    QTest::mouseClick(h.window(), Qt::LeftButton, Qt::NoModifier, spot);
    h.settle();
    EXPECT_FALSE(h.isShown("quantity-pad-field"));
    QTest::mouseClick(h.window(), Qt::RightButton, Qt::NoModifier, spot);
    ASSERT_TRUE(waitShown("quantity-pad-field"));
    EXPECT_EQ(h.text("quantity-pad-title"), QStringLiteral("#7 Sugar"));
    h.typeText("quantity-pad-field", "2.5");
    ASSERT_TRUE(h.click("quantity-pad-add"));
    EXPECT_TRUE(waitBill(id, 2500));
    EXPECT_TRUE(waitUntil([&] { return !card(); }));
}

TEST_F(ScannedCardSlotUiTest, StockInFromTheCardSaysTheNewStock) {
    signIn();
    const QString id = addProduct(7, QStringLiteral("Sugar"), 5000, 4500, kSugarCode, 0, QStringLiteral("staples"),
                                  QStringLiteral("KG"));
    ASSERT_TRUE(load());
    phones.connectPhone(kCounterPhone);
    scan(kSugarCode);
    ASSERT_TRUE(waitInSlot("scanned-stock-in"));
    auto updated = *runTask(h.container().read(productRepositoryProvider).byId(id));
    updated.totalAvailableMilli = 12500;
    flows->stockInAnswer = updated;
    EXPECT_TRUE(clickInSlot("scanned-stock-in"));
    EXPECT_EQ(flows->stockInFor, std::vector<QString>{id});
    EXPECT_TRUE(waitUntil([&] { return h.text("pos-message-text") == QStringLiteral("Sugar: 12.5 kg in stock"); }));
    EXPECT_TRUE(card());
}

TEST_F(ScannedCardSlotUiTest, AScannerPhoneThatStoppedAnsweringIsNamedInTheRedBannerWithoutACard) {
    signIn("CASHIER");
    ASSERT_TRUE(load());
    phones.connectPhone(QStringLiteral("Shelf phone"));
    phones.connectPhone(QStringLiteral("Display phone"), PhoneJob::display);
    phones.connectPhone(kCounterPhone);
    h.settle();
    EXPECT_FALSE(h.isShown("scanned-lost"));

    // A lost display phone is no scanner.
    phones.setLost(QStringLiteral("Display phone"));
    phones.setLost(QStringLiteral("Shelf phone"));
    phones.setLost(kCounterPhone);
    ASSERT_TRUE(waitShown("scanned-lost"));
    EXPECT_EQ(h.text("scanned-lost-text"),
              QStringLiteral("<b>Phone scanner not answering: </b>Shelf phone, Counter phone"));
    EXPECT_FALSE(shownInSlot("scanned-card"));

    phones.setLost(QStringLiteral("Shelf phone"), false);
    phones.disconnectPhone(kCounterPhone);
    EXPECT_TRUE(waitUntil([&] { return !h.isShown("scanned-card-slot"); }));
}

TEST_F(ScannedCardSlotUiTest, HindiNamesThePhoneFirst) {
    runTask(test::QmlTestHarness::language().choose(AppLanguage::Hi));
    signIn();
    const QString id = addProduct(7, QStringLiteral("Sugar"), 0, 4500, kSugarCode);
    ASSERT_TRUE(load());
    phones.connectPhone(kCounterPhone);
    scan(kSugarCode);
    ASSERT_TRUE(waitInSlot("scanned-" + id));
    EXPECT_EQ(slotText("scanned-from"), QStringLiteral("₹45 · स्टॉक खत्म · Counter phone से"));
    runTask(test::QmlTestHarness::language().choose(AppLanguage::En));
}

TEST(ScannedCardTexts, PhoneNamesAreShownWithoutTheirBidirectionalControls) {
    PhoneHostState state;
    for (const auto& [name, lost] : {std::pair{QStringLiteral("\u202Eenohp\u202C"), true},
                                     std::pair{QStringLiteral("Quiet phone"), false}}) {
        PhoneSessionView view;
        view.sessionId = QString(32, u'a');
        view.name = name;
        view.job = PhoneJob::scanner;
        view.lost = lost;
        state.sessions.push_back(view);
    }
    EXPECT_EQ(lostScannerNames(state), QStringLiteral("enohp"));
    const QString subtitle = scannedUnknownSubtitle(kStrangeCode, QStringLiteral("\u2067Shelf\u2069"), englishTexts());
    EXPECT_TRUE(subtitle.endsWith(QStringLiteral("from Shelf"))) << subtitle.toStdString();
}

}  // namespace
}  // namespace tavelko
