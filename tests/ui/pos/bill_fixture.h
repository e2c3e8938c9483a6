#pragma once

#include "data/repositories/draft_bill_repository.h"
#include "providers/page_stack.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "providers/shown_page.h"
#include "support/qstring_printer.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

namespace tavelko::test {

// A billing device over a real database file: products in the catalogue, lines on the
// active draft, and the device's role.
class BillFixture : public ::testing::Test, public UiFixture {
protected:
    BillFixture() {
        setRole(QStringLiteral("CASHIER"));
        hearMessages();
    }

    Container& c() { return container(); }
    DraftBillRepository& drafts() { return c().read(draftBillRepositoryProvider); }
    PosMessages& messages() { return c().read(posMessagesProvider); }
    // The billing screen's dialogs as they stand on the page stack.
    ShownPage& shortStockPrompt() { return shown(shortStock_, views::notEnoughStockDialog); }
    ShownPage& padPrompt() { return shown(pad_, views::quantityPadDialog); }
    ShownPage& clearPrompt() { return shown(clear_, views::clearBillDialog); }

    void setRole(const QString& role) {
        setActiveShop();
        setDevice(role, QStringLiteral("C2"));
    }

    // A product "p<code>" of the shop with its stock.
    QString addProduct(qint64 code, const QString& name, qint64 pricePaise, qint64 stockMilli,
                       const QString& unit = QStringLiteral("PCS")) {
        const QString id = QStringLiteral("p%1").arg(code);
        auto row = db::ShopProductsCompanion::insert(id, kUiShop, code, name, QStringLiteral("staples"), unit,
                                                     pricePaise, 0, 100);
        row.isActive = true;
        row.totalAvailableMilli = stockMilli;
        insertProduct(row);
        return id;
    }
    void setStock(const QString& productId, qint64 stockMilli) {
        db::ShopProductsCompanion change;
        change.totalAvailableMilli = stockMilli;
        updateProduct(productId, change);
    }
    // Puts the product on the active draft at its price; the draft's id.
    QString addLine(const QString& productId, qint64 qtyMilli, qint64 pricePaise) {
        return runTask(drafts().addItemToActiveDraft(qtyMilli, productId, pricePaise));
    }
    // The quantity of the product on the draft; 0 without a line.
    qint64 qtyOf(const QString& draftId, const QString& productId) {
        for (const auto& line : runTask(drafts().items(draftId))) {
            if (line.shopProductId == productId) return line.qtyMilli;
        }
        return 0;
    }
    // Takes the product out of the local catalogue although a line still names it, as a
    // catalogue update from elsewhere may.
    void dropFromCatalogue(const QString& productId) {
        runTask(database().read([](db::Db& d) { d.rawExecute(QStringLiteral("PRAGMA foreign_keys = OFF")); }));
        write([this, productId](db::Tx& tx) { tx.deleteWhere(database().shopProducts(), "id = ?", {productId}); });
        runTask(database().read([](db::Db& d) { d.rawExecute(QStringLiteral("PRAGMA foreign_keys = ON")); }));
    }

private:
    ShownPage& shown(std::unique_ptr<ShownPage>& page, PageView view) {
        if (!page) page = std::make_unique<ShownPage>(c().read(pageStackProvider), view);
        return *page;
    }
    std::unique_ptr<ShownPage> shortStock_;
    std::unique_ptr<ShownPage> pad_;
    std::unique_ptr<ShownPage> clear_;
};

}  // namespace tavelko::test
