/*
 * Checks the rules behind the billing screen on plain values, with no window or database. The
 * first tests fill a PosProductSources by hand and read from posProductsShown which list wins and
 * which empty text goes with it. The layout tests pin the widths at which columns, bill pane and
 * paging change. The last one feeds lists to the product model one after another and compares the
 * row signals it sends with the smallest set that explains the change.
 */
#include "ui/pos/pos_product_list_model.h"
#include "ui/pos/pos_screen_rules.h"

#include "support/model_checker.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

// The low flag is set directly, with no stock or threshold beside it, so a rule that filters on
// low stock has to go by isLowStock.
db::ShopProductRow product(const QString& id, bool low = false) {
    db::ShopProductRow p;
    p.id = id;
    p.shopId = QStringLiteral("shop-1");
    p.productName = QStringLiteral("Item ") + id;
    p.unitType = QStringLiteral("PCS");
    p.isActive = true;
    p.isLowStock = low;
    return p;
}

QStringList ids(const std::vector<db::ShopProductRow>& rows) {
    QStringList out;
    for (const auto& r : rows) out << r.id;
    return out;
}

// The lists carry different ids, so the ids on screen tell which list was picked. all-c is in both
// the browse and the low-stock list, as a low product would be.
PosProductSources sources(bool wide) {
    PosProductSources s;
    s.wide = wide;
    s.categoryList = std::vector{product("cat-a"), product("cat-b")};
    s.browseList = std::vector{product("all-a"), product("all-b"), product("all-c", true)};
    s.lowStockList = std::vector{product("all-c", true)};
    return s;
}

// The outcome is left over on purpose: once trimmed the query is empty, so "found" must not show.
// The empty kind is filled in even though there are products.
TEST(PosProductsShownTest, AQueryOfOnlySpacesIsNoSearch) {
    auto s = sources(false);
    s.query = QStringLiteral("   ");
    s.outcome = SearchResults{{product("found")}, std::nullopt};
    const auto shown = posProductsShown(s);
    EXPECT_FALSE(shown.showingSearch);
    EXPECT_EQ(ids(shown.products), (QStringList{"all-a", "all-b", "all-c"}));
    EXPECT_EQ(shown.empty, PosEmptyKind::noProducts);
}

// The second half clears the query but keeps the outcome, which shows that the query decides
// whether a search is on.
TEST(PosProductsShownTest, WideSearchResultsBeatTheChosenCategory) {
    auto s = sources(true);
    s.query = QStringLiteral(" rice ");
    s.outcome = SearchResults{{product("rice-1"), product("rice-2")}, std::nullopt};
    const auto shown = posProductsShown(s);
    EXPECT_TRUE(shown.showingSearch);
    EXPECT_EQ(shown.trimmedQuery, QStringLiteral("rice"));
    EXPECT_EQ(ids(shown.products), (QStringList{"rice-1", "rice-2"}));

    s.query.clear();
    EXPECT_EQ(ids(posProductsShown(s).products), (QStringList{"cat-a", "cat-b"}));
}

// No outcome gives no list at all, while a rejected query or an unknown barcode gives a list that
// is there but empty. The caller needs that difference to tell "not searching" from "nothing
// found".
TEST(PosProductsShownTest, EachOutcomePutsItsProductsOnScreen) {
    EXPECT_FALSE(posSearchShown(std::nullopt).has_value());
    EXPECT_EQ(ids(*posSearchShown(SearchOutcome{AddToBill{product("one"), 1000}})), QStringList{"one"});
    EXPECT_TRUE(posSearchShown(SearchOutcome{SearchRejected{{RefusalCode::quantityPositive, {}}}})->empty());
    EXPECT_TRUE(posSearchShown(SearchOutcome{BarcodeNotFound{"8901"}})->empty());
}

TEST(PosProductsShownTest, PhoneLowStockWithAQueryShowsOnlyTheLowMatches) {
    auto s = sources(false);
    s.lowStockOnly = true;
    s.query = QStringLiteral("dal");
    s.outcome = SearchResults{{product("dal-1"), product("dal-2", true), product("dal-3")}, std::nullopt};
    EXPECT_EQ(ids(posProductsShown(s).products), QStringList{"dal-2"});

    // None of the matches is low: the no-match text, not the low-stock one.
    s.outcome = SearchResults{{product("dal-1"), product("dal-3")}, std::nullopt};
    const auto none = posProductsShown(s);
    EXPECT_TRUE(none.products.empty());
    EXPECT_EQ(none.empty, PosEmptyKind::noMatch);
}

struct EmptyCase {
    const char* name;
    bool wide;
    bool lowStockOnly;
    QString query;
    std::optional<SearchOutcome> outcome;
    PosEmptyKind expected;
};

// Order of the rules: a rejected query or unknown code is silent, even with low stock on; then a
// query without matches; then low stock, on the phone layout only; then no products.
TEST(PosProductsShownTest, TheEmptyViewSaysWhatTheFirstRuleThatAppliesSays) {
    const EmptyCase cases[] = {
        {"rejected query", false, true, "x", SearchRejected{{RefusalCode::quantityPositive, {}}}, PosEmptyKind::silent},
        {"unknown code", true, false, "8901", BarcodeNotFound{"8901"}, PosEmptyKind::silent},
        {"no match", true, false, "zzz", SearchResults{}, PosEmptyKind::noMatch},
        {"no match, low stock", false, true, "zzz", SearchResults{}, PosEmptyKind::noMatch},
        {"phone low stock", false, true, "", std::nullopt, PosEmptyKind::noLowStock},
        {"wide ignores the switch", true, true, "", std::nullopt, PosEmptyKind::noProducts},
        {"nothing", false, false, "", std::nullopt, PosEmptyKind::noProducts},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PosProductSources s;  // every list empty or not yet there
        s.wide = c.wide;
        s.lowStockOnly = c.lowStockOnly;
        s.query = c.query;
        s.outcome = c.outcome;
        const auto shown = posProductsShown(s);
        EXPECT_TRUE(shown.products.empty());
        EXPECT_EQ(shown.empty, c.expected);
    }
}

// Columns are added at 392, 592 and 792, one for each further 200. The pairs test both sides of
// those steps, and a width of 0 still gives one column.
TEST(PosScreenLayoutTest, GridColumnsFollowTheWidthLessItsMargin) {
    const std::pair<double, int> cases[] = {{792, 4}, {791, 3}, {700, 3}, {592, 3}, {591, 2},
                                            {392, 2}, {391, 1}, {0, 1}};
    for (const auto& [width, columns] : cases) EXPECT_EQ(posGridColumns(width), columns) << width;
    EXPECT_EQ(posListColumns(559), 1);
    EXPECT_EQ(posListColumns(560), 2);
}

// 1250 is the case between the limits: 450 is 36 percent of it. By that share 1000 would give 360
// and 2000 would give 720, so they land on 400 and 540.
TEST(PosScreenLayoutTest, TheBillPaneIsAThirdOfTheRowWithin400And540) {
    EXPECT_DOUBLE_EQ(posBillPaneWidth(1000), 400);
    EXPECT_DOUBLE_EQ(posBillPaneWidth(1250), 450);
    EXPECT_DOUBLE_EQ(posBillPaneWidth(2000), 540);
}

// Arguments are searching, end, position, products shown and limit. 5000 - 4601 leaves 399, under
// the 400 that triggers paging. Overscroll gives a negative distance, 100 - 300 = -200, which
// counts as near.
TEST(PosScreenLayoutTest, PagingAsksForMoreOnlyNearTheEndOfAFullPage) {
    EXPECT_TRUE(posShouldPage(false, 5000, 4601, 50, 50));
    EXPECT_FALSE(posShouldPage(false, 5000, 4600, 50, 50));  // exactly 400 away
    EXPECT_TRUE(posShouldPage(false, 100, 300, 100, 100));   // overscrolled past the end
    EXPECT_FALSE(posShouldPage(false, 5000, 4900, 73, 100)); // fewer than the limit exist
    EXPECT_FALSE(posShouldPage(true, 5000, 4900, 50, 50));   // searching
}

TEST(PosProductListModelTest, FollowsListsAndTheBillByRowChangesWithoutResets) {
    PosProductListModel model;
    test::ModelChecker checker(&model);
    test::ModelSignalLog log(&model);
    model.show({product("a"), product("b"), product("c")}, {});
    model.show({product("a"), product("b"), product("c")}, {{"b", 2000}});
    // Here b goes first, leaving a and c, and then a moves behind c. Qt counts a move's target
    // before the row is taken out, hence "to 2" in a list of two. The amount for b stays in the
    // bill map without a row to show it.
    model.show({product("c"), product("a")}, {{"b", 2000}});
    EXPECT_EQ(log.lines, (QStringList{"insert 0-2", "change 1-1", "remove 1-1", "move 0-0 to 2"}));
    EXPECT_EQ(model.count(), 2);
    EXPECT_EQ(model.data(model.index(0), PosProductListModel::ProductIdRole).toString(), QStringLiteral("c"));
    EXPECT_TRUE(checker.faults().isEmpty()) << checker.faults().join('\n').toStdString();

    model.show({product("a")}, {{"a", 1500}});
    EXPECT_EQ(model.data(model.index(0), PosProductListModel::InBillMilliRole).toLongLong(), 1500);
    EXPECT_EQ(model.product("a")->id, QStringLiteral("a"));
    EXPECT_FALSE(model.product("c").has_value());
}

}  // namespace
}  // namespace tavelko
