/*
 * Checks what happens to a barcode scanned on a phone: the scan either becomes the card on show or
 * fills a waiting barcode field, and the phone hears whether a product was found. The first
 * fixture uses a lookup whose calls the test can hold and finish in any order, which makes scans
 * overlap with newer scans, a closed form, a change of device or the controller's end. Shared
 * observables carry the waiting field and the signed-in device into the controller. The second
 * fixture reads the controller from the container and looks codes up among real product rows.
 */
#include "providers/omni_search_fixture.h"
#include "providers/scanned_card_controller.h"
#include "providers/session_state_providers.h"

#include <QCoro/QCoroSignal>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace tavelko::test {
namespace {

// The barcode is not part of the row; in these tests the lookup's answers tie a code to a product.
db::ShopProductRow productRow(const char* id, qint64 plu, const char* name) {
    db::ShopProductRow p;
    p.id = QString::fromUtf8(id);
    p.shopId = kSearchShop;
    p.shopItemCode = plu;
    p.productName = QString::fromUtf8(name);
    p.unitType = QStringLiteral("PCS");
    p.isActive = true;
    return p;
}

// A lookup whose answers the test gives and, while `hold` is set, whose calls end only when
// the test opens their gate, in any order.
class GatedLookup {
public:
    std::map<QString, ScanLookup> answers;
    bool hold = false;
    QStringList codes;

    // The returned function keeps a plain pointer to this object, so the lookup must outlive the
    // controller that holds the function.
    ScannedCardController::Lookup fn() {
        return [this](QString code) { return run(this, std::move(code)); };
    }
    // The index counts held calls, not all calls: after four unheld lookups, the first held one is
    // still 0. The timer fires from the event loop, so the waiting call goes on only once events
    // run.
    void open(int call) { gates_.at(call)->start(0); }

private:
    // A static function with its arguments in the coroutine's own frame. If the lambda itself were
    // the coroutine, its captured pointer would be lost with the controller, and a test here
    // destroys the controller while calls still wait.
    static QCoro::Task<ScanLookup> run(GatedLookup* self, QString code) {
        self->codes.append(code);
        const auto it = self->answers.find(code);
        // The answer is chosen before the wait, so a held call returns what was set when it began.
        // A code without an answer counts as unknown.
        const ScanLookup answer = it != self->answers.end() ? it->second : ScanLookup{ScanUnknown{code}};
        if (self->hold) {
            // Both the list and the waiting call own the timer, so it stays alive until the wait
            // is over.
            auto gate = std::make_shared<QTimer>();
            gate->setSingleShot(true);
            self->gates_.push_back(gate);
            co_await qCoro(gate.get(), &QTimer::timeout);
        }
        co_return answer;
    }
    std::vector<std::shared_ptr<QTimer>> gates_;
};

const QString kSugarCode = QStringLiteral("8901000000011");
const QString kTeaCode = QStringLiteral("8901000000028");
// Has no answer in the lookup, so it stands for a code the shop lacks.
const QString kStrange = QStringLiteral("0000000000017");
const QString kPhoneA = QStringLiteral("Counter phone");
const QString kPhoneB = QStringLiteral("Shelf phone");

class ScannedCardControllerTest : public ::testing::Test {
protected:
    ScannedCardControllerTest() {
        lookup.answers[kSugarCode] = ScanFound{productRow("p-1", 1, "Sugar")};
        lookup.answers[kTeaCode] = ScanFound{productRow("p-2", 2, "Tea")};
        // Set before the controller is made, so the tests begin with a device already signed in
        // and not with a change of device.
        identity->set(DeviceIdentity{kSearchShop, QStringLiteral("dev-1"), QStringLiteral("C1"), QStringLiteral("OWNER")});
        controller = std::make_unique<ScannedCardController>(lookup.fn(), target, identity);
    }

    PhoneScanAnswer scan(const QString& phone, const QString& code) { return runTask(controller->receive(phone, code)); }

    // Declared before the controller, so it is destroyed after it and the function the controller
    // holds stays valid.
    GatedLookup lookup;
    std::shared_ptr<Observable<BarcodeEntryTarget>> target = std::make_shared<Observable<BarcodeEntryTarget>>();
    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity =
        std::make_shared<Observable<std::optional<DeviceIdentity>>>();
    std::unique_ptr<ScannedCardController> controller;
};

const PhoneScanAnswer kNotFound{false, QString()};

TEST_F(ScannedCardControllerTest, AScanOfAProductShowsItsCardFromThatPhoneAndAnswersFoundWithItsName) {
    EXPECT_EQ(scan(kPhoneA, kSugarCode), (PhoneScanAnswer{true, QStringLiteral("Sugar")}));
    EXPECT_EQ(controller->card(),
              (ScannedCard{kSugarCode, QStringLiteral("p-1"), QStringLiteral("Sugar"), kPhoneA}));

    // A code the shop lacks: the card without a product, and "not found".
    EXPECT_EQ(scan(kPhoneB, kStrange), kNotFound);
    EXPECT_EQ(controller->card(), (ScannedCard{kStrange, std::nullopt, std::nullopt, kPhoneB}));
}

// Covers a found and an unknown code, since a card without a product must also answer a repeat
// from itself. The single entry in the lookup's list proves that the second scan asked nothing,
// and the card keeps the first phone.
TEST_F(ScannedCardControllerTest, TheSameCodeAgainAnswersFromTheCardWithoutALookup) {
    struct Case {
        QString code;
        PhoneScanAnswer answer;
    };
    const Case cases[] = {{kSugarCode, {true, QStringLiteral("Sugar")}}, {kStrange, kNotFound}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        lookup.codes.clear();
        EXPECT_EQ(scan(kPhoneA, c.code), c.answer);
        const auto card = controller->card();
        // Another phone scanning the same code hears the same and changes nothing.
        EXPECT_EQ(scan(kPhoneB, c.code), c.answer);
        EXPECT_EQ(lookup.codes, QStringList{c.code});
        EXPECT_EQ(controller->card(), card);
    }
}

// Both lookups are under way before either ends, and the newer one is let through first. The late
// answer still reaches its own phone, but putting it on the card would replace Tea with the older
// Sugar.
TEST_F(ScannedCardControllerTest, ALookupThatEndsAfterANewerScanAnswersItsPhoneButLeavesTheNewerCard) {
    lookup.hold = true;
    auto first = controller->receive(kPhoneA, kSugarCode);
    auto second = controller->receive(kPhoneB, kTeaCode);
    ASSERT_EQ(lookup.codes, (QStringList{kSugarCode, kTeaCode}));

    lookup.open(1);
    EXPECT_EQ(runTask(std::move(second)), (PhoneScanAnswer{true, QStringLiteral("Tea")}));
    lookup.open(0);
    EXPECT_EQ(runTask(std::move(first)), (PhoneScanAnswer{true, QStringLiteral("Sugar")}));
    EXPECT_EQ(controller->card(), (ScannedCard{kTeaCode, QStringLiteral("p-2"), QStringLiteral("Tea"), kPhoneB}));
    // Both scans were counted, although the older one never reached the card.
    EXPECT_EQ(controller->sequence(), 2);
}

// While a field waits, scans go to it and leave the card and its sequence alone. The field gets
// the code even when no product is found, since an unknown code may be just what the form needs.
TEST_F(ScannedCardControllerTest, AWaitingBarcodeFieldTakesTheScanAndTheCardStaysAsItWas) {
    scan(kPhoneA, kSugarCode);
    const auto card = controller->card();
    const qint64 seq = controller->sequence();
    QStringList filled;
    target->set([&filled](QString code) { filled.append(code); });

    EXPECT_EQ(scan(kPhoneB, kTeaCode), (PhoneScanAnswer{true, QStringLiteral("Tea")}));
    EXPECT_EQ(scan(kPhoneB, kStrange), kNotFound);
    // Even the code on the card goes to the field, looked up afresh.
    EXPECT_EQ(scan(kPhoneB, kSugarCode), (PhoneScanAnswer{true, QStringLiteral("Sugar")}));
    EXPECT_EQ(filled, (QStringList{kTeaCode, kStrange, kSugarCode}));
    // Sugar appears twice: the shortcut that answers from the card is not used while a field
    // waits.
    EXPECT_EQ(lookup.codes, (QStringList{kSugarCode, kTeaCode, kStrange, kSugarCode}));
    EXPECT_EQ(controller->card(), card);
    EXPECT_EQ(controller->sequence(), seq);

    // The form closed while the lookup ran: nobody takes the code.
    lookup.hold = true;
    auto late = controller->receive(kPhoneB, kTeaCode);
    // An empty function means that no field is waiting. The target must therefore be looked at
    // again after the lookup, or the code would go to a form that has closed.
    target->set({});
    // This is the fifth lookup but the first held one, hence index 0.
    lookup.open(0);
    EXPECT_EQ(runTask(std::move(late)), (PhoneScanAnswer{true, QStringLiteral("Tea")}));
    EXPECT_EQ(filled.size(), 3);
    EXPECT_EQ(controller->card(), card);
}

// With no card there is no code to attach a product to, so the first call shows nothing. With the
// unknown code on the card, the product is filled in and code and phone stay.
TEST_F(ScannedCardControllerTest, ShowProductKeepsTheCodeAndPhoneAndDismissRemovesTheCard) {
    controller->showProduct(productRow("p-9", 9, "Jaggery"));
    EXPECT_FALSE(controller->card());

    scan(kPhoneA, kStrange);
    controller->showProduct(productRow("p-9", 9, "Jaggery"));
    EXPECT_EQ(controller->card(), (ScannedCard{kStrange, QStringLiteral("p-9"), QStringLiteral("Jaggery"), kPhoneA}));
    // The code now answers with the product put on the card.
    EXPECT_EQ(scan(kPhoneB, kStrange), (PhoneScanAnswer{true, QStringLiteral("Jaggery")}));

    controller->dismiss();
    EXPECT_FALSE(controller->card());
}

// What counts is the device, not its role: dev-1 turning from owner to cashier keeps the card,
// while dev-2 clears it and sets the sequence back to 0. A lookup begun under dev-1 then answers
// "not found", so one device's result does not show under another.
TEST_F(ScannedCardControllerTest, ANewSignedInDeviceStartsWithoutACardAndOldLookupsAnswerNotFound) {
    scan(kPhoneA, kSugarCode);
    // The same device with another role keeps its card.
    identity->set(DeviceIdentity{kSearchShop, QStringLiteral("dev-1"), QStringLiteral("C1"), QStringLiteral("CASHIER")});
    EXPECT_TRUE(controller->card());

    lookup.hold = true;
    auto running = controller->receive(kPhoneB, kTeaCode);
    identity->set(DeviceIdentity{kSearchShop, QStringLiteral("dev-2"), QStringLiteral("C2"), QStringLiteral("CASHIER")});
    EXPECT_FALSE(controller->card());
    EXPECT_EQ(controller->sequence(), 0);
    lookup.open(0);
    EXPECT_EQ(runTask(std::move(running)), kNotFound);
    EXPECT_FALSE(controller->card());
}

// One lookup waits on the way to the card and the other on the way to a field. Both end after the
// controller is gone, so they must notice that before touching its state or the field.
TEST_F(ScannedCardControllerTest, AControllerGoneDuringALookupAnswersNotFound) {
    lookup.hold = true;
    QStringList filled;
    auto onCard = controller->receive(kPhoneA, kSugarCode);
    target->set([&filled](QString code) { filled.append(code); });
    auto toField = controller->receive(kPhoneA, kTeaCode);
    controller.reset();
    lookup.open(0);
    lookup.open(1);
    EXPECT_EQ(runTask(std::move(onCard)), kNotFound);
    EXPECT_EQ(runTask(std::move(toField)), kNotFound);
    EXPECT_TRUE(filled.isEmpty());
}

// The container's entry over a real catalogue.
class ScannedCardEntryTest : public ::testing::Test {
protected:
    // The world is built on the container and fills the catalogue before a device signs in, so the
    // product is there for the first scan.
    void SetUp() override {
        world = std::make_unique<OmniSearchWorld>(*container);
        world->addProduct(30, QStringLiteral("Biscuit"), 10000, QStringLiteral("8901234567890"));
        container->read(deviceIdentityProvider)
            .set(DeviceIdentity{kSearchShop, QStringLiteral("dev-1"), QStringLiteral("C1"), QStringLiteral("OWNER")});
    }
    void TearDown() override {
        // The world was built on the container, so it goes first, while the container still
        // exists.
        world.reset();
        shutDownContainer(container);
    }
    ScannedCardController& ctl() { return container->read(scannedCardProvider); }

    std::unique_ptr<Container> container = std::make_unique<Container>();
    std::unique_ptr<OmniSearchWorld> world;
};

// The catalogue gives product 30 the id p-30 and finds it by its barcode. A blank scan and a scan
// without an active shop both answer "not found" and leave the card, unlike an unknown code in a
// shop, which replaces it.
TEST_F(ScannedCardEntryTest, ScansAreLookedUpInTheShopAndWithoutAShopOrACodeNothingIsFound) {
    EXPECT_EQ(runTask(ctl().receive(kPhoneA, QStringLiteral("8901234567890"))),
              (PhoneScanAnswer{true, QStringLiteral("Biscuit")}));
    const auto card = ctl().card();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->productId, QStringLiteral("p-30"));

    // Blank: nothing that could be a code; the card stays.
    EXPECT_EQ(runTask(ctl().receive(kPhoneB, QStringLiteral("   "))), kNotFound);
    EXPECT_EQ(ctl().card(), card);

    container->read(activeShopIdProvider).set(std::nullopt);
    EXPECT_EQ(runTask(ctl().receive(kPhoneB, kStrange)), kNotFound);
    EXPECT_EQ(ctl().card(), card);
}

// Signing out is enough: an empty identity differs from the device that made the card, so the card
// goes before anyone else signs in.
TEST_F(ScannedCardEntryTest, AnotherDeviceSigningInRemovesTheCard) {
    runTask(ctl().receive(kPhoneA, kStrange));
    ASSERT_TRUE(ctl().card());
    container->read(deviceIdentityProvider).set(std::nullopt);
    EXPECT_FALSE(ctl().card());
}

}  // namespace
}  // namespace tavelko::test
