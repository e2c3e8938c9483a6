/*
 * Turns the live products board, outlook board and local stock into display-ready texts for a
 * products tab. Each of the three subscriptions runs rebuild(), which refills the row model and
 * then emits changed(). The other properties hold no copy of their own: they are worked out on
 * each read from the same live values, through board(), outlook() and discounts(), which return
 * null when there is nothing to show. The getters test for that null, so a missing board gives
 * empty texts, empty lists, false or a dash.
 */
#include "ui/reports/products_tab_model.h"

#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/reports_screen_texts.h"
#include "l10n/texts/reports_texts.h"
#include "providers/pos_providers.h"
#include "providers/report_view_providers.h"
#include "providers/ui_container.h"
#include "ui/reports/report_kit_text.h"
#include "ui/reports/report_product_link.h"

#include <algorithm>

namespace tavelko {

namespace {

// Both caps are applied while the lists are built. kSlowShown is also used by slowNote(), so the
// number it states matches the rows that slowRows() returns.
constexpr int kSellsALotShown = 5;
constexpr int kSlowShown = 10;

// Marks a figure that is absent, which keeps it apart from a real zero.
QString dash() { return QString(QChar(0x2013)); }

QString qtyText(qint64 milli) { return groupedQty(milli); }

}  // namespace

// A new role needs an entry here and a case in roleData(); with only the entry, QML would see the
// name but read an invalid value.
QHash<int, QByteArray> ProductTableListModel::roleNames() const {
    return {{ProductIdRole, "productId"},     {LabelRole, "label"},        {QtyRole, "qty"},
            {QtyUnitRole, "qtyUnit"},         {RevenueRole, "revenue"},    {ProfitRole, "profit"},
            {ProfitRedRole, "profitRed"},     {MarginRole, "margin"},      {HasMarginRole, "hasMargin"},
            {MarginAmberRole, "marginAmber"}, {StockRole, "stock"},        {StockUnitRole, "stockUnit"},
            {BadgeLookRole, "badgeLook"},     {BadgeDaysRole, "badgeDays"}};
}

QVariant ProductTableListModel::roleData(const ProductTableRow& row, int role) const {
    switch (role) {
        case ProductIdRole: return row.productId;
        case LabelRole: return row.label;
        case QtyRole: return row.qty;
        case QtyUnitRole: return row.qtyUnit;
        case RevenueRole: return row.revenue;
        case ProfitRole: return row.profit;
        case ProfitRedRole: return row.profitRed;
        case MarginRole: return row.margin;
        case HasMarginRole: return row.hasMargin;
        case MarginAmberRole: return row.marginAmber;
        case StockRole: return row.stock;
        case StockUnitRole: return row.stockUnit;
        case BadgeLookRole: return row.badgeLook;
        case BadgeDaysRole: return row.badgeDays;
        default: return {};
    }
}

ProductsTabModel::ProductsTabModel(QObject* parent) : ProductsTabModel(uiContainer(), parent) {}

ProductsTabModel::ProductsTabModel(Container& container, QObject* parent)
    : ViewModel(container, parent), rows_(new ProductTableListModel(this)) {
    // rebuild() reads the board and the stock, and readers of changed() also read the outlook, so
    // all three are assigned before the first subscription is made.
    products_ = watchLive(container, productsBoardProvider);
    outlook_ = watchLive(container, outlookBoardProvider);
    stock_ = watchLive(container, localStockProvider);
    subs_.push_back(products_->subscribe([this](const auto&) { rebuild(); }));
    subs_.push_back(outlook_->subscribe([this](const auto&) { rebuild(); }));
    subs_.push_back(stock_->subscribe([this](const auto&) { rebuild(); }));
    // Fills the rows from whatever values are already there, without waiting for the next change.
    rebuild();
}

ProductsTabModel::~ProductsTabModel() = default;

// Only slowFooter() depends on the width, so the rows are left alone and a signal is enough.
void ProductsTabModel::setWide(bool wide) {
    if (wide == wide_) return;
    wide_ = wide;
    Q_EMIT changed();
}

// The rows store finished texts such as labels and units, so a new text set means building them
// again, not just emitting changed().
void ProductsTabModel::textsSet() { rebuild(); }

const ProductsBoard* ProductsTabModel::board() const {
    // Three things can be missing in turn: the live value, a snapshot inside it, and a board
    // inside the snapshot. The first two are tested in this order because each is dereferenced to
    // reach the next.
    if (!products_->value() || !*products_->value()) return nullptr;
    const auto& snapshot = **products_->value();
    return snapshot.board ? &*snapshot.board : nullptr;
}

const OutlookBoard* ProductsTabModel::outlook() const {
    if (!outlook_->value() || !*outlook_->value()) return nullptr;
    const auto& snapshot = **outlook_->value();
    return snapshot.board ? &*snapshot.board : nullptr;
}

// False without a board as well, so "nothing read" is not mistaken for "nothing sold".
// tableShown() is false then too; the two are not opposites.
bool ProductsTabModel::noSales() const { return board() && board()->total == 0; }

bool ProductsTabModel::tableShown() const { return board() && board()->total > 0; }

QString ProductsTabModel::tableNote() const {
    return tableShown() ? t().reportsScreen().ptSorted(board()->total) : QString();
}

QString ProductsTabModel::showingText() const {
    if (!tableShown()) return {};
    // The board may carry fewer items than its total. With 200 items of 350 the text names both
    // numbers; with 12 of 12 it is empty.
    const auto shown = static_cast<qint64>(board()->items.size());
    return shown < board()->total ? t().reportsScreen().ptShowing(shown, board()->total) : QString();
}

const ProductDiscounts* ProductsTabModel::discounts() const {
    // Discounts are withheld when the total is 0, even if the board carries them, so they appear
    // only together with the table.
    return tableShown() && board()->discounts ? &*board()->discounts : nullptr;
}

bool ProductsTabModel::discountsShown() const { return discounts() != nullptr; }

QString ProductsTabModel::discountGiven() const {
    return discounts() ? formatRupeesWhole(discounts()->discount) : QString();
}

QString ProductsTabModel::discountNote() const {
    const auto* d = discounts();
    if (!d) return {};
    // The share is in tenths of a percent: a discount of 50 on net sales of 1000 is 5%, or 50
    // tenths. Without a share the note stays empty.
    const auto share = percentTenthsOf(d->discount, d->netSales);
    return share ? t().reportsScreen().ptOfSales(tenthsText(*share)) : QString();
}

QString ProductsTabModel::profitAfter() const {
    return discounts() ? formatRupeesWhole(discounts()->profitAfterDiscounts) : QString();
}

bool ProductsTabModel::profitAfterRed() const { return discounts() && discounts()->profitAfterDiscounts < 0; }

QString ProductsTabModel::profitAfterNote() const {
    const auto* d = discounts();
    if (!d) return {};
    // Writes out the subtraction behind profitAfter(). All three figures come from the board; none
    // is calculated here.
    return formatRupeesWhole(d->profitBeforeDiscounts) + QStringLiteral(" \u2212 ") + formatRupeesWhole(d->discount);
}

QVariantList ProductsTabModel::sellsALot() const {
    QVariantList out;
    if (!tableShown()) return out;
    // Chooses among the items the board carries, not all the products it counts, and keeps the
    // first five in the order the helper returns.
    const auto list = sellsALotEarnsLittle(board()->items);
    for (const auto& p : list) {
        if (out.size() >= kSellsALotShown) break;
        const QString line = t().reportsScreen().ptSoldMargin(qtyText(p.quantity), unitShortLabel(p.unitType),
                                                              p.margin ? *p.margin : dash());
        out.append(QVariantMap{{QStringLiteral("id"), p.shopProductId},
                               {QStringLiteral("name"), p.productName},
                               {QStringLiteral("line"), line},
                               {QStringLiteral("profit"), formatRupeesWhole(p.profit)},
                               {QStringLiteral("profitRed"), p.profit < 0}});
    }
    return out;
}

QString ProductsTabModel::stockValue() const {
    // A dash and not a zero amount, since an unread outlook says nothing about the stock's value.
    return outlook() ? formatRupeesWhole(outlook()->stockValueAtCost) : dash();
}

QString ProductsTabModel::slowNote() const {
    const auto* o = outlook();
    if (!o || o->slowCount == 0) return {};
    // slowCount can be larger than the list sent. With 25 items and a count of 40 the note gets 10
    // and 40; with 4 items it gets 4 and 40.
    const auto shown = std::min<qint64>(kSlowShown, static_cast<qint64>(o->slowItems.size()));
    return t().reportsScreen().ptSlowNote(shown, o->slowCount);
}

QVariantList ProductsTabModel::slowRows() const {
    QVariantList out;
    const auto* o = outlook();
    if (!o || o->slowCount == 0) return out;
    for (const auto& item : o->slowItems) {
        if (out.size() >= kSlowShown) break;
        out.append(QVariantMap{{QStringLiteral("id"), item.shopProductId},
                               {QStringLiteral("name"), item.productName},
                               {QStringLiteral("line"), slowLine(item, t())},
                               {QStringLiteral("tiedUp"), formatRupeesWhole(item.tiedUpAtCost)}});
    }
    return out;
}

QString ProductsTabModel::slowFooter() const {
    const auto* o = outlook();
    if (!o) return {};
    const QString tiedUp = formatRupeesWhole(o->slowTiedUpAtCost);
    // The wide footer falls back to the stock value alone when nothing is slow. The narrow one
    // leaves the stock value out and is empty in that case.
    if (wide_) {
        if (o->slowCount == 0) return t().reportsScreen().ptStockValueLine(formatRupeesWhole(o->stockValueAtCost));
        return t().reports().rbSlowFooter(tiedUp, o->slowCount, formatRupeesWhole(o->stockValueAtCost));
    }
    return o->slowCount > 0 ? t().reportsScreen().ptTiedUpPhone(tiedUp, o->slowCount) : QString();
}

QString ProductsTabModel::labelOf(const BoardProduct& p, const AppLocalizations& t) {
    return p.isActive ? p.productName : t.reportsScreen().ptTurnedOff(p.productName);
}

QString ProductsTabModel::slowLine(const SlowStockItem& item, const AppLocalizations& t) {
    const QString stock = formatQuantity(item.stock) + QLatin1Char(' ') + unitLabel(item.unitType);
    // Tests for presence, not for zero: a product last sold 0 days ago takes the ptLastSold text.
    // Neither text is joined with a separator, so any separator has to be part of the text itself.
    if (!item.lastSoldDaysAgo) return stock + t.reportsScreen().ptNoSale90();
    return stock + t.reportsScreen().ptLastSold(*item.lastSoldDaysAgo);
}

QString ProductsTabModel::badgeLookOf(const BoardProduct& p, const std::optional<qint64>& localStock) {
    // A turned-off product gets no badge look, whatever its days left or stock.
    if (!p.isActive) return daysLeftLookName(DaysLeftLook::none);
    return daysLeftLookName(daysLeftLook(p.daysLeft, localStock, p.stock));
}

// When the table is not shown the empty vector is still passed on, which clears the rows of an
// earlier board.
void ProductsTabModel::rebuild() {
    std::vector<ProductTableRow> rows;
    if (tableShown()) {
        const auto& stock = stock_->value();
        for (const auto& p : board()->items) {
            // Stays empty while the stock is unread or lacks this product, so the badge can tell
            // "unknown here" from a stock of 0.
            std::optional<qint64> local;
            if (stock) {
                if (auto it = stock->find(p.shopProductId); it != stock->end()) local = it->second;
            }
            ProductTableRow row;
            row.productId = p.shopProductId;
            row.label = labelOf(p, t());
            row.qty = qtyText(p.quantity);
            row.qtyUnit = row.qty + QLatin1Char(' ') + unitLabel(p.unitType);
            row.revenue = formatRupeesWhole(p.revenue);
            row.profit = formatRupeesWhole(p.profit);
            row.profitRed = p.profit < 0;
            row.hasMargin = p.margin.has_value();
            row.margin = p.margin ? *p.margin + QLatin1Char('%') : dash();
            row.marginAmber = isLowMargin(p.margin);
            // The column shows the board's stock; this device's own figure only influences the
            // badge.
            row.stock = qtyText(p.stock);
            row.stockUnit = row.stock + QLatin1Char(' ') + unitLabel(p.unitType);
            row.badgeLook = badgeLookOf(p, local);
            row.badgeDays = p.daysLeft.value_or(QString());
            rows.push_back(std::move(row));
        }
    }
    // The rows are replaced before the signal, so a handler that reads them together with
    // tableShown() or tableNote() finds both from the same board.
    rows_->show(std::move(rows));
    Q_EMIT changed();
}

// Switches tabs by writing the shared selection in the container.
void ProductsTabModel::showStock() { container().read(selectedReportsTabProvider).set(ReportsTab::stock); }

void ProductsTabModel::openProduct(const QString& productId) { openReportProduct(container(), productId); }

}  // namespace tavelko
