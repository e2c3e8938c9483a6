#pragma once

#include "support/ui_fixture.h"

namespace tavelko::test {

// The views of the billing screen over a real database file with one active shop, and a way
// to stock it.
class PosViewsFixture : public UiFixture {
public:
    PosViewsFixture() { setActiveShop(); }

    // A product of shop-1 numbered `code`; stock and alert in milli-units.
    void add(qint64 code, const QString& category, qint64 stockMilli = 5000, qint64 alertMilli = 0) {
        auto c = db::ShopProductsCompanion::insert(QStringLiteral("p%1").arg(code), kUiShop, code,
                                                   QStringLiteral("Item %1").arg(code), category, QStringLiteral("PCS"),
                                                   1000, alertMilli, 100);
        c.isActive = true;
        c.totalAvailableMilli = stockMilli;
        insertProduct(c);
    }
    void deactivate(qint64 code) {
        db::ShopProductsCompanion c;
        c.isActive = false;
        updateProduct(QStringLiteral("p%1").arg(code), c);
    }
};

}  // namespace tavelko::test
