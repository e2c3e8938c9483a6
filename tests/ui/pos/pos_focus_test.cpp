#include "providers/page_stack.h"
#include "providers/pos_providers.h"

#include "ui/pos/pos_screen_fixture.h"

#include <QQuickItem>

#include <functional>

// A USB scanner types into whatever has the focus. Whatever the billing screen opens over
// itself (menus, dialogs, sheets, pages), once it closes the next scan lands on the bill.

namespace tavelko {
namespace {

using test::runTask;
using test::waitUntil;

const QString kBarcode = QStringLiteral("8901000000011");

class PosFocusTest : public test::PosScreenTest {
protected:
    // The billing tab of the home shell under the page host, as the app shows it.
    bool loadInShell(QSize size, const char* role) {
        const bool ok = h.loadSource(QByteArray(R"(
import QtQuick
import Tavelko.App
FocusScope {
    anchors.fill: parent
    PageHost {
        anchors.fill: parent
        HomeShell { anchors.fill: parent; role: DeviceRole.%1 }
    }
}
)")
                                         .replace("%1", role),
                                     size);
        EXPECT_TRUE(ok) << h.errors().toStdString();
        return ok;
    }
    void setUpi() {
        runTask(database().transaction([](db::Tx& tx) {
            for (const auto& [key, value] :
                 {std::pair{"shop_upi_vpa", "shop@bank"}, std::pair{"shop_payee_name", "Shop"}})
                tx.rawUpdate(QStringLiteral("INSERT OR REPLACE INTO local_meta(key, value) VALUES(?, ?)"),
                             {QString::fromUtf8(key), QString::fromUtf8(value)}, {QStringLiteral("local_meta")});
        }));
    }
    qint64 onBill(const QString& productId) {
        if (!cart) cart = watchLive(h.container(), cartQuantitiesProvider);
        const auto q = cart->valueOr({});
        const auto it = q.find(productId);
        return it == q.end() ? 0 : it->second;
    }
    int openViews() { return h.container().read(pageStackProvider).openCount(); }
    // The scanner: the code's digits to the focused item, then Enter. Nothing is focused first.
    void scan(const QString& code) {
        h.typeIntoFocus(code);
        h.pressKey(Qt::Key_Return);
        h.settle(100);
    }
    std::string focusName() {
        QQuickItem* f = h.window()->activeFocusItem();
        if (!f) return "nothing";
        return f->objectName().isEmpty() ? f->metaObject()->className() : f->objectName().toStdString();
    }
    // Scans the rice and checks that one more unit of it is on the bill.
    void scanLandsOnTheBill() {
        const qint64 before = onBill(rice);
        scan(kBarcode);
        EXPECT_TRUE(waitUntil([&] { return onBill(rice) == before + 1000; }))
            << "on the bill: " << onBill(rice) << ", focus on " << focusName();
    }

    // One thing the screen opens over itself, and how the cashier closes it again.
    struct Overlay {
        const char* name;
        std::function<bool()> open;   // false when it could not be opened
        std::function<bool()> shown;  // it is up
        std::function<void()> close;
    };
    void openAndCloseEach(const std::vector<Overlay>& overlays) {
        for (const Overlay& o : overlays) {
            SCOPED_TRACE(o.name);
            ASSERT_TRUE(o.open());
            ASSERT_TRUE(waitUntil(o.shown));
            o.close();
            ASSERT_TRUE(waitUntil([&] { return !o.shown() && openViews() == 0; }));
            h.settle(100);
            scanLandsOnTheBill();
        }
    }

    // A popup up by its key: a menu, or a dialog or sheet of the screen.
    std::function<bool()> shownKey(const QString& key) {
        return [this, key] { return h.isShown(key) || h.property(key, "opened").toBool(); };
    }
    std::function<bool()> aViewOpen() {
        return [this] { return openViews() > 0; };
    }
    std::function<bool()> clicking(const QString& key) {
        return [this, key] { return h.click(key); };
    }
    // Opens a menu and chooses one of its rows.
    std::function<bool()> choosing(const QString& face, const QString& row) {
        return [this, face, row] {
            if (!h.click(face)) return false;
            h.settle(300);
            return h.click(row);
        };
    }
    // The card's secondary action: the quantity pad.
    std::function<bool()> asking(const QString& productId) {
        return [this, productId] {
            QObject* screen = h.find(QStringLiteral("tab-body-pos"));
            return screen && QMetaObject::invokeMethod(screen->property("model").value<QObject*>(), "exactQuantity",
                                                       Q_ARG(QString, productId));
        };
    }
    std::function<void()> escape() {
        return [this] { h.pressKey(Qt::Key_Escape); };
    }

    std::shared_ptr<Live<std::map<QString, qint64>>> cart;
    QString rice;
};

TEST_F(PosFocusTest, EveryOverlayOfTheWideOwnersScreenGivesTheScannerTheSearchFieldBack) {
    signIn("OWNER");
    rice = addProduct(1, "Basmati Rice", 100000, 9000, kBarcode);
    const QString salt = addProduct(2, "Salt", 0, 2000);
    setUpi();
    ASSERT_TRUE(loadInShell({1280, 800}, "Owner"));
    ASSERT_TRUE(waitShown("add-" + rice));
    scanLandsOnTheBill();

    std::vector<Overlay> overlays{
        {"the bell", clicking("pos-bell"), shownKey("pos-bell-menu"), escape()},
        {"the bell's carts", choosing("pos-bell", "bell-carts"), aViewOpen(), escape()},
        {"the bell's restock offers", choosing("pos-bell", "bell-offers"), aViewOpen(), escape()},
        {"the profile menu", clicking("owner-menu"), shownKey("owner-menu-list"), escape()},
        {"the categories menu", clicking("categories-button"), shownKey("categories-menu"), escape()},
        {"a category chosen", clicking("categories-button"), shownKey("categories-menu"),
         [this] { h.click("categories-option-all"); }},
        {"the add-item button", clicking("top-add-item"), aViewOpen(), escape()},
        // The code stays in the field with its error; the cashier clears it.
        {"an unknown barcode",
         [this] {
             scan(QStringLiteral("8909999999999"));
             return true;
         },
         aViewOpen(),
         [this] {
             h.pressKey(Qt::Key_Escape);
             h.click("omni-search-clear");
         }},
        {"the item page", clicking("details-" + rice), aViewOpen(), escape()},
        {"the quantity pad", asking(rice), shownKey("quantity-pad"), escape()},
        {"the short-stock dialog", clicking("add-" + salt), shownKey("not-enough-stock-dialog"), escape()},
        {"stock in from the short-stock dialog",
         [this, salt] {
             return h.click("add-" + salt) && waitUntil([&] { return h.isShown("not-enough-stock-in"); }) &&
                    h.click("not-enough-stock-in");
         },
         aViewOpen(), escape()},
        {"the completion dialog", clicking("complete-sale"), shownKey("complete-bill-dialog"), escape()},
        {"the clear-bill dialog", clicking("clear-bill"), shownKey("clear-bill-dialog"), escape()},
        {"the UPI payment window",
         [this] {
             return h.click("payment-method-UPI_DIRECT") && waitUntil([&] { return h.isShown("show-upi-qr"); }) &&
                    h.click("show-upi-qr");
         },
         aViewOpen(), escape()},
        // Over the whole shell: Back on Billing asks before the app closes.
        {"the exit dialog",
         [this] {
             h.pressKey(Qt::Key_Escape);
             return true;
         },
         shownKey("exit-dialog"), [this] { h.click("exit-cancel"); }},
    };
    for (const char* entry : {"add-item", "upi-settings", "customer-search", "low-stock-sharing", "counters", "lan-hub",
                              "connect-devices", "shift", "tallies", "sign-in-devices", "language", "sign-out"}) {
        overlays.push_back(
            {entry, choosing("owner-menu", QStringLiteral("owner-menu-") + entry), aViewOpen(), escape()});
    }
    openAndCloseEach(overlays);
}

TEST_F(PosFocusTest, EveryOverlayOfACashiersPhoneScreenGivesTheScannerTheSearchFieldBack) {
    signIn("CASHIER");
    rice = addProduct(1, "Basmati Rice", 100000, 9000, kBarcode);
    ASSERT_TRUE(loadInShell({400, 800}, "Cashier"));
    ASSERT_TRUE(waitShown("add-" + rice));
    scanLandsOnTheBill();

    std::vector<Overlay> overlays{
        {"the bell", clicking("pos-bell"), shownKey("pos-bell-menu"), escape()},
        {"the device menu", clicking("device-menu"), shownKey("device-menu-list"), escape()},
        {"the view sheet", clicking("billing-view"), shownKey("view-sheet"), escape()},
        {"a view chosen", clicking("billing-view"), shownKey("view-sheet"),
         [this] {
             // Once the sheet has risen into place.
             h.settle(300);
             ASSERT_TRUE(h.click("view-option-cards"));
             EXPECT_TRUE(waitShown("product-cards"));
         }},
    };
    for (const char* row : {"shift", "shop-wifi", "connect-devices", "language", "unpair"}) {
        overlays.push_back({row, choosing("device-menu", QStringLiteral("device-menu-") + row), aViewOpen(), escape()});
    }
    openAndCloseEach(overlays);
}

}  // namespace
}  // namespace tavelko
