#include "domain/catalog.h"

#include <vector>

namespace tavelko {

namespace {

const std::vector<ProductCategory>& categoryTable() {
    static const std::vector<ProductCategory> table = [] {
        const QString grocery = QStringLiteral("grocery_kirana");
        const QString beauty = QStringLiteral("beauty_personal_care");
        const QString books = QStringLiteral("stationery_books");
        const QString home = QStringLiteral("home_kitchen");
        return std::vector<ProductCategory>{
            {grocery, QStringLiteral("Grocery & Kirana"), 1, std::nullopt},
            {QStringLiteral("staples"), QStringLiteral("Staples & Grains"), 1, grocery},
            {QStringLiteral("pulses"), QStringLiteral("Pulses & Dal"), 2, grocery},
            {QStringLiteral("oils_spices"), QStringLiteral("Oils, Ghee & Spices"), 3, grocery},
            {QStringLiteral("dairy"), QStringLiteral("Dairy & Eggs"), 4, grocery},
            {QStringLiteral("snacks"), QStringLiteral("Snacks & Biscuits"), 5, grocery},
            {QStringLiteral("beverages"), QStringLiteral("Beverages"), 6, grocery},
            {QStringLiteral("packaged_food"), QStringLiteral("Packaged & Instant Food"), 7, grocery},
            {QStringLiteral("bakery_bread"), QStringLiteral("Bakery & Bread"), 8, grocery},
            {QStringLiteral("medical_pharmacy"), QStringLiteral("Medical & Pharmacy"), 2, std::nullopt},
            {QStringLiteral("electronics_mobile"), QStringLiteral("Mobiles & Accessories"), 3, std::nullopt},
            {beauty, QStringLiteral("Beauty & Personal Care"), 4, std::nullopt},
            {QStringLiteral("personal_care"), QStringLiteral("Personal Care"), 1, beauty},
            {QStringLiteral("clothing_footwear"), QStringLiteral("Clothing & Footwear"), 5, std::nullopt},
            {books, QStringLiteral("Stationery & Books"), 6, std::nullopt},
            {QStringLiteral("stationery_misc"), QStringLiteral("Stationery & Miscellaneous"), 1, books},
            {QStringLiteral("electronics_appliances"), QStringLiteral("Electronics & Home Appliances"), 7, std::nullopt},
            {QStringLiteral("electrical"), QStringLiteral("Wiring & Electrical Fittings"), 8, std::nullopt},
            {QStringLiteral("hardware"), QStringLiteral("Hardware & Sanitary"), 9, std::nullopt},
            {QStringLiteral("paint"), QStringLiteral("Paints"), 10, std::nullopt},
            {home, QStringLiteral("Home & Kitchen"), 11, std::nullopt},
            {QStringLiteral("household"), QStringLiteral("Household & Cleaning"), 1, home},
            {QStringLiteral("toys_gifts_sports"), QStringLiteral("Toys, Gifts & Sports"), 12, std::nullopt},
            {QStringLiteral("agriculture"), QStringLiteral("Agriculture"), 13, std::nullopt},
            {QStringLiteral("others"), QStringLiteral("Others"), 14, std::nullopt},
        };
    }();
    return table;
}

const std::vector<UnitOption>& unitTable() {
    static const std::vector<UnitOption> table{
        {QStringLiteral("PCS"), QStringLiteral("Piece")},
        {QStringLiteral("KG"), QStringLiteral("Kilogram")},
        {QStringLiteral("GM"), QStringLiteral("Gram")},
        {QStringLiteral("LTR"), QStringLiteral("Litre")},
        {QStringLiteral("ML"), QStringLiteral("Millilitre")},
        {QStringLiteral("PACK"), QStringLiteral("Pack")},
    };
    return table;
}

const std::vector<StockOutReason>& reasonTable() {
    static const std::vector<StockOutReason> table{
        {QStringLiteral("DAMAGED"), QStringLiteral("Damaged")},
        {QStringLiteral("EXPIRED"), QStringLiteral("Expired")},
        {QStringLiteral("LOST_OR_STOLEN"), QStringLiteral("Lost or stolen")},
        {QStringLiteral("RETURNED_TO_SUPPLIER"), QStringLiteral("Returned to supplier")},
        {QStringLiteral("OWN_USE"), QStringLiteral("Own use")},
        {QStringLiteral("OTHER"), QStringLiteral("Other")},
    };
    return table;
}

}  // namespace

std::span<const ProductCategory> productCategories() { return categoryTable(); }
std::span<const UnitOption> unitOptions() { return unitTable(); }
std::span<const StockOutReason> stockOutReasons() { return reasonTable(); }

const ProductCategory* findCategory(const QString& code) {
    for (const auto& c : categoryTable())
        if (c.code == code) return &c;
    return nullptr;
}

bool isProductCategory(const QString& code) { return findCategory(code) != nullptr; }

bool isUnitType(const QString& code) {
    for (const auto& u : unitTable())
        if (u.code == code) return true;
    return false;
}

bool isStockOutReason(const QString& code) {
    for (const auto& r : reasonTable())
        if (r.code == code) return true;
    return false;
}

QString categoryGroupOf(const QString& code) {
    const ProductCategory* c = findCategory(code);
    if (!c) return QStringLiteral("others");
    return c->parentCode.value_or(c->code);
}

QStringList categoryCodesOfGroup(const QString& group) {
    QStringList codes;
    const ProductCategory* g = findCategory(group);
    if (!g || g->parentCode) return codes;
    for (const auto& c : categoryTable())
        if (categoryGroupOf(c.code) == group) codes.append(c.code);
    return codes;
}

const QStringList& knownCategoryCodesOutsideOthers() {
    static const QStringList codes = [] {
        QStringList out;
        for (const auto& c : categoryTable())
            if (c.code != u"others") out.append(c.code);
        return out;
    }();
    return codes;
}

const std::vector<ProductCategory>& topLevelCategories() {
    static const std::vector<ProductCategory> groups = [] {
        std::vector<ProductCategory> out;
        for (const auto& c : categoryTable())
            if (!c.parentCode) out.push_back(c);
        return out;
    }();
    return groups;
}

}  // namespace tavelko
