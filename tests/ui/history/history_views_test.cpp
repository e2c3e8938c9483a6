/*
 * Runs the history list and the bill page in a real QML page host and reads them back by object
 * name. A test puts sales in the outbox with sell or enqueue, and bills in the server's table with
 * report, then calls load and checks the texts on screen. Rows are addressed by key: the event id
 * for a local sale, "server:" plus the bill id for a reported bill. Several tests write again
 * after load, relying on the open screen to follow the database by itself. The India time zone and
 * the fake clock must be in place before the screen is loaded, since the expected texts hold local
 * times.
 */
#include "core/async.h"
#include "data/repositories/server_bills_repository.h"
#include "domain/iso_instant.h"
#include "l10n/app_localizations.h"
#include "providers/history_providers.h"
#include "providers/mirror_providers.h"
#include "providers/page_view.h"
#include "providers/repository_providers.h"
#include "support/coro_runner.h"
#include "support/model_checker.h"
#include "support/qstring_printer.h"
#include "support/texts_fit.h"
#include "support/ui_fixture.h"
#include "ui/history/history_screen_model.h"

#include <gtest/gtest.h>
#include <QQuickItem>

#include <nlohmann/json.hpp>

#include <ctime>

namespace tavelko {
namespace {

using test::QmlTestHarness;
using test::runTask;
using test::waitUntil;
using Json = nlohmann::ordered_json;

// The screen sits inside a PageHost so that the bill page opened from a sale has a place to appear
// over the list.
const QByteArray kHost = R"(
import QtQuick
import Tavelko.App
PageHost {
    HistoryScreen { anchors.fill: parent }
}
)";

// 2026-01-01 10:00 in Bengaluru.
constexpr qint64 kMorning = 1767241800000;
// In milliseconds, like kMorning, so kMorning + 75 * kMinute reads as 11:15 am on the screen.
constexpr qint64 kMinute = 60000;

// Times are shown in the device's zone: the tests' device is in India.
class IndiaTime {
public:
    // Both members are read before the body overwrites TZ. Whether it was set is asked separately,
    // because qgetenv gives an empty array for an unset variable as well as for an empty one.
    IndiaTime() : saved_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", "Asia/Kolkata");
        // The C library keeps the zone it has already read, so the changed variable counts only
        // after tzset. From then on kMorning, which is 04:30 UTC, is shown as 10:00 am.
        tzset();
    }
    ~IndiaTime() {
        // An unset TZ is removed again instead of being written back as empty, because an empty TZ
        // means UTC to the C library and not the machine's own zone.
        if (had_) qputenv("TZ", saved_);
        else qunsetenv("TZ");
        // Read once more, so that tests running later in the same process get the restored zone.
        tzset();
    }

private:
    QByteArray saved_;
    bool had_;
};

// Quantity and price travel as decimal strings, as in the sale payload: "1.500" at "60.00" must
// come out as ₹90 in the list.
Json item(const char* product, const char* qty, const char* price) {
    return {{"shopProductId", product}, {"qtySold", qty}, {"unitSellingPrice", price}};
}

// The History tab and the bill page in a page host over a real database file, on a
// cashier's counter C1; the sales are the outbox events the sale repository writes and the
// bills the server reported.
class HistoryViews : public ::testing::Test, public test::UiFixture {
protected:
    // Puts two products in the catalogue. Tests also sell "p-gone", which is left out here on
    // purpose of the "Unknown item" line, so a product with that id must not be added.
    HistoryViews() {
        useFakeClock();
        clock.set(kMorning);
        setActiveShop();
        setDevice(QStringLiteral("CASHIER"));
        // The name carries markup so that the bill page can be checked to show it letter by letter
        // instead of as bold text.
        auto rice = db::ShopProductsCompanion::insert(QStringLiteral("p-rice"), test::kUiShop, 1,
                                                      QStringLiteral("Sona <b>Masoori</b> Rice"),
                                                      QStringLiteral("staples"), QStringLiteral("KG"), 6000, 0, 1);
        rice.isActive = true;
        insertProduct(rice);
        auto soap =
            db::ShopProductsCompanion::insert(QStringLiteral("p-soap"), test::kUiShop, 2, QStringLiteral("Neem Soap"),
                                              QStringLiteral("personal"), QStringLiteral("PCS"), 3500, 0, 1);
        soap.isActive = true;
        insertProduct(soap);
    }
    // The views are closed here, while the members and the base fixture still exist. This body
    // runs first, then india puts the old time zone back, and the UiFixture base goes last.
    ~HistoryViews() override { closeViews(); }

    // Gives false when the QML does not load or the screen does not appear in time. The size is
    // applied after loading, and the settle lets the layout take it up before anything is
    // measured.
    bool load(QSize size = {1280, 800}) {
        if (!h.loadSource(kHost)) return false;
        h.resize(size.width(), size.height());
        h.settle();
        return waitShown(QStringLiteral("history-screen"));
    }

    // A sale of this device, its event created at `atMs`.
    void sell(const QString& eventId, const QString& billId, const QString& number, qint64 atMs, Json items,
              const Json& extra = Json::object()) {
        // Times are written twice for a sale: here as a UTC text and in the outbox row as
        // milliseconds, both from atMs so that they agree.
        Json payload{{"eventId", eventId.toStdString()},
                     {"shopId", test::kUiShop.toStdString()},
                     {"deviceId", "dev-1"},
                     {"billId", billId.toStdString()},
                     {"billNumber", number.toStdString()},
                     {"occurredAt", isoUtcMillis(atMs).toStdString()},
                     {"paymentMethod", "CASH"}};
        // Extra keys replace the defaults of the same name: a split sale passes "paymentMethod" as
        // "SPLIT" and so overrides "CASH". The items are set after this loop, so an "items" key in
        // extra would be lost.
        for (const auto& [k, v] : extra.items()) payload[k] = v;
        payload["items"] = std::move(items);
        enqueue(eventId, QString::fromStdString(payload.dump()), atMs);
    }
    // The outbox row as the sale repository leaves it, written as it is (a payload that does
    // not read included).
    void enqueue(const QString& eventId, const QString& payload, qint64 atMs) {
        // The sequence number grows with each call, whatever atMs says. The unreadable sale of the
        // first test is the fourth call and is therefore shown as "Sale #4". The insert names no
        // status, so the row starts with the table's default, which the screen shows as "Waiting
        // to sync".
        const qint64 seq = ++seq_;
        write([=](db::Tx& tx) {
            tx.rawUpdate(
                QStringLiteral("INSERT INTO sync_outbox_queue (event_id, event_type, payload_json, device_seq, "
                               "created_at_ms) VALUES (?, 'SALE_DELTA', ?, ?, ?)"),
                {eventId, payload, seq, atMs}, {QStringLiteral("sync_outbox_queue")});
        });
    }
    // A null ackVia or lastError is written as SQL NULL, so a call without an error also clears
    // one set before. An event id with no row changes nothing.
    void setStatus(const QString& eventId, const char* status, const char* ackVia, const char* lastError = nullptr) {
        write([=](db::Tx& tx) {
            tx.rawUpdate(QStringLiteral("UPDATE sync_outbox_queue SET status = ?, ack_via = ?, last_error = ? "
                                        "WHERE event_id = ?"),
                         {QString::fromLatin1(status),
                          ackVia ? db::SqlValue(QString::fromLatin1(ackVia)) : db::SqlValue(nullptr),
                          lastError ? db::SqlValue(QString::fromUtf8(lastError)) : db::SqlValue(nullptr), eventId},
                         {QStringLiteral("sync_outbox_queue")});
        });
    }
    // The time of the report is read from the fake clock before the transaction starts and is the
    // same for the whole batch. Reporting a bill id again updates that bill, as the write is an
    // upsert.
    void report(std::vector<ServerBill> bills) {
        const qint64 now = clock.now();
        write([=](db::Tx& tx) { ServerBillsRepository::upsertAll(tx, test::kUiShop, bills, now); });
    }
    // The fields are filled by position, so their order must match ServerBill. The bill has 3
    // items, no discount and a gross equal to its net: 12345 paise shows as ₹123.45. Tests that
    // need a discount or split payments change the fields afterwards.
    static ServerBill serverBill(const QString& id, const QString& number, qint64 atMs, qint64 net,
                                 const QString& counter = QStringLiteral("C2")) {
        return ServerBill{
            id, number, atMs,        QStringLiteral("COMPLETED"), QStringLiteral("UPI_DIRECT"), counter, 3, net,
            0,  net,    std::nullopt};
    }
    // Many cash sales of one line each, a minute apart, the newest last.
    void sellMany(int count) {
        // Ids are padded to four digits, so 120 sales run from e-0000 to e-0119. The payload holds
        // no time, which leaves the order of the list to the row's own columns, and these rise
        // with i.
        for (int i = 0; i < count; ++i) {
            const QString id = QStringLiteral("e-%1").arg(i, 4, 10, QLatin1Char('0'));
            Json payload{{"billId", ("b-" + id).toStdString()},
                         {"billNumber", QStringLiteral("C1-%1").arg(i + 1).toStdString()},
                         {"paymentMethod", "CASH"},
                         {"items", Json::array({item("p-soap", "1.000", "35.00")})}};
            enqueue(id, QString::fromStdString(payload.dump()), kMorning + i * kMinute);
        }
    }

    QString badge(const QString& key) { return h.text(QStringLiteral("sale-badge-") + key + QStringLiteral("-label")); }
    // Taken from the model and not from the painted items, so it also covers rows scrolled out of
    // view.
    QStringList shownKeys() {
        QStringList keys;
        for (const auto& e : model()->rows()->rows()) keys << e.key;
        return keys;
    }
    // Finds the model that the loaded screen created. It is null before load, and the callers use
    // the result without a check, so load has to succeed first.
    HistoryScreenModel* model() { return h.root() ? h.root()->findChild<HistoryScreenModel*>() : nullptr; }
    qint64 limit() { return container().read(historyLimitProvider).get(); }
    // Scrolls the list to its end, as a user's flick would.
    void scrollToEnd() {
        // positionViewAtEnd belongs to the QML ListView and is called by name through the
        // meta-object. The ASSERT leaves only this helper when the list is missing; the calling
        // test goes on.
        auto* list = h.item(QStringLiteral("history-list"));
        ASSERT_TRUE(list);
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        h.settle();
    }
    // True once the page itself is shown. Its contents may arrive later, so callers wait for a
    // text such as bill-when before they compare the rest.
    bool open(const QString& key) {
        if (!h.click(QStringLiteral("sale-") + key)) return false;
        return waitShown(QStringLiteral("bill-detail-page"));
    }
    // Rows are counted as they are shown, not by meaning: with a discount the amount to pay is row
    // 2, without one it moves up to row 1.
    QString total(int row) { return h.text(QStringLiteral("bill-total-%1-amount").arg(row)); }

    // Created before the constructor body runs, and so before any screen that formats a time.
    IndiaTime india;
    qint64 seq_ = 0;
};

TEST_F(HistoryViews, LocalSalesAndServerBillsAreMergedNewestFirstWithTheirTextsAndBadges) {
    sell("e-cash", "b-cash", "C1-0001", kMorning, Json::array({item("p-rice", "1.500", "60.00")}));
    // The lines add up to the two payments: 20 × 60.00 = 1200.00 and 2 × 40.25 = 80.50, together
    // 1280.50. The amount in the list is therefore the same from either side.
    sell("e-split", "b-split", "C1-0002", kMorning + 10 * kMinute,
         Json::array({item("p-rice", "20.000", "60.00"), item("p-soap", "2.000", "40.25")}),
         {{"paymentMethod", "SPLIT"},
          {"payments", Json::array({{{"method", "CASH"}, {"amount", "1200.00"}},
                                    {{"method", "UPI_DIRECT"}, {"amount", "80.50"}}})}});
    sell("e-refused", "b-refused", "C1-0003", kMorning + 20 * kMinute, Json::array({item("p-soap", "1.000", "35.00")}));
    // Cut-off JSON. The sale must still take its place in the list by the time of its row,
    // although nothing in the payload can be read.
    enqueue("e-broken", "{\"billId\":", kMorning + 30 * kMinute);
    setStatus("e-split", "ACKED", "LAN_HUB");
    setStatus("e-refused", "REJECTED", nullptr, "Stock ran out");
    ServerBill cancelled = serverBill("b-other", "C2-0009", kMorning + 5 * kMinute, 12345);
    cancelled.status = QStringLiteral("CANCELLED");
    // The server's copy of this device's first sale is shown once, as the local sale.
    report({cancelled, serverBill("b-cash", "C1-0001", kMorning, 9000, QStringLiteral("C1"))});
    ASSERT_TRUE(load());
    ASSERT_TRUE(waitShown(QStringLiteral("sale-e-cash")));
    test::ModelChecker checker(model()->rows());

    // Newest first by minutes after ten: 30, 20, 10, 5 and 0. The reported b-cash adds no sixth
    // row, as it has the bill id of the local sale.
    EXPECT_EQ(shownKeys(), (QStringList{"e-broken", "e-refused", "e-split", "server:b-other", "e-cash"}));
    EXPECT_EQ(h.text("history-caption"), "Recent sales");
    EXPECT_EQ(h.property("green-app-bar", "title").toString(), "History");

    struct Row {
        const char* key;
        const char* title;
        const char* line;
        const char* amount;
        const char* badge;
    };
    // The money texts differ by place. A row's amount drops the paise of a whole sum and groups
    // thousands (₹90, ₹1,280.50), while the parts of a split payment keep two decimals and no
    // comma (₹1200.00).
    const Row rows[] = {
        {"e-cash", "C1-0001", "1 Jan, 10:00 am · 1 item · Cash", "₹90", "Waiting to sync"},
        {"server:b-other", "C2-0009", "1 Jan, 10:05 am · 3 items · UPI · Cancelled", "₹123.45", "Synced"},
        {"e-split", "C1-0002", "1 Jan, 10:10 am · 2 items · Cash ₹1200.00 + UPI ₹80.50", "₹1,280.50", "Sent to hub"},
        {"e-refused", "C1-0003", "1 Jan, 10:20 am · 1 item · Cash", "₹35", "Rejected"},
        {"e-broken", "Unreadable bill", "Sale #4 on this device could not be read", "", "Waiting to sync"},
    };
    for (const auto& r : rows) {
        const QString key = QString::fromLatin1(r.key);
        SCOPED_TRACE(r.key);
        EXPECT_EQ(h.text(QStringLiteral("sale-title-") + key), QString::fromUtf8(r.title));
        EXPECT_EQ(h.text(QStringLiteral("sale-line-") + key), QString::fromUtf8(r.line));
        EXPECT_EQ(h.text(QStringLiteral("sale-amount-") + key), QString::fromUtf8(r.amount));
        // A row without an amount must hide the item as well; an empty text alone would pass the
        // check above.
        EXPECT_EQ(h.isShown(QStringLiteral("sale-amount-") + key), *r.amount != '\0');
        EXPECT_EQ(badge(key), QString::fromUtf8(r.badge));
    }
    EXPECT_EQ(h.property("sale-badge-e-refused-label", "color").value<QColor>(), QColor(0xB9, 0x1C, 0x1C));
    test::expectTextsFit(h.root(), h.window()->width(), "wide");
    EXPECT_EQ(checker.faults(), QStringList());

    // The badge follows the outbox as the sync worker delivers the sale.
    setStatus("e-cash", "ACKED", "CLOUD");
    EXPECT_TRUE(waitUntil([&] { return badge("e-cash") == "Synced"; }, 5000));

    // The language belongs to the whole harness, not to this fixture, so it is set back to English
    // at the end. The checks in between are EXPECTs, which do not leave the test, so a failed one
    // does not skip that reset.
    test::runTask(QmlTestHarness::language().choose(AppLanguage::Hi));
    h.settle();
    EXPECT_EQ(h.text("history-caption"), QString::fromUtf8("हाल की बिक्री"));
    EXPECT_TRUE(h.text("sale-line-e-split").endsWith(QString::fromUtf8(" · 2 आइटम · नकद ₹1200.00 + UPI ₹80.50")))
        << h.text("sale-line-e-split").toStdString();
    EXPECT_EQ(badge("e-split"), QString::fromUtf8("हब को भेजा गया"));
    EXPECT_EQ(h.text("sale-title-e-broken"), QString::fromUtf8("बिल पढ़ा नहीं जा सका"));
    h.resize(420, 800);
    h.settle();
    test::expectTextsFit(h.root(), h.window()->width(), "narrow hi");
    test::runTask(QmlTestHarness::language().choose(AppLanguage::En));
}

TEST_F(HistoryViews, TheTabSaysWhatItHoldsBeforeSignInWhenEmptyAndWithOnlyLocalSales) {
    // The shop is taken away before loading, as the fixture's constructor has already set one.
    container().read(activeShopIdProvider).set(std::nullopt);
    ASSERT_TRUE(load());
    EXPECT_TRUE(h.isShown("history-sign-in"));
    EXPECT_EQ(h.text("history-sign-in"), "Sign in to see sales");
    EXPECT_FALSE(h.isShown("history-caption"));
    EXPECT_FALSE(h.isShown("history-empty"));

    // The screen is not loaded again: the sign-in text has to give way on the open tab once a shop
    // is active.
    setActiveShop();
    ASSERT_TRUE(waitShown(QStringLiteral("history-empty")));
    EXPECT_EQ(h.text("history-empty"), "No sales on this device yet");
    EXPECT_FALSE(h.isShown("history-sign-in"));
    EXPECT_FALSE(h.isShown("history-card"));

    sell("e-1", "b-1", "C1-0001", kMorning, Json::array({item("p-soap", "1.000", "35.00")}));
    ASSERT_TRUE(waitShown(QStringLiteral("sale-e-1")));
    EXPECT_EQ(h.text("history-caption"), "Sales made on this device");
    EXPECT_TRUE(h.isShown("history-card"));
    EXPECT_FALSE(h.isShown("history-empty"));

    // The caption depends on where the entries come from. With local sales alone it speaks of this
    // device; one reported bill, even one older than the local sale, makes it "Recent sales".
    report({serverBill("b-9", "C2-0001", kMorning - kMinute, 500)});
    EXPECT_TRUE(waitUntil([&] { return h.text("history-caption") == "Recent sales"; }, 5000));
}

TEST_F(HistoryViews, ScrollingToTheEndOfAFullListRaisesTheLimitByFifty) {
    sellMany(120);
    ASSERT_TRUE(load({1280, 800}));
    ASSERT_TRUE(waitUntil([&] { return model()->rows()->rowCount() == 50; }, 5000));
    EXPECT_EQ(limit(), 50);
    EXPECT_EQ(model()->rows()->rows().front().key, "e-0119");

    scrollToEnd();
    ASSERT_TRUE(waitUntil([&] { return model()->rows()->rowCount() == 100; }, 5000));
    // The first fifty rows are e-0119 down to e-0070, so after the raise the row at index 50 must
    // be e-0069. Another key there would mean that rows were repeated, skipped or moved.
    EXPECT_EQ(limit(), 100);
    // The rows already shown stay where they were; the older ones follow.
    EXPECT_EQ(model()->rows()->rows()[50].key, "e-0069");
    scrollToEnd();
    ASSERT_TRUE(waitUntil([&] { return model()->rows()->rowCount() == 120; }, 5000));
    EXPECT_EQ(limit(), 150);
    // 120 entries under a limit of 150: nothing more behind them.
    scrollToEnd();
    // There is no event to wait for when nothing should happen, so the test gives a wrong raise
    // 200 ms to show itself before it reads the limit.
    h.settle(200);
    EXPECT_EQ(limit(), 150);
    EXPECT_EQ(model()->rows()->rows().back().key, "e-0000");
}

TEST_F(HistoryViews, AListShorterThanTheLimitNeverRaisesIt) {
    // 37 entries do not fill the limit of 50, so reaching the end of the list says that there is
    // nothing older to fetch.
    sellMany(37);
    ASSERT_TRUE(load({1280, 800}));
    ASSERT_TRUE(waitUntil([&] { return model()->rows()->rowCount() == 37; }, 5000));
    scrollToEnd();
    h.settle(200);
    EXPECT_EQ(limit(), 50);
}

TEST_F(HistoryViews, ALocalBillOpensWithItsLinesTotalsAndState) {
    // Three lines for three cases: a weighed product, a product the catalogue does not know, and a
    // product sold by the piece. They come to 90.00 + 30.00 + 35.00 = 155.00, and the flat
    // discount of one paisa leaves 154.99, so a total rounded to rupees would be noticed.
    sell("e-1", "b-1", "C1-0007", kMorning + 75 * kMinute,
         Json::array(
             {item("p-rice", "1.500", "60.00"), item("p-gone", "3.000", "10.00"), item("p-soap", "1.000", "35.00")}),
         {{"discount", {{"type", "FLAT"}, {"amount", "0.01"}}}});
    setStatus("e-1", "REJECTED", nullptr, "Shift <b>closed</b> on the server");
    ASSERT_TRUE(load({1366, 768}));
    ASSERT_TRUE(waitShown(QStringLiteral("sale-e-1")));
    ASSERT_TRUE(open("e-1"));

    EXPECT_EQ(h.property("bill-detail-page", "entryKey").toString(), "e-1");
    ASSERT_TRUE(waitUntil([&] { return h.text("bill-when") == "1 Jan, 11:15 am"; }, 5000));
    EXPECT_EQ(h.text("bill-detail"), "Cash");
    EXPECT_EQ(h.text("bill-badge-label"), "Rejected");
    EXPECT_EQ(h.text("bill-note"), "Shift <b>closed</b> on the server");
    // The text property returns the string as it was given, even when it is drawn as rich text.
    // Only the format tells whether the tags are shown as letters.
    EXPECT_EQ(h.property("bill-note", "textFormat").toInt(), int(Qt::PlainText));

    EXPECT_EQ(h.text("line-name-p-rice"), "Sona <b>Masoori</b> Rice");
    EXPECT_EQ(h.property("line-name-p-rice", "textFormat").toInt(), int(Qt::PlainText));
    // Trailing zeros of the quantity are dropped and the unit comes from the product. That is why
    // the unknown item further down shows a bare "3", though its price and total are still right:
    // they come from the sale.
    EXPECT_EQ(h.text("line-quantity-p-rice"), "1.5 kg × ₹60.00");
    EXPECT_EQ(h.text("line-total-p-rice"), "₹90.00");
    EXPECT_EQ(h.text("line-name-p-gone"), "Unknown item");
    EXPECT_EQ(h.text("line-quantity-p-gone"), "3 × ₹10.00");
    EXPECT_EQ(h.text("line-total-p-gone"), "₹30.00");
    EXPECT_EQ(h.text("line-quantity-p-soap"), "1 pc × ₹35.00");

    EXPECT_EQ(total(0), "₹155.00");
    EXPECT_EQ(total(1), "-₹0.01");
    EXPECT_EQ(total(2), "₹154.99");
    EXPECT_EQ(h.property("bill-total-2", "strong").toBool(), true);

    // Wide: the lines at the left, the header above the totals at the right.
    QQuickItem* items = h.item("bill-items-card");
    // The three pointers are used again after the resize below, so the page has to move these same
    // cards and not build new ones for the narrow layout.
    QQuickItem* header = h.item("bill-header-card");
    QQuickItem* totals = h.item("bill-totals-card");
    ASSERT_TRUE(items && header && totals);
    // The positions are compared in scene coordinates, because x and y of an item count only
    // within its own parent.
    EXPECT_LT(items->mapToScene({0, 0}).x(), header->mapToScene({0, 0}).x());
    EXPECT_LT(header->mapToScene({0, 0}).y(), totals->mapToScene({0, 0}).y());
    test::expectTextsFit(h.root(), h.window()->width(), "bill wide");

    // Narrow: header, lines and totals one under the other.
    h.resize(420, 800);
    h.settle();
    EXPECT_DOUBLE_EQ(items->mapToScene({0, 0}).x(), header->mapToScene({0, 0}).x());
    EXPECT_LT(header->mapToScene({0, 0}).y(), items->mapToScene({0, 0}).y());
    EXPECT_LT(items->mapToScene({0, 0}).y(), totals->mapToScene({0, 0}).y());
    test::expectTextsFit(h.root(), h.window()->width(), "bill narrow");
}

TEST_F(HistoryViews, AServerBillOpensWithTheServersFiguresAndNoLines) {
    // The changed figures agree with each other: 50000 less 5000 is 45000 paise, and the cash and
    // UPI parts of 40000 and 5000 give the same sum.
    ServerBill bill = serverBill("b-7", "C2-0042", kMorning, 45000);
    bill.grossPaise = 50000;
    bill.discountPaise = 5000;
    bill.itemCount = 1;
    bill.status = QStringLiteral("CANCELLED");
    bill.paymentMethod = QStringLiteral("SPLIT");
    bill.payments = std::vector<PaymentPart>{{PaymentMethod::cash, 40000}, {PaymentMethod::upiDirect, 5000}};
    ServerBill plain = serverBill("b-8", "C2-0043", kMorning + kMinute, 2000);
    report({bill, plain});
    ASSERT_TRUE(load({1366, 768}));
    ASSERT_TRUE(waitShown(QStringLiteral("sale-server:b-7")));
    ASSERT_TRUE(open("server:b-7"));

    ASSERT_TRUE(waitUntil([&] { return h.text("bill-when") == "1 Jan, 10:00 am"; }, 5000));
    EXPECT_EQ(h.property("green-app-bar", "title").toString(), "C2-0042");
    EXPECT_EQ(h.text("bill-detail"), "Cash ₹400.00 + UPI ₹50.00 · counter C2");
    EXPECT_EQ(h.text("bill-badge-label"), "Synced");
    // The note line has two uses: the reason of a rejection on a local sale, and the cancelled
    // state on a server's bill.
    EXPECT_EQ(h.text("bill-note"), "Cancelled");
    EXPECT_EQ(h.property("bill-note", "color").value<QColor>(), QColor(0xB9, 0x1C, 0x1C));
    EXPECT_EQ(total(0), "₹500.00");
    EXPECT_EQ(total(1), "-₹50.00");
    EXPECT_EQ(total(2), "₹450.00");
    EXPECT_EQ(h.text("bill-no-lines"), "1 item. The items of this bill are not kept on this device.");
    EXPECT_FALSE(h.isShown("bill-items-card"));
    // Stacked at any width.
    EXPECT_DOUBLE_EQ(h.item("bill-header-card")->mapToScene({0, 0}).x(),
                     h.item("bill-totals-card")->mapToScene({0, 0}).x());

    // A bill without a discount has no discount row.
    closePages();
    // The first bill's page was closed just before, so that the click reaches the list below it.
    ASSERT_TRUE(open("server:b-8"));
    // With no discount the rows are the gross and the amount to pay, so the final figure is at
    // index 1 and index 2 must not exist.
    ASSERT_TRUE(waitUntil([&] { return total(1) == "₹20.00"; }, 5000));
    EXPECT_FALSE(h.isShown("bill-total-2"));
    EXPECT_FALSE(h.isShown("bill-note"));
    EXPECT_EQ(h.text("bill-no-lines"), "3 items. The items of this bill are not kept on this device.");
}

TEST_F(HistoryViews, AnUnreadableBillDoesNotOpenAndAGoneBillIsNotAvailable) {
    // Valid JSON but not an object, which is a different way to be unreadable than the cut-off
    // text in the first test.
    enqueue("e-broken", "[]", kMorning);
    sell("e-1", "b-1", "C1-0001", kMorning + kMinute, Json::array({item("p-soap", "1.000", "35.00")}));
    ASSERT_TRUE(load());
    ASSERT_TRUE(waitShown(QStringLiteral("sale-e-broken")));
    // The click is made directly and not through open, which would wait for a page that must not
    // come.
    h.click(QStringLiteral("sale-e-broken"));
    h.settle(200);
    EXPECT_FALSE(h.isShown("bill-detail-page"));

    // A page for a key with no entry, and a page whose entry goes while it is open.
    QVariantMap missing{{QStringLiteral("entryKey"), QStringLiteral("server:none")}};
    // Started without waiting for its result, as the test has to go on while the page is still
    // open.
    launchDetached(pages().show(views::billDetailPage, std::move(missing)));
    ASSERT_TRUE(waitShown(QStringLiteral("bill-missing")));
    EXPECT_EQ(h.text("bill-missing"), "This bill is not available");
    EXPECT_EQ(h.property("green-app-bar", "title").toString(), "Bill");
    closePages();

    ASSERT_TRUE(open("e-1"));
    ASSERT_TRUE(waitUntil([&] { return h.isShown("bill-items-card"); }, 5000));
    // Deletes the sale under the open page. The page must notice this by itself and change to the
    // missing text, staying open instead of closing under the user.
    write([](db::Tx& tx) {
        tx.rawUpdate(QStringLiteral("DELETE FROM sync_outbox_queue WHERE event_id = 'e-1'"), {},
                     {QStringLiteral("sync_outbox_queue")});
    });
    ASSERT_TRUE(waitShown(QStringLiteral("bill-missing")));
    EXPECT_TRUE(h.isShown("bill-detail-page"));
    EXPECT_FALSE(h.isShown("bill-items-card"));
}

// Pictures of the screens, kept when TAVELKO_SCREENS_DIR names a folder.
TEST_F(HistoryViews, ScreensInEnglishAndHindi) {
    if (screensDir().isEmpty()) GTEST_SKIP() << "no folder for the pictures";
    sell("e-cash", "b-cash", "C1-0001", kMorning, Json::array({item("p-rice", "1.500", "60.00")}));
    sell("e-split", "b-split", "C1-0002", kMorning + 10 * kMinute,
         Json::array({item("p-rice", "20.000", "60.00"), item("p-soap", "2.000", "40.25")}),
         {{"paymentMethod", "SPLIT"},
          {"discount", {{"type", "PERCENT"}, {"percent", "5.00"}}},
          {"payments", Json::array({{{"method", "CASH"}, {"amount", "1200.00"}},
                                    {{"method", "UPI_DIRECT"}, {"amount", "80.50"}}})}});
    sell("e-refused", "b-refused", "C1-0003", kMorning + 20 * kMinute, Json::array({item("p-soap", "1.000", "35.00")}));
    enqueue("e-broken", "{", kMorning + 30 * kMinute);
    setStatus("e-split", "ACKED", "LAN_HUB");
    setStatus("e-refused", "REJECTED", nullptr, "Stock ran out");
    ServerBill cancelled = serverBill("b-other", "C2-0009", kMorning + 5 * kMinute, 12345);
    cancelled.status = QStringLiteral("CANCELLED");
    report({cancelled, serverBill("b-sync", "C2-0010", kMorning + 40 * kMinute, 56000)});
    ASSERT_TRUE(load({1366, 768}));
    ASSERT_TRUE(waitShown(QStringLiteral("sale-e-cash")));
    // Two languages and two widths, each with the list and one bill, give eight pictures with
    // names such as history_wide_en and bill_narrow_hi.
    for (const AppLanguage language : {AppLanguage::En, AppLanguage::Hi}) {
        const QString tag = language == AppLanguage::En ? QStringLiteral("en") : QStringLiteral("hi");
        test::runTask(QmlTestHarness::language().choose(language));
        for (const QSize size : {QSize(1366, 768), QSize(420, 800)}) {
            const QString width = size.width() > 900 ? QStringLiteral("wide") : QStringLiteral("narrow");
            h.resize(size.width(), size.height());
            h.settle(300);
            EXPECT_TRUE(keepScreen(QStringLiteral("history_%1_%2").arg(width, tag)));
            ASSERT_TRUE(open("e-split"));
            h.settle(300);
            EXPECT_TRUE(keepScreen(QStringLiteral("bill_%1_%2").arg(width, tag)));
            // The bill page is closed in each round, or the next round would take its list picture
            // with the bill still on top.
            closePages();
            h.settle(100);
        }
    }
    // Sets the shared language back for the tests that follow.
    test::runTask(QmlTestHarness::language().choose(AppLanguage::En));
}

}  // namespace
}  // namespace tavelko
