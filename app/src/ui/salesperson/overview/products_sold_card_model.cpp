/*
 * Turns an overview's sold products into card rows, each with a figure text and a bar share, by
 * quantity or by value. A new overview, a change of mode or new texts all lead to `rebuild`, which
 * replaces the rows and then emits `changed`.
 */
#include "ui/salesperson/overview/products_sold_card_model.h"

#include "l10n/app_localizations.h"
#include "l10n/overview_text.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/salesperson_cards_texts.h"
#include "providers/ui_container.h"

#include <algorithm>
#include <map>

namespace tavelko {

std::vector<ProductSoldRow> productSoldRows(const SalespersonOverview& overview, bool byValue,
                                            const AppLocalizations& texts) {
    std::vector<ProductSoldRow> out;
    if (byValue) {
        qint64 top = 0;
        for (const auto& p : overview.productsSold) top = std::max(top, p.value);
        // The other items can be the largest amount, so they count towards the top. Products of
        // 200 and 50 with others of 100 get shares 1, 0.25 and 0.5.
        if (overview.otherItemsValue) top = std::max(top, *overview.otherItemsValue);
        for (const auto& p : overview.productsSold)
            out.push_back({p.name + u'-' + p.unitType, p.name, formatRupeesWhole(p.value), barShare(p.value, top)});
        if (overview.otherItemsValue) {
            out.push_back({QStringLiteral("other"), texts.salespersonCards().ocOtherItems(),
                           formatRupeesWhole(*overview.otherItemsValue), barShare(*overview.otherItemsValue, top)});
        }
        return out;
    }
    // Kilograms against kilograms, pieces against pieces; a unit with nothing above 0 has
    // empty bars.
    std::map<QString, qint64> topOfUnit;
    // A first pass, because no share can be worked out before its unit's top is known. With 10 and
    // 4 of one unit and 50 of another, the shares are 1, 0.4 and 1. Other items have only a value,
    // so this mode has no row for them.
    for (const auto& p : overview.productsSold) {
        qint64& top = topOfUnit[p.unitType];
        top = std::max(top, p.quantity);
    }
    for (const auto& p : overview.productsSold) {
        out.push_back({p.name + u'-' + p.unitType, p.name, quantityText(p.quantity, p.unitType),
                       barShare(p.quantity, topOfUnit[p.unitType])});
    }
    return out;
}

QHash<int, QByteArray> ProductSoldListModel::roleNames() const {
    return {{KeyRole, "key"}, {NameRole, "name"}, {FigureTextRole, "figureText"}, {ShareRole, "share"}};
}

QVariant ProductSoldListModel::roleData(const ProductSoldRow& row, int role) const {
    switch (role) {
        case KeyRole: return QStringLiteral("product-row-") + row.key;
        case NameRole: return row.name;
        case FigureTextRole: return row.figureText;
        case ShareRole: return row.share;
        default: return {};
    }
}

ProductsSoldCardModel::ProductsSoldCardModel(QObject* parent) : ProductsSoldCardModel(uiContainer(), parent) {}

ProductsSoldCardModel::ProductsSoldCardModel(Container& container, QObject* parent)
    : ViewModel(container, parent), rows_(this) {}

void ProductsSoldCardModel::setOverview(const OverviewValue& overview) {
    // Compares pointers, not figures: the same shared overview is skipped, an equal copy is built
    // again.
    if (overview == overview_) return;
    overview_ = overview;
    rebuild();
}

void ProductsSoldCardModel::choose(int index) {
    // Any index but 1 means by quantity, matching the order of `modes`.
    const bool byValue = index == 1;
    if (byValue == byValue_) return;
    byValue_ = byValue;
    rebuild();
}

void ProductsSoldCardModel::textsSet() { rebuild(); }

void ProductsSoldCardModel::rebuild() {
    rows_.show(overview_.get() ? productSoldRows(*overview_.get(), byValue_, t()) : std::vector<ProductSoldRow>{});
    Q_EMIT changed();
}

QString ProductsSoldCardModel::title() const { return t().salespersonCards().ocProductsTitle(); }

QStringList ProductsSoldCardModel::modes() const {
    return {t().salespersonCards().ocByQuantity(), t().salespersonCards().ocByValue()};
}

QString ProductsSoldCardModel::footnote() const { return t().salespersonCards().ocFromAcceptedOnly(); }

// The check of `factor` comes first and keeps the division from a zero. A width of 760 at factor 2
// gives 380 and passes; at 2.5 it gives 304 and doesn't.
bool ProductsSoldCardModel::oneLineRows(qreal width, qreal factor) { return factor > 0 && width / factor >= 380; }

}  // namespace tavelko
