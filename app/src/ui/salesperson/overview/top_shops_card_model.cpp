/*
 * Ranks the leading shops for a card and gives each a bar measured against the first. It relies on
 * the order of the list it receives and does no sorting of its own. New shops or new texts go
 * through rebuild, which replaces the rows before it emits changed().
 */
#include "ui/salesperson/overview/top_shops_card_model.h"

#include "l10n/app_localizations.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/salesperson_cards_texts.h"
#include "providers/ui_container.h"

#include <algorithm>

namespace tavelko {

namespace {
constexpr std::size_t kTopShops = 5;
}  // namespace

std::vector<TopShopRow> topShopRows(const std::vector<OverviewShop>& shops, const AppLocalizations& texts) {
    const auto& t = texts.salespersonCards();
    // The first shop sets the measure for the bars, so callers must put the largest order value
    // first: with 800, 200 and 100, each is measured against 800. front() is undefined on an empty
    // vector, hence the 0.
    const qint64 top = shops.empty() ? 0 : shops.front().orderValue;
    std::vector<TopShopRow> out;
    // Three shops give three rows, eight give five.
    const std::size_t n = std::min(shops.size(), kTopShops);
    for (std::size_t i = 0; i < n; ++i) {
        const OverviewShop& shop = shops[i];
        // The rank is the position plus one; shops with equal order values still get different
        // ranks.
        out.push_back({shop.shopId, int(i) + 1, shop.shopName,
                       t.ocOrdersAccepted(shop.accepted, shop.acceptanceRatePercent), barShare(shop.orderValue, top),
                       formatRupeesWhole(shop.orderValue)});
    }
    return out;
}

QHash<int, QByteArray> TopShopListModel::roleNames() const {
    return {{KeyRole, "key"},
            {ShopIdRole, "shopId"},
            {RankRole, "rank"},
            {NameRole, "name"},
            {OrdersTextRole, "ordersText"},
            {ShareRole, "share"},
            {ValueTextRole, "valueText"}};
}

QVariant TopShopListModel::roleData(const TopShopRow& row, int role) const {
    switch (role) {
        case KeyRole: return QStringLiteral("top-shop-") + row.shopId;
        case ShopIdRole: return row.shopId;
        case RankRole: return row.rank;
        case NameRole: return row.name;
        case OrdersTextRole: return row.ordersText;
        case ShareRole: return row.share;
        case ValueTextRole: return row.valueText;
        default: return {};
    }
}

TopShopsCardModel::TopShopsCardModel(QObject* parent) : TopShopsCardModel(uiContainer(), parent) {}

TopShopsCardModel::TopShopsCardModel(Container& container, QObject* parent)
    : ViewModel(container, parent), rows_(this) {}

void TopShopsCardModel::setShops(const OverviewShopsValue& shops) {
    if (shops == shops_) return;
    shops_ = shops;
    rebuild();
}

void TopShopsCardModel::textsSet() { rebuild(); }

void TopShopsCardModel::rebuild() {
    rows_.show(topShopRows(shops_.shops(), t()));
    Q_EMIT changed();
}

QString TopShopsCardModel::title() const { return t().salespersonCards().ocTopShopsTitle(); }

}  // namespace tavelko
