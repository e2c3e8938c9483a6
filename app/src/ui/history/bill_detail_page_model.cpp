/*
 * Presents one bill from the sales history, and separately each of its sold lines, as values for a
 * page to bind to. Choosing an entry key starts a live watch; every delivery copies the entry,
 * refills the line list and sends one change signal, after which the getters compute their text
 * from the copy. An entry can carry a server bill, a local summary or neither, and where both
 * could answer, the server bill wins. A line row runs its own watch on the product for its name
 * and unit, while quantity and price are set from outside.
 */
#include "ui/history/bill_detail_page_model.h"

#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/rupee_format.h"
#include "l10n/sale_summary_text.h"
#include "l10n/texts/history_texts.h"
#include "providers/history_providers.h"
#include "providers/pos_providers.h"
#include "providers/ui_container.h"
#include "ui/history/sale_row_list_model.h"

#include <QDateTime>
#include <QVariantMap>

#include <stdexcept>

namespace tavelko {

namespace {
QVariantMap totalRow(const QString& label, qint64 paise, bool strong) {
    return {{QStringLiteral("label"), label},
            {QStringLiteral("amount"), formatRupees(paise)},
            {QStringLiteral("strong"), strong}};
}
}  // namespace

// --- lines ---

QHash<int, QByteArray> SoldLineListModel::roleNames() const {
    return {{PositionRole, "position"},
            {ProductIdRole, "productId"},
            {QtySoldRole, "qtySold"},
            {UnitSellingPriceRole, "unitSellingPrice"}};
}

void SoldLineListModel::show(const std::vector<SaleLineSummary>& lines) {
    std::vector<PlacedSaleLine> placed;
    placed.reserve(lines.size());
    // The index becomes the row's key, so two lines of the same product at positions 0 and 1 keep
    // separate keys.
    for (size_t i = 0; i < lines.size(); ++i) placed.push_back({static_cast<int>(i), lines[i]});
    setRows(std::move(placed));
}

QVariant SoldLineListModel::roleData(const PlacedSaleLine& line, int role) const {
    switch (role) {
        case PositionRole: return line.position;
        case ProductIdRole: return line.line.shopProductId;
        case QtySoldRole: return line.line.qtySold;
        case UnitSellingPriceRole: return line.line.unitSellingPrice;
    }
    return {};
}

// --- the page ---

BillDetailPageModel::BillDetailPageModel(QObject* parent) : BillDetailPageModel(uiContainer(), parent) {}

BillDetailPageModel::BillDetailPageModel(Container& container, QObject* parent)
    : ViewModel(container, parent), lines_(new SoldLineListModel(this)) {}

BillDetailPageModel::~BillDetailPageModel() {
    // The entry's watch goes with the page.
    sub_.reset();
    live_.reset();
}

void BillDetailPageModel::setEntryKey(const QString& key) {
    if (key == entryKey_) return;
    entryKey_ = key;
    follow();
}

void BillDetailPageModel::follow() {
    // The subscription is dropped before the entry it listens to, and both before a new key is
    // watched, so no delivery for the old key can refresh the page.
    sub_.reset();
    live_.reset();
    if (!entryKey_.isEmpty()) {
        live_ = watchLive(container(), saleHistoryEntryProvider, entryKey_);
        sub_ = live_->subscribe([this](const auto&) { refresh(); });
    }
    // Runs for an empty key too, which clears the copied entry and the lines of the bill shown
    // before.
    refresh();
}

// Only a signal is needed: the translated texts are made in the getters, and the line list holds
// no translated text.
void BillDetailPageModel::textsSet() { Q_EMIT changed(); }

void BillDetailPageModel::refresh() {
    // Two levels are unwrapped: no value yet and a value without an entry both leave entry_ empty,
    // which makes the page unavailable.
    entry_ = live_ && live_->value() ? *live_->value() : std::nullopt;
    // Lines come from the local summary alone; without one the list is emptied, so lines of an
    // earlier entry do not stay.
    lines_->show(entry_ && entry_->summary ? entry_->summary->lines : std::vector<SaleLineSummary>{});
    Q_EMIT changed();
}

QString BillDetailPageModel::title() const {
    if (entry_ && entry_->bill) return entry_->bill->billNumber;
    if (entry_ && entry_->summary) return entry_->summary->billNumber;
    return t().history().hsBillTitle();
}

QString BillDetailPageModel::when() const {
    if (!available()) return {};
    // The check above guarantees a bill or a summary, so without a bill the summary can be read
    // directly. The other getters that start with available() rely on the same rule.
    const qint64 ms = entry_->bill ? entry_->bill->createdAtMs : entry_->summary->occurredAtMs;
    return formatShortDateTime(QDateTime::fromMSecsSinceEpoch(ms), t());
}

QString BillDetailPageModel::detail() const {
    if (entry_ && entry_->bill) {
        const ServerBill& b = *entry_->bill;
        return paymentText(b.paymentMethod, b.payments, t()) + t().history().hsAtCounter(b.counterCode);
    }
    if (entry_ && entry_->summary) return paymentText(entry_->summary->paymentMethod, entry_->summary->payments, t());
    return {};
}

int BillDetailPageModel::syncState() const {
    // A missing entry reports the waiting state, so the badge has a value before the first
    // delivery.
    return int(saleSyncValue(entry_ ? entry_->syncState : SaleSyncState::waiting));
}

QString BillDetailPageModel::note() const {
    if (!available()) return {};
    // A server bill ends here whatever its sync state: its note is either the cancelled text or
    // empty.
    if (entry_->bill) return entry_->bill->isCancelled() ? t().history().hsCancelled() : QString();
    // The server's reason as it was stored, for a refused sale only.
    if (entry_->syncState == SaleSyncState::rejected && entry_->lastError) return *entry_->lastError;
    return {};
}

QVariantList BillDetailPageModel::totals() const {
    if (!available()) return {};
    qint64 subtotal = 0;
    qint64 discount = 0;
    qint64 total = 0;
    if (entry_->bill) {
        subtotal = entry_->bill->grossPaise;
        discount = entry_->bill->discountPaise;
        total = entry_->bill->netPaise;
    } else {
        subtotal = entry_->summary->totals.subtotalPaise;
        discount = entry_->summary->totals.discountPaise;
        total = entry_->summary->totals.totalPaise;
    }
    const HistoryTexts& h = t().history();
    QVariantList rows{totalRow(h.hsItemsTotal(), subtotal, false)};
    // The discount is stored as a positive amount and shown negated. A subtotal of 25000, a
    // discount of 1000 and a total of 24000 give three rows with -1000 in the middle; a discount
    // of 0 gives two. The total is taken as stored, not worked out from the other rows.
    if (discount >= 1) rows << totalRow(h.hsDiscount(), -discount, false);
    rows << totalRow(h.hsTotal(), total, true);
    return rows;
}

QString BillDetailPageModel::noLinesNote() const {
    // For a server bill the page gets the item count to state in this note; a local sale gets an
    // empty string.
    return entry_ && entry_->bill ? t().history().hsNoLines(entry_->bill->itemCount) : QString();
}

// --- one line ---

BillLineRowModel::BillLineRowModel(QObject* parent) : BillLineRowModel(uiContainer(), parent) {}

BillLineRowModel::BillLineRowModel(Container& container, QObject* parent) : ViewModel(container, parent) {}

BillLineRowModel::~BillLineRowModel() {
    // Ends the product watch first, because its callback signals through a bare pointer to this
    // row.
    productSub_.reset();
    product_.reset();
}

void BillLineRowModel::setProductId(const QString& id) {
    if (id == productId_) return;
    productId_ = id;
    line_.shopProductId = id;
    productSub_.reset();
    product_.reset();
    if (!id.isEmpty()) {
        product_ = watchLive(container(), cartLineProductProvider, id);
        // Nothing is copied on delivery; name() and quantityLine() read the product's current
        // value when the signal makes them run again.
        productSub_ = product_->subscribe([this](const auto&) { Q_EMIT changed(); });
    }
    Q_EMIT changed();
}

void BillLineRowModel::setQtySold(qint64 milli) {
    if (milli == line_.qtySold) return;
    line_.qtySold = milli;
    Q_EMIT changed();
}

void BillLineRowModel::setUnitSellingPrice(qint64 paise) {
    if (paise == line_.unitSellingPrice) return;
    line_.unitSellingPrice = paise;
    Q_EMIT changed();
}

QString BillLineRowModel::name() const {
    // The pointer is null until a value has been read, and the optional behind it is empty when
    // the product is not in the catalogue. Both cases must be tested before the product is used,
    // and both show the unknown-item text.
    const auto* row = product_ && product_->value() ? &*product_->value() : nullptr;
    return row && *row ? (*row)->productName : t().history().hsUnknownItem();
}

QString BillLineRowModel::quantityLine() const {
    const auto* row = product_ && product_->value() ? &*product_->value() : nullptr;
    // A qtySold of 1500 at a unitSellingPrice of 4500 reads as 1.5 × ₹45.00, with the unit after
    // the 1.5 once the product is known.
    QString text = formatQuantity(line_.qtySold);
    // The unit only when the product is known: the sale itself does not carry it.
    if (row && *row) text += QLatin1Char(' ') + unitShortLabel((*row)->unitType, line_.qtySold);
    return text + QStringLiteral(" × ") + formatRupees(line_.unitSellingPrice);
}

QString BillLineRowModel::total() const {
    try {
        return formatRupees(line_.totalPaise());
    } catch (const std::exception&) {
        // A line past 64 bits is no line of a sale that was read; it shows no amount.
        return {};
    }
}

}  // namespace tavelko
