#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace tavelko {

// One of the catalogue's 25 categories. Position is 1-based within its level; a category
// without a parent is a group.
struct ProductCategory {
    QString code;
    QString englishLabel;
    int position = 0;
    std::optional<QString> parentCode;
};

struct UnitOption {
    QString code;
    QString englishName;
};

struct StockOutReason {
    QString code;
    QString englishLabel;
};

// The fixed tables, in their display order.
std::span<const ProductCategory> productCategories();
std::span<const UnitOption> unitOptions();
std::span<const StockOutReason> stockOutReasons();

// Exact, case-sensitive membership.
bool isProductCategory(const QString& code);
bool isUnitType(const QString& code);
bool isStockOutReason(const QString& code);

// The parent of a subcategory, the code itself for a group, "others" for unknown codes.
QString categoryGroupOf(const QString& code);
// A group's own code first, then its subcategories; empty for a code that is no group.
QStringList categoryCodesOfGroup(const QString& group);
// The 24 codes other than "others", in table order.
const QStringList& knownCategoryCodesOutsideOthers();
// The 14 groups, in table order.
const std::vector<ProductCategory>& topLevelCategories();

const ProductCategory* findCategory(const QString& code);

}  // namespace tavelko
