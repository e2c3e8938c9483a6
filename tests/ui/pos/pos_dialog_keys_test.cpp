/*
 * Drives the billing screen's dialogs by keyboard on a 1280x800 window and checks what each key
 * did to the bill. A table of cases opens a dialog, sends one key, then waits until the dialog is
 * closed and its effect is visible in the live cart quantities. The cases share one screen and one
 * bill, so they run in the listed order and each starts from what the previous one left.
 */
#include "providers/pos_providers.h"

#include "ui/pos/pos_screen_fixture.h"

#include <functional>

// The billing screen's dialogs on a desktop: Enter is the default button, Escape the cancel.

namespace tavelko {
namespace {

using test::waitUntil;

class PosDialogKeysTest : public test::PosScreenTest {
protected:
    PosDialogKeysTest() {
        signIn("OWNER");
        // Stock is counted in thousandths: rice has ten units, salt has none, so adding salt
        // always ends in the short-stock dialog.
        rice = addProduct(1, "Basmati Rice", 10000, 9000);
        salt = addProduct(2, "Salt", 0, 2000);
    }
    // Starts watching the cart on first use and keeps that watch for the whole test. Before the
    // first value arrives, and for a product not on the bill, the answer is 0.
    qint64 onBill(const QString& productId) {
        if (!cart) cart = watchLive(h.container(), cartQuantitiesProvider);
        const auto q = cart->valueOr({});
        const auto it = q.find(productId);
        return it == q.end() ? 0 : it->second;
    }
    bool opened(const QString& dialog) { return h.isShown(dialog); }
    // The card's secondary action.
    bool askQuantity(const QString& productId) {
        return QMetaObject::invokeMethod(screenModel(), "exactQuantity", Q_ARG(QString, productId));
    }
    // Works from a bill without rice: it waits for exactly 1000, one unit, and a second click
    // would make 2000.
    bool putRiceOnTheBill() {
        return h.click("add-" + rice) && waitUntil([&] { return onBill(rice) == 1000; });
    }

    std::shared_ptr<Live<std::map<QString, qint64>>> cart;
    QString rice, salt;
};

TEST_F(PosDialogKeysTest, EnterPressesTheDefaultButtonAndEscapeTheCancelOfEachDialog) {
    ASSERT_TRUE(load({1280, 800}));
    ASSERT_TRUE(waitShown("add-" + rice));

    struct Case {
        const char* name;
        const char* dialog;
        std::function<bool()> open;
        Qt::Key key;
        std::function<bool()> then;  // what the key did, once the dialog is closed
    };
    // Completing empties the bill, so the first clear-bill case adds rice again; its Escape leaves
    // that unit there for the next case to clear.
    const std::vector<Case> cases{
        {"Escape goes back from completing", "complete-bill-dialog", [&] { return h.click("complete-sale"); },
         Qt::Key_Escape, [&] { return onBill(rice) == 1000 && !h.isShown("pos-message"); }},
        {"Enter completes the bill", "complete-bill-dialog", [&] { return h.click("complete-sale"); }, Qt::Key_Return,
         [&] { return onBill(rice) == 0 && h.text("pos-message-text").startsWith("Sale complete · C1-0001"); }},
        {"Escape keeps the bill", "clear-bill-dialog", [&] { return putRiceOnTheBill() && h.click("clear-bill"); },
         Qt::Key_Escape, [&] { return onBill(rice) == 1000; }},
        {"Enter clears the bill", "clear-bill-dialog", [&] { return h.click("clear-bill"); }, Qt::Key_Enter,
         [&] { return onBill(rice) == 0; }},
        // Enter is OK, never Stock IN: nothing opens over the screen.
        {"Enter is OK on the short-stock dialog", "not-enough-stock-dialog", [&] { return h.click("add-" + salt); },
         Qt::Key_Return, [&] { return onBill(salt) == 0 && !opened("complete-bill-dialog"); }},
        {"Escape closes the short-stock dialog", "not-enough-stock-dialog", [&] { return h.click("add-" + salt); },
         Qt::Key_Escape, [&] { return onBill(salt) == 0; }},
        {"Escape cancels the quantity pad", "quantity-pad", [&] { return askQuantity(rice); }, Qt::Key_Escape,
         [&] { return onBill(rice) == 0; }},
    };
    // The first case needs something to complete.
    ASSERT_TRUE(putRiceOnTheBill());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.open());
        ASSERT_TRUE(waitUntil([&] { return opened(c.dialog); }));
        h.pressKey(c.key);
        EXPECT_TRUE(waitUntil([&] { return !opened(c.dialog) && c.then(); }));
        h.settle(200);
    }
}

TEST_F(PosDialogKeysTest, EnterOnTheQuantityPadAddsWhatWasTypedOnce) {
    ASSERT_TRUE(load({1280, 800}));
    ASSERT_TRUE(waitShown("add-" + rice));
    ASSERT_TRUE(askQuantity(rice));
    ASSERT_TRUE(waitUntil([&] { return opened("quantity-pad"); }));
    h.typeText("quantity-pad-field", "3");
    h.pressKey(Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return !opened("quantity-pad") && onBill(rice) == 3000; }));
    // A second add from the same Enter would arrive late and make 6000, so the quantity is read
    // again after a pause.
    h.settle(300);
    EXPECT_EQ(onBill(rice), 3000);
}

}  // namespace
}  // namespace tavelko
