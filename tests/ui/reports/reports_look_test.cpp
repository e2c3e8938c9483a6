#include "domain/money.h"
#include "l10n/app_language.h"
#include "l10n/language_controller.h"
#include "server/server_fixture.h"
#include "support/texts_fit.h"
#include "ui/reports/products_tab_model.h"
#include "ui/reports/reports_screen_fixture.h"

#include <QAbstractItemModel>
#include <QQuickItem>

namespace tavelko::test {
namespace {

// The local server with the demo shop's month of sales, its owner signed in.
class DemoServer : public ServerFixture {
public:
    DemoServer() {
        demo = server::seedDemoShop(server->api());
        token = str(signIn(demo.phone, QStringLiteral("install-demo")), "accessToken");
    }
    // What the server answers to a report call, as the app's client hands it on.
    ApiResult answer(const QString& path, const ApiQuery& query) {
        const Answer a = get(path + QLatin1Char('?') + ReportsScreenFixture::queryText(query), token);
        if (a.status != 200) return ApiFailed{};
        return ApiOk{a.body, {}};
    }
    void TestBody() override {}

    server::DemoShop demo;
    QString token;
};

// The reports screen of the demo shop's owner: the screen's refresh asks the local server
// (its answers fetched ahead, so the screen's requests need no second event loop), and the
// shop's products stand in this device's catalogue.
class DemoReportsScreen : public ReportsScreenFixture {
public:
    explicit DemoReportsScreen(DemoServer& server) {
        // Each period the screen may ask for, answered ahead.
        for (const auto& range : reportRanges(clock.now())) {
            fetchAhead(server, range);
            if (auto previous = previousPeriodOf(range)) fetchAhead(server, *previous);
        }
        for (const auto& [path, _] : fetched) {
            const QString p = path.section(QLatin1Char('?'), 0, 0);
            answers[p] = [this, p](const ApiQuery& q) -> ApiResult {
                const auto it = fetched.find(p + QLatin1Char('?') + queryText(q));
                return it == fetched.end() ? ApiResult(ApiOffline{}) : it->second;
            };
        }
        // The catalogue as this computer pulls it: the server's products with their stock and
        // alert levels, so the low-stock list and the server's outlook speak of the same stock.
        std::vector<db::ShopProductsCompanion> rows;
        for (const auto& r : server.server->api().store().all(
                 "SELECT * FROM products WHERE shop_id = (SELECT shop_id FROM devices LIMIT 1) AND active = 1")) {
            auto c = db::ShopProductsCompanion::insert(r.text("id"), kUiShop, r.integer("item_code"), r.text("name"),
                                                       r.text("category_code"), r.text("unit_type"),
                                                       r.integer("selling_paise"), r.integer("low_stock_milli"), 100);
            c.isActive = true;
            c.totalAvailableMilli = r.integer("available_milli");
            rows.push_back(std::move(c));
        }
        write([this, rows](db::Tx& tx) {
            for (const auto& row : rows) tx.insert(database().shopProducts(), row);
        });
    }

    void fetchAhead(DemoServer& server, const ReportRange& range) {
        const ApiQuery period{{QStringLiteral("from"), range.from}, {QStringLiteral("to"), range.to}};
        ApiQuery products = period;
        products.emplace_back(QStringLiteral("sort"), QStringLiteral("profit"));
        products.emplace_back(QStringLiteral("limit"), QStringLiteral("200"));
        const std::pair<const char*, ApiQuery> calls[] = {{"/reports/products", products},
                                                          {"/reports/hours-and-payments", period},
                                                          {"/reports/stock-outlook", {}},
                                                          {"/reports/profit", period}};
        for (const auto& [path, query] : calls) {
            const QString p = QString::fromLatin1(path);
            fetched[p + QLatin1Char('?') + queryText(query)] = server.answer(p, query);
        }
    }

    std::map<QString, ApiResult> fetched;
};

struct Look {
    const char* layout;
    QSize size;
    AppLanguage language;
    const char* code;
};

// The demo shop's month fills every tab; TAVELKO_SCREENS_DIR keeps the pictures.
TEST(ReportsLook, TheDemoMonthFillsEveryTabWideAndNarrowInEachLanguage) {
    DemoServer server;
    ASSERT_FALSE(server.token.isEmpty());
    const Look looks[] = {
        {"wide", {1366, 768}, AppLanguage::En, "en"},
        {"narrow", {420, 800}, AppLanguage::En, "en"},
        {"wide", {1366, 768}, AppLanguage::Hi, "hi"},
        {"narrow", {420, 800}, AppLanguage::Hi, "hi"},
    };
    for (const Look& look : looks) {
        const QString suffix = QString::fromLatin1(look.layout) + u'-' + QString::fromLatin1(look.code);
        SCOPED_TRACE(suffix.toStdString());
        DemoReportsScreen f(server);
        runTask(f.h.language().choose(look.language));
        ASSERT_TRUE(f.load(look.size));
        ASSERT_TRUE(waitUntil([&] { return f.runs() == 1; }, 5000));
        for (const char* tab : {"products", "stock", "overview"}) {
            SCOPED_TRACE(tab);
            ASSERT_TRUE(f.h.click(QStringLiteral("reports-tab-") + QString::fromLatin1(tab)));
            ASSERT_TRUE(f.waitShown(QStringLiteral("reports-body-") + QString::fromLatin1(tab)));
            if (QLatin1String(tab) == QLatin1String("products")) {
                ASSERT_TRUE(f.waitShown(QStringLiteral("products-card")));
                ASSERT_TRUE(waitUntil(
                    [&] {
                        auto* scroll = f.h.find(QStringLiteral("reports-scroll"));
                        auto* tabModel =
                            scroll ? qobject_cast<ProductsTabModel*>(scroll->property("model").value<QObject*>())
                                   : nullptr;
                        return tabModel && qobject_cast<QAbstractItemModel*>(tabModel->rows())->rowCount() > 0;
                    },
                    5000));
                EXPECT_TRUE(f.h.isShown(QStringLiteral("discounts-given")));
            }
            if (QLatin1String(tab) == QLatin1String("stock")) {
                ASSERT_TRUE(waitUntil([&] { return f.h.text(QStringLiteral("stock-low-value")) != "0 items"; }, 5000));
            }
            f.h.settle(300);
            // The chips are a row that scrolls sideways; everything else fits the window.
            const std::string where = suffix.toStdString() + " " + tab;
            for (const char* key : {"reports-title", "reports-subtitle", "reports-tabs", "reports-language"}) {
                expectTextsFit(f.h.item(QString::fromLatin1(key)), look.size.width(), where);
            }
            expectTextsFit(f.h.item(QStringLiteral("reports-body-") + QString::fromLatin1(tab)), look.size.width(),
                           where);
            if (QLatin1String(tab) != QLatin1String("overview")) {
                EXPECT_TRUE(f.keepScreen(QStringLiteral("reports_screen_") + QString::fromLatin1(tab) + u'-' + suffix));
                continue;
            }
            ASSERT_TRUE(f.waitShown(QStringLiteral("kpi-sales")));
            EXPECT_TRUE(f.keepScreen(QStringLiteral("reports_overview-") + suffix));
            // The wide English overview is kept once more at the end of its cards.
            if (suffix == QLatin1String("wide-en")) {
                auto* scroll = f.h.find(QStringLiteral("reports-scroll"));
                ASSERT_NE(scroll, nullptr);
                scroll->setProperty("contentY",
                                    scroll->property("contentHeight").toReal() - scroll->property("height").toReal());
                f.h.settle(200);
                EXPECT_TRUE(f.keepScreen(QStringLiteral("reports_overview-wide-en-end")));
            }
        }
        runTask(f.h.language().choose(AppLanguage::En));
    }
}

}  // namespace
}  // namespace tavelko::test
