/*
 * Lists the shops that stopped ordering, each with a text for its last order, and gives the card
 * its title and count. The setters and a change of texts lead to rebuild, which makes new rows and
 * then emits changed(). Whether a shop has stopped is not checked here: each one passed in gets a
 * row.
 */
#include "ui/salesperson/overview/stopped_card_model.h"

#include "l10n/app_localizations.h"
#include "l10n/overview_text.h"
#include "l10n/texts/salesperson_cards_texts.h"
#include "providers/core_providers.h"
#include "providers/ui_container.h"

namespace tavelko {

std::vector<StoppedShopRow> stoppedShopRows(const std::vector<OverviewShop>& shops, const QDateTime& now,
                                            const AppLocalizations& texts) {
    const auto& t = texts.salespersonCards();
    std::vector<StoppedShopRow> out;
    out.reserve(shops.size());
    for (const OverviewShop& shop : shops) {
        // lastOrderAt is optional and must be tested before it is dereferenced; without one the
        // row says "none".
        out.push_back({shop.shopId, shop.shopName,
                       shop.lastOrderAt ? t.ocLastOrder(agoText(texts, now, *shop.lastOrderAt)) : t.ocNone()});
    }
    return out;
}

QHash<int, QByteArray> StoppedShopListModel::roleNames() const {
    return {{KeyRole, "key"}, {ShopIdRole, "shopId"}, {NameRole, "name"}, {LastTextRole, "lastText"}};
}

QVariant StoppedShopListModel::roleData(const StoppedShopRow& row, int role) const {
    switch (role) {
        case KeyRole: return QStringLiteral("stopped-") + row.shopId;
        case ShopIdRole: return row.shopId;
        case NameRole: return row.name;
        case LastTextRole: return row.lastText;
        default: return {};
    }
}

StoppedCardModel::StoppedCardModel(QObject* parent) : StoppedCardModel(uiContainer(), parent) {}

StoppedCardModel::StoppedCardModel(Container& container, QObject* parent)
    : ViewModel(container, parent), clock_(container.read(nowMillisProvider)), rows_(this) {
    // Run here so that the list is built from the default shops_ before any property is set.
    rebuild();
}

void StoppedCardModel::setShops(const OverviewShopsValue& shops) {
    if (shops == shops_) return;
    shops_ = shops;
    rebuild();
}

void StoppedCardModel::setNow(const QDateTime& now) {
    // A switch between valid and invalid counts as a change, since rebuild then changes its source
    // of time.
    if (now == now_ && now.isValid() == now_.isValid()) return;
    now_ = now;
    rebuild();
}

void StoppedCardModel::textsSet() { rebuild(); }

void StoppedCardModel::rebuild() {
    const QDateTime now = now_.isValid() ? now_ : QDateTime::fromMSecsSinceEpoch(clock_(), Qt::UTC);
    // The rows are replaced before changed() goes out, so its listeners find the new list.
    rows_.show(stoppedShopRows(shops_.shops(), now, t()));
    Q_EMIT changed();
}

QString StoppedCardModel::title() const { return t().salespersonCards().ocStoppedTitle(); }

QString StoppedCardModel::countText() const { return t().salespersonCards().ocShops(shops_.count()); }

}  // namespace tavelko
