/*
 * Builds the card's product rows for one measure at a time: quantity, revenue or profit. The
 * measure lives in a shared observable, so a setMeasure() call comes back through the subscription
 * as rowsStale(), the path that a new board or new texts take too. Rows are built on the first
 * read after that and then kept, so a change in anything they depend on must go through
 * rowsStale().
 */
#include "ui/reports/top_products_card_model.h"

#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/reports_texts.h"
#include "providers/report_view_providers.h"
#include "providers/ui_container.h"
#include "ui/reports/report_chart_geometry.h"
#include "ui/reports/report_kit_text.h"
#include "ui/reports/report_product_link.h"
#include "ui/reports/report_records.h"

namespace tavelko {

qint64 measureValueOf(const BoardProduct& p, ProductMeasure measure) {
    switch (measure) {
        case ProductMeasure::quantity: return p.quantity;
        case ProductMeasure::revenue: return p.revenue;
        case ProductMeasure::profit: return p.profit;
    }
    // Reached only by a value outside the three enumerators, which then counts as profit.
    return p.profit;
}

TopProductsCardModel::TopProductsCardModel(QObject* parent) : TopProductsCardModel(uiContainer(), parent) {}

TopProductsCardModel::TopProductsCardModel(Container& container, QObject* parent)
    : ViewModel(container, parent), measure_(container.readShared(topMeasureProvider)) {
    measureSub_ = measure_->subscribe([this](const auto&) { rowsStale(); });
}

QVariant TopProductsCardModel::snapshot() const { return recordVariant(snapshot_); }

void TopProductsCardModel::setSnapshot(const QVariant& snapshot) {
    setBoard(recordOf<BoardSnapshot<ProductsBoard>>(snapshot));
}

void TopProductsCardModel::setBoard(std::optional<BoardSnapshot<ProductsBoard>> snapshot) {
    if (snapshot == snapshot_) return;
    snapshot_ = std::move(snapshot);
    rowsStale();
}

void TopProductsCardModel::rowsStale() {
    // Cleared before the signals go out, because a handler may read rows() during the emit and
    // would otherwise get the old list.
    rows_.clear();
    Q_EMIT listsChanged();
    Q_EMIT changed();
}

// The kept rows hold finished texts such as unit labels and margins, so new texts make them stale.
void TopProductsCardModel::textsSet() { rowsStale(); }

void TopProductsCardModel::setMeasure(int measure) {
    // A number outside 0 to 2 is dropped before the cast and the measure stays as it was.
    if (measure < 0 || measure > 2) return;
    measure_->set(ProductMeasure(measure));
}

// Keeps a board that is not there apart from one that is there with a total of 0.
TopProductsCardModel::Look TopProductsCardModel::look() const {
    if (!snapshot_ || !snapshot_->board) return NotLoaded;
    return snapshot_->board->total == 0 ? NoSales : Shown;
}

QString TopProductsCardModel::allText() const {
    if (look() != Shown) return {};
    return t().reports().rdAll(groupedNumber(snapshot_->board->total));
}

QVariantList TopProductsCardModel::rows() const {
    return rows_.get([this] { return buildRows(); });
}

QVariantList TopProductsCardModel::buildRows() const {
    if (look() != Shown) return {};
    // The board has a separate list for each measure. If the chosen one is absent there are no
    // rows, even though look() is Shown.
    const auto found = snapshot_->board->top.find(measure_->get());
    if (found == snapshot_->board->top.end()) return {};
    const std::vector<BoardProduct>& list = found->second;
    // The first product's value is the scale for the shares of the whole list, so the first row is
    // measured against itself. An empty list takes 0, since front() must not be called on it.
    const qint64 leader = list.empty() ? 0 : measureValueOf(list.front(), measure_->get());
    QVariantList out;
    int position = 0;
    for (const BoardProduct& p : list) {
        const qint64 value = measureValueOf(p, measure_->get());
        const QString qty = groupedQty(p.quantity) + u' ' + unitLabel(p.unitType);
        // A quantity is shown with its unit, and the other two measures as whole rupees.
        const QString valueText = measure_->get() == ProductMeasure::quantity ? qty : formatRupeesWhole(value);
        // A margin of 18.5 gives the marginText 18.5% and is also added to qtyLine. Without a
        // margin qtyLine is the quantity alone.
        out.append(QVariantMap{{QStringLiteral("id"), p.shopProductId},
                               {QStringLiteral("position"), ++position},
                               {QStringLiteral("name"), p.productName},
                               {QStringLiteral("valueText"), valueText},
                               {QStringLiteral("negative"), value < 0},
                               {QStringLiteral("share"), chartShare(value, leader)},
                               {QStringLiteral("qtyLine"), p.margin ? qty + t().reports().rdMargin(*p.margin) : qty},
                               {QStringLiteral("marginText"), p.margin ? *p.margin + u'%' : QString()},
                               {QStringLiteral("lowMargin"), isLowMargin(p.margin)}});
    }
    return out;
}

void TopProductsCardModel::openProduct(const QString& productId) { openReportProduct(container(), productId); }

}  // namespace tavelko
