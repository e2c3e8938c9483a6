#pragma once

#include "providers/feature_ports.h"

namespace tavelko {

// The catalogue flows as the app builds them. Each group of flows lives in its own file:
// catalogue_flows_item.cpp (item page, add item), catalogue_flows_stock.cpp (stock in,
// reduce stock, low stock list), catalogue_flows_admin.cpp (correct stock),
// catalogue_flows_sharing.cpp (low-stock sharing), catalogue_flows_restock.cpp (restock
// quotes).
class AppCatalogueFlows : public CatalogueFlows {
public:
    AppCatalogueFlows(Container& container, std::shared_ptr<PageStack> pages)
        : CatalogueFlows(std::move(pages)), c_(container) {}

    QCoro::Task<std::optional<AddItemOutcome>> showAddItemSheet(std::optional<QString> barcode) override;
    QCoro::Task<void> openProductPage(QString productId) override;

    QCoro::Task<std::optional<db::ShopProductRow>> showStockInSheet(db::ShopProductRow product,
                                                                    StockInPrefill prefill = {}) override;
    QCoro::Task<std::optional<db::ShopProductRow>> showReduceStockSheet(db::ShopProductRow product) override;
    QCoro::Task<void> openLowStockList() override;

    QCoro::Task<std::optional<CorrectStockOutcome>> showCorrectStockSheet(db::ShopProductRow product) override;

    QCoro::Task<void> showLowStockSharingSheet() override;

    QCoro::Task<void> openRestockInbox() override;
    QCoro::Task<void> openRestockOffer(QString quoteId) override;

protected:
    // The container that holds these flows; it outlives them.
    Container& c_;
};

}  // namespace tavelko
