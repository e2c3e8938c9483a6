/*
 * Tests the billing screen's header: the phone's green band, the wide top bar, the bell, the owner
 * and device menus, and the popup announcing carts handed to this counter. Tests write to the
 * database or set providers, load the screen for a role, and wait for live values to reach the
 * view. Flows that would open other screens are replaced by recorders, so a click is judged by
 * what it asked for. Roles and overrides are set before loading, and the popup's timeout runs on a
 * clock the test moves by hand.
 */
#include "data/repositories/draft_bill_repository.h"
#include "data/repositories/handover_records.h"
#include "l10n/app_localizations.h"
#include "l10n/rupee_format.h"
#include "providers/core_providers.h"
#include "providers/feature_ports.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "providers/restock_providers.h"
#include "ui/pos/pos_header_model.h"
#include "ui/pos/pos_screen_model.h"
#include "ui/pos/pos_screen_rules.h"
#include "ui/theme/theme.h"

#include "ui/pos/pos_screen_fixture.h"

#include <QColor>
#include <QFont>
#include <QQuickItem>

namespace tavelko {
namespace {

using test::PosScreenTest;
using test::QmlTestHarness;
using test::runTask;
using test::waitUntil;

// The flows the bell and the popup open, recorded instead of shown.
class RecordingShiftScreens : public ShiftScreens {
public:
    // The base class gets a null argument; the overrides below use nothing of it.
    RecordingShiftScreens() : ShiftScreens(nullptr) {}
    QCoro::Task<void> showHandoverInbox(std::function<void()> onCart) override {
        ++inboxOpened;
        // The callback is kept after the flow has ended, so a test can later play the part of a
        // cart being used in the inbox. The flow itself returns at once, as if the inbox had been
        // closed.
        lastOnCart = std::move(onCart);
        co_return;
    }
    QCoro::Task<void> openTallies() override {
        ++talliesOpened;
        co_return;
    }
    int inboxOpened = 0;
    int talliesOpened = 0;
    std::function<void()> lastOnCart;
};

// Stands in for the catalogue flows: it notes the barcode a sheet was asked for and answers with
// an outcome the test chose beforehand.
class RecordingCatalogueFlows : public CatalogueFlows {
public:
    RecordingCatalogueFlows() : CatalogueFlows(nullptr) {}
    QCoro::Task<void> openRestockInbox() override {
        ++restockOpened;
        co_return;
    }
    QCoro::Task<std::optional<AddItemOutcome>> showAddItemSheet(std::optional<QString> barcode) override {
        sheetBarcodes.push_back(barcode);
        // An empty outcome is the default, meaning the sheet closed without a result.
        co_return nextOutcome;
    }
    int restockOpened = 0;
    std::vector<std::optional<QString>> sheetBarcodes;
    std::optional<AddItemOutcome> nextOutcome;
};

class PosHeaderUiTest : public PosScreenTest {
protected:
    // Both recorders already exist here, since member initialisers run before the constructor's
    // body. The overrides must precede load(), when the screen starts using the providers.
    PosHeaderUiTest() {
        h.container().overrideWithValue<ShiftScreens>(shiftScreensProvider, shifts);
        h.container().overrideWithValue<CatalogueFlows>(catalogueFlowsProvider, catalogue);
    }

    // Needs a loaded screen: before load() there is no model to cast, and the result of the cast
    // is used unchecked.
    PosHeaderModel* header() { return qobject_cast<PosScreenModel*>(screenModel())->header(); }

    // A second call with the same key replaces the value, which is how tests change a setting
    // under a shown header. The last argument names the table written, so live readers of
    // local_meta can be told of the raw statement.
    void putMeta(const QString& key, const QString& value) {
        runTask(database().transaction([key, value](db::Tx& tx) {
            tx.rawUpdate(QStringLiteral("INSERT OR REPLACE INTO local_meta(key, value) VALUES(?, ?)"), {key, value},
                         {QStringLiteral("local_meta")});
        }));
    }

    // A cart handed to this counter; not yet seen.
    void addCart(const QString& billId, qint64 token, const QString& from, qint64 grossPaise,
                 const QString& source = QStringLiteral("CLOUD"), qint64 createdAtMs = 1000) {
        // The bill number is built from the sender, so a cart from C3 is C3-0003. The seen time is
        // left unset, which makes the cart unseen. Tests that add a second cart pass a later
        // creation time than the default 1000.
        auto row = db::IncomingHandoversCompanion::insert(test::kPosShop, billId, from + QStringLiteral("-0003"), token,
                                                          from, createdAtMs, grossPaise, QStringLiteral("[]"), 0);
        row.source = source;
        runTask(database().transaction([&db = database(), row](db::Tx& tx) { tx.insert(db.incomingHandovers(), row); }));
    }
    // Both carts in one commit, as one poll delivers them.
    void addTwoCarts() {
        auto a = db::IncomingHandoversCompanion::insert(test::kPosShop, QStringLiteral("b-1"), QStringLiteral("C3-0001"),
                                                        1, QStringLiteral("C3"), 1000, 10000, QStringLiteral("[]"), 0);
        auto b = db::IncomingHandoversCompanion::insert(test::kPosShop, QStringLiteral("b-2"), QStringLiteral("C4-0001"),
                                                        2, QStringLiteral("C4"), 2000, 20000, QStringLiteral("[]"), 0);
        // Two separate commits could be announced one after the other, each as a single cart; one
        // transaction makes them arrive as a pair.
        runTask(database().transaction([&db = database(), a, b](db::Tx& tx) {
            tx.insert(db.incomingHandovers(), a);
            tx.insert(db.incomingHandovers(), b);
        }));
    }
    // Lists the bill ids of carts without a seen time. An announced cart leaves this list once the
    // header has marked it.
    std::vector<QString> unseenIds() {
        auto rows = runTask(database().read([&db = database()](db::Db& d) {
            std::vector<QString> ids;
            for (const auto& r : d.select(db.incomingHandovers()))
                if (!r.seenAtMs) ids.push_back(r.billId);
            return ids;
        }));
        return rows;
    }

    // Waits for the text as well as the popup, because an earlier announcement may still be
    // showing when the next one arrives.
    bool waitPopup(const QString& text) {
        return waitUntil([&] { return h.isShown("handover-popup") && h.text("handover-popup-text") == text; });
    }
    // The pause lets the menu finish opening, so that a following click or row count meets rows in
    // place.
    bool openMenu(const QString& face) {
        if (!h.click(face)) return false;
        h.settle(300);
        return true;
    }
    QColor colorOf(const QString& key) { return h.property(key, "color").value<QColor>(); }
    // The keys of an open menu's rows, top to bottom, each checked 48 high.
    QStringList menuKeys(const QString& menuKey) {
        // An unknown menu yields an empty list, so the comparison with the expected keys fails
        // instead of crashing.
        QStringList keys;
        QObject* menu = h.find(menuKey);
        if (!menu) return keys;
        const int count = menu->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem* row = nullptr;
            // The menu is a QML object without a C++ type here, so its rows are fetched by a call
            // by name. A null row is skipped and leaves the list shorter than the expected one.
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, i));
            if (!row) continue;
            EXPECT_EQ(row->height(), 48) << row->objectName().toStdString();
            keys << row->objectName();
        }
        return keys;
    }
    // Empty when no product has that id; callers that dereference the result must have added the
    // product first.
    std::optional<db::ShopProductRow> productRow(const QString& id) {
        return runTask(database().read(
            [&db = database(), id](db::Db& d) { return d.selectOne(db.shopProducts(), QStringLiteral("WHERE id = ?"), {id}); }));
    }
    // The watch on the cart starts with the first call and lives as long as the fixture.
    // Quantities are in thousandths, so 1000 is one unit.
    qint64 onBill(const QString& productId) {
        if (!cart) cart = watchLive(h.container(), cartQuantitiesProvider);
        const auto q = cart->valueOr({});
        const auto it = q.find(productId);
        return it == q.end() ? 0 : it->second;
    }
    std::shared_ptr<Live<std::map<QString, qint64>>> cart;

    std::shared_ptr<RecordingShiftScreens> shifts = std::make_shared<RecordingShiftScreens>();
    std::shared_ptr<RecordingCatalogueFlows> catalogue = std::make_shared<RecordingCatalogueFlows>();
};

TEST_F(PosHeaderUiTest, TheOwnersBandShowsTheCounterAndTheNextBillNumberOfAtLeastFourDigits) {
    signIn("OWNER", "C1");
    // Padding goes up to four digits and cuts nothing: 7 becomes 0007, while 12345 below stays as
    // it is.
    putMeta(QStringLiteral("next_bill_number"), QStringLiteral("7"));
    ASSERT_TRUE(load({400, 800}));
    ASSERT_TRUE(waitShown("green-header"));
    EXPECT_TRUE(waitUntil([&] { return h.text("header-subtitle") == QStringLiteral("Counter C1 · Bill C1-0007"); }))
        << h.text("header-subtitle").toStdString();
    // The number follows the stored value while the band shows.
    putMeta(QStringLiteral("next_bill_number"), QStringLiteral("12345"));
    EXPECT_TRUE(waitUntil([&] { return h.text("header-subtitle") == QStringLiteral("Counter C1 · Bill C1-12345"); }))
        << h.text("header-subtitle").toStdString();
    EXPECT_TRUE(h.isShown("owner-menu"));
    EXPECT_FALSE(h.isShown("device-menu"));
    EXPECT_TRUE(h.isShown("pos-bell"));
}

TEST_F(PosHeaderUiTest, ACashiersBandShowsItsRoleAndNoBillNumberAndItsBellOffersCartsOnly) {
    signIn("CASHIER", "C2");
    putMeta(QStringLiteral("next_bill_number"), QStringLiteral("7"));
    ASSERT_TRUE(load({400, 800}));
    ASSERT_TRUE(waitShown("green-header"));
    // A bill number is stored for this device too, so its absence from the band comes from the
    // role and not from missing data.
    EXPECT_EQ(h.text("header-subtitle"), QStringLiteral("Counter C2 · Cashier"));
    EXPECT_FALSE(h.isShown("owner-menu"));
    EXPECT_TRUE(h.isShown("device-menu"));
    EXPECT_FALSE(h.isShown("billing-add-item"));
    ASSERT_TRUE(h.isShown("pos-bell"));
    ASSERT_TRUE(openMenu("pos-bell"));
    EXPECT_TRUE(h.isShown("bell-carts"));
    EXPECT_FALSE(h.isShown("bell-offers"));
}

TEST_F(PosHeaderUiTest, AHelperHasNoBellAndItsBandNamesItsRole) {
    signIn("HELPER", "C5");
    ASSERT_TRUE(load({400, 800}));
    ASSERT_TRUE(waitShown("green-header"));
    EXPECT_EQ(h.text("header-subtitle"), QStringLiteral("Counter C5 · Helper"));
    EXPECT_FALSE(h.isShown("pos-bell"));
    // Being hidden is not enough: a bell that kept its width would leave a gap in the band.
    EXPECT_EQ(h.item("pos-bell")->width(), 0);
    EXPECT_TRUE(h.isShown("device-menu"));
    EXPECT_FALSE(h.isShown("owner-menu"));
}

TEST_F(PosHeaderUiTest, TheTitleIsTheTrimmedShopNameOrTavelko) {
    signIn();
    ASSERT_TRUE(load({400, 800}));
    ASSERT_TRUE(waitShown("green-header"));
    EXPECT_EQ(h.text("header-title"), QStringLiteral("Tavelko"));
    putMeta(QStringLiteral("shop_payee_name"), QStringLiteral("  Ravi Stores "));
    EXPECT_TRUE(waitUntil([&] { return h.text("header-title") == QStringLiteral("Ravi Stores"); }));
    // Spaces alone trim to nothing, so the title falls back just as it does when no name is
    // stored.
    putMeta(QStringLiteral("shop_payee_name"), QStringLiteral("    "));
    EXPECT_TRUE(waitUntil([&] { return h.text("header-title") == QStringLiteral("Tavelko"); }));
}

TEST_F(PosHeaderUiTest, OneCartFromTheHubIsAnnouncedWithItsWifiTokenCounterAndAmount) {
    signIn("CASHIER", "C2");
    ASSERT_TRUE(load());
    ASSERT_TRUE(waitShown("pos-top-bar"));
    EXPECT_FALSE(h.isShown("handover-popup"));
    // The LAN source is what adds "Wi-Fi" to the wording; carts with the default CLOUD source are
    // announced as plain "Token #".
    addCart(QStringLiteral("b-1"), 12, QStringLiteral("C3"), 25000, QStringLiteral("LAN"));
    const QString english = QStringLiteral("Wi-Fi Token #12 from C3 · ") + formatRupees(25000) + QStringLiteral(" is waiting");
    ASSERT_TRUE(waitPopup(english)) << h.text("handover-popup-text").toStdString();
    // Announcing a cart also marks it seen in the database, which keeps it from being announced
    // again.
    EXPECT_TRUE(waitUntil([&] { return unseenIds().empty(); }));
    // The sending counter comes first in Hindi and Kannada; the text follows the language.
    runTask(QmlTestHarness::language().choose(AppLanguage::Hi));
    EXPECT_TRUE(
        waitPopup(QStringLiteral("C3 से वाई-फ़ाई टोकन #12 · ") + formatRupees(25000) + QStringLiteral(" इंतज़ार में है")))
        << h.text("handover-popup-text").toStdString();
    runTask(QmlTestHarness::language().choose(AppLanguage::Kn));
    EXPECT_TRUE(
        waitPopup(QStringLiteral("C3 ನಿಂದ ವೈ-ಫೈ ಟೋಕನ್ #12 · ") + formatRupees(25000) + QStringLiteral(" ಕಾಯುತ್ತಿದೆ")))
        << h.text("handover-popup-text").toStdString();
    // The language is shared by the whole test program, so it goes back to English for the tests
    // that follow.
    runTask(QmlTestHarness::language().choose(AppLanguage::En));
}

TEST_F(PosHeaderUiTest, TwoCartsArrivingTogetherAreCountedAndBothMarkedSeen) {
    signIn("OWNER", "C1");
    ASSERT_TRUE(load());
    ASSERT_TRUE(waitShown("pos-top-bar"));
    addTwoCarts();
    ASSERT_TRUE(waitPopup(QStringLiteral("2 carts are waiting at the counter")))
        << h.text("handover-popup-text").toStdString();
    // The popup shows a count and no ids, so the database is what tells that both carts were
    // marked, not just one of them.
    EXPECT_TRUE(waitUntil([&] { return unseenIds().empty(); }));
    // Marking them seen is no new announcement: the banner stays as it was.
    h.settle(200);
    // Writing the seen times changes the watched table, and a header that took this for news would
    // replace the text.
    EXPECT_EQ(h.text("handover-popup-text"), QStringLiteral("2 carts are waiting at the counter"));
    runTask(QmlTestHarness::language().choose(AppLanguage::Hi));
    EXPECT_TRUE(waitPopup(QStringLiteral("काउंटर पर 2 कार्ट इंतज़ार में हैं")));
    runTask(QmlTestHarness::language().choose(AppLanguage::En));
}

TEST_F(PosHeaderUiTest, ASecondAnnouncementReplacesTheBannerAndRestartsTheFifteenSecondTimer) {
    signIn("CASHIER", "C2");
    ASSERT_TRUE(load());
    ASSERT_TRUE(waitShown("pos-top-bar"));
    addCart(QStringLiteral("b-1"), 1, QStringLiteral("C3"), 10000);
    ASSERT_TRUE(waitPopup(QStringLiteral("Token #1 from C3 · ") + formatRupees(10000) + QStringLiteral(" is waiting")));
    // Traced on the test's clock: the first cart starts a timer due at 15 s, the second arrives at
    // 10 s and moves the end to 25 s. The check at 20 s is past the first deadline, and the last 5
    // s reach the second.
    timers.advance(10000);
    h.settle();
    EXPECT_TRUE(h.isShown("handover-popup"));
    addCart(QStringLiteral("b-2"), 2, QStringLiteral("C4"), 20000, QStringLiteral("CLOUD"), 2000);
    ASSERT_TRUE(waitPopup(QStringLiteral("Token #2 from C4 · ") + formatRupees(20000) + QStringLiteral(" is waiting")));
    // 10 s after the second: still there (the first timer would have fired at 15 s).
    timers.advance(10000);
    h.settle();
    EXPECT_TRUE(h.isShown("handover-popup"));
    EXPECT_TRUE(header()->popupTimerRunning());
    timers.advance(5000);
    EXPECT_TRUE(waitUntil([&] { return !h.isShown("handover-popup"); }));
    // The timer ends with the popup; a timer left running could hide a later announcement early.
    EXPECT_FALSE(header()->popupTimerRunning());
}

TEST_F(PosHeaderUiTest, DismissHidesThePopupAndOpenOpensTheInboxAndHidesIt) {
    signIn("CASHIER", "C2");
    ASSERT_TRUE(load());
    ASSERT_TRUE(waitShown("pos-top-bar"));
    addCart(QStringLiteral("b-1"), 1, QStringLiteral("C3"), 10000);
    ASSERT_TRUE(waitUntil([&] { return h.isShown("handover-popup"); }));
    ASSERT_TRUE(h.click("handover-popup-dismiss"));
    EXPECT_TRUE(waitUntil([&] { return !h.isShown("handover-popup"); }));
    // Dismissing must stop the timer as well, or its leftover time would cut short the popup of
    // the next cart.
    EXPECT_FALSE(header()->popupTimerRunning());
    EXPECT_EQ(shifts->inboxOpened, 0);

    // A new cart brings the popup back: dismissing concerns the announcement shown, not those to
    // come.
    addCart(QStringLiteral("b-2"), 2, QStringLiteral("C3"), 10000, QStringLiteral("CLOUD"), 2000);
    ASSERT_TRUE(waitUntil([&] { return h.isShown("handover-popup"); }));
    ASSERT_TRUE(h.click("handover-popup-open"));
    EXPECT_TRUE(waitUntil([&] { return shifts->inboxOpened == 1; }));
    EXPECT_FALSE(h.isShown("handover-popup"));
    EXPECT_FALSE(header()->popupTimerRunning());
    // The inbox's cards hide a popup shown meanwhile.
    addCart(QStringLiteral("b-3"), 3, QStringLiteral("C3"), 10000, QStringLiteral("CLOUD"), 3000);
    ASSERT_TRUE(waitUntil([&] { return h.isShown("handover-popup"); }));
    // Checked first because calling an empty std::function throws.
    ASSERT_TRUE(shifts->lastOnCart);
    shifts->lastOnCart();
    EXPECT_TRUE(waitUntil([&] { return !h.isShown("handover-popup"); }));
}

TEST_F(PosHeaderUiTest, AHelperIsNeverAnnouncedCartsAndTheyStayUnseen) {
    signIn("HELPER", "C5");
    ASSERT_TRUE(load());
    ASSERT_TRUE(waitShown("pos-top-bar"));
    addCart(QStringLiteral("b-1"), 1, QStringLiteral("C3"), 10000);
    // Nothing is expected to appear, so there is no condition to wait for; a fixed pause gives a
    // wrong popup time to show.
    h.settle(300);
    EXPECT_FALSE(h.isShown("handover-popup"));
    // The cart stays unseen because nobody was told of it.
    EXPECT_EQ(unseenIds().size(), 1u);
}

TEST_F(PosHeaderUiTest, TheTopBarIsCompactUnder1100WideOrAboveTextScale1Point1) {
    signIn("OWNER", "C1");
    struct Case {
        int width;
        qreal scale;
        bool compact;
    };
    // Either reason is enough: 1000 wide is compact at normal text, and 1200 wide becomes compact
    // at 1.15. A scale of exactly 1.1 is still within the limit.
    const Case cases[] = {{1000, 1.0, true}, {1200, 1.0, false}, {1200, 1.15, true}, {1200, 1.1, false}};
    ASSERT_TRUE(load({1200, 800}));
    ASSERT_TRUE(waitShown("pos-top-bar"));
    for (const auto& c : cases) {
        // All cases run on one loaded screen, so the bar has to switch to compact and back as the
        // scale and width change.
        container().read(textScaleProvider).set(c.scale);
        h.resize(c.width, 800);
        h.settle(100);
        const QString where = QStringLiteral("%1 at %2").arg(c.width).arg(c.scale);
        EXPECT_EQ(h.property("pos-top-bar", "compact").toBool(), c.compact) << where.toStdString();
        // Compact: no "Add Item" label (its tooltip carries it) and the scanner's text only
        // as the mark's tooltip.
        EXPECT_EQ(h.property("top-add-item", "label").toString(), c.compact ? QString() : QStringLiteral("Add Item"))
            << where.toStdString();
        EXPECT_EQ(h.property("top-add-item", "tooltip").toString(), c.compact ? QStringLiteral("Add Item") : QString())
            << where.toStdString();
        EXPECT_EQ(h.isShown("scanner-text"), !c.compact) << where.toStdString();
        EXPECT_TRUE(h.isShown("scanner-ready")) << where.toStdString();
    }
}

TEST_F(PosHeaderUiTest, AtALargeTextScaleTheTopBarDrawsAt1Point2AndCompactsWhileTheBillDrawsAt1Point3) {
    signIn("OWNER", "C1");
    auto& drafts = h.container().read(draftBillRepositoryProvider);
    // Three lines are put on the bill before loading, so the bill pane has content above its
    // finish button when the text grows.
    for (int i = 1; i <= 3; ++i) {
        runTask(drafts.addItemToActiveDraft(1000, addProduct(i, QStringLiteral("Basmati rice %1 kg").arg(i), 100000),
                                            5000));
    }
    ASSERT_TRUE(load({1400, 800}));
    ASSERT_TRUE(waitShown("pos-top-bar"));
    ASSERT_TRUE(waitShown("complete-sale"));
    shot("billing-text-scale-1.0");
    // Reads the pixel size an item is really drawn with, so the scale is checked in the view and
    // not just in the model.
    const auto pixels = [&](const char* key) {
        return h.property(QString::fromLatin1(key), "font").value<QFont>().pixelSize();
    };
    // Pixel sizes are whole numbers, so the expected size is rounded after scaling.
    const auto at = [](const QFont& style, qreal factor) { return qRound(style.pixelSize() * factor); };
    EXPECT_EQ(pixels("scanner-text"), Theme::labelSmall().pixelSize());
    EXPECT_FALSE(h.property("pos-top-bar", "compact").toBool());
    // Both scales lie above the caps of 1.2 for the top bar and 1.3 for the bill, so each must
    // give the same capped sizes. The model still reports the scale that was set.
    for (const qreal scale : {1.5, 2.0}) {
        SCOPED_TRACE(scale);
        container().read(textScaleProvider).set(scale);
        h.settle(50);
        EXPECT_EQ(header()->textScale(), scale);
        EXPECT_EQ(header()->topBarTextScale(), 1.2);
        EXPECT_TRUE(h.property("pos-top-bar", "compact").toBool());
        EXPECT_EQ(pixels("bill-pane-title"), at(Theme::titleMedium(), 1.3));
        // The finish button stays in the pane, whose lines scroll above it.
        const auto sceneRect = [&](const char* key) {
            QQuickItem* it = h.item(QString::fromLatin1(key));
            // Items have coordinates relative to their parents; both rectangles are moved to the
            // scene before they are compared.
            return QRectF(it->mapToScene({0, 0}), it->size());
        };
        EXPECT_TRUE(sceneRect("bill-pane").contains(sceneRect("complete-sale")));
        shot(QStringLiteral("billing-text-scale-%1").arg(scale));
    }
    // Compact hides the scanner's text; at 1.1 it is back, at that size.
    container().read(textScaleProvider).set(1.1);
    h.settle(50);
    EXPECT_FALSE(h.property("pos-top-bar", "compact").toBool());
    // Below the cap of 1.2 the bar follows the setting unchanged.
    EXPECT_EQ(pixels("scanner-text"), at(Theme::labelSmall(), 1.1));
}

// Tests the plain functions behind the top bar without a window, which allows widths such as
// 1099.5 right beside the limit.
TEST(PosTopBarRule, CompactnessFollowsTheWidthAndTheHeldTextScale) {
    struct Case {
        double width;
        double scale;
        bool compact;
    };
    // Compact means narrower than 1100 or a scale above 1.1, so 1100 at 1.1 is still the full bar,
    // and 1.11 is not. A scale below 1 changes nothing.
    const Case cases[] = {{1099.5, 1.0, true}, {1100, 1.0, false}, {1100, 1.1, false},
                          {1100, 1.11, true},  {1400, 2.0, true},  {1400, 0.9, false}};
    for (const auto& c : cases) EXPECT_EQ(posTopBarCompact(c.width, c.scale), c.compact) << c.width << " " << c.scale;
    // The larger of the two scales is cut to 1.2, the smaller passes through.
    EXPECT_EQ(posTopBarTextScale(2.0), 1.2);
    EXPECT_EQ(posTopBarTextScale(1.05), 1.05);
    EXPECT_EQ(posBillNumberDigits(7), QStringLiteral("0007"));
    EXPECT_EQ(posBillNumberDigits(12345), QStringLiteral("12345"));
    EXPECT_EQ(posBillNumberDigits(1000), QStringLiteral("1000"));
}

TEST_F(PosHeaderUiTest, TheScannerMarkIsReadyWhileTheFieldHasTheFocusAndATapGivesItBack) {
    signIn("OWNER", "C1");
    ASSERT_TRUE(load({1300, 800}));
    ASSERT_TRUE(waitShown("scanner-ready"));
    EXPECT_TRUE(waitUntil([&] { return h.text("scanner-text") == QStringLiteral("Scanner ready"); }));
    // The bell takes the focus away when clicked; the mark then asks to be clicked.
    h.item("pos-bell")->forceActiveFocus();
    EXPECT_TRUE(waitUntil([&] { return h.text("scanner-text") == QStringLiteral("Click here to scan"); }));
    ASSERT_TRUE(h.click("scanner-ready"));
    EXPECT_TRUE(waitUntil([&] { return h.text("scanner-text") == QStringLiteral("Scanner ready"); }));
    EXPECT_TRUE(h.item("omni-search-field")->hasActiveFocus());
    // The focus is taken away a second time to show that the scan button returns it too, not just
    // the mark.
    h.item("pos-bell")->forceActiveFocus();
    ASSERT_TRUE(h.click("top-scan"));
    EXPECT_TRUE(waitUntil([&] { return h.item("omni-search-field")->hasActiveFocus(); }));
}

TEST_F(PosHeaderUiTest, TheOwnersBellWithTwoOffersAndNoCartsShowsTheDotAndTheCountsColours) {
    // Two restock offers wait for the owner.
    auto offers = std::make_shared<Live<int>>();
    offers->emit(2);
    auto& registry = h.container().read(liveRegistryProvider);
    // A ready-made live value is placed in the registry under the provider's key, so the header
    // finds 2 there instead of building its own count. This has to happen before load(), when the
    // header starts watching. The kept list holds a reference as well.
    registry.built[{&restockWaitingCountProvider, QString()}] = offers;
    registry.kept.push_back(offers);

    signIn("OWNER", "C1");
    ASSERT_TRUE(load());
    ASSERT_TRUE(waitShown("pos-bell"));
    EXPECT_TRUE(waitUntil([&] { return h.isShown("pos-bell-dot"); }));
    ASSERT_TRUE(openMenu("pos-bell"));
    ASSERT_TRUE(h.isShown("bell-offers"));
    ASSERT_TRUE(h.isShown("bell-carts"));
    EXPECT_EQ(h.text("bell-offers-count"), QStringLiteral("2 waiting"));
    // Colours are written alpha first. A count above zero is red, and a zero is grey, so one menu
    // shows both here.
    EXPECT_EQ(colorOf("bell-offers-count"), QColor::fromRgba(0xFFB91C1C));
    EXPECT_EQ(h.text("bell-carts-count"), QStringLiteral("0 waiting"));
    EXPECT_EQ(colorOf("bell-carts-count"), QColor::fromRgba(0xFF6B7280));
    // One kind of waiting item is enough for this title and for the dot; the carts are at zero.
    EXPECT_EQ(header()->bellTitle(), QStringLiteral("Waiting for you"));

    // Choosing the offers opens the owner's restock inbox.
    ASSERT_TRUE(h.click("bell-offers"));
    EXPECT_TRUE(waitUntil([&] { return catalogue->restockOpened == 1; }));
}

TEST_F(PosHeaderUiTest, TheBellCountsCartsAsTheyArriveAndOpensTheInbox) {
    signIn("OWNER", "C1");
    ASSERT_TRUE(load());
    ASSERT_TRUE(waitShown("pos-bell"));
    // The pause gives the counts time to arrive; without it, the missing dot could merely mean
    // that nothing had been read yet.
    h.settle(200);
    EXPECT_FALSE(h.isShown("pos-bell-dot"));
    EXPECT_EQ(header()->bellTitle(), QStringLiteral("Nothing is waiting"));
    addCart(QStringLiteral("b-1"), 1, QStringLiteral("C3"), 10000);
    EXPECT_TRUE(waitUntil([&] { return h.isShown("pos-bell-dot"); }));
    addCart(QStringLiteral("b-2"), 2, QStringLiteral("C3"), 10000, QStringLiteral("CLOUD"), 2000);
    // The dot is already on from the first cart, so the second is awaited by the count.
    EXPECT_TRUE(waitUntil([&] { return header()->cartsCount() == 2; }));
    ASSERT_TRUE(openMenu("pos-bell"));
    EXPECT_EQ(h.text("bell-carts-count"), QStringLiteral("2 waiting"));
    EXPECT_EQ(colorOf("bell-carts-count"), QColor::fromRgba(0xFFB91C1C));
    EXPECT_EQ(h.text("bell-offers-count"), QStringLiteral("0 waiting"));
    ASSERT_TRUE(h.click("bell-carts"));
    EXPECT_TRUE(waitUntil([&] { return shifts->inboxOpened == 1; }));
}

TEST_F(PosHeaderUiTest, OnlyTheOwnerReachesTheRestockOffers) {
    signIn("CASHIER", "C2");
    ASSERT_TRUE(load());
    ASSERT_TRUE(waitShown("pos-bell"));
    // The cashier's menu has no row for offers, so the model is called directly. This proves that
    // the role is checked in the model too and not just by hiding the row.
    header()->offers();
    header()->chooseBell(QStringLiteral("offers"));
    h.settle(100);
    EXPECT_EQ(catalogue->restockOpened, 0);
}

TEST_F(PosHeaderUiTest, TheOwnerMenuListsTheOwnerEntriesInOrderOnBothLayouts) {
    signIn("OWNER", "C1");
    // The order counts: the list is compared with the menu's rows from top to bottom, on the phone
    // and on the wide layout.
    const QStringList expected{"owner-menu-add-item",      "owner-menu-upi-settings", "owner-menu-customer-search",
                               "owner-menu-low-stock-sharing", "owner-menu-counters", "owner-menu-lan-hub",
                               "owner-menu-connect-devices", "owner-menu-shift",      "owner-menu-tallies",
                               "owner-menu-sign-in-devices", "owner-menu-language",   "owner-menu-sign-out"};
    ASSERT_TRUE(load({400, 800}));
    ASSERT_TRUE(waitShown("owner-menu"));
    EXPECT_FALSE(h.isShown("profile-chip"));
    ASSERT_TRUE(openMenu("owner-menu"));
    EXPECT_EQ(menuKeys("owner-menu-list"), expected);
    EXPECT_EQ(h.text("owner-menu-counters"), QStringLiteral("Counters"));
    // The menu is closed before resizing, so the next click opens it afresh from the wide layout's
    // face.
    h.pressKey(Qt::Key_Escape);
    h.settle(300);

    h.resize(1300, 800);
    ASSERT_TRUE(waitShown("profile-chip"));
    ASSERT_TRUE(openMenu("owner-menu"));
    EXPECT_EQ(menuKeys("owner-menu-list"), expected);
    // The wide face is the profile chip: the counter code in its circle.
    h.pressKey(Qt::Key_Escape);
    h.settle(300);
}

TEST_F(PosHeaderUiTest, ChoosingAddItemRunsTheScreensAddItemAndOtherEntriesRunTheOwnerActions) {
    signIn("OWNER", "C1");
    ASSERT_TRUE(load({1300, 800}));
    ASSERT_TRUE(waitShown("owner-menu"));
    ASSERT_TRUE(openMenu("owner-menu"));
    ASSERT_TRUE(h.click("owner-menu-add-item"));
    // The recorder answers with no outcome, so the sheet counts as closed and the menu can be
    // opened again right after.
    ASSERT_TRUE(waitUntil([&] { return catalogue->sheetBarcodes.size() == 1; }));
    // No barcode is passed, since the sheet was asked for from a menu and not by a scan.
    EXPECT_EQ(catalogue->sheetBarcodes[0], std::nullopt);
    ASSERT_TRUE(openMenu("owner-menu"));
    ASSERT_TRUE(h.click("owner-menu-tallies"));
    EXPECT_TRUE(waitUntil([&] { return shifts->talliesOpened == 1; }));
    // The top bar's button opens the same sheet.
    ASSERT_TRUE(h.click("top-add-item"));
    ASSERT_TRUE(waitUntil([&] { return catalogue->sheetBarcodes.size() == 2; }));
    EXPECT_EQ(catalogue->sheetBarcodes[1], std::nullopt);
}

TEST_F(PosHeaderUiTest, TheDeviceMenuListsTheRowsOfEachPairedRole) {
    struct Case {
        const char* role;
        const char* info;
        QStringList keys;
    };
    // The two roles differ in their rows: a cashier has the shift and connecting devices, a helper
    // has the sent list instead and connects none.
    const Case cases[] = {
        {"CASHIER", "Counter C2 · Cashier",
         {"device-menu-info", "device-menu-shift", "device-menu-shop-wifi", "device-menu-connect-devices",
          "device-menu-language", "device-menu-unpair"}},
        {"HELPER", "Counter C2 · Helper",
         {"device-menu-info", "device-menu-sent", "device-menu-shop-wifi", "device-menu-language",
          "device-menu-unpair"}},
    };
    for (const auto& c : cases) {
        // A fresh screen and container for each role; the old one goes first.
        restart();
        prepare();
        // The new container knows nothing of the constructor's overrides, so the one for the shift
        // flows is made again before loading.
        h.container().overrideWithValue<ShiftScreens>(shiftScreensProvider, shifts);
        signIn(c.role, "C2");
        ASSERT_TRUE(load({1300, 800})) << c.role;
        ASSERT_TRUE(waitShown("device-menu")) << c.role;
        EXPECT_FALSE(h.isShown("owner-menu")) << c.role;
        EXPECT_TRUE(h.isShown("profile-chip")) << c.role;
        ASSERT_TRUE(openMenu("device-menu")) << c.role;
        EXPECT_EQ(menuKeys("device-menu-list"), c.keys) << c.role;
        EXPECT_EQ(h.text("device-menu-info"), QString::fromUtf8(c.info)) << c.role;
        // The first row is a label with the counter and role; being disabled, it cannot be chosen.
        EXPECT_FALSE(h.property("device-menu-info", "enabled").toBool()) << c.role;
        h.pressKey(Qt::Key_Escape);
        h.settle(300);
    }
}

TEST_F(PosHeaderUiTest, TheOwnersUnknownBarcodeOpensAddItemWithItAndPutsTheNewItemOnTheBill) {
    signIn("OWNER", "C1");
    // The product is stored without a barcode, so the code typed below is unknown to the search.
    // The recorder then reports this row as the one the owner has just added.
    const QString id = addProduct(21, QStringLiteral("New Soap"), 5000);
    catalogue->nextOutcome = AddItemOutcome{AddItemOutcome::Kind::added, *productRow(id)};
    ASSERT_TRUE(load({1300, 800}));
    ASSERT_TRUE(waitShown("omni-search-field"));
    h.item(QStringLiteral("omni-search-field"))->forceActiveFocus();
    h.typeText(QStringLiteral("omni-search-field"), QStringLiteral("8901234567897"));
    h.settle(100);
    // Digits followed by Enter are what a scanner sends.
    h.pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return catalogue->sheetBarcodes.size() == 1; }));
    EXPECT_EQ(catalogue->sheetBarcodes[0], std::optional<QString>(QStringLiteral("8901234567897")));
    // The bill gets one unit without a further click: the outcome of the sheet carries the product
    // to add.
    EXPECT_TRUE(waitUntil([&] { return onBill(id) == 1000; }));
}

TEST_F(PosHeaderUiTest, ACashiersUnknownBarcodeOpensNoAddItemSheet) {
    signIn("CASHIER", "C2");
    ASSERT_TRUE(load({1300, 800}));
    ASSERT_TRUE(waitShown("omni-search-field"));
    EXPECT_FALSE(h.isShown("top-add-item"));
    h.item(QStringLiteral("omni-search-field"))->forceActiveFocus();
    h.typeText(QStringLiteral("omni-search-field"), QStringLiteral("8901234567897"));
    h.settle(100);
    h.pressKey(Qt::Key_Return);
    // The error shows that the lookup has finished. Checking for the sheet earlier could pass
    // simply because the code had not been looked up yet.
    EXPECT_TRUE(waitUntil([&] { return h.isShown("omni-search-error"); }));
    h.settle(200);
    EXPECT_TRUE(catalogue->sheetBarcodes.empty());
}

TEST_F(PosHeaderUiTest, TheDiscoveryDotShowsUntilTheOwnerHasSeenTheNotice) {
    signIn("OWNER", "C1");
    ASSERT_TRUE(load({1300, 800}));
    ASSERT_TRUE(waitShown("owner-menu"));
    // No stored notice mark: not seen yet.
    EXPECT_TRUE(waitUntil([&] { return h.isShown("owner-menu-dot"); }));
    // The notice is acknowledged through the repository for the identity that signIn() set, and
    // the dot goes away on the loaded screen without a reload.
    runTask(h.container()
                .read(shopDiscoverySettingsRepositoryProvider)
                .acknowledgeNotice(h.container().read(deviceIdentityProvider).get().value()));
    EXPECT_TRUE(waitUntil([&] { return !h.isShown("owner-menu-dot"); }));
}

}  // namespace
}  // namespace tavelko
