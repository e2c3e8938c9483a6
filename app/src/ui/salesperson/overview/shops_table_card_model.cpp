/*
 * Turns a salesperson's overview into table rows of finished text and hands them to a list model
 * for QML. A new overview, a new instant or new language texts all end in rebuild, which formats
 * the shops again, gives the rows to rows_ and then emits changed(). The title, note, headers and
 * cut text are not stored: they are worked out from overview_ and the current texts whenever they
 * are read. Column widths depend on the table's width alone.
 */
#include "ui/salesperson/overview/shops_table_card_model.h"

#include "l10n/app_localizations.h"
#include "l10n/overview_text.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/salesperson_cards_texts.h"
#include "providers/core_providers.h"
#include "providers/ui_container.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace tavelko {

namespace {

QString statusText(ShopOrderStatus status, const SalespersonCardsTexts& t) {
    switch (status) {
        case ShopOrderStatus::replyDue: return t.ocStatusReplyDue();
        case ShopOrderStatus::active: return t.ocStatusActive();
        case ShopOrderStatus::stopped: return t.ocStatusStopped();
        case ShopOrderStatus::noOrder: return t.ocStatusNoOrder();
    }
    // Reached when the value matches no enumerator, which a C++ enum can hold; such a shop reads
    // as one without orders, and statusTone falls back to grey to match.
    return t.ocStatusNoOrder();
}

QString statusTone(ShopOrderStatus status) {
    switch (status) {
        case ShopOrderStatus::replyDue: return QStringLiteral("amber");
        case ShopOrderStatus::active: return QStringLiteral("green");
        case ShopOrderStatus::stopped: return QStringLiteral("red");
        case ShopOrderStatus::noOrder: return QStringLiteral("grey");
    }
    return QStringLiteral("grey");
}

}  // namespace

// Rows keep the order of `shops`. Numbers and times become text here, so a change of language or
// of `now` shows only after another call.
std::vector<ShopTableRow> shopTableRows(const std::vector<OverviewShop>& shops, const QDateTime& now,
                                        const AppLocalizations& texts) {
    const auto& t = texts.salespersonCards();
    std::vector<ShopTableRow> out;
    out.reserve(shops.size());
    for (const OverviewShop& shop : shops) {
        // Kept as a flag of its own because the text for "none" is translated, so the view can't
        // tell an empty value by comparing strings.
        const bool noValue = shop.orderValue == 0;
        out.push_back({shop.shopId, shop.shopName, QString::number(shop.quotes), QString::number(shop.accepted),
                       QString::number(shop.acceptanceRatePercent) + u'%',
                       noValue ? t.ocNone() : formatRupeesWhole(shop.orderValue), noValue,
                       shop.lastOrderAt ? agoText(texts, now, *shop.lastOrderAt) : t.ocNone(),
                       statusText(shop.status, t), statusTone(shop.status)});
    }
    return out;
}

QHash<int, QByteArray> ShopTableListModel::roleNames() const {
    return {{KeyRole, "key"},
            {ShopIdRole, "shopId"},
            {NameRole, "name"},
            {QuotesRole, "quotes"},
            {AcceptedRole, "accepted"},
            {RateRole, "rate"},
            {ValueRole, "value"},
            {NoValueRole, "noValue"},
            {LastOrderRole, "lastOrder"},
            {StatusTextRole, "statusText"},
            {StatusToneRole, "statusTone"}};
}

QVariant ShopTableListModel::roleData(const ShopTableRow& row, int role) const {
    switch (role) {
        // Differs from keyOf, which gives the list model the bare id: shop "7" is "7" there and
        // "ov-shop-7" to QML.
        case KeyRole: return QStringLiteral("ov-shop-") + row.shopId;
        case ShopIdRole: return row.shopId;
        case NameRole: return row.name;
        case QuotesRole: return row.quotes;
        case AcceptedRole: return row.accepted;
        case RateRole: return row.rate;
        case ValueRole: return row.value;
        case NoValueRole: return row.noValue;
        case LastOrderRole: return row.lastOrder;
        case StatusTextRole: return row.statusText;
        case StatusToneRole: return row.statusTone;
        default: return {};
    }
}

ShopsTableCardModel::ShopsTableCardModel(QObject* parent) : ShopsTableCardModel(uiContainer(), parent) {}

ShopsTableCardModel::ShopsTableCardModel(Container& container, QObject* parent)
    : ViewModel(container, parent), clock_(container.read(nowMillisProvider)), rows_(this) {}

void ShopsTableCardModel::setOverview(const OverviewValue& overview) {
    if (overview == overview_) return;
    overview_ = overview;
    rebuild();
}

void ShopsTableCardModel::setNow(const QDateTime& now) {
    // Validity is compared too, because it decides in rebuild whether now_ or the clock is used.
    if (now == now_ && now.isValid() == now_.isValid()) return;
    now_ = now;
    rebuild();
}

void ShopsTableCardModel::textsSet() { rebuild(); }

void ShopsTableCardModel::rebuild() {
    // The clock is read once per rebuild, so all rows count from the same instant and their "ago"
    // texts stand still until the next one.
    const QDateTime now = now_.isValid() ? now_ : QDateTime::fromMSecsSinceEpoch(clock_(), Qt::UTC);
    rows_.show(overview_.get() ? shopTableRows(overview_.get()->shops, now, t()) : std::vector<ShopTableRow>{});
    Q_EMIT changed();
}

QString ShopsTableCardModel::title() const { return t().salespersonCards().ocShopsTitle(); }

QString ShopsTableCardModel::note() const {
    // Counts the shops received, so a list cut by the server gives the cut number.
    const qint64 n = overview_.get() ? qint64(overview_.get()->shops.size()) : 0;
    return t().salespersonCards().ocSortedByValue(n);
}

QStringList ShopsTableCardModel::headers() const {
    const auto& c = t().salespersonCards();
    return {c.ocColShop(),       c.ocColQuotes(),    c.ocColAccepted(), c.ocColRate(),
            c.ocColOrderValue(), c.ocColLastOrder(), c.ocColStatus()};
}

QString ShopsTableCardModel::cutText() const {
    if (!overview_.get() || !overview_.get()->shopsTruncated) return {};
    return t().salespersonCards().ocShowingFirstShops(qint64(overview_.get()->shops.size()));
}

qreal ShopsTableCardModel::tableWidth(qreal innerWidth) { return std::max(innerWidth, kMinTableWidth); }

// The weights are divided by their sum, 11.7, so they need not add up to one: in a table 1170
// wide, column 0 gets 300 and column 1 gets 110. An index outside the weights gives 0.
qreal ShopsTableCardModel::columnWidth(qreal tableWidth, int index) {
    if (index < 0 || index >= int(std::size(kColumnWeights))) return 0;
    const double total = std::accumulate(std::begin(kColumnWeights), std::end(kColumnWeights), 0.0);
    return tableWidth * kColumnWeights[index] / total;
}

}  // namespace tavelko
