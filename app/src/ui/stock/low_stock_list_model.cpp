/*
 * Keeps the low-stock rows in step with the live product stream, the active shop and the forecast
 * set from outside. A change of any of these runs rebuild(), which joins each product with its
 * forecast by id and replaces the rows. A change of the identity or the texts leaves the rows
 * alone and only tells the views to read them again, since texts and badges are formed in
 * roleData() on request. Stock IN runs as a coroutine through the catalogue flows and ends in a
 * notice.
 */
#include "ui/stock/low_stock_list_model.h"

#include "core/async.h"
#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/catstock_texts.h"
#include "providers/feature_ports.h"
#include "providers/pos_providers.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"
#include "ui/theme/bold_markup.h"
#include "ui/theme/theme.h"

#include <QJSValue>
#include <QPointer>

namespace tavelko {

namespace {
using Rows = std::vector<db::ShopProductRow>;

QString quantityText(qint64 milli, const QString& unit) {
    return formatQuantity(milli) + QStringLiteral(" ") + unitLabel(unit);
}

// Missing days leave the key out, which forecastFromVariant() reads back as missing.
QVariantMap forecastToVariant(const LowStockForecast& item) {
    QVariantMap map{{QStringLiteral("stock"), item.stock}};
    if (item.daysLeft) map[QStringLiteral("daysLeft")] = *item.daysLeft;
    return map;
}

LowStockForecast forecastFromVariant(const QVariantMap& map) {
    LowStockForecast item;
    item.stock = map.value(QStringLiteral("stock")).toLongLong();
    const QVariant days = map.value(QStringLiteral("daysLeft"));
    // Without this check a null would become an empty text and count as days given. A number is
    // accepted too: 3.5 becomes "3.5".
    if (days.isValid() && !days.isNull()) item.daysLeft = days.toString();
    return item;
}
}  // namespace

LowStockListModel::LowStockListModel(QObject* parent) : LowStockListModel(uiContainer(), parent) {}

LowStockListModel::LowStockListModel(Container& container, QObject* parent)
    : KeyedListModel(parent), container_(container) {
    QPointer<LowStockListModel> self(this);
    lowStock_ = watchLive(container_, lowStockProvider);
    lowStockSub_ = lowStock_->subscribe([self](const std::optional<Rows>&) {
        if (self) self->rebuild();
    });
    shopSub_ = container_.read(activeShopIdProvider).subscribe([self](const std::optional<QString>&) {
        if (self) self->rebuild();
    });
    // The rows hold nothing that depends on the identity, so they are announced as changed instead
    // of being rebuilt.
    identitySub_ = container_.read(deviceIdentityProvider).subscribe([self](const std::optional<DeviceIdentity>&) {
        if (!self) return;
        Q_EMIT self->stateChanged();
        // The badges show only on the owner's device.
        if (self->rowCount() > 0) Q_EMIT self->dataChanged(self->index(0), self->index(self->rowCount() - 1));
    });
    rebuild();
}

LowStockListModel::~LowStockListModel() = default;

// Falls back to English so that roleData() works before the texts are set.
const AppLocalizations& LowStockListModel::t() const { return texts_ ? *texts_ : englishTexts(); }

void LowStockListModel::setTexts(AppLocalizations* texts) {
    if (texts == texts_) return;
    texts_ = texts;
    Q_EMIT textsChanged();
    if (rowCount() > 0) Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

QVariant LowStockListModel::runningOutMap() const {
    // An invalid value stands for no forecast, while an empty forecast gives an empty map.
    // showDays() depends on that difference.
    if (!runningOut_) return {};
    QVariantMap map;
    for (const auto& [id, item] : *runningOut_) map[id] = forecastToVariant(item);
    return map;
}

void LowStockListModel::setRunningOutMap(const QVariant& value) {
    // A JavaScript object arrives wrapped; null, undefined and anything not a map mean none.
    const QVariant v =
        value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    if (v.metaType() != QMetaType::fromType<QVariantMap>()) {
        setRunningOut(std::nullopt);
        return;
    }
    const QVariantMap map = v.toMap();
    std::map<QString, LowStockForecast> items;
    // An entry that is not a map becomes a forecast with stock 0 and no days, which shows no
    // badge.
    for (auto it = map.begin(); it != map.end(); ++it) items[it.key()] = forecastFromVariant(it.value().toMap());
    setRunningOut(std::move(items));
}

void LowStockListModel::setRunningOut(std::optional<std::map<QString, LowStockForecast>> runningOut) {
    // Compares contents, so a binding that hands over an equal map again does not rebuild the
    // list.
    if (runningOut == runningOut_) return;
    runningOut_ = std::move(runningOut);
    rebuild();
    Q_EMIT stateChanged();
}

bool LowStockListModel::owner() const {
    const auto& identity = container_.read(deviceIdentityProvider).get();
    return identity && identity->role == QLatin1String("OWNER");
}

// Reads the built rows and not the stream, so a stream without a value yet counts as Empty.
LowStockListModel::Phase LowStockListModel::phase() const {
    if (!container_.read(activeShopIdProvider).get()) return Phase::SignedOut;
    return rows().empty() ? Phase::Empty : Phase::Rows;
}

void LowStockListModel::rebuild() {
    std::vector<LowStockRow> next;
    // Without a shop nothing is listed, whatever the stream still holds.
    if (container_.read(activeShopIdProvider).get()) {
        for (const db::ShopProductRow& p : lowStock_->valueOr({})) {
            LowStockRow row{p, std::nullopt};
            if (runningOut_) {
                // A product the forecast does not name keeps an empty one and gets no badge.
                if (auto it = runningOut_->find(p.id); it != runningOut_->end()) row.running = it->second;
            }
            next.push_back(std::move(row));
        }
    }
    // The rows must be in place before stateChanged(), because phase() reads them.
    setRows(std::move(next));
    // The phase reads the shop as well as the rows.
    Q_EMIT stateChanged();
}

// The checks run from the strongest reason for no badge down to the days. With equal stock of
// 4000, "0.9" becomes 9 tenths and gives underOne, "1.0" and "7.0" become 10 and 70 and give soon,
// and "7.1" becomes 71 and gives fine.
QString LowStockListModel::badgeLook(const std::optional<LowStockForecast>& running, qint64 stockMilli) {
    const QString none = QStringLiteral("none");
    if (!running || !running->daysLeft) return none;
    // A device that sold or took stock in since the forecast no longer trusts its figure.
    if (stockMilli != running->stock) return none;
    // Comes before the days are parsed, so their text does not matter once the stock is gone,
    // though they must be present.
    if (running->stock < 1) return QStringLiteral("out");
    const std::optional<qint64> tenths = parseDecimal(*running->daysLeft, 1);
    // Days that cannot be read as a decimal show no badge.
    if (!tenths) return none;
    if (*tenths < 10) return QStringLiteral("underOne");
    if (*tenths > 70) return QStringLiteral("fine");
    return QStringLiteral("soon");
}

QHash<int, QByteArray> LowStockListModel::roleNames() const {
    return {
        {ProductIdRole, "productId"}, {TitleRole, "title"},         {StockTextRole, "stockText"},
        {StockOutRole, "stockOut"},   {AlertTextRole, "alertText"}, {PhoneLineRole, "phoneLine"},
        {BadgeKeyRole, "badgeKey"},   {BadgeLookRole, "badgeLook"}, {BadgeDaysRole, "badgeDays"},
    };
}

QVariant LowStockListModel::roleData(const LowStockRow& row, int role) const {
    const db::ShopProductRow& p = row.product;
    switch (role) {
        case ProductIdRole: return p.id;
        case Qt::DisplayRole:
        case TitleRole: return QStringLiteral("#") + QString::number(p.shopItemCode) + QStringLiteral(" ") + p.productName;
        case StockTextRole: return quantityText(p.totalAvailableMilli, p.unitType);
        // Stock is a whole number of milli-units, so this holds for zero and for negative stock.
        case StockOutRole: return p.totalAvailableMilli < 1;
        case AlertTextRole: return quantityText(p.lowStockThresholdMilli, p.unitType);
        case PhoneLineRole: {
            QString stock = boldMarkup(t().catStock().ckPhoneInStock(quantityText(p.totalAvailableMilli, p.unitType)));
            if (p.totalAvailableMilli < 1) {
                // The colour goes inside the bold tags, so only the bold part turns red. Both
                // replacements are needed to keep the tags paired.
                const QString red = Theme::error().name();
                stock.replace(QStringLiteral("<b>"), QStringLiteral("<b><font color=\"") + red + QStringLiteral("\">"));
                stock.replace(QStringLiteral("</b>"), QStringLiteral("</font></b>"));
            }
            // The line is rich text, and this part has not been through boldMarkup(), so it is
            // escaped to keep a character such as an ampersand from being read as markup.
            return stock + QStringLiteral(" · ") +
                   t().catStock().ckPhoneAlertAt(quantityText(p.lowStockThresholdMilli, p.unitType)).toHtmlEscaped();
        }
        case BadgeKeyRole:
            // Goes by whether the forecast names the product: id p1 gives low-days-p1 with an
            // entry and low-nodays-p1 without.
            return row.running ? QStringLiteral("low-days-") + p.id : QStringLiteral("low-nodays-") + p.id;
        case BadgeLookRole: return badgeLook(row.running, p.totalAvailableMilli);
        case BadgeDaysRole: return row.running && row.running->daysLeft ? *row.running->daysLeft : QString();
        default: return {};
    }
}

void LowStockListModel::openProduct(const QString& productId) {
    const std::shared_ptr<CatalogueFlows> flows = container_.readShared(catalogueFlowsProvider);
    // The lambda captures nothing on purpose: a coroutine keeps its by-value parameters in its own
    // frame, whereas captures would die with the temporary lambda at the first suspension.
    launchGuarded([](std::shared_ptr<CatalogueFlows> f, QString id) -> QCoro::Task<void> {
        co_await f->openProductPage(std::move(id));
    }(flows, productId), [] {});
}

// Does nothing on a device that is not the owner's or for an id no longer in the list.
void LowStockListModel::stockIn(const QString& productId) {
    if (!owner()) return;
    for (const LowStockRow& row : rows()) {
        if (row.product.id != productId) continue;
        launchGuarded(stockInAsync(row.product), [] {});
        return;
    }
}

// Takes the product by value because rebuild() may replace the rows while the sheet is open. The
// shared pointer likewise keeps the flows alive across the wait.
QCoro::Task<void> LowStockListModel::stockInAsync(db::ShopProductRow product) {
    QPointer<LowStockListModel> self(this);
    const std::shared_ptr<CatalogueFlows> flows = container_.readShared(catalogueFlowsProvider);
    const std::optional<db::ShopProductRow> row = co_await flows->showStockInSheet(std::move(product));
    // Only a list still shown tells what came in; a dismissed sheet says nothing.
    if (!self || !row) co_return;
    // Uses the row the sheet returned, since the list may not have caught up with the new stock.
    self->notice_ = self->t().catStock().ckNowInStock(row->productName, formatQuantity(row->totalAvailableMilli),
                                                      unitLabel(row->unitType));
    Q_EMIT self->noticeChanged();
}

void LowStockListModel::clearNotice() {
    if (notice_.isEmpty()) return;
    notice_.clear();
    Q_EMIT noticeChanged();
}

}  // namespace tavelko
