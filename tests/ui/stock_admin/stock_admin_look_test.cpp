/*
 * Drives the batches section, the batch price dialog and the correct-stock sheet through two
 * window sizes and two languages, checking at each stop that the texts fit the width and keeping a
 * picture. Each of the four rounds builds its own device, scripts the batch list before the page
 * loads, and ends with the sheet closed and the language back in English. The dialog and the sheet
 * are measured with their error states provoked, as an error adds text to the layout.
 */
#include "support/texts_fit.h"
#include "ui/stock_admin/stock_admin_fixture.h"

#include "core/async.h"
#include "domain/iso_instant.h"
#include "providers/catalogue_flows.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace tavelko {
namespace {

using test::expectTextsFit;

using test::FakeResponse;
using test::Json;
using test::runTask;
using test::waitUntil;

// The section is 32 pixels narrower than the window, 16 on each side: 380 in the 412-pixel window.
// The Flickable lets it grow taller than the window without being squeezed.
const QByteArray kHost = R"(
import QtQuick
import Tavelko.App
PageHost {
    Rectangle {
        anchors.fill: parent
        color: Theme.page
        Flickable {
            anchors.fill: parent
            contentHeight: section.implicitHeight + 40
            BatchesSection {
                id: section
                x: 16
                y: 20
                width: parent.width - 32
                productId: "p-1"
                owner: true
            }
        }
    }
}
)";

// One batch as the server sends it: quantities and prices are decimal strings, not numbers. The
// rows differ only in id, remaining quantity, status and pending switch.
Json batch(const std::string& id, const char* remaining, const char* status, bool pending) {
    return Json{{"batchId", id},
                {"receivedAt", isoUtcMillis(1767258000000).toStdString()},
                {"initialQuantity", "120.000"},
                {"remainingQuantity", remaining},
                {"purchasePricePerUnit", "1240.50"},
                {"sellingPricePerUnit", "1499.00"},
                {"status", status},
                {"pendingPriceSwitch", pending}};
}

struct Layout {
    const char* name;
    QSize size;
};

TEST(StockAdminLook, TheSectionDialogAndSheetFitWideAndNarrowInEnglishAndKannada) {
    for (const Layout layout : {Layout{"wide", {1280, 768}}, Layout{"narrow", {412, 760}}}) {
        for (const AppLanguage language : {AppLanguage::En, AppLanguage::Kn}) {
            const std::string where =
                std::string(layout.name) + (language == AppLanguage::En ? " en" : " kn");
            const QString suffix = QString::fromLatin1(layout.name) + (language == AppLanguage::En ? "-en" : "-kn");
            bool closed = false;  // outlives the device: the sheet answers while it goes
            test::StockAdminDevice d;
            runTask(d.h.language().choose(language));
            // The route must be in place before batches-open is clicked. The three rows cover a
            // pending price switch, an exhausted batch and a plain active one, and hasMore is true
            // so the list is not the whole.
            d.answer("GET", "/inventory/products/p-1/batches",
                     FakeResponse::json(200, {{"batches",
                                               {batch("b1", "118.500", "ACTIVE", true), batch("b2", "0.000", "EXHAUSTED", false),
                                                batch("b3", "40.000", "ACTIVE", false)}},
                                              {"hasMore", true}}));
            ASSERT_TRUE(d.h.loadSource(kHost, layout.size)) << d.h.errors().toStdString();
            ASSERT_TRUE(d.h.click("batches-open"));
            ASSERT_TRUE(d.waitShown("batch-b3"));
            d.h.settle(200);
            expectTextsFit(d.h.root(), layout.size.width(), where + " batches");
            d.keepScreen("batches-" + suffix);

            ASSERT_TRUE(d.h.click("batch-edit-b1"));
            ASSERT_TRUE(d.waitShown("batch-price-dialog"));
            // A price with three decimals. The dialog has to stay up after the save, since the
            // cancel button is clicked next.
            d.retype("batch-price", "12.345");
            d.h.click("batch-price-save");
            d.h.settle(200);
            expectTextsFit(d.h.root(), layout.size.width(), where + " buy price");
            d.keepScreen("batch-price-" + suffix);
            d.h.click("batch-price-cancel");
            ASSERT_TRUE(d.waitGone("batch-price-dialog"));

            // The sheet's task ends only when the sheet closes, so it runs detached while the test
            // works the sheet. It holds references to d and closed, which is why the round waits
            // for closed before it ends.
            launchDetachedFn([&]() -> QCoro::Task<void> {
                co_await d.h.container().read(catalogueFlowsProvider).showCorrectStockSheet(d.stored());
                closed = true;
            });
            ASSERT_TRUE(d.waitShown("correct-stock-sheet"));
            // Goes offline only once the sheet is up, so that it is the save that fails and brings
            // up correct-error.
            d.faults.offline = true;
            d.retype("correct-qty", "3");
            d.h.click("correct-save");
            ASSERT_TRUE(waitUntil([&] { return d.h.isShown("correct-error"); }));
            d.h.settle(200);
            expectTextsFit(d.h.root(), layout.size.width(), where + " correct stock");
            d.keepScreen("correct-stock-" + suffix);
            d.h.pressKey(Qt::Key_Escape);
            ASSERT_TRUE(waitUntil([&] { return closed; }));
            runTask(d.h.language().choose(AppLanguage::En));
        }
    }
}

}  // namespace
}  // namespace tavelko
