#pragma once

#include "data/db/tables/product_tables.h"
#include "data/repositories/product_search_repository.h"

#include <QString>

#include <optional>
#include <vector>

namespace tavelko {

// What the empty product area says, by the first rule that applies.
enum class PosEmptyKind {
    silent,      // a rejected query or an unknown code: the search bar explains
    noMatch,     // a search that found nothing
    noLowStock,  // phone, low-stock switch on, nothing low
    noProducts,  // nothing at all
};

// The lists the product area may show; each is absent while its entry has no value yet.
struct PosProductSources {
    bool wide = false;
    bool lowStockOnly = false;  // the phone's low-stock switch
    QString query;              // as typed
    std::optional<SearchOutcome> outcome;
    std::optional<std::vector<db::ShopProductRow>> categoryList;  // wide, no search
    std::optional<std::vector<db::ShopProductRow>> browseList;    // phone, no search
    std::optional<std::vector<db::ShopProductRow>> lowStockList;  // phone, switch on, no search
};

struct PosProductsShown {
    std::vector<db::ShopProductRow> products;
    bool showingSearch = false;
    QString trimmedQuery;
    PosEmptyKind empty = PosEmptyKind::noProducts;  // read only when `products` is empty
};

// The products a search outcome puts on screen; nothing when there is no outcome.
std::optional<std::vector<db::ShopProductRow>> posSearchShown(const std::optional<SearchOutcome>& outcome);

// The products of the product area and what it says when there are none.
PosProductsShown posProductsShown(const PosProductSources& sources);

// Columns of the wide product grid for the width the grid is given (the 32 px margin is
// taken off here).
int posGridColumns(double width);
// The phone list: two columns of rows from 560 px.
int posListColumns(double width);
// The bill pane beside the grid: 36 % of the row, kept within 400..540.
double posBillPaneWidth(double rowWidth);

// Whether a scroll position asks for the next page of 50.
bool posShouldPage(bool showingSearch, double maxScroll, double scroll, qint64 shownCount, qint64 limit);

// The wide top bar's text scale: the system's, held to at most 1.2.
double posTopBarTextScale(double systemScale);
// The wide top bar drops its labels under 1100 px or above a (held) text scale of 1.1.
bool posTopBarCompact(double width, double systemScale);
// The next bill's number as the header shows it: decimal, at least four digits.
QString posBillNumberDigits(qint64 number);

inline constexpr qint64 kPosPageStep = 50;
inline constexpr double kPosPageDistance = 400;

}  // namespace tavelko
