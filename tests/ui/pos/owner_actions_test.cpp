/*
 * Runs OwnerActions against a real database and fake screens, and checks which menu entries exist,
 * who may run them and what the screen says afterwards. A test sets the role, starts an entry by
 * its key text, lets the event loop settle, then compares the opened screens and the recorded
 * messages. Waiting is driven by fake timers, so delays pass only when a test advances them. Later
 * tests put rows into the outbox or local_meta first, since sign-out and the message after a
 * customer-search save depend on that stored state.
 */
#include "ui/pos/owner_actions_fixture.h"

#include "data/repositories/device_identity_repository.h"
#include "data/session/session_state.h"
#include "l10n/app_localizations.h"
#include "l10n/device_text.h"
#include "l10n/texts/billing_owner_texts.h"
#include "providers/page_stack.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using namespace test;

// Order matters: the menu tests compare whole lists, so a moved entry fails just as a missing one
// does.
const QStringList kTwelve{"add-item", "upi-settings", "customer-search", "low-stock-sharing", "counters", "lan-hub",
                          "connect-devices", "shift", "tallies", "sign-in-devices", "language", "sign-out"};

QStringList keysOf(const std::vector<OwnerEntry>& entries) {
    QStringList out;
    for (OwnerEntry e : entries) out.append(ownerEntryKey(e));
    return out;
}

QStringList keysOf(const QVariantList& rows) {
    QStringList out;
    for (const auto& r : rows) out.append(r.toMap().value("key").toString());
    return out;
}

QStringList labelsOf(const QVariantList& rows) {
    QStringList out;
    for (const auto& r : rows) out.append(r.toMap().value("label").toString());
    return out;
}

// actions_ belongs to this class, so it is destroyed before the fixture's destructor closes the
// views and before the counters it reports into go away.
class OwnerActionsTest : public OwnerActionsFixture, public ::testing::Test {
protected:
    // Built on first use, so a test can set the role, the stored data and further overrides before
    // OwnerActions exists. After actions_ is reset, the next call builds a fresh one.
    OwnerActions& actions() {
        if (!actions_) actions_ = std::make_unique<OwnerActions>(h.container());
        return *actions_;
    }
    // Lets queued work and coroutines go on. It does not move the fake timers, so a flow waiting
    // on them stays suspended until the test advances time.
    void settle() { drainEvents(30); }
    void putMeta(const char* key, const char* value) {
        const QString k = QString::fromLatin1(key), v = QString::fromLatin1(value);
        write([k, v](db::Tx& tx) { meta::put(tx, k, v); });
    }
    // Answers every dialog the page stack is asked to show with `answer`, recording its
    // view and properties.
    void answerDialogs(QVariant answer) {
        auto& stack = h.container().read(pageStackProvider);
        // Needed before a dialog can be shown: without a host the sign-out flow asks nothing and
        // stops.
        stack.attachHost();
        QObject::connect(&stack, &PageStack::showRequested, &stack,
                         [this, &stack, answer](int id, const QString& file, const QVariantMap& props, int) {
                             shownViews.append(file);
                             shownProps.append(props);
                             // Closing is queued so that the answer arrives after the show request
                             // has returned, as it would from a person, and not in the middle of
                             // the signal.
                             QMetaObject::invokeMethod(&stack, [&stack, id, answer] { stack.close(id, answer); },
                                                       Qt::QueuedConnection);
                         });
    }

    std::unique_ptr<OwnerActions> actions_;
    QStringList shownViews;
    QList<QVariantMap> shownProps;
};

TEST_F(OwnerActionsTest, MenusListTheTwelveEntriesInOrderWithoutSellerOrComputerSignIn) {
    EXPECT_EQ(keysOf(ownerEntries(false, false)), kTwelve);
    // The two values only ever add the seller entry or swap connecting devices for the
    // computer sign-in.
    QStringList both = kTwelve;
    // Swaps one entry out and puts two in, giving thirteen. Each insert lands directly before
    // sign-in-devices, so the order there becomes tallies, add-seller, pc-sign-in,
    // sign-in-devices.
    both.removeAll("connect-devices");
    both.insert(both.indexOf("sign-in-devices"), "add-seller");
    both.insert(both.indexOf("sign-in-devices"), "pc-sign-in");
    EXPECT_EQ(keysOf(ownerEntries(true, true)), both);

    setRole("OWNER");
    // Even with all three access values set, the current menu keeps to the twelve entries.
    h.container().read(roleAccessProvider).set(RoleAccess{true, true, true});
    EXPECT_EQ(keysOf(actions().currentOwnerEntries()), kTwelve);
    const QVariantList rows = actions().ownerEntriesList();
    EXPECT_EQ(keysOf(rows), kTwelve);
    // The language row has an empty label, yet the loop below still requires an icon for it.
    EXPECT_EQ(labelsOf(rows), (QStringList{"Add item", "UPI settings", "Customer search", "Share with salespeople",
                                           "Counters", "Local hub", "Connect devices", "Counter shift",
                                           "Shift tallies", "Sign-in and devices", "", "Sign out"}));
    for (const auto& r : rows) EXPECT_FALSE(r.toMap().value("icon").toString().isEmpty()) << r.toMap().value("key").toString().toStdString();
    EXPECT_EQ(actions().ownerEntryLabel(OwnerEntry::addSeller), "Add salesperson account");
    EXPECT_EQ(actions().ownerEntryLabel(OwnerEntry::pcSignIn), "Sign in on a computer");

    // Hidden from the menus, both still run by their key texts.
    actions().runOwnerEntry("pc-sign-in");
    settle();
    EXPECT_EQ(calls["pcSignIn"], 1);
}

TEST_F(OwnerActionsTest, LabelsAndRowsFollowTheLanguage) {
    setRole("CASHIER");
    int changes = 0;
    QObject::connect(&actions(), &OwnerActions::entriesChanged, [&] { ++changes; });
    // setTexts takes a non-const pointer while the lookup returns a const reference, hence the
    // cast. The same form is used wherever a test changes the language.
    actions().setTexts(const_cast<AppLocalizations*>(&lookupAppLocalizations(AppLanguage::Hi)));
    EXPECT_GE(changes, 1);
    EXPECT_EQ(labelsOf(actions().deviceEntriesList()).front(), QString::fromUtf8("काउंटर C2 · कैशियर"));
    EXPECT_EQ(labelsOf(actions().ownerEntriesList()).front(), QString::fromUtf8("सामान जोड़ें"));
}

TEST_F(OwnerActionsTest, DeviceMenuRowsFollowTheRole) {
    struct Case {
        const char* role;
        QStringList keys;
        QString info;
    };
    // Only cashiers and helpers get a device menu. The helper has the sent carts where the cashier
    // has the shift, and no connect-devices row; an owner or a device without identity gets an
    // empty list.
    const Case cases[] = {
        {"CASHIER", {"info", "shift", "shop-wifi", "connect-devices", "language", "unpair"}, "Counter C2 · Cashier"},
        {"HELPER", {"info", "sent", "shop-wifi", "language", "unpair"}, "Counter C2 · Helper"},
        {"OWNER", {}, {}},
        {nullptr, {}, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.role ? k.role : "no identity");
        setRole(k.role);
        const QVariantList rows = actions().deviceEntriesList();
        EXPECT_EQ(keysOf(rows), k.keys);
        EXPECT_EQ(actions().isOwnerDevice(), k.role && std::string(k.role) == "OWNER");
        // An empty list has no first or last row, so the checks below must be skipped for it.
        if (rows.isEmpty()) continue;
        EXPECT_EQ(rows.front().toMap().value("label").toString(), k.info);
        // The info row is a heading that names the counter and role; it cannot be chosen.
        EXPECT_FALSE(rows.front().toMap().value("enabled").toBool());
        EXPECT_EQ(rows.back().toMap().value("label").toString(), "Unpair this device");
    }
    // A role this app does not know is shown as stored.
    EXPECT_EQ(roleLabel("AUDITOR", englishTexts()), "AUDITOR");
}

TEST_F(OwnerActionsTest, EveryRoleRuleHoldsWhenTheEntryRuns) {
    struct Case {
        const char* role;
        const char* key;
        const char* opens;  // nullptr: nothing happens
    };
    // The role is tested by running the key directly, not by looking at a menu, so an entry hidden
    // from a role must also refuse to run for it. The rows with an unknown key, an empty key, info
    // and Add-Item show that other texts are ignored and that case counts.
    const Case cases[] = {
        {"CASHIER", "shift", "shift"},
        {"OWNER", "shift", "shift"},
        {"HELPER", "shift", nullptr},
        {"CASHIER", "sent", nullptr},
        {"OWNER", "sent", nullptr},
        {"HELPER", "sent", "sentCarts"},
        {"CASHIER", "shop-wifi", "lanConnect"},
        {"HELPER", "shop-wifi", "lanConnect"},
        {"OWNER", "shop-wifi", nullptr},
        {"OWNER", "counters", "counters"},
        {"CASHIER", "counters", nullptr},
        {"OWNER", "lan-hub", "lanHub"},
        {"HELPER", "lan-hub", nullptr},
        {"OWNER", "tallies", "tallies"},
        {"CASHIER", "tallies", nullptr},
        {"OWNER", "sign-in-devices", "signInDevices"},
        {"CASHIER", "sign-in-devices", nullptr},
        {"OWNER", "low-stock-sharing", "lowStockSharing"},
        {"CASHIER", "low-stock-sharing", nullptr},
        {"OWNER", "add-item", "addItem"},
        {"CASHIER", "add-item", nullptr},
        {"OWNER", "customer-search", "customerSearch"},
        {"HELPER", "customer-search", nullptr},
        {"CASHIER", "upi-settings", "upiSettings"},
        {"CASHIER", "connect-devices", "connectDevices"},
        {"OWNER", "pc-sign-in", "pcSignIn"},
        {"OWNER", "nonsense", nullptr},
        {"OWNER", "", nullptr},
        {"OWNER", "info", nullptr},
        {"OWNER", "Add-Item", nullptr},
        {nullptr, "shift", nullptr},
        {nullptr, "sign-out", nullptr},
        {nullptr, "unpair", nullptr},
    };
    // Answering yes means that a dialog opened by mistake would not stop the flow. The check on
    // shownViews catches it, above all for sign-out and unpair without an identity.
    answerDialogs(true);
    // A saved customer search would be followed by messages, and each case here expects silence.
    customerSearchSaves = false;
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.role ? k.role : "no identity") + " " + k.key);
        // The fakes hold a reference to this same map, so clearing it restarts their counts.
        // Without that, the total of 1 would fail from the second opened screen on.
        calls.clear();
        said.clear();
        shownViews.clear();
        setRole(k.role);
        actions().runOwnerEntry(QString::fromLatin1(k.key));
        settle();
        if (k.opens) {
            EXPECT_EQ(calls[k.opens], 1);
            EXPECT_EQ(callCount(), 1);
        } else {
            EXPECT_EQ(callCount(), 0);
        }
        EXPECT_TRUE(shownViews.isEmpty());
        EXPECT_TRUE(said.isEmpty()) << said.join('|').toStdString();
    }
}

TEST_F(OwnerActionsTest, AddSellerStartsTheSellerSignUpOnlyOnAnUnpairedOwnersReadyDevice) {
    const DeviceIdentity owner{"shop-1", "dev-1", "C1", "OWNER"};
    // The identity must be stored before the session starts, since that is what brings it to the
    // ready state asserted below.
    runTask(h.container().read(deviceIdentityRepositoryProvider).save(owner));
    auto& session = h.container().read(sessionControllerProvider);
    runTask(session.start());
    ASSERT_TRUE(session.state()->is<SessionReady>());
    actions().runOwnerEntry("add-seller");
    // Checked without settling first: the session has already changed when runOwnerEntry returns.
    EXPECT_TRUE(session.state()->is<SessionNeedsSeller>());
}

TEST_F(OwnerActionsTest, AddingAnItemSaysWhatHappenedAndPutsOneUnitOnTheBillWhenAsked) {
    setRole("OWNER");
    const db::ShopProductRow tea = product(12, "Tea", "PCS", 5000);
    struct Case {
        const char* name;
        std::optional<AddItemOutcome> answer;
        QStringList said;
        bool onBill;
    };
    // A new item and one brought back both go on the bill and differ only in the message. A closed
    // sheet leaves neither a message nor a bill line.
    const Case cases[] = {
        {"new item", AddItemOutcome{AddItemOutcome::Kind::added, tea}, {"Added Tea (#12)"}, true},
        {"brought back", AddItemOutcome{AddItemOutcome::Kind::broughtBack, tea}, {"Brought back Tea (#12)"}, true},
        {"sheet closed", std::nullopt, {}, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        said.clear();
        catalogue->addAnswer = k.answer;
        catalogue->barcodes.clear();
        std::vector<std::pair<QString, qint64>> added;
        // The callback stands in for the bill. It gets the product and a quantity in thousandths:
        // 1000 is one piece, whatever the stock of 5000.
        actions().addItemFlow(QStringLiteral("8901234567890"), [&](const db::ShopProductRow& p, qint64 milli) {
            // The message comes first.
            EXPECT_EQ(said.size(), 1);
            added.emplace_back(p.id, milli);
        });
        settle();
        ASSERT_EQ(catalogue->barcodes.size(), 1u);
        EXPECT_EQ(catalogue->barcodes.front(), QStringLiteral("8901234567890"));
        EXPECT_EQ(shown(), k.said);
        if (k.onBill) {
            ASSERT_EQ(added.size(), 1u);
            EXPECT_EQ(added.front(), std::make_pair(QStringLiteral("p12"), qint64(1000)));
        } else {
            EXPECT_TRUE(added.empty());
        }
    }
    // The menu entry opens the sheet without a barcode.
    said.clear();
    catalogue->barcodes.clear();
    catalogue->addAnswer = AddItemOutcome{AddItemOutcome::Kind::added, tea};
    actions().runOwnerEntry("add-item");
    settle();
    ASSERT_EQ(catalogue->barcodes.size(), 1u);
    EXPECT_FALSE(catalogue->barcodes.front().has_value());
    EXPECT_EQ(shown(), QStringList{"Added Tea (#12)"});
}

TEST_F(OwnerActionsTest, AnUnknownScanBecomesANewItemWithOneUnitOnTheActiveBill) {
    setRole("OWNER");
    // product() builds a row in memory only, so item 7 is also added here under the same code; the
    // bill is expected to refer to it as p7.
    add(7, "GROCERY_STAPLES", 5000);
    catalogue->addAnswer = AddItemOutcome{AddItemOutcome::Kind::added, product(7, "Item 7", "PCS", 5000)};
    actions().addItemForBill("8901234567890");
    auto& drafts = h.container().read(draftBillRepositoryProvider);
    // addItemForBill returns before its work is done, so the test polls until an active draft
    // exists before reading its items.
    ASSERT_TRUE(waitUntil([&] { return runTask(drafts.activeDraft()).has_value(); }));
    const auto draft = runTask(drafts.activeDraft());
    const auto items = runTask(drafts.items(draft->id));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().shopProductId, "p7");
    EXPECT_EQ(items.front().qtyMilli, 1000);
    EXPECT_EQ(shown(), QStringList{"Added Item 7 (#7)"});
}

// A flow that fails (a sheet, page or dialog of another part breaking) is not silent: the
// screen says the general sentence, as after any other failed action.
TEST_F(OwnerActionsTest, AFlowThatFailsSaysTheGeneralSentence) {
    struct Case {
        const char* role;
        const char* key;
        const char* screen;
    };
    // Two entries run as cashier and helper, because the owner is refused there and the failing
    // screen would not be reached.
    const std::vector<Case> cases{
        {"OWNER", "add-item", "addItem"},
        {"OWNER", "upi-settings", "upiSettings"},
        {"OWNER", "customer-search", "customerSearch"},
        {"OWNER", "low-stock-sharing", "lowStockSharing"},
        {"OWNER", "counters", "counters"},
        {"OWNER", "lan-hub", "lanHub"},
        {"OWNER", "connect-devices", "connectDevices"},
        {"OWNER", "shift", "shift"},
        {"OWNER", "tallies", "tallies"},
        {"OWNER", "sign-in-devices", "signInDevices"},
        {"OWNER", "pc-sign-in", "pcSignIn"},
        {"CASHIER", "shop-wifi", "lanConnect"},
        {"HELPER", "sent", "sentCarts"},
    };
    faults.fail = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        setRole(c.role);
        calls.clear();
        said.clear();
        actions().runOwnerEntry(QString::fromLatin1(c.key));
        settle();
        // Exactly one opening: the failure is reported and the flow is not tried again.
        EXPECT_EQ(calls[c.screen], 1);
        EXPECT_EQ(shown(), QStringList{"That did not work. Please try again."});
    }
    // Stock in, from the shortage dialog or the add-item sheet, in the chosen language.
    setRole("OWNER");
    calls.clear();
    said.clear();
    actions().setTexts(const_cast<AppLocalizations*>(&lookupAppLocalizations(AppLanguage::Hi)));
    actions().stockIn(product(3, "Rice", "KG", 1000));
    settle();
    EXPECT_EQ(calls["stockIn"], 1);
    EXPECT_EQ(shown(), QStringList{QString::fromUtf8("यह नहीं हो पाया। कृपया फिर से कोशिश करें।")});
}

TEST_F(OwnerActionsTest, ANewItemThatCannotGoOnTheBillSaysTheGeneralSentenceAfterAdded) {
    setRole("OWNER");
    // Only the step that puts the item on the bill is made to fail, so the add-item sheet itself
    // still succeeds and its message is said.
    h.container().overrideWithValue(
        addToCartProvider,
        std::make_shared<AddToCart>([](db::ShopProductRow, qint64) -> QCoro::Task<std::optional<StockShort>> {
            throw std::runtime_error("draft: write failed");
            // Never reached, but the co_return makes this lambda a coroutine. The exception is
            // therefore delivered to whoever awaits the task, like a real failed write, and is not
            // thrown out of the call.
            co_return std::nullopt;
        }));
    catalogue->addAnswer = AddItemOutcome{AddItemOutcome::Kind::added, product(7, "Item 7", "PCS", 5000)};
    actions().addItemForBill("8901234567890");
    settle();
    EXPECT_EQ(shown(), (QStringList{"Added Item 7 (#7)", "That did not work. Please try again."}));
}

TEST_F(OwnerActionsTest, AFlowThatFailsAfterTheScreenEndedSaysNothing) {
    setRole("OWNER");
    faults.fail = true;
    // Holds the sheet open on the fake timers, so the screen can be ended while the flow is still
    // suspended.
    catalogue->holdOpen = &timers;
    actions().addItemFlow(std::nullopt);
    settle();
    actions().disposeOwnerActions();
    // The sheet goes on now and throws at its fault check, after the screen was disposed. The
    // count of 1 below shows that the flow did start, so the silence is not due to a sheet that
    // never opened.
    timers.advance(1000);
    settle();
    EXPECT_EQ(calls["addItem"], 1);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(OwnerActionsTest, StockInSaysTheNewStockInTheWordOrderOfEachLanguage) {
    setRole("OWNER");
    const db::ShopProductRow rice = product(3, "Rice", "KG", 1000);
    db::ShopProductRow after = rice;
    after.totalAvailableMilli = 2500;
    // The message must come from the row the sheet returns: 2500 reads as 2.5 kg, while the row
    // passed in still holds 1000.
    catalogue->stockInAnswer = after;
    // An existing item chosen in the add-item sheet goes to its stock-in.
    catalogue->addAnswer = AddItemOutcome{AddItemOutcome::Kind::stockInInstead, rice};
    actions().runOwnerEntry("add-item");
    settle();
    EXPECT_EQ(catalogue->stockInFor, QStringList{"p3"});
    EXPECT_EQ(shown(), QStringList{"Rice: 2.5 kg in stock"});

    said.clear();
    actions().setTexts(const_cast<AppLocalizations*>(&lookupAppLocalizations(AppLanguage::Hi)));
    actions().stockIn(rice);
    settle();
    EXPECT_EQ(shown(), QStringList{QString::fromUtf8("Rice: स्टॉक 2.5 kg")});

    said.clear();
    // A stock-in sheet closed without a result says nothing, not even a clear, which is why said
    // is checked here and not shown().
    catalogue->stockInAnswer.reset();
    actions().stockIn(rice);
    settle();
    EXPECT_TRUE(said.isEmpty());

    // Not the owner: no sheet.
    setRole("CASHIER");
    actions().stockIn(rice);
    settle();
    // The counts are not cleared in this test: the three owner runs make 3, and a sheet for the
    // cashier would have made it 4.
    EXPECT_EQ(calls["stockIn"], 3);
}

TEST_F(OwnerActionsTest, AnOutcomeArrivingAfterTheScreenEndedIsNotSaid) {
    setRole("OWNER");
    catalogue->addAnswer = AddItemOutcome{AddItemOutcome::Kind::added, product(12, "Tea", "PCS", 5000)};
    catalogue->holdOpen = &timers;
    actions().runOwnerEntry("add-item");
    settle();
    // Destroys the object outright while its flow is suspended, where the failure test above only
    // disposes it. The resumed flow must cope with its owner being gone.
    actions_.reset();
    timers.advance(1000);
    settle();
    EXPECT_EQ(calls["addItem"], 1);
    EXPECT_TRUE(said.isEmpty());
}

TEST_F(OwnerActionsTest, SignOutBlockedByUnsentWorkSaysWhyInTheRightPluralForm) {
    struct Case {
        const char* name;
        AppLanguage language;
        int pendingSales;
        bool unsentSetting;
        int refused;
        QString expected;
    };
    // Pending sales and an unsent setting are added together: 2 sales and 1 setting give "3
    // changes". Refused events are named only when nothing is unsent, so 1 pending with 2 refused
    // speaks of the 1 change alone.
    const Case cases[] = {
        {"two sales and a setting", AppLanguage::En, 2, true, 0,
         "3 changes have not been sent to the server yet. Signing out now would lose them. Try again once they have "
         "been sent."},
        {"one refused event", AppLanguage::En, 0, false, 1,
         "1 item needs your attention (a change the server refused, or something the shop's Wi-Fi dropped) and has "
         "not been looked at. Review it first (the red bar at the bottom), then sign out."},
        {"unsent work comes before attention", AppLanguage::En, 1, false, 2,
         "1 change has not been sent to the server yet. Signing out now would lose it. Try again once it has been "
         "sent."},
        {"two refused events", AppLanguage::En, 0, false, 2,
         "2 items need your attention (a change the server refused, or something the shop's Wi-Fi dropped) and have "
         "not been looked at. Review them first (the red bar at the bottom), then sign out."},
        {"hindi, one change", AppLanguage::Hi, 1, false, 0,
         lookupAppLocalizations(AppLanguage::Hi).billingOwner().oaUnsentChanges(1)},
        {"kannada, three changes", AppLanguage::Kn, 2, true, 0,
         lookupAppLocalizations(AppLanguage::Kn).billingOwner().oaUnsentChanges(3)},
    };
    setRole("OWNER");
    // The question is answered yes, so what stops the sign-out in each case is the unsent or
    // refused work, not the person.
    answerDialogs(true);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Rows from the case before would add to the counts, so both tables are cleaned. In LIKE
        // the underscore matches any one character, so the pattern covers shop_upi_pending and
        // every other key with something after "shop".
        write([](db::Tx& tx) {
            tx.rawUpdate(QStringLiteral("DELETE FROM sync_outbox_queue"), {}, {QStringLiteral("sync_outbox_queue")});
            tx.rawUpdate(QStringLiteral("DELETE FROM local_meta WHERE key LIKE 'shop_%'"), {}, {QStringLiteral("local_meta")});
        });
        // The s and r prefixes keep event ids apart: 1 pending and 2 refused become s0, r0 and r1.
        for (int i = 0; i < k.pendingSales; ++i) addOutboxEvent(QStringLiteral("s%1").arg(i), "PENDING");
        for (int i = 0; i < k.refused; ++i) addOutboxEvent(QStringLiteral("r%1").arg(i), "REJECTED");
        if (k.unsentSetting) putMeta("shop_upi_pending", "1");
        said.clear();
        actions().setTexts(const_cast<AppLocalizations*>(&lookupAppLocalizations(k.language)));
        actions().runOwnerEntry("sign-out");
        ASSERT_TRUE(waitUntil([&] { return !said.isEmpty(); }));
        EXPECT_EQ(shown(), QStringList{k.expected});
        // The identity is still there, so the sign-out was really held back and not merely
        // commented on.
        EXPECT_TRUE(h.container().read(deviceIdentityProvider).get().has_value());
    }
    // One dialog for each case: the question is asked once, and before the unsent work is
    // reported.
    EXPECT_EQ(shownViews.size(), std::size(cases));
    EXPECT_EQ(shownViews.front(), "src/ui/pos/SignOutDialog.qml");
    EXPECT_FALSE(shownProps.front().value("paired").toBool());
}

TEST_F(OwnerActionsTest, SignOutAsksFirstAndDoesNothingOnNo) {
    // This event would block the sign-out with a message if the flow went on after "no", so the
    // silence below shows that it ended at the answer.
    addOutboxEvent("s1", "PENDING");
    setRole("CASHIER");
    answerDialogs(false);
    actions().runOwnerEntry("unpair");
    ASSERT_TRUE(waitUntil([&] { return shownViews.size() == 1; }));
    // The answer is queued behind the recorded dialog, so the loop must run further before silence
    // means anything.
    drainEvents(100);
    // A paired counter is asked the unpair question.
    EXPECT_TRUE(shownProps.front().value("paired").toBool());
    EXPECT_TRUE(said.isEmpty());
}

TEST_F(OwnerActionsTest, SignOutWithoutAPageHostAsksNothingAndDoesNothing) {
    // As above, unsent work would be reported if the flow passed the question. No host is attached
    // here, so it has to stop before that.
    addOutboxEvent("s1", "PENDING");
    setRole("OWNER");
    actions().runOwnerEntry("sign-out");
    drainEvents(100);
    EXPECT_TRUE(said.isEmpty());
}

// --- after a save of the customer-search sheet ---------------------------------------

const QString kSaving = "Saved. Sending to the server…";
const QString kSent = "Saved and sent to the server.";
const QString kRefused =
    "Saved on this device only: the server refused this choice, so customers do not see it. Open Customer search "
    "to change it.";
const QString kNotYet =
    "Saved on this device. Not sent to the server yet; it goes out as soon as this device can reach the server.";

// Starts each test as an owner whose customer-search choice is stored but still waiting to go to
// the server. The message after "Saved. Sending…" then depends on what happens to that pending
// mark within six seconds.
class AfterASave : public OwnerActionsTest {
protected:
    AfterASave() {
        setRole("OWNER");
        // The saved change waits to be pushed.
        putMeta("shop_discovery_pending", "1");
    }
    // Returns with the saving message said and the flow waiting for an outcome. On an already sent
    // or refused change, the outcome may follow without any timer being moved.
    void save() {
        actions().runOwnerEntry("customer-search");
        ASSERT_TRUE(waitUntil([&] { return !said.isEmpty() && said.back() == kSaving; }));
        settle();
    }
    void pushed() {
        // Removing the mark is how the flow learns that the server has the change; no push takes
        // place in these tests.
        write([](db::Tx& tx) { meta::remove(tx, QStringLiteral("shop_discovery_pending")); });
    }
};

TEST_F(AfterASave, TwoSavesWithinTheWaitShowOnlyTheSecondOutcome) {
    save();
    // On the fake clock the first save is at 0 and the second at 3000, so their waits would end at
    // 6000 and 9000.
    timers.advance(3000);
    save();
    // The first save's six seconds end here; its wait was cancelled and says nothing.
    timers.advance(3000);
    settle();
    EXPECT_EQ(shown(), (QStringList{kSaving, kSaving}));
    pushed();
    ASSERT_TRUE(waitUntil([&] { return shown().size() == 3; }));
    // Moves from 6000 to 16000, well past the second wait's end at 9000. Once "sent" has been
    // said, the not-yet message must not follow.
    timers.advance(10000);
    settle();
    EXPECT_EQ(shown(), (QStringList{kSaving, kSaving, kSent}));
    // Each message replaced the one on screen.
    EXPECT_EQ(said, (QStringList{"", kSaving, "", kSaving, "", kSent}));
}

TEST_F(AfterASave, WithTheServerOutOfReachTheNotYetMessageComesAfterSixSeconds) {
    save();
    // Stops one millisecond short of the six seconds, then adds it, which fixes the limit exactly.
    timers.advance(5999);
    settle();
    EXPECT_EQ(shown(), QStringList{kSaving});
    timers.advance(1);
    ASSERT_TRUE(waitUntil([&] { return shown().size() == 2; }));
    EXPECT_EQ(said, (QStringList{"", kSaving, "", kNotYet}));
}

TEST_F(AfterASave, ARefusedPushSaysSoAtOnce) {
    // The pending mark is still set as well, so this also shows that a refusal is reported without
    // waiting for the timeout.
    putMeta("shop_discovery_push_refused", "1");
    save();
    ASSERT_TRUE(waitUntil([&] { return shown().size() == 2; }));
    EXPECT_EQ(shown(), (QStringList{kSaving, kRefused}));
    // The refusal ended the wait: when the six seconds are over, no third message appears.
    timers.advance(6000);
    settle();
    EXPECT_EQ(shown().size(), 2);
}

TEST_F(AfterASave, AnAlreadySentChangeSaysSentAtOnce) {
    // With the mark gone before the save, the outcome is known at once and no time has to pass.
    pushed();
    save();
    ASSERT_TRUE(waitUntil([&] { return shown().size() == 2; }));
    EXPECT_EQ(shown(), (QStringList{kSaving, kSent}));
}

TEST_F(AfterASave, NothingMoreOnceTheScreenEndsOrWithoutASave) {
    save();
    actions().disposeOwnerActions();
    // Both things that could bring an outcome happen after the screen ended, first the timeout and
    // then the push, and neither is said.
    timers.advance(6000);
    pushed();
    drainEvents(100);
    EXPECT_EQ(shown(), QStringList{kSaving});

    said.clear();
    // The disposed object is dropped so that the second half runs on a new one, for a sheet closed
    // without saving.
    actions_.reset();
    customerSearchSaves = false;
    actions().runOwnerEntry("customer-search");
    drainEvents(50);
    // One opening from save() and one from this run: the sheet did open, so the silence comes from
    // nothing having been saved.
    EXPECT_EQ(calls["customerSearch"], 2);
    EXPECT_TRUE(said.isEmpty());
}

}  // namespace
}  // namespace tavelko
