/*
 * Drives the loaded billing screen over its container and database and checks what shows, where it
 * sits, who has the focus and how far the list pages. A test seeds products and overrides first,
 * loads the screen, then waits for items by key, because database changes reach the screen some
 * time after the call. Changes come from two sides, clicks and typing on the items or direct calls
 * on providers, repositories and the screen model, and both have to show up in the same loaded
 * screen. The closing test asks the shell's back-key object, whose line count that screen feeds.
 */
#include "data/repositories/draft_bill_repository.h"
#include "providers/billing_view_providers.h"
#include "providers/feature_ports.h"
#include "providers/omni_search_providers.h"
#include "providers/repository_providers.h"
#include "providers/shell_providers.h"
#include "providers/pos_providers.h"
#include "ui/pos/pos_screen_model.h"

#include "ui/pos/pos_screen_fixture.h"

#include <QQuickItem>
#include <QSignalSpy>

namespace tavelko {
namespace {

using test::PosScreenTest;
using test::runTask;
using test::waitUntil;

// The helpers that touch items or the model look them up in the loaded screen, so they work only
// after load(). limit() reads the container and does not need the screen.
class PosScreenLayoutUiTest : public PosScreenTest {
protected:
    PosScreenModel* model() { return qobject_cast<PosScreenModel*>(screenModel()); }
    qint64 limit() { return h.container().read(browseLimitProvider).get(); }
    // Scrolls a product area to its end, as a cashier's wheel or flick would.
    void scrollToEnd(const QString& key) {
        // The lookup is repeated on each call, because a resize or a change of view can put
        // another area in place of the old one.
        QQuickItem* area = h.item(key);
        // A failed ASSERT leaves this helper only; the calling test carries on with its next line.
        ASSERT_NE(area, nullptr) << key.toStdString();
        // A Qt item view may move its content origin, so originY belongs in the sum. Content
        // shorter than the area would give a negative end, which is held at 0 below.
        const qreal end = area->property("contentHeight").toReal() - area->height() +
                          area->property("originY").toReal();
        area->setProperty("contentY", std::max<qreal>(0, end));
        h.settle();
    }
    // Replaces the search field's text as a cashier would: select all, delete, type.
    void typeQuery(const QString& text) {
        // Key presses go to the item with active focus, so the field must have it before select
        // all and delete. An empty text therefore just clears the field.
        h.item(QStringLiteral("omni-search-field"))->forceActiveFocus();
        h.pressKey(Qt::Key_A, Qt::ControlModifier);
        h.pressKey(Qt::Key_Backspace);
        h.typeText(QStringLiteral("omni-search-field"), text);
        h.settle(100);
    }
    // Counts rows of the model, not cards: a view creates items only around its visible part, so a
    // count of 50 could not be read off the screen.
    int shownCount() { return model()->products()->count(); }
};

TEST_F(PosScreenLayoutUiTest, WithoutAShopOnlyTheSignInTextShowsAndNoCartsAreHeard) {
    addProduct(1, "Rice", 5000);
    // A cart waits at this counter before any shop is signed in.
    auto cart = db::IncomingHandoversCompanion::insert(test::kPosShop, QStringLiteral("b-1"), QStringLiteral("C3-0001"),
                                                       4, QStringLiteral("C3"), 1000, 10000, QStringLiteral("[]"), 0);
    // The cart is written straight into the table, with no handover flow involved, so it is
    // already there when the screen loads.
    runTask(database().transaction([&db = database(), cart](db::Tx& tx) { tx.insert(db.incomingHandovers(), cart); }));
    ASSERT_TRUE(load());
    EXPECT_TRUE(h.isShown("pos-sign-in"));
    EXPECT_EQ(h.text("pos-sign-in"), QStringLiteral("Sign in to start billing"));
    EXPECT_FALSE(h.isShown("omni-search-field"));
    EXPECT_FALSE(h.isShown("product-grid"));
    // A popup that must not appear cannot be waited for, so the screen gets time in which a wrong
    // one would have shown.
    h.settle(200);
    EXPECT_FALSE(h.isShown("handover-popup"));

    // Signing in brings the screen up in place, and the waiting cart is announced.
    signIn();
    // There is no second load(): the shop becoming active has to turn the sign-in text into the
    // full screen by itself.
    EXPECT_TRUE(waitShown("product-card-p-1"));
    EXPECT_FALSE(h.isShown("pos-sign-in"));
    ASSERT_TRUE(waitShown("handover-popup"));
    ASSERT_TRUE(h.click("handover-popup-dismiss"));
    ASSERT_TRUE(waitUntil([&] { return !h.isShown("handover-popup"); }));
    // Switching lists or layouts is no new value of the waiting carts.
    h.container().read(billingLowStockOnlyProvider).set(true);
    // 400 wide leaves the wide layout for the phone one, so parts of the screen are built anew.
    // That must not bring back the popup just dismissed.
    h.resize(400, 800);
    h.settle(100);
    EXPECT_FALSE(h.isShown("handover-popup"));
}

TEST_F(PosScreenLayoutUiTest, TheWideLayoutShowsTilesInAGridBesideTheBillPane) {
    signIn();
    for (int i = 1; i <= 5; ++i) addProduct(i, QStringLiteral("Item %1").arg(i), 5000);
    ASSERT_TRUE(load({1100, 800}));
    ASSERT_TRUE(waitShown("product-grid"));
    EXPECT_TRUE(h.isShown("product-card-p-5"));
    EXPECT_EQ(h.item("product-card-p-1")->height(), 206);
    // 1100 less the 400 pane and the margins leaves a grid area of 668 + 32: three columns.
    EXPECT_EQ(h.property("product-grid", "columns").toInt(), 3);
    // Positions are compared in scene coordinates, so it does not matter which parent a tile sits
    // in. With three columns item 4 opens the second row, straight under item 1: one tile height
    // of 206 plus the gap of 16.
    const qreal x1 = h.item("product-card-p-1")->mapToScene({0, 0}).x();
    const qreal x2 = h.item("product-card-p-2")->mapToScene({0, 0}).x();
    EXPECT_EQ(x2 - x1, h.item("product-card-p-1")->width() + 16);
    EXPECT_EQ(h.item("product-card-p-4")->mapToScene({0, 0}).y() - h.item("product-card-p-1")->mapToScene({0, 0}).y(),
              206 + 16);
}

// Uses the same three widths and results as the posBillPaneWidth rule test, this time on the
// laid-out item. The screen is loaded once and resized, so the pane has to follow the window live.
TEST_F(PosScreenLayoutUiTest, TheBillPaneIsAThirdOfTheRowHeldBetween400And540) {
    signIn();
    const std::pair<int, qreal> cases[] = {{1000, 400}, {1250, 450}, {2000, 540}};
    ASSERT_TRUE(load({1000, 800}));
    for (const auto& [width, pane] : cases) {
        h.resize(width, 800);
        h.settle();
        ASSERT_TRUE(waitShown("bill-pane")) << width;
        EXPECT_EQ(h.item("bill-pane")->width(), pane) << width;
    }
}

TEST_F(PosScreenLayoutUiTest, TheFinishButtonStaysInViewInEveryPaymentModeDownToTheSmallestWideWindow) {
    signIn();
    runTask(database().transaction([](db::Tx& tx) {
        const std::vector<QString> meta{QStringLiteral("local_meta")};
        for (const auto& [key, value] :
             {std::pair("shop_upi_vpa", "shop@bank"), std::pair("shop_payee_name", "Shop")}) {
            tx.rawUpdate(QStringLiteral("INSERT OR REPLACE INTO local_meta(key, value) VALUES(?, ?)"),
                         {QString::fromUtf8(key), QString::fromUtf8(value)}, meta);
        }
    }));
    // The four lines make the bill long enough to compete with the form for height. The id from
    // the last call is kept, as the payment calls below address the bill by it.
    auto& drafts = h.container().read(draftBillRepositoryProvider);
    QString draft;
    for (int i = 1; i <= 4; ++i) {
        draft =
            runTask(drafts.addItemToActiveDraft(1000, addProduct(i, QStringLiteral("Item %1").arg(i), 100000), 5000));
    }
    // UPI and split share one finish key, so waiting for that key does not tell the two apart. An
    // empty discountTyped leaves the discount alone.
    struct Mode {
        const char* method;
        const char* finishKey;
        const char* discountTyped;  // a discount that does not read holds the sale back
    };
    // The row with the bad discount comes last and its text is cleared after the checks, so the
    // next size starts again with a button that is expected to be live.
    const Mode modes[] = {{"CASH", "complete-sale", ""},
                          {"UPI_DIRECT", "show-upi-qr", ""},
                          {"SPLIT", "show-upi-qr", ""},
                          {"CASH", "complete-sale", "12.345"}};
    // The wide layout's smallest window, and a common counter screen.
    ASSERT_TRUE(load({900, 480}));
    for (const QSize size : {QSize(900, 480), QSize(1280, 768)}) {
        h.resize(size.width(), size.height());
        for (const Mode& mode : modes) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " " << mode.method);
            // The method is changed in the repository, not by a click, so the pane has to pick it
            // up from the stored draft. A split also needs its cash part, set right after.
            runTask(drafts.setPaymentMethod(draft, QString::fromUtf8(mode.method)));
            if (std::string(mode.method) == "SPLIT") runTask(drafts.setCashPart(draft, 5000));
            const bool invalid = *mode.discountTyped != 0;
            auto typeDiscount = [&](const QString& text) {
                h.item(QStringLiteral("discount-value"))->forceActiveFocus();
                h.pressKey(Qt::Key_A, Qt::ControlModifier);
                h.pressKey(Qt::Key_Backspace);
                h.typeText(QStringLiteral("discount-value"), text);
            };
            if (invalid) {
                typeDiscount(QString::fromUtf8(mode.discountTyped));
                ASSERT_TRUE(waitShown(QStringLiteral("discount-field-error")));
            }
            ASSERT_TRUE(waitShown(QString::fromUtf8(mode.finishKey)));
            // In view inside the pane and the window, and live unless the discount holds it back.
            ASSERT_TRUE(waitUntil(
                [&] { return h.property(QString::fromUtf8(mode.finishKey), "active").toBool() == !invalid; }));
            // The button can be visible and live before the pane has finished moving things for
            // the new mode. Its rectangle is taken after this pause, since the later comparison
            // needs its resting place.
            h.settle(100);
            // Button, pane and scroller have different parents, so their rectangles are brought
            // into scene coordinates before one is tested for lying inside another.
            auto sceneRect = [&](const QString& key) {
                QQuickItem* it = h.item(key);
                return QRectF(it->mapToScene({0, 0}), it->size());
            };
            const QRectF button = sceneRect(QString::fromUtf8(mode.finishKey));
            const QRectF pane = sceneRect(QStringLiteral("bill-pane"));
            EXPECT_TRUE(pane.contains(button)) << button.y() << " + " << button.height() << " in " << pane.height();
            EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(size)).contains(pane));
            if (std::string(mode.method) == "SPLIT") {
                // The split's editor is reached by scrolling (the form's own box, or the lines
                // and the form together), the button staying put.
                const QString scroller = h.isShown(QStringLiteral("bill-pane-form-box"))
                                             ? QStringLiteral("bill-pane-form-box")
                                             : QStringLiteral("bill-pane-lines");
                // Scrolls the box to its end, by the same sum as scrollToEnd, so that the legend
                // comes into view. The button is then measured again and must equal the rectangle
                // taken before, which fails if it scrolls along with the form.
                QQuickItem* box = h.item(scroller);
                const qreal end =
                    box->property("contentHeight").toReal() - box->height() + box->property("originY").toReal();
                box->setProperty("contentY", std::max<qreal>(0, end));
                h.settle(100);
                EXPECT_TRUE(sceneRect(scroller).contains(sceneRect(QStringLiteral("split-legend"))));
                EXPECT_EQ(sceneRect(QString::fromUtf8(mode.finishKey)), button);
                if (size == QSize(1280, 768)) shot("billing-en-split-1280x768");
                // The box is used again by the following modes, so it goes back to the top and the
                // next round starts from a known position.
                box->setProperty("contentY", 0);
            }
            if (size == QSize(1280, 768) && invalid) shot("billing-en-discount-error");
            if (invalid) typeDiscount(QString());
        }
    }
}

// Goes from wide to phone rows at 400, then to two columns at 600, then to cards, with a single
// load(). The height tells the forms of the same card key apart: 80 for a row and 184 for a card.
TEST_F(PosScreenLayoutUiTest, ResizingAcrossTheThresholdSwitchesLayoutsAndKeepsTheProducts) {
    signIn();
    addProduct(1, "Rice", 5000);
    ASSERT_TRUE(load({1280, 800}));
    ASSERT_TRUE(waitShown("product-grid"));
    h.resize(400, 800);
    ASSERT_TRUE(waitShown("product-list"));
    EXPECT_TRUE(h.isShown("green-header"));
    EXPECT_TRUE(h.isShown("product-card-p-1"));
    EXPECT_EQ(h.item("product-card-p-1")->height(), 80);
    h.resize(600, 800);
    // Two columns of rows from 560.
    ASSERT_TRUE(waitShown("product-grid"));
    runTask(h.container().read(billingViewProvider).choose(BillingView::cards));
    ASSERT_TRUE(waitShown("product-cards"));
    EXPECT_EQ(h.item("product-card-p-1")->height(), 184);
}

TEST_F(PosScreenLayoutUiTest, PhoneColumnsSitSideBySideInsideTheWindow) {
    signIn();
    for (int i = 1; i <= 3; ++i) addProduct(i, QStringLiteral("Item %1").arg(i), 5000);
    struct Case {
        int width;
        bool cards;
        const char* area;
        qreal gap;  // 0: one column
    };
    // Rows take one column at 412 and two at 600, while cards already stand in two at 412. The gap
    // is 8 between rows and 10 between cards.
    const Case cases[] = {{412, false, "product-list", 0}, {600, false, "product-grid", 8},
                          {412, true, "product-cards", 10}, {600, true, "product-cards", 10}};
    ASSERT_TRUE(load({412, 800}));
    for (const Case& c : cases) {
        runTask(h.container().read(billingViewProvider).choose(c.cards ? BillingView::cards : BillingView::list));
        h.resize(c.width, 800);
        // From the third case to the fourth the area key stays product-cards, so the wait below
        // passes at once, perhaps on the old layout. This pause lets the new width take effect
        // before the rectangles are read.
        h.settle(100);
        ASSERT_TRUE(waitShown(c.area)) << c.width;
        const QRectF first = h.item("product-card-p-1")->mapRectToScene(h.item("product-card-p-1")->boundingRect());
        const QRectF second = h.item("product-card-p-2")->mapRectToScene(h.item("product-card-p-2")->boundingRect());
        if (c.gap > 0) {
            EXPECT_EQ(second.top(), first.top()) << c.width << " cards " << c.cards;
            EXPECT_EQ(second.left() - first.right(), c.gap) << c.width << " cards " << c.cards;
        } else {
            EXPECT_GT(second.top(), first.top()) << c.width;
        }
        // Two columns could have the right gap and still run past the window, so the further right
        // edge is checked too.
        EXPECT_LE(std::max(first.right(), second.right()), c.width) << c.width << " cards " << c.cards;
    }
}

TEST_F(PosScreenLayoutUiTest, PagingRaisesTheLimitNearTheEndOfAFullListOnly) {
    signIn();
    for (int i = 1; i <= 73; ++i) addProduct(i, QStringLiteral("Item %1").arg(i), 5000);
    ASSERT_TRUE(load({400, 800}));
    // Waits for the full first page before scrolling, because a list shorter than its limit asks
    // for nothing. One step then takes the limit from 50 to 100, and all 73 products fit.
    ASSERT_TRUE(waitUntil([&] { return shownCount() == 50; }));
    scrollToEnd("product-list");
    EXPECT_EQ(limit(), 100);
    ASSERT_TRUE(waitUntil([&] { return shownCount() == 73; }));
    // 73 is fewer than the limit of 100: the end of the list asks for nothing more.
    scrollToEnd("product-list");
    EXPECT_EQ(limit(), 100);
}

TEST_F(PosScreenLayoutUiTest, AQueryOfOnlySpacesIsNoSearchAndPagingStillWorks) {
    signIn();
    // 60 products fill the first page of 50 and leave some over, so the list can still ask for
    // more. If the spaces counted as a search, paging would be off and the limit would stay at 50.
    for (int i = 1; i <= 60; ++i) addProduct(i, QStringLiteral("Item %1").arg(i), 5000);
    ASSERT_TRUE(load({400, 800}));
    ASSERT_TRUE(waitUntil([&] { return shownCount() == 50; }));
    typeQuery("   ");
    EXPECT_FALSE(model()->showingSearch());
    EXPECT_EQ(shownCount(), 50);
    scrollToEnd("product-list");
    EXPECT_EQ(limit(), 100);
}

TEST_F(PosScreenLayoutUiTest, WideSearchResultsBeatTheChosenCategoryAndDoNotPage) {
    signIn();
    addProduct(1, "Basmati Rice", 5000, 9000, std::nullopt, 0, "staples");
    addProduct(2, "Paracetamol", 5000, 3000, std::nullopt, 0, "medical_pharmacy");
    addProduct(3, "Bandage", 5000, 2500, std::nullopt, 0, "medical_pharmacy");
    // The category is chosen before the screen loads, so the first list is already the pharmacy
    // one. Rice lies outside it and can only appear through the search.
    h.container().read(posCategoryProvider).set(QStringLiteral("medical_pharmacy"));
    ASSERT_TRUE(load({1280, 800}));
    ASSERT_TRUE(waitShown("product-card-p-2"));
    EXPECT_FALSE(h.isShown("product-card-p-1"));
    typeQuery("basmati");
    ASSERT_TRUE(waitShown("product-card-p-1"));
    EXPECT_FALSE(h.isShown("product-card-p-2"));
    EXPECT_TRUE(model()->showingSearch());
    // Both figures are 0, so the view reports itself at its end with nothing left to scroll. The
    // limit still stays at its first 50.
    model()->scrolled(0, 0);
    EXPECT_EQ(limit(), 50);

    typeQuery("zzzq");
    ASSERT_TRUE(waitShown("pos-empty"));
    EXPECT_EQ(h.text("pos-empty"), QStringLiteral("No products match \"zzzq\""));
}

TEST_F(PosScreenLayoutUiTest, PhoneLowStockShowsOnlyLowProductsAndSaysWhenNoneIs) {
    signIn();
    // Quantities are in thousandths: 500 is half a unit and 1000 is the alert level. Sugar cubes
    // share the search word but have 9 units, so the filter has to drop them from the matches.
    addProduct(1, "Sugar", 500, 4500, std::nullopt, 1000);  // low: 0.5 under an alert of 1
    addProduct(2, "Sugar cubes", 9000, 6000, std::nullopt, 1000);
    addProduct(3, "Salt", 9000, 2000, std::nullopt, 1000);
    ASSERT_TRUE(load({400, 800}));
    ASSERT_TRUE(waitShown("product-card-p-3"));
    h.container().read(billingLowStockOnlyProvider).set(true);
    ASSERT_TRUE(waitUntil([&] { return shownCount() == 1; }));
    EXPECT_TRUE(h.isShown("product-card-p-1"));

    typeQuery("sugar");
    // The sugar card was on screen before the typing, so seeing it proves nothing yet. The test
    // waits for the search itself and then checks which matches are left.
    ASSERT_TRUE(waitUntil([&] { return model()->showingSearch(); }));
    h.settle(100);
    EXPECT_TRUE(h.isShown("product-card-p-1"));
    EXPECT_FALSE(h.isShown("product-card-p-2"));

    typeQuery("salt");
    ASSERT_TRUE(waitShown("pos-empty"));
    EXPECT_EQ(h.text("pos-empty"), QStringLiteral("No products match \"salt\""));

    // No query and nothing low any more.
    typeQuery("");
    // Takes sugar from 500 to 5500, over its alert of 1000. It leaves the low list through the
    // live query, and the empty view changes from the no-match text to the low-stock one.
    runTask(h.container().read(productRepositoryProvider).applyStockIn(QStringLiteral("p-1"), 5000));
    ASSERT_TRUE(waitUntil([&] { return h.text("pos-empty") == QStringLiteral("No item is low on stock."); }));
}

TEST_F(PosScreenLayoutUiTest, AnEmptyCatalogueSaysSoAndAnUnknownCodeSaysNothing) {
    signIn();
    ASSERT_TRUE(load({1280, 800}));
    ASSERT_TRUE(waitShown("pos-empty"));
    EXPECT_EQ(h.text("pos-empty"), QStringLiteral("No products yet"));
    typeQuery("8901234567890");
    h.pressKey(Qt::Key_Return);
    // An unknown code puts no text on the screen, so there is no item to wait for. The test waits
    // for the outcome in the search state and then checks that the empty text is blank.
    ASSERT_TRUE(waitUntil([&] {
        const auto& o = h.container().read(omniSearchProvider).state().get().outcome;
        return o && std::holds_alternative<BarcodeNotFound>(*o);
    }));
    h.settle();
    EXPECT_EQ(model()->emptyText(), QString());
    // The unknown-code sound beeps again 160 ms later; let it end with the test.
    timers.advance(200);
    h.settle();
}

TEST_F(PosScreenLayoutUiTest, AddingFromACardPutsOneUnitOnTheBillAndRefocusesTheSearch) {
    signIn();
    addProduct(1, "Rice", 5000, 9000);
    ASSERT_TRUE(load({1280, 800}));
    ASSERT_TRUE(waitShown("add-p-1"));
    ASSERT_TRUE(h.click("add-p-1"));
    // Rice is the only product, so it is row 0. One unit is 1000 thousandths; the minus button
    // takes the same amount off, which brings the row back to 0.
    ASSERT_TRUE(waitUntil([&] { return model()->products()->rows().at(0).inBillMilli == 1000; }));
    EXPECT_TRUE(waitUntil([&] { return h.item("omni-search-field")->hasActiveFocus(); }));
    ASSERT_TRUE(waitShown("card-minus-p-1"));
    ASSERT_TRUE(h.click("card-minus-p-1"));
    EXPECT_TRUE(waitUntil([&] { return model()->products()->rows().at(0).inBillMilli == 0; }));
}

// Records which item pages the cards open.
class RecordingCatalogueFlows : public CatalogueFlows {
public:
    RecordingCatalogueFlows() : CatalogueFlows(nullptr) {}
    // The co_return makes this a coroutine that finishes without waiting for anything. Taking the
    // id by value gives the coroutine a copy of its own.
    QCoro::Task<void> openProductPage(QString productId) override {
        opened.push_back(productId);
        co_return;
    }
    // Ids are kept in call order with repeats, so a page opened twice shows as two entries.
    std::vector<QString> opened;
};

TEST_F(PosScreenLayoutUiTest, ACardsDetailsButtonOpensThatProductsItemPage) {
    auto flows = std::make_shared<RecordingCatalogueFlows>();
    // Goes in before load(), so the card's button reaches the recorder. The test holds the same
    // shared pointer and reads the ids from it afterwards.
    h.container().overrideWithValue<CatalogueFlows>(catalogueFlowsProvider, flows);
    signIn();
    addProduct(1, "Rice", 5000, 9000);
    ASSERT_TRUE(load({1280, 800}));
    ASSERT_TRUE(waitShown("details-p-1"));
    ASSERT_TRUE(h.click("details-p-1"));
    ASSERT_TRUE(waitUntil([&] { return flows->opened.size() == 1; }));
    EXPECT_EQ(flows->opened.front(), QStringLiteral("p-1"));
}

TEST_F(PosScreenLayoutUiTest, ComingBackIntoViewAsksForTheSearchFieldOnlyAfterBeingCovered) {
    signIn();
    ASSERT_TRUE(load({1280, 800}));
    // The spy is attached after loading, so a focus request made while the screen came up is not
    // counted. The first true follows no false and asks for nothing; two falses in a row still
    // lead to just one request.
    QSignalSpy asked(model(), &PosScreenModel::focusSearchRequested);
    model()->noteCurrent(true);
    EXPECT_EQ(asked.count(), 0);
    model()->noteCurrent(false);
    model()->noteCurrent(false);
    EXPECT_EQ(asked.count(), 0);
    model()->noteCurrent(true);
    EXPECT_EQ(asked.count(), 1);
}

TEST_F(PosScreenLayoutUiTest, ASheetClosedOverThePhoneLayoutGivesTheSearchFieldTheFocusBack) {
    signIn();
    addProduct(1, "Rice", 5000);
    ASSERT_TRUE(load({400, 800}));
    ASSERT_TRUE(waitShown("product-list"));
    ASSERT_TRUE(h.click("billing-view"));
    ASSERT_TRUE(waitShown("view-option-cards"));
    // While the sheet is open the field must be without focus, or the check at the end would prove
    // nothing. Choosing cards also swaps the product area, so the focus has to come back across
    // that change.
    EXPECT_FALSE(h.item("omni-search-field")->hasActiveFocus());
    ASSERT_TRUE(h.click("view-option-cards"));
    ASSERT_TRUE(waitShown("product-cards"));
    EXPECT_TRUE(waitUntil([&] { return h.item("omni-search-field")->hasActiveFocus(); }));
}

TEST_F(PosScreenLayoutUiTest, AFailedCardActionSaysTheShortMessageAndLeavesTheScreenUsable) {
    h.container().overrideWithValue(takeOneOffCartProvider,
                                    std::make_shared<TakeOneOff>([](QString) -> QCoro::Task<void> {
                                        throw std::runtime_error("draft: write failed");
                                        // Never reached, yet needed: it makes the lambda a
                                        // coroutine, so the exception is stored in the task and
                                        // surfaces when that is awaited. Without it the throw
                                        // would leave the call itself.
                                        co_return;
                                    }));
    signIn();
    addProduct(1, "Rice", 5000);
    ASSERT_TRUE(load({1280, 800}));
    ASSERT_TRUE(waitShown("product-card-p-1"));
    // Called on the model, so no bill line or minus button is needed. The text of the exception
    // must not reach the cashier; the bar shows the general message instead.
    model()->removeOne(QStringLiteral("p-1"));
    ASSERT_TRUE(waitShown("pos-message"));
    EXPECT_EQ(h.text("pos-message-text"), QStringLiteral("That did not work. Please try again."));
    EXPECT_TRUE(h.isShown("add-p-1"));
}

TEST_F(PosScreenLayoutUiTest, TheMessageBarShowsWhatTheScreenIsToldForAFewSeconds) {
    signIn();
    ASSERT_TRUE(load({1280, 800}));
    h.container().read(posMessagesProvider).say(QStringLiteral("Saved"));
    h.settle();
    EXPECT_TRUE(h.isShown("pos-message"));
    EXPECT_EQ(h.text("pos-message-text"), QStringLiteral("Saved"));
    // The bar leaves by itself after a while, so this wait is given a longer limit than the
    // others.
    EXPECT_TRUE(waitUntil([&] { return !h.isShown("pos-message"); }, 6000));
}

}  // namespace
}  // namespace tavelko

namespace tavelko {
namespace {

class PosShellBackTest : public test::PosScreenTest {};

// The first half runs without a screen and plays the drawer with an entry of its own; the second
// half loads the screen and checks the line count.
TEST_F(PosShellBackTest, TheShellsBackKeyReadsTheOpenDrawersAndTheBillsLines) {
    signIn();
    const QString rice = addProduct(1, "Rice", 5000);
    Container& k = h.container();
    auto& back = k.read(homeShellBackProvider);
    EXPECT_FALSE(back.collapseBillDrawer());

    // The flag is shared by the test and both callbacks of the entry. std::exchange closes the
    // drawer and answers whether it was open, so the first collapse gives true and the second
    // false.
    auto open = std::make_shared<bool>(true);
    auto entry = std::make_shared<BillDrawerBackEntry>(BillDrawerBackEntry{
        [open] { return *open; }, [open] { return std::exchange(*open, false); }});
    k.read(billDrawerBackProvider).add(entry);
    EXPECT_TRUE(back.collapseBillDrawer());
    EXPECT_FALSE(back.collapseBillDrawer());
    // Taken out again so that the made-up drawer is gone before the real screen loads.
    k.read(billDrawerBackProvider).remove(entry);

    // The billing screen keeps the line count live while it shows.
    ASSERT_TRUE(load());
    EXPECT_EQ(back.billLineCount(), 0);
    auto product = runTask(k.read(productRepositoryProvider).byId(rice));
    // Adds 1000 thousandths, one unit of a product not yet on the bill, which makes one line. The
    // count arrives through the loaded screen, hence the wait.
    runTask(k.read(addToCartProvider)(*product, 1000));
    EXPECT_TRUE(waitUntil([&] { return back.billLineCount() == 1; }));
}

}  // namespace
}  // namespace tavelko
