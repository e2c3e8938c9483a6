/*
 * Runs the product list model over a real database and checks that a commit reaches the view as
 * signals for just the rows it touched. The query answers later than the commit, so the test
 * commits, waits, then compares the shown names and the logged signals. The steps share one model
 * and one database and build on each other, so their order matters.
 */
#include "ui/products/product_list_model.h"

#include "support/model_checker.h"
#include "support/qstring_printer.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using test::runTask;
using test::waitUntil;

// A view model over a real database file, as a screen would hold it.
class ProductListModelTest : public ::testing::Test, public test::UiFixture {
protected:
    // The id comes from shop and code, so shop-1 with code 3 is stored as "shop-1-3". It stays the
    // same when a later step changes the item code.
    void add(const QString& shop, qint64 code, const QString& name, qint64 pricePaise = 1000, bool active = true) {
        auto c = db::ShopProductsCompanion::insert(id(shop, code), shop, code, name, QStringLiteral("staples"),
                                                   QStringLiteral("PCS"), pricePaise, 0, 100);
        c.isActive = active;
        c.totalAvailableMilli = 5000;
        insertProduct(c);
    }
    void change(const QString& productId, db::ShopProductsCompanion c) { updateProduct(productId, c); }
    static QString id(const QString& shop, qint64 code) { return QStringLiteral("%1-%2").arg(shop).arg(code); }

    // The names the model shows, in order.
    QStringList names() const {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out << model.index(row).data(ProductListModel::NameRole).toString();
        return out;
    }
    // Waits for the query's next answer to reach the model.
    bool settledTo(const QStringList& expected) {
        // Compares names alone, so it can't notice a new price; the steps below wait on the signal
        // log instead.
        return waitUntil([&] { return names() == expected; });
    }

    ProductListModel model;
};

TEST_F(ProductListModelTest, EachCommitChangesOnlyTheRowsItTouchedAndAnotherShopStartsAfresh) {
    add("shop-1", 3, "Sugar");
    add("shop-1", 1, "Atta", 4500);
    add("shop-1", 5, "Old stock", 100, false);
    add("shop-2", 1, "Other shop's rice");
    // Attached before the first shop is set, so it sees the model's changes from the start.
    test::ModelChecker checker(&model);
    model.setShopId("shop-1");
    ASSERT_TRUE(settledTo({"Atta", "Sugar"}));
    EXPECT_EQ(model.index(0).data(ProductListModel::PricePaiseRole).toLongLong(), 4500);
    EXPECT_EQ(model.index(0).data(ProductListModel::ProductIdRole).toString(), "shop-1-1");
    EXPECT_EQ(model.index(1).data(ProductListModel::ItemCodeRole).toLongLong(), 3);
    EXPECT_EQ(model.roleNames().value(ProductListModel::PricePaiseRole), "pricePaise");

    struct Step {
        const char* name;
        std::function<void()> commit;
        QStringList names;
        QStringList signals_;
    };
    // When Atta's code goes from 1 to 9, the order 1, 2, 3 becomes 2, 3, 9. Qt counts a move's
    // target before the row is lifted out, so past the last of three rows is "to 3", while the
    // change that follows names the final row, 2.
    const Step steps[] = {
        {"a product added between two", [&] { add("shop-1", 2, "Dal"); }, {"Atta", "Dal", "Sugar"}, {"insert 1-1"}},
        {"a price changed",
         [&] {
             db::ShopProductsCompanion c;
             c.currentSellingPricePaise = 5200;
             change(id("shop-1", 2), c);
         },
         {"Atta", "Dal", "Sugar"},
         {"change 1-1"}},
        {"a new item number moves the row",
         [&] {
             db::ShopProductsCompanion c;
             c.shopItemCode = 9;
             change(id("shop-1", 1), c);
         },
         {"Dal", "Sugar", "Atta"},
         {"move 0-0 to 3", "change 2-2"}},
        {"a product made inactive",
         [&] {
             db::ShopProductsCompanion c;
             c.isActive = false;
             change(id("shop-1", 3), c);
         },
         {"Dal", "Atta"},
         {"remove 1-1"}},
        {"another shop's product", [&] { add("shop-2", 2, "Other shop's salt"); }, {"Dal", "Atta"}, {}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        test::ModelSignalLog log(&model);
        s.commit();
        // A commit that changes nothing shown sends nothing: a read queued behind the query's
        // run answers after it.
        if (s.signals_.isEmpty()) {
            runTask(database().read([](db::Db&) {}));
            test::drainEvents();
        } else {
            // Too many signals also end this wait; the exact comparison below then reports the
            // extra ones.
            ASSERT_TRUE(waitUntil([&] { return log.lines.size() >= s.signals_.size(); }));
        }
        EXPECT_EQ(names(), s.names);
        EXPECT_EQ(log.lines, s.signals_);
    }
    EXPECT_EQ(model.index(0).data(ProductListModel::PricePaiseRole).toLongLong(), 5200);

    test::ModelSignalLog log(&model);
    model.setShopId("shop-2");
    ASSERT_TRUE(settledTo({"Other shop's rice", "Other shop's salt"}));
    // Both shops show two rows here, yet the list is removed and inserted whole.
    EXPECT_EQ(log.lines, (QStringList{"remove 0-1", "insert 0-1"}));
    model.setShopId("");
    // Read without waiting: an empty shop id must clear the rows within the call.
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(checker.faults(), QStringList());
}

}  // namespace
}  // namespace tavelko
