#include "providers/catalogue_flows.h"

#include "data/repositories/product_repository.h"
#include "providers/repository_providers.h"

#include <QVariantMap>

namespace tavelko {

QCoro::Task<std::optional<CorrectStockOutcome>> AppCatalogueFlows::showCorrectStockSheet(db::ShopProductRow product) {
    const std::shared_ptr<PageStack> pages = pages_;
    const QVariantMap properties{{QStringLiteral("productId"), product.id}};
    const QVariant result = co_await pages->show(views::correctStockSheet, properties);
    // Only the sheet's own close after the server's answer carries a map; dismissing it gives nothing.
    if (result.typeId() != QMetaType::QVariantMap) co_return std::nullopt;
    const QVariantMap map = result.toMap();
    CorrectStockOutcome outcome{map.value(QStringLiteral("message")).toString(), std::nullopt, std::nullopt};
    if (map.contains(QStringLiteral("quantityToAddMilli")))
        outcome.quantityToAddMilli = map.value(QStringLiteral("quantityToAddMilli")).toLongLong();
    if (outcome.quantityToAddMilli) {
        // The difference is new stock with its own buy price: stock-in takes it from here.
        const auto products = c_.readShared(productRepositoryProvider);
        const QString productId = product.id;
        const std::optional<db::ShopProductRow> fresh = co_await products->byId(productId);
        StockInPrefill prefill{outcome.quantityToAddMilli, outcome.message};
        outcome.stockedIn = co_await showStockInSheet(fresh.value_or(product), std::move(prefill));
    }
    co_return outcome;
}

}  // namespace tavelko
