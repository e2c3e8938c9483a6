#include "ui/checkout/upi_settings_sheet.h"

#include "ui/checkout/checkout_fixture.h"

#include "core/async.h"
#include "data/repositories/shop_payment_settings_repository.h"
#include "l10n/refusal_code_text.h"
#include "providers/core_providers.h"
#include "providers/page_stack.h"
#include "providers/repository_providers.h"
#include "providers/session_state_providers.h"
#include "support/coro_runner.h"
#include "support/qml_test_harness.h"
#include "support/qstring_printer.h"
#include "support/temp_app_folder.h"

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QMetaObject>
#include <gtest/gtest.h>

#include <optional>

namespace tavelko {
namespace {

using test::QmlTestHarness;
using test::runTask;
using test::waitUntil;

const QByteArray kHost = R"(
import QtQuick
import Tavelko.App
PageHost {}
)";

// U+1F600: one code point, two UTF-16 units.
const QString kFace = QString::fromUtf8("\xF0\x9F\x98\x80");

// The sheet opened through showUpiSettingsSheet in a page host, over a real database file,
// on a device of the given role.
class SheetFixture : public test::UiFixture {
public:
    explicit SheetFixture(const QString& role = QStringLiteral("OWNER")) { setRole(role); }
    ~SheetFixture() { closeViews(); }

    ShopPaymentSettingsRepository& settings() { return container().read(shopPaymentSettingsRepositoryProvider); }
    ShopPaymentSettings stored() { return runTask(settings().read()); }

    void setRole(const QString& role) { setDevice(role, QStringLiteral("C1"), QStringLiteral("device-1")); }

    bool loadHost(QSize size = {1280, 800}) { return h.loadSource(kHost, size); }

    // Shows the sheet; the answer lands in `result`. Loaded: the stored values are in.
    bool show(bool waitLoaded = true) {
        result.reset();
        launchDetachedFn([this]() -> QCoro::Task<void> {
            const bool saved = co_await showUpiSettingsSheet(h.container());
            result = saved;
        });
        if (!waitLoaded) return h.find("upi-settings-sheet") != nullptr;
        return waitUntil([&] { return h.property("upi-vpa-field", "enabled").toBool(); }, 5000);
    }

    QString field(const QString& key) { return h.text(key); }
    bool saveEnabled() { return h.property("upi-save", "enabled").toBool(); }
    bool save() { return h.click("upi-save"); }
    bool closedWith(bool saved) {
        return waitUntil([&] { return result.has_value(); }, 5000) && *result == saved;
    }

    // Outlives the views: a sheet still open at the end answers while they go.
    std::optional<bool> result;
};

TEST(UpiSettingsSheet, FieldsAndSaveWaitForTheStoredValuesWhichFillTheFields) {
    SheetFixture f;
    runTask(f.settings().save(DeviceIdentity{"shop-1", "device-1", "C1", "OWNER"}, "Ravi Tea Stall", "ravi@okbank"));
    ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
    ASSERT_TRUE(f.show(false));
    // The read is under way: nothing can be typed or saved yet.
    EXPECT_FALSE(f.h.property("upi-vpa-field", "enabled").toBool());
    EXPECT_FALSE(f.h.property("upi-name-field", "enabled").toBool());
    EXPECT_FALSE(f.saveEnabled());
    // The send state is not guessed while the settings load.
    EXPECT_FALSE(f.h.isShown("upi-pending"));

    ASSERT_TRUE(waitUntil([&] { return f.h.property("upi-vpa-field", "enabled").toBool(); }, 5000));
    EXPECT_EQ(f.field("upi-vpa-field"), "ravi@okbank");
    EXPECT_EQ(f.field("upi-name-field"), "Ravi Tea Stall");
    EXPECT_EQ(f.h.text("upi-name-counter"), "14/120");
    EXPECT_TRUE(f.h.property("upi-name-field", "enabled").toBool());
    EXPECT_TRUE(f.saveEnabled());
    EXPECT_TRUE(f.h.isShown("sheet-handle"));
    EXPECT_EQ(f.h.text("upi-settings-title"), "UPI payments");
    EXPECT_EQ(f.h.text("upi-name-help"),
              "This is your shop's name everywhere: on bills, in customer search and on the payment QR. The QR shows "
              "only the first 40 characters.");
    EXPECT_EQ(f.h.text("upi-off-hint"), "Leave the UPI ID empty to turn UPI payments off.");
    EXPECT_FALSE(f.h.isShown("upi-settings-error"));
}

TEST(UpiSettingsSheet, AnIdInCapitalsWithSpacesIsSavedInLowerCaseAndTheSheetClosesWithTrue) {
    SheetFixture f;
    ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
    ASSERT_TRUE(f.show());
    EXPECT_EQ(f.field("upi-vpa-field"), "");
    EXPECT_EQ(f.field("upi-name-field"), "");
    f.h.typeText("upi-vpa-field", "  NAME@BANK  ");
    f.h.typeText("upi-name-field", "Tea Stall");
    EXPECT_FALSE(f.h.isShown("upi-vpa-error"));
    ASSERT_TRUE(f.saveEnabled());

    // Saving shuts the fields and the button until the store answers.
    QMetaObject::invokeMethod(f.h.find("upi-save"), "clicked");
    EXPECT_FALSE(f.h.property("upi-vpa-field", "enabled").toBool());
    EXPECT_FALSE(f.h.property("upi-name-field", "enabled").toBool());
    EXPECT_FALSE(f.saveEnabled());

    ASSERT_TRUE(f.closedWith(true));
    EXPECT_EQ(f.h.container().read(pageStackProvider).openCount(), 0);
    const auto s = f.stored();
    EXPECT_EQ(s.upiVpa, std::optional<QString>("name@bank"));
    EXPECT_EQ(s.payeeName, "Tea Stall");
    EXPECT_TRUE(s.isReadyForUpi());
}

TEST(UpiSettingsSheet, AnIdThatIsNotOneIsFlaggedAtEachKeystrokeAndCannotBeSaved) {
    SheetFixture f;
    ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
    ASSERT_TRUE(f.show());
    f.h.typeText("upi-name-field", "Tea Stall");
    f.h.typeText("upi-vpa-field", "n");
    ASSERT_TRUE(f.h.isShown("upi-vpa-error"));
    EXPECT_EQ(f.h.text("upi-vpa-error"), "Enter a UPI ID like name@bank");
    EXPECT_FALSE(f.saveEnabled());
    f.h.typeText("upi-vpa-field", "amebank");
    EXPECT_TRUE(f.h.isShown("upi-vpa-error"));
    EXPECT_FALSE(f.saveEnabled());
    // A tap on the shut button saves nothing.
    f.save();
    f.h.settle();
    EXPECT_FALSE(f.result.has_value());
    EXPECT_EQ(f.stored(), ShopPaymentSettings{});

    // Blank again is fine: it means UPI off.
    f.clear("upi-vpa-field");
    EXPECT_EQ(f.field("upi-vpa-field"), "");
    EXPECT_FALSE(f.h.isShown("upi-vpa-error"));
    EXPECT_TRUE(f.saveEnabled());
}

TEST(UpiSettingsSheet, ANamePastedLongerThan120CodePointsKeepsItsFirst120) {
    SheetFixture f;
    ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
    ASSERT_TRUE(f.show());
    // 130 characters, the first outside the basic plane: 131 UTF-16 units.
    const QString pasted = kFace + QString(129, QChar('x'));
    QGuiApplication::clipboard()->setText(pasted);
    QObject* name = f.h.find("upi-name-field");
    name->setProperty("focus", true);
    QMetaObject::invokeMethod(name, "paste");
    f.h.settle();
    const QString kept = kFace + QString(119, QChar('x'));
    EXPECT_EQ(f.field("upi-name-field"), kept);
    EXPECT_EQ(f.h.text("upi-name-counter"), "120/120");
    EXPECT_EQ(f.h.property("upi-name-field", "cursorPosition").toInt(), kept.size());

    // At the limit a further letter does not go in, wherever it is typed.
    name->setProperty("cursorPosition", 2);
    f.h.typeText("upi-name-field", "y");
    EXPECT_EQ(f.field("upi-name-field"), kFace + "y" + QString(118, QChar('x')));
    EXPECT_EQ(f.h.text("upi-name-counter"), "120/120");
    EXPECT_EQ(f.h.property("upi-name-field", "cursorPosition").toInt(), 3);

    f.h.typeText("upi-vpa-field", "tea@bank");
    f.save();
    ASSERT_TRUE(f.closedWith(true));
    EXPECT_EQ(f.stored().payeeName, kFace + "y" + QString(118, QChar('x')));
}

TEST(UpiSettingsSheet, AnEmptyIdWithAnEmptyNameTurnsUpiOffAndKeepsTheStoredName) {
    SheetFixture f;
    runTask(f.settings().save(DeviceIdentity{"shop-1", "device-1", "C1", "OWNER"}, "Tea Stall", "tea@bank"));
    ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
    ASSERT_TRUE(f.show());
    f.clear("upi-vpa-field");
    f.clear("upi-name-field");
    EXPECT_EQ(f.h.text("upi-name-counter"), "0/120");
    ASSERT_TRUE(f.saveEnabled());
    f.save();
    ASSERT_TRUE(f.closedWith(true));
    const auto s = f.stored();
    EXPECT_EQ(s.upiVpa, std::nullopt);
    EXPECT_EQ(s.payeeName, "Tea Stall");
    EXPECT_FALSE(s.isReadyForUpi());
}

TEST(UpiSettingsSheet, ARefusedSaveShowsWhyKeepsWhatWasTypedAndStoresNothing) {
    struct Case {
        const char* name;
        const char* role;
        const char* vpa;
        const char* shopName;
        const char* sentence;
        RefusalCode code;
    };
    const Case cases[] = {
        {"an ID without a name", "OWNER", "shop@bank", "", "Enter the shop name customers will see",
         RefusalCode::enterShopName},
        {"a name with markup", "OWNER", "", "Tea <b>", "The shop name cannot have line breaks, tabs, < or >",
         RefusalCode::shopNameChars},
        {"a cashier", "CASHIER", "shop@bank", "Tea Stall", "Only the owner can change the UPI settings",
         RefusalCode::ownerUpiSettings},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SheetFixture f(QString::fromUtf8(c.role));
        ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
        ASSERT_TRUE(f.show());
        f.h.typeText("upi-vpa-field", QString::fromUtf8(c.vpa));
        f.h.typeText("upi-name-field", QString::fromUtf8(c.shopName));
        ASSERT_TRUE(f.saveEnabled());
        f.save();
        ASSERT_TRUE(waitUntil([&] { return f.h.isShown("upi-settings-error"); }, 5000));
        EXPECT_EQ(f.h.text("upi-settings-error"), QString::fromUtf8(c.sentence));
        EXPECT_EQ(f.field("upi-vpa-field"), QString::fromUtf8(c.vpa));
        EXPECT_EQ(f.field("upi-name-field"), QString::fromUtf8(c.shopName));
        EXPECT_TRUE(f.h.property("upi-name-field", "enabled").toBool());
        EXPECT_TRUE(f.saveEnabled());
        EXPECT_FALSE(f.result.has_value());
        EXPECT_EQ(f.stored(), ShopPaymentSettings{});

        // The refusal is kept as its code: a change of language rewords it.
        runTask(QmlTestHarness::language().choose(AppLanguage::Hi));
        f.h.settle();
        EXPECT_EQ(f.h.text("upi-settings-error"), refusalCodeText(c.code, *QmlTestHarness::language().texts()));
        runTask(QmlTestHarness::language().choose(AppLanguage::En));
    }
}

TEST(UpiSettingsSheet, AfterASaveTheUnsentNoteShowsUntilTheServerTakesTheChange) {
    SheetFixture f;
    ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
    ASSERT_TRUE(f.show());
    EXPECT_FALSE(f.h.isShown("upi-pending"));
    f.h.typeText("upi-vpa-field", "tea@bank");
    f.h.typeText("upi-name-field", "Tea Stall");
    f.save();
    ASSERT_TRUE(f.closedWith(true));

    ASSERT_TRUE(f.show());
    ASSERT_TRUE(waitUntil([&] { return f.h.isShown("upi-pending"); }, 5000));
    EXPECT_EQ(f.h.text("upi-pending"), "Not sent to the server yet. It is sent as soon as this device is online.");
    EXPECT_FALSE(f.h.isShown("upi-refused"));
    EXPECT_FALSE(f.h.isShown("upi-name-refused"));
    // The note follows the store while the sheet is open: one value still pending keeps it.
    EXPECT_TRUE(runTask(f.settings().markPushed("tea@bank")));
    f.h.settle(100);
    EXPECT_TRUE(f.h.isShown("upi-pending"));
    EXPECT_TRUE(runTask(f.settings().markNamePushed("Tea Stall", std::nullopt)));
    ASSERT_TRUE(waitUntil([&] { return !f.h.isShown("upi-pending"); }, 5000));
}

TEST(UpiSettingsSheet, RefusedNotesShowWhileRefusedAndLeaveWithTheNextSave) {
    SheetFixture f;
    runTask(f.settings().save(DeviceIdentity{"shop-1", "device-1", "C1", "OWNER"}, "Tea Stall", "tea@bank"));
    runTask(f.settings().markRefused("tea@bank"));
    ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
    ASSERT_TRUE(f.show());
    ASSERT_TRUE(waitUntil([&] { return f.h.isShown("upi-refused"); }, 5000));
    EXPECT_EQ(f.h.text("upi-refused"),
              "The server refused this UPI ID. It still works for payments on this device. Change it and save to try "
              "again.");
    EXPECT_EQ(f.h.property("upi-refused", "font").value<QFont>().weight(), QFont::DemiBold);
    EXPECT_FALSE(f.h.isShown("upi-name-refused"));
    // The name is still waiting to go: that is unsent; the refused ID is not.
    EXPECT_TRUE(f.h.isShown("upi-pending"));

    runTask(f.settings().markNameRefused("Tea Stall"));
    ASSERT_TRUE(waitUntil([&] { return f.h.isShown("upi-name-refused"); }, 5000));
    EXPECT_EQ(f.h.text("upi-name-refused"),
              "The server refused this shop name. It is kept on this device only. Change it and save to try again.");
    EXPECT_TRUE(f.h.isShown("upi-refused"));
    EXPECT_FALSE(f.h.isShown("upi-pending"));

    // Saving the same values again retries them: pending, no longer refused.
    f.save();
    ASSERT_TRUE(f.closedWith(true));
    ASSERT_TRUE(f.show());
    ASSERT_TRUE(waitUntil([&] { return f.h.isShown("upi-pending"); }, 5000));
    EXPECT_FALSE(f.h.isShown("upi-refused"));
    EXPECT_FALSE(f.h.isShown("upi-name-refused"));
}

TEST(UpiSettingsSheet, DismissedItAnswersFalseAndWritesNothing) {
    SheetFixture f;
    ASSERT_TRUE(f.loadHost()) << f.h.errors().toStdString();
    ASSERT_TRUE(f.show());
    f.h.typeText("upi-vpa-field", "tea@bank");
    f.h.typeText("upi-name-field", "Tea Stall");
    f.h.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(f.closedWith(false));
    EXPECT_EQ(f.stored(), ShopPaymentSettings{});
}

TEST(UpiSettingsSheet, TheCheckoutFormsSetUpiIdOpensItAndASaveReadiesTheBillForUpi) {
    test::CheckoutFixture f;
    f.setUpi(false);
    f.startDraft(50000);
    runTask(f.drafts().setPaymentMethod(f.draftId, QStringLiteral("UPI_DIRECT")));
    const QByteArray qml = R"(
import QtQuick
import Tavelko.App
PageHost {
    BillCheckoutForm {
        width: parent.width
        draftId: ")" + f.draftId.toUtf8() + R"("
    }
}
)";
    ASSERT_TRUE(f.h.loadSource(qml, {900, 1000})) << f.h.errors().toStdString();
    ASSERT_TRUE(waitUntil([&] { return f.h.isShown("set-upi-id"); }, 5000));
    EXPECT_FALSE(f.h.property("show-upi-qr", "active").toBool());
    ASSERT_TRUE(f.h.click("set-upi-id"));
    ASSERT_TRUE(waitUntil([&] { return f.h.property("upi-vpa-field", "enabled").toBool(); }, 5000));
    f.h.typeText("upi-vpa-field", "tea@bank");
    f.h.typeText("upi-name-field", "Tea Stall");
    ASSERT_TRUE(f.h.click("upi-save"));
    ASSERT_TRUE(waitUntil([&] { return !f.h.isShown("set-upi-id"); }, 5000));
    EXPECT_FALSE(f.h.isShown("upi-settings-sheet"));
    EXPECT_TRUE(f.waitLabel("show-upi-qr", QString::fromUtf8("Show UPI QR ₹500")));
    EXPECT_TRUE(waitUntil([&] { return f.h.property("show-upi-qr", "active").toBool(); }, 5000));
}

}  // namespace
}  // namespace tavelko
