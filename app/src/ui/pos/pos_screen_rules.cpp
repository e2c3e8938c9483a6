#include "ui/pos/pos_screen_rules.h"

#include <algorithm>
#include <type_traits>
#include <variant>

namespace tavelko {

std::optional<std::vector<db::ShopProductRow>> posSearchShown(const std::optional<SearchOutcome>& outcome) {
    if (!outcome) return std::nullopt;
    return std::visit(
        [](const auto& o) -> std::vector<db::ShopProductRow> {
            using O = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<O, AddToBill>) return {o.product};
            else if constexpr (std::is_same_v<O, SearchResults>) return o.products;
            else return {};
        },
        *outcome);
}

PosProductsShown posProductsShown(const PosProductSources& s) {
    PosProductsShown shown;
    shown.trimmedQuery = s.query.trimmed();
    std::optional<std::vector<db::ShopProductRow>> search;
    if (!shown.trimmedQuery.isEmpty()) search = posSearchShown(s.outcome).value_or(std::vector<db::ShopProductRow>{});
    shown.showingSearch = search.has_value();

    if (s.wide) {
        shown.products = search ? *search : s.categoryList.value_or(std::vector<db::ShopProductRow>{});
    } else if (s.lowStockOnly) {
        if (search) {
            std::copy_if(search->begin(), search->end(), std::back_inserter(shown.products),
                         [](const db::ShopProductRow& p) { return p.isLowStock; });
        } else {
            shown.products = s.lowStockList.value_or(std::vector<db::ShopProductRow>{});
        }
    } else {
        shown.products = search ? *search : s.browseList.value_or(std::vector<db::ShopProductRow>{});
    }

    const bool explained = s.outcome && (std::holds_alternative<SearchRejected>(*s.outcome) ||
                                         std::holds_alternative<BarcodeNotFound>(*s.outcome));
    if (explained) shown.empty = PosEmptyKind::silent;
    else if (shown.showingSearch) shown.empty = PosEmptyKind::noMatch;
    else if (!s.wide && s.lowStockOnly) shown.empty = PosEmptyKind::noLowStock;
    else shown.empty = PosEmptyKind::noProducts;
    return shown;
}

int posGridColumns(double width) {
    const double w = width - 32;
    if (w >= 760) return 4;
    if (w >= 560) return 3;
    if (w >= 360) return 2;
    return 1;
}

int posListColumns(double width) { return width >= 560 ? 2 : 1; }

double posBillPaneWidth(double rowWidth) { return std::clamp(rowWidth * 0.36, 400.0, 540.0); }

bool posShouldPage(bool showingSearch, double maxScroll, double scroll, qint64 shownCount, qint64 limit) {
    if (showingSearch) return false;
    const double toEnd = std::max(0.0, maxScroll - scroll);
    return toEnd < kPosPageDistance && shownCount >= limit;
}

double posTopBarTextScale(double systemScale) { return std::min(systemScale, 1.2); }

bool posTopBarCompact(double width, double systemScale) {
    return width < 1100 || posTopBarTextScale(systemScale) > 1.1;
}

QString posBillNumberDigits(qint64 number) {
    const QString digits = QString::number(number < 0 ? -number : number).rightJustified(4, QLatin1Char('0'));
    return number < 0 ? QLatin1Char('-') + digits : digits;
}

}  // namespace tavelko
