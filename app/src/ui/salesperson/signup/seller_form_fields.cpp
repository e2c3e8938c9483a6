/*
 * Supplies the seller form's display values; only the group names depend on the current language,
 * and the rest is computed from the arguments alone.
 */
#include "ui/salesperson/signup/seller_form_fields.h"

#include "domain/salesperson/seller_rules.h"
#include "domain/shop_location.h"
#include "l10n/catalog_text.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace tavelko {

QVariantList SellerFormFields::groups() const {
    QVariantList out;
    // A group without a name in the current language shows its English one.
    for (const SellerCategoryGroup& g : sellerCategoryGroups())
        out.append(QVariantMap{{QStringLiteral("code"), g.code},
                               {QStringLiteral("name"), categoryNameIn(t(), g.code).value_or(g.englishName)}});
    return out;
}

QStringList SellerFormFields::toggled(const QStringList& selected, const QString& code) {
    QStringList out = selected;
    // Removal takes out every copy of a repeated code, while a new code goes to the end.
    if (out.contains(code)) out.removeAll(code);
    else out.append(code);
    return out;
}

// A radius of 40 gives 25 and 0 gives 1; the caller's own value is untouched.
int SellerFormFields::sliderValue(int radiusKm) { return std::clamp(radiusKm, kMinRadiusKm, kMaxRadiusKm); }

int SellerFormFields::radiusOf(double sliderValue) { return static_cast<int>(std::round(sliderValue)); }

QString SellerFormFields::kilometres(int radiusKm) { return QString::number(radiusKm) + QStringLiteral(" km"); }

QVariant SellerFormFields::pointOf(const QString& locationText) {
    const LocationParse parsed = parseShopLocation(locationText);
    const ShopLocation* location = parsed.location();
    // The invalid QVariant returned here reaches QML as undefined.
    if (!location) return {};
    return QVariantMap{{QStringLiteral("lat"), location->latitude().toDouble()},
                       {QStringLiteral("lng"), location->longitude().toDouble()}};
}

}  // namespace tavelko
