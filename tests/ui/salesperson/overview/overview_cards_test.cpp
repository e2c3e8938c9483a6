/*
 * Checks each overview card on its own, with values handed to it directly and no server behind it.
 * A small QML page is put together around one card, the test sets that page's `value` property,
 * and the results are read back as texts, widths and bar fractions by object name. The clock is
 * fixed at kNow so that phrases such as "3 days ago" stay the same. Many tests are tables of cases
 * at the exact widths or amounts where a card changes its layout or could lose precision. The
 * language is shared by the harness, so the fixture returns it to English.
 */
#include "l10n/language_controller.h"
#include "platform/text_scale.h"
#include "providers/core_providers.h"
#include "support/coro_runner.h"
#include "support/fake_text_scale.h"
#include "support/qstring_printer.h"
#include "support/texts_fit.h"
#include "support/ui_fixture.h"
#include "ui/salesperson/overview/overview_values.h"

#include <QColor>
#include <QFont>
#include <QQuickItem>
#include <QTest>

#include <limits>

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

// The largest amount a card can be handed, used to show that figures are written whole and that
// bars stay within their range.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
// Every last-order date in these tests is counted back from this moment.
const QDateTime kNow = QDateTime::fromString(QStringLiteral("2025-03-05T12:00:00Z"), Qt::ISODate);

// One card alone, 16 in from the window's sides; `value` is what the screen would hand it.
QByteArray hostOf(const QByteArray& card, const QByteArray& inputs) {
    // The card's name and its inputs are pasted into the source. The inputs are bindings to
    // `root.value` and `root.now`, so a later change of those properties reaches the card without
    // loading it again.
    return "import QtQuick\nimport Tavelko.App\nItem {\n    id: root\n    property var value\n"
           "    property date now\n    Flickable {\n        anchors.fill: parent\n"
           "        contentHeight: view.height + 32\n        " +
           card +
           " {\n            id: view\n            objectName: \"view\"\n            x: 16\n"
           "            y: 16\n            width: root.width - 32\n            " +
           inputs + "\n        }\n    }\n}\n";
}

// The quotes are fixed at 4, which fits the default 2 accepted and 50 percent. A test that passes
// other figures gets them as they are, since nothing is computed here.
OverviewShop shop(const QString& id, qint64 value, ShopOrderStatus status = ShopOrderStatus::active,
                  std::optional<QDateTime> lastOrder = std::nullopt, qint64 accepted = 2, qint64 rate = 50) {
    OverviewShop s;
    s.shopId = id;
    s.shopName = "Shop " + id;
    s.quotes = 4;
    s.accepted = accepted;
    s.acceptanceRatePercent = rate;
    s.orderValue = value;
    s.lastOrderAt = lastOrder;
    s.status = status;
    return s;
}

class OverviewCards : public ::testing::Test {
protected:
    // Undoes speak(), so the next test finds the English texts it expects.
    ~OverviewCards() override { runTask(QmlTestHarness::language().choose(AppLanguage::En)); }

    // The clock is set before the page loads, so the card's first reading of the time is already
    // kNow. `root.now` is not set here; a test whose inputs bind to it must set it after this
    // call.
    void load(const QByteArray& card, const QByteArray& inputs, const QVariant& value, QSize window = {420, 800}) {
        f.useFakeClock();
        f.clock.set(kNow.toMSecsSinceEpoch());
        ASSERT_TRUE(f.h.loadSource(hostOf(card, inputs), window)) << f.h.errors().toStdString();
        give(value);
    }
    // Needs a loaded page. It replaces the value in the same card, so a table of cases also checks
    // that nothing from the previous value is left behind.
    void give(const QVariant& value) {
        f.h.root()->setProperty("value", value);
        ASSERT_TRUE(f.h.waitForLayout());
    }
    void speak(AppLanguage language) {
        runTask(QmlTestHarness::language().choose(language));
        ASSERT_TRUE(f.h.waitForLayout());
    }
    // A missing item gives -1, which no real width equals, so a comparison fails with a message
    // instead of crashing the run.
    qreal widthOf(const QString& key) {
        QQuickItem* item = f.h.item(key);
        return item ? item->width() : -1;
    }
    QQuickItem* view() { return f.h.item("view"); }

    UiFixture f;
};

// --- decline reasons ---

DeclineReasonCounts counts(qint64 price, qint64 elsewhere, qint64 budget, qint64 other, qint64 none, qint64 days = 30) {
    // The total is the sum of the five counts, so it always agrees with them. With kMax / 4 twice
    // and kMax / 2 once the sum stays just under kMax and does not overflow.
    return {days, price + elsewhere + budget + other + none, price, elsewhere, budget, other, none};
}

QVariant declines(const DeclineReasonCounts& c) { return QVariant::fromValue(DeclineCountsValue(c)); }

// The order matches the arguments of counts() and the `shares` of the cases. The missing reason
// must stay last, because the test treats the indexes below 4 as the real reasons.
const QStringList kReasonKeys = {"PRICE_TOO_HIGH", "BOUGHT_ELSEWHERE", "OUT_OF_BUDGET", "OTHER", "NONE"};

TEST_F(OverviewCards, DeclineBarSplitsTheWidthByCountAndTheLegendListsEveryReason) {
    struct Case {
        const char* name;
        DeclineReasonCounts counts;
        const char* total;
        // The bar's share of each entry key, -1 where the entry has no segment.
        double shares[5];
        bool noReasonEntry;
    };
    // The shares are the counts over their total: 1, 1, 1 and 2 of 5 give 0.2 three times and 0.4.
    // A count of zero has no segment at all, hence -1 and not 0.
    const Case cases[] = {
        {"all other", counts(0, 0, 0, 3, 0), "3 quotes", {-1, -1, -1, 1.0, -1}, false},
        {"two of five without a reason", counts(1, 1, 1, 0, 2), "5 quotes", {0.2, 0.2, 0.2, -1, 0.4}, true},
        {"counts past what a double holds exactly",
         counts(kMax / 4, kMax / 4, 0, 0, kMax / 2),
         "",
         {0.25, 0.25, -1, -1, 0.5},
         true},
    };
    load("DeclineReasonsView", "counts: root.value", declines(cases[0].counts));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        give(declines(c.counts));
        EXPECT_TRUE(f.h.isShown("decline-reasons-card"));
        // The case with the huge counts leaves its total empty, which skips this check.
        if (*c.total) EXPECT_EQ(f.h.text("decline-reasons-total"), c.total);
        const qreal barWidth = widthOf("decline-stack");
        int segments = 0;
        for (double share : c.shares) segments += share >= 0 ? 1 : 0;
        // Neighbouring segments are 2 apart, so four segments lose 6 of the bar to gaps and only
        // the rest is divided. On a bar of 360 a share of 0.4 is then 354 * 0.4 = 141.6.
        const qreal shared = barWidth - 2 * (segments - 1);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(kReasonKeys[i].toStdString());
            const QString segment = "decline-seg-" + kReasonKeys[i];
            // A reason with no quotes has no segment but keeps its legend entry, so the two are
            // checked by different rules.
            EXPECT_EQ(f.h.isShown(segment), c.shares[i] >= 0);
            if (c.shares[i] >= 0) EXPECT_NEAR(widthOf(segment), shared * c.shares[i], 0.01);
            // The four reasons are always in the legend; the missing reason only with declines.
            EXPECT_EQ(f.h.isShown("decline-reason-" + kReasonKeys[i]), i < 4 || c.noReasonEntry);
        }
    }
    // The last case's legend reads the counts whole.
    EXPECT_EQ(f.h.text("count-No reason given"), QString::number(kMax / 2));
    EXPECT_EQ(f.h.text("count-Out of budget"), "0");
}

// The number of days comes from the value: 90 here, and the default 30 after the second give().
TEST_F(OverviewCards, DeclineCardNamesNoShopAndSaysTheServersWindow) {
    load("DeclineReasonsView", "counts: root.value", declines(counts(0, 0, 0, 3, 0, 90)));
    EXPECT_EQ(f.h.text("count-Other"), "3");
    EXPECT_EQ(f.h.text("count-Price too high"), "0");
    EXPECT_EQ(f.h.text("decline-reasons-period"), "3 declined in the last 90 days");
    EXPECT_EQ(f.h.text("decline-reasons-privacy"),
              "Shops are never named here. Shown once at least 3 quotes were declined.");
    // The missing reason's segment is framed in grey-blue; the others have no frame.
    give(declines(counts(0, 0, 0, 3, 2)));
    EXPECT_EQ(f.h.property("decline-seg-NONE", "color").value<QColor>(), QColor::fromRgb(0xE1E7EF));
    // The border is a grouped QML property, so it is read as an object first and its colour from
    // that.
    EXPECT_EQ(f.h.item("decline-seg-NONE")->property("border").value<QObject*>()->property("color").value<QColor>(),
              QColor::fromRgb(0x8795A8));
    EXPECT_EQ(f.h.property("decline-seg-OTHER", "color").value<QColor>(), QColor::fromRgb(0xC3CDD9));

    speak(AppLanguage::Hi);
    EXPECT_EQ(f.h.text("decline-reasons-total"), "5 कोटेशन");
    EXPECT_EQ(f.h.text("decline-reasons-period"), "पिछले 30 दिनों में 5 ठुकराए गए");
    // The count keys follow the labels; the entry and segment keys stay.
    EXPECT_EQ(f.h.text("count-कुछ और"), "3");
    // The count items are named after the translated label, so the English name must be gone in
    // Hindi. Look up entries and segments by their reason key if a test has to work in every
    // language.
    EXPECT_EQ(f.h.find("count-Other"), nullptr);
    EXPECT_TRUE(f.h.isShown("decline-reason-OTHER"));
    EXPECT_TRUE(f.h.isShown("decline-seg-NONE"));
    speak(AppLanguage::Kn);
    EXPECT_EQ(f.h.text("decline-reasons-total"), "5 ಕೋಟೇಶನ್ಗಳು");
    EXPECT_EQ(f.h.text("count-ಕಾರಣ ತಿಳಿಸಿಲ್ಲ"), "2");
}

// The limit grows with the user's text size: 300 at scale 1 and 450 at 1.5. Each pair of cases
// stands one pixel below the limit and exactly on it.
TEST_F(OverviewCards, DeclineLegendTakesTwoColumnsFrom300ScaledPixels) {
    struct Case {
        qreal scale;
        int legendWidth;
        int columns;
    };
    const Case cases[] = {{1.0, 299, 1}, {1.0, 300, 2}, {1.5, 449, 1}, {1.5, 450, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + " at " + std::to_string(c.legendWidth));
        f.restart();
        // The scale is replaced in the new container before the card is loaded, so the first
        // layout already uses it.
        f.container().overrideWithValue<TextScalePort>(textScalePortProvider, std::make_shared<FakeTextScale>(c.scale));
        // The legend is as wide as the card's body: the window less the host's and the card's
        // paddings (16 and 14 each side below 600).
        load("DeclineReasonsView", "counts: root.value", declines(counts(1, 1, 1, 1, 1)), {c.legendWidth + 60, 800});
        ASSERT_EQ(widthOf("decline-legend"), c.legendWidth);
        // Two columns share the width after a gap of 16, so a legend of 300 gives entries of (300
        // - 16) / 2 = 142; a single column at 299 takes all of it.
        const qreal entry = (c.legendWidth - (c.columns - 1) * 16.0) / c.columns;
        EXPECT_NEAR(widthOf("decline-reason-PRICE_TOO_HIGH"), entry, 0.01);
        QQuickItem* first = f.h.item("decline-reason-PRICE_TOO_HIGH");
        QQuickItem* second = f.h.item("decline-reason-BOUGHT_ELSEWHERE");
        // The first two entries have the same y exactly when they stand side by side.
        EXPECT_EQ(second->y() == first->y(), c.columns == 2);
        expectTextsFit(view(), c.legendWidth + 60, "legend");
    }
}

// --- top shops and stopped shops ---

QVariant shopsValue(std::vector<OverviewShop> shops) {
    return QVariant::fromValue(OverviewShopsValue(std::move(shops)));
}

TEST_F(OverviewCards, TopShopsListsTheFirstFiveInTheServersOrderAgainstTheFirstsValue) {
    std::vector<OverviewShop> seven;
    // The fourth value is larger than the first. The card must neither move that shop up nor
    // measure the bars against it.
    const qint64 values[] = {80000, 60000, 40000, 90000, 20000, 10000, 5000};
    for (int i = 0; i < 7; ++i)
        seven.push_back(shop(QString::number(i + 1), values[i], ShopOrderStatus::active, {}, i, 10 * i));
    load("TopShopsCard", "shops: root.value; periodNote: \"Last 7 days\"", shopsValue(seven));
    EXPECT_EQ(f.h.text("top-shops-note"), "Last 7 days");
    for (int i = 0; i < 7; ++i) EXPECT_EQ(f.h.isShown("top-shop-" + QString::number(i + 1)), i < 5) << i;
    EXPECT_EQ(f.h.text("top-shop-1-rank"), "1");
    EXPECT_EQ(f.h.text("top-shop-5-rank"), "5");
    EXPECT_EQ(f.h.text("top-shop-1-value"), "₹800");
    EXPECT_EQ(f.h.text("top-shop-1-orders"), "0 orders, 0% accepted");
    EXPECT_EQ(f.h.text("top-shop-2-orders"), "1 order, 10% accepted");
    // Bars against the first row: a later, larger shop is held full.
    EXPECT_DOUBLE_EQ(f.h.property("top-shop-1-bar", "fraction").toDouble(), 1.0);
    // 60000 against the first row's 80000 gives 0.75. The fourth row's 90000 would give 1.125,
    // which is held at 1.
    EXPECT_DOUBLE_EQ(f.h.property("top-shop-2-bar", "fraction").toDouble(), 0.75);
    EXPECT_DOUBLE_EQ(f.h.property("top-shop-4-bar", "fraction").toDouble(), 1.0);

    speak(AppLanguage::Kn);
    EXPECT_EQ(f.h.text("top-shop-3-orders"), "2 ಆರ್ಡರ್ಗಳು, 20% ಒಪ್ಪಿದೆ");
    speak(AppLanguage::Hi);
    EXPECT_EQ(f.h.text("top-shop-2-orders"), "1 ऑर्डर, 10% स्वीकार");
}

TEST_F(OverviewCards, TopShopsShowLongNamesAndHugeValuesWithinTheCard) {
    OverviewShop big = shop("big", kMax);
    // The tags in the name must be shown letter by letter; text read as markup would turn them
    // into bold type.
    big.shopName = QString(120, u'W') + " <b>Traders</b>";
    load("TopShopsCard", "shops: root.value; periodNote: \"Last 30 days\"", shopsValue({big, shop("one", 1)}));
    EXPECT_EQ(f.h.text("top-shop-big-name"), big.shopName) << "names are plain text";
    EXPECT_EQ(f.h.property("top-shop-big-name", "textFormat").toInt(), Qt::PlainText);
    // Amounts are in hundredths of a rupee, so kMax is 92233720368547758.07 and is shown without
    // its last two digits. Going through a double would already change the digits before the
    // point.
    EXPECT_EQ(f.h.text("top-shop-big-value"), "₹92,23,37,20,36,85,47,758");
    EXPECT_FALSE(f.h.property("top-shop-big-value", "truncated").toBool());
    // One part in kMax is about 1e-19. The bar's fraction must stay above zero even though it is
    // far too small to see.
    EXPECT_GT(f.h.property("top-shop-one-bar", "fraction").toDouble(), 0.0);
    EXPECT_LT(f.h.property("top-shop-one-bar", "fraction").toDouble(), 1e-15);
    const QRectF card = view()->mapRectToScene(QRectF(0, 0, view()->width(), view()->height()));
    QQuickItem* value = f.h.item("top-shop-big-value");
    // Both rectangles are in scene coordinates, so the right edges can be compared although the
    // value lies several items deep in the card.
    EXPECT_LE(value->mapRectToScene(QRectF(0, 0, value->width(), value->height())).right(), card.right());
}

// Unlike the top shops, this list has no limit of five: all nine shops have a row, including the
// one that never ordered.
TEST_F(OverviewCards, StoppedCardListsEveryShopWithItsLastOrderOrNone) {
    std::vector<OverviewShop> stopped;
    for (int i = 0; i < 8; ++i)
        stopped.push_back(shop(QString::number(i), 0, ShopOrderStatus::stopped, kNow.addDays(-(i + 2))));
    stopped.push_back(shop("never", 0, ShopOrderStatus::stopped));
    load("StoppedCard", "shops: root.value; now: root.now", shopsValue(stopped));
    // The page starts without a date, so it is set here and the layout awaited before any "days
    // ago" text is read.
    f.h.root()->setProperty("now", kNow);
    ASSERT_TRUE(f.h.waitForLayout());
    EXPECT_EQ(f.h.text("stopped-count"), "9 shops");
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(f.h.isShown("stopped-" + QString::number(i)));
    EXPECT_EQ(f.h.text("stopped-0-last"), "Last order 2 days ago");
    EXPECT_EQ(f.h.text("stopped-never-last"), "none");

    // The new list has one shop with another id, so the old rows must be removed and the count
    // must switch to the singular, which the translations below check too.
    give(shopsValue({shop("one", 0, ShopOrderStatus::stopped, kNow.addSecs(-3 * 3600))}));
    EXPECT_EQ(f.h.text("stopped-count"), "1 shop");
    EXPECT_EQ(f.h.find("stopped-0"), nullptr);
    speak(AppLanguage::Hi);
    EXPECT_EQ(f.h.text("stopped-count"), "1 दुकान");
    speak(AppLanguage::Kn);
    EXPECT_EQ(f.h.text("stopped-count"), "1 ಅಂಗಡಿ");
}

// The `now` input is left out, so the card has to take the time from the clock that load() set to
// kNow.
TEST_F(OverviewCards, StoppedCardWithoutANowCountsFromTheClock) {
    load("StoppedCard", "shops: root.value", shopsValue({shop("a", 0, ShopOrderStatus::stopped, kNow.addDays(-3))}));
    EXPECT_EQ(f.h.text("stopped-a-last"), "Last order 3 days ago");
}

// --- the shops table ---

QVariant overviewValue(SalespersonOverview o) { return QVariant::fromValue(OverviewValue(std::move(o))); }

// The values are not in descending order, so the row positions below prove that the table keeps
// the order it was given and does not sort.
TEST_F(OverviewCards, ShopsTableShowsEveryShopInOrderWithNoneForMissingFigures) {
    SalespersonOverview o;
    o.shops = {shop("a", 125050, ShopOrderStatus::active, kNow.addDays(-1), 3, 75),
               shop("b", 0, ShopOrderStatus::noOrder, std::nullopt, 0, 0),
               shop("c", 9900, ShopOrderStatus::replyDue, kNow.addSecs(-600)),
               shop("d", kMax, ShopOrderStatus::stopped, kNow.addDays(-40))};
    load("ShopsTableCard", "overview: root.value; now: root.now", overviewValue(o), {1366, 768});
    f.h.root()->setProperty("now", kNow);
    ASSERT_TRUE(f.h.waitForLayout());
    EXPECT_EQ(f.h.text("ov-shops-note"), "sorted by order value, 4 shops");
    EXPECT_EQ(f.h.text("ov-shop-a-name"), "Shop a");
    EXPECT_EQ(f.h.text("ov-shop-a-rate"), "75%");
    // 125050 is ₹1,250.50, and the half rupee is rounded up. Shop d's value ends in 07 and is
    // rounded down.
    EXPECT_EQ(f.h.text("ov-shop-a-value"), "₹1,251");
    EXPECT_EQ(f.h.text("ov-shop-a-last"), "1 day ago");
    // A value of zero is written as "none", and its heavier font sets it apart from the normal
    // weight of a real amount.
    EXPECT_EQ(f.h.text("ov-shop-b-value"), "none");
    EXPECT_EQ(f.h.property("ov-shop-b-value", "font").value<QFont>().weight(), QFont::DemiBold);
    EXPECT_EQ(f.h.property("ov-shop-a-value", "font").value<QFont>().weight(), QFont::Normal);
    EXPECT_EQ(f.h.text("ov-shop-b-last"), "none");
    EXPECT_EQ(f.h.text("ov-shop-d-value"), "₹92,23,37,20,36,85,47,758");
    const std::pair<const char*, const char*> pills[] = {
        {"a", "Active"}, {"b", "No order"}, {"c", "Reply due"}, {"d", "Stopped"}};
    for (const auto& [id, text] : pills) EXPECT_EQ(f.h.text(QString("ov-shop-%1-status").arg(id)), text);
    EXPECT_EQ(f.h.property("ov-shop-d-status", "tone").toString(), "red");
    // In the server's order, one under the other.
    EXPECT_LT(f.h.item("ov-shop-a")->mapToScene({0, 0}).y(), f.h.item("ov-shop-b")->mapToScene({0, 0}).y());
    EXPECT_LT(f.h.item("ov-shop-c")->mapToScene({0, 0}).y(), f.h.item("ov-shop-d")->mapToScene({0, 0}).y());
    EXPECT_FALSE(f.h.isShown("ov-shops-cut"));
    const QStringList headers = {"Shop", "Quotes", "Accepted", "Rate", "Order value", "Last order", "Status"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(f.h.text("ov-shops-col-" + QString::number(i)), headers[i]);

    speak(AppLanguage::Hi);
    EXPECT_EQ(f.h.text("ov-shops-note"), "ऑर्डर की रकम के क्रम में, 4 दुकानें");
    speak(AppLanguage::Kn);
    EXPECT_EQ(f.h.text("ov-shops-note"), "ಆರ್ಡರ್ ಮೊತ್ತದ ಕ್ರಮದಲ್ಲಿ, 4 ಅಂಗಡಿಗಳು");
}

// Below the minimum the table keeps its 640 and is wider than the card's inside; above it the
// table fills the card.
TEST_F(OverviewCards, ShopsTableIsNeverNarrowerThan640AndSaysWhenTheListWasCut) {
    SalespersonOverview o;
    for (int i = 0; i < 50; ++i) o.shops.push_back(shop(QString::number(i), 1000 * (50 - i)));
    o.shopsTruncated = true;
    struct Case {
        int window;
        qreal table;
    };
    // The card's inner width is the window less 32 (host) and 40 (card paddings from 600 on).
    const Case cases[] = {{560, 640}, {740, 668}, {1366, 1294}};
    // At 740 the inside is 740 - 32 - 40 = 668 and at 1366 it is 1294, both above the minimum. At
    // 560 less than 640 remains, so the minimum applies.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        f.restart();
        load("ShopsTableCard", "overview: root.value", overviewValue(o), {c.window, 800});
        EXPECT_DOUBLE_EQ(widthOf("ov-shops-table"), c.table);
        EXPECT_EQ(f.h.text("ov-shops-cut"), "Showing the first 50 shops.");
        EXPECT_TRUE(f.h.isShown("ov-shop-49"));
        // The first column takes 3 of the 11.7 parts.
        EXPECT_NEAR(widthOf("ov-shop-0-name") + 16, c.table * 3 / 11.7, 0.01);
    }
    // Runs on the view of the last case, which is still open after the loop.
    speak(AppLanguage::Hi);
    EXPECT_EQ(f.h.text("ov-shops-cut"), "पहली 50 दुकानें दिख रही हैं।");
    speak(AppLanguage::Kn);
    EXPECT_EQ(f.h.text("ov-shops-cut"), "ಮೊದಲ 50 ಅಂಗಡಿಗಳನ್ನು ತೋರಿಸಲಾಗಿದೆ.");
}

// --- products sold ---

OverviewProduct product(const QString& name, const QString& unit, qint64 quantity, qint64 value) {
    // The quantity is in thousandths of the unit and the value in hundredths of a rupee: 3000 with
    // KG is shown as "3 kg" and 40000 as "₹400".
    return {name, unit, quantity, value};
}

// Switching between value and quantity changes what a bar is measured against. Values share one
// scale, while quantities are compared only within the same unit.
TEST_F(OverviewCards, ProductsByValueMeasureEveryBarAgainstTheLargestOtherItemsIncluded) {
    SalespersonOverview o;
    o.productsSold = {product("Rice", "KG", 3000, 40000), product("Soap", "PCS", 10000, 20000)};
    o.otherItemsValue = 80000;
    load("ProductsSoldCard", "overview: root.value", overviewValue(o), {1366, 768});
    EXPECT_TRUE(f.h.isShown("ov-products-switch"));
    EXPECT_EQ(f.h.text("product-row-Rice-KG-figure"), "₹400");
    EXPECT_EQ(f.h.text("product-row-other-name"), "Other items");
    EXPECT_EQ(f.h.text("product-row-other-figure"), "₹800");
    // The other items' 80000 is the largest value and so the measure: Rice is 40000 / 80000 = 0.5
    // and Soap 20000 / 80000 = 0.25.
    EXPECT_DOUBLE_EQ(f.h.property("product-row-other-bar", "fraction").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(f.h.property("product-row-Rice-KG-bar", "fraction").toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(f.h.property("product-row-Soap-PCS-bar", "fraction").toDouble(), 0.25);
    EXPECT_EQ(f.h.text("ov-products-note"), "From accepted quotes only.");

    // Quantity: kilograms against kilograms, pieces against pieces; no "Other items".
    ASSERT_TRUE(f.h.click("ov-products-quantity"));
    ASSERT_TRUE(f.h.waitForLayout());
    // The other items have a value but neither a quantity nor a unit, so they have no row in this
    // mode.
    EXPECT_EQ(f.h.find("product-row-other"), nullptr);
    EXPECT_EQ(f.h.text("product-row-Rice-KG-figure"), "3 kg");
    EXPECT_EQ(f.h.text("product-row-Soap-PCS-figure"), "10 pcs");
    // Rice and Soap are each the largest of their unit, so both bars are full although one figure
    // is 3 and the other 10.
    EXPECT_DOUBLE_EQ(f.h.property("product-row-Rice-KG-bar", "fraction").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(f.h.property("product-row-Soap-PCS-bar", "fraction").toDouble(), 1.0);
    ASSERT_TRUE(f.h.click("ov-products-value"));
    ASSERT_TRUE(f.h.waitForLayout());
    EXPECT_TRUE(f.h.isShown("product-row-other"));
}

// Oil and Tea are alone in their units, so the largest quantity there is negative or zero.
// Dividing by it would give a full bar for Oil and 0 / 0 for Tea; both bars must be empty instead.
TEST_F(OverviewCards, ProductQuantitiesThatAreNegativeOrHugeKeepTheirBarsInRange) {
    SalespersonOverview o;
    o.productsSold = {product("Oil", "LTR", -2000, 0), product("Dal", "KG", kMax, kMax), product("Salt", "KG", 1000, 1),
                      product("Tea", "GM", 0, 0)};
    load("ProductsSoldCard", "overview: root.value", overviewValue(o));
    ASSERT_TRUE(f.h.click("ov-products-quantity"));
    ASSERT_TRUE(f.h.waitForLayout());
    EXPECT_EQ(f.h.text("product-row-Oil-LTR-figure"), "-2 L");
    EXPECT_DOUBLE_EQ(f.h.property("product-row-Oil-LTR-bar", "fraction").toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(f.h.property("product-row-Tea-GM-bar", "fraction").toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(f.h.property("product-row-Dal-KG-bar", "fraction").toDouble(), 1.0);
    // The three decimals of kMax / 1000 are all kept, which a double could not do at this size.
    EXPECT_EQ(f.h.text("product-row-Dal-KG-figure"), "9223372036854775.807 kg");
}

TEST_F(OverviewCards, ProductRowsTakeOneLineFrom380ScaledPixelsAndTheSwitchMovesIntoTheHeader) {
    SalespersonOverview o;
    o.productsSold = {product("Basmati rice", "KG", 12500, 150000)};
    struct Case {
        int cardWidth;
        bool oneLine;
    };
    // The two widths lie on either side of the limit at text scale 1. The window is 32 wider than
    // the card because of the page's margins.
    const Case cases[] = {{379, false}, {380, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cardWidth);
        f.restart();
        load("ProductsSoldCard", "overview: root.value", overviewValue(o), {c.cardWidth + 32, 800});
        EXPECT_EQ(view()->property("oneLine").toBool(), c.oneLine);
        QQuickItem* name = f.h.item("product-row-Basmati rice-KG-name");
        QQuickItem* bar = f.h.item("product-row-Basmati rice-KG-bar");
        ASSERT_NE(name, nullptr);
        ASSERT_NE(bar, nullptr);
        // One line: the bar beside the name, 8 thick; else under it, 6 thick, across the row.
        EXPECT_EQ(bar->y() < name->y() + name->height(), c.oneLine);
        // The thickness changes together with the position, so both must follow the same limit.
        EXPECT_EQ(bar->height(), c.oneLine ? 8 : 6);
        QQuickItem* toggle = f.h.item("ov-products-switch");
        ASSERT_NE(toggle, nullptr);
        // The switch must start more than 20 above the product's name in both layouts, so it never
        // shares a line with the row.
        EXPECT_EQ(toggle->mapToScene({0, 0}).y() < name->mapToScene({0, 0}).y() - 20, true);
        expectTextsFit(view(), c.cardWidth + 32, "products");
    }
}

// Loads its own page with four cards at once, so it sets the clock itself instead of through
// load(). The stopped card is handed the top shops, which gives it a row although the only shop is
// active.
TEST_F(OverviewCards, TheCardsTextsDifferInEveryLanguageAndFitANarrowWindow) {
    SalespersonOverview o;
    o.shops = {shop("a", 5000, ShopOrderStatus::active, kNow.addDays(-2))};
    o.productsSold = {product("Rice", "KG", 3000, 40000)};
    o.otherItemsValue = 100;
    const QByteArray host = R"(
import QtQuick
import Tavelko.App
Item {
    id: root
    property var value
    property var counts
    Flickable {
        anchors.fill: parent
        contentHeight: cards.height
        Column {
            id: cards
            x: 16
            width: root.width - 32
            spacing: 12
            DeclineReasonsView { width: parent.width; counts: root.counts }
            TopShopsCard { width: parent.width; shops: root.value ? OverviewCards.topShops(root.value) : undefined; periodNote: "7" }
            StoppedCard { width: parent.width; shops: root.value ? OverviewCards.topShops(root.value) : undefined }
            ProductsSoldCard { width: parent.width; overview: root.value }
        }
    }
}
)";
    f.useFakeClock();
    f.clock.set(kNow.toMSecsSinceEpoch());
    ASSERT_TRUE(f.h.loadSource(host, {400, 2400})) << f.h.errors().toStdString();
    // The decline counts have their own property, because `value` holds the overview that the
    // other three cards read.
    f.h.root()->setProperty("counts", declines(counts(2, 2, 1, 1, 1)));
    give(overviewValue(o));
    QStringList seen;
    for (const AppLanguage language : {AppLanguage::En, AppLanguage::Hi, AppLanguage::Kn}) {
        speak(language);
        const QStringList texts = {f.h.text("decline-reason-PRICE_TOO_HIGH-label"),
                                   f.h.item("decline-reasons-card")->property("title").toString(),
                                   f.h.text("decline-reasons-privacy"),
                                   f.h.item("top-shops-card")->property("title").toString(),
                                   f.h.item("stopped-card")->property("title").toString(),
                                   f.h.item("products-sold-card")->property("title").toString(),
                                   f.h.text("product-row-other-name"),
                                   f.h.text("ov-products-note")};
        // Each text is compared with those of the earlier languages, so a sentence left
        // untranslated is found as a repeat of the English one.
        for (const QString& t : texts) {
            EXPECT_FALSE(t.isEmpty());
            EXPECT_FALSE(seen.contains(t)) << t.toStdString();
        }
        // Added only after the loop, so two equal texts within one language are not reported.
        seen << texts;
        expectTextsFit(f.h.root(), 400, "narrow cards");
    }
}

}  // namespace
}  // namespace tavelko::test
