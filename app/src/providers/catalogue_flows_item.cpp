#include "providers/catalogue_flows.h"

#include <QVariant>
#include <QVariantMap>

namespace tavelko {

QCoro::Task<std::optional<AddItemOutcome>> AppCatalogueFlows::showAddItemSheet(std::optional<QString> barcode) {
    const std::shared_ptr<PageStack> pages = pages_;
    QVariantMap properties;
    if (barcode) properties[QStringLiteral("barcode")] = *barcode;
    const QVariant result = co_await pages->show(views::addItemSheet, std::move(properties));
    // Only the sheet's own actions close it with an outcome; a drag or a tap outside gives none.
    if (result.metaType() != QMetaType::fromType<AddItemOutcome>()) co_return std::nullopt;
    co_return result.value<AddItemOutcome>();
}

QCoro::Task<void> AppCatalogueFlows::openProductPage(QString productId) {
    const std::shared_ptr<PageStack> pages = pages_;
    QVariantMap properties{{QStringLiteral("productId"), productId}};
    co_await pages->show(views::productPage, std::move(properties));
}

}  // namespace tavelko
