/*
 * Works out the stock alert figures from this device's low-stock list and, for the owner, adds the
 * slow-stock figures and the days left from the outlook board. Whatever needs the board goes
 * through outlook(), which gives null when the role, the live entry or the board is missing, so
 * its callers need a single check. follow() ties the outlook's entry to the role, at construction
 * and on each identity change.
 */
#include "ui/reports/stock_alerts_tab_model.h"

#include "l10n/app_localizations.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/reports_screen_texts.h"
#include "providers/pos_providers.h"
#include "providers/report_view_providers.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"
#include "ui/common/device_role.h"

#include <algorithm>

namespace tavelko {

StockAlertsTabModel::StockAlertsTabModel(QObject* parent) : StockAlertsTabModel(uiContainer(), parent) {}

StockAlertsTabModel::StockAlertsTabModel(Container& container, QObject* parent)
    : ViewModel(container, parent), identity_(container.readShared(deviceIdentityProvider)) {
    lowStock_ = watchLive(container, lowStockProvider);
    lowSub_ = lowStock_->subscribe([this](const auto&) { Q_EMIT changed(); });
    identitySub_ = identity_->subscribe([this](const auto&) { follow(); });
    follow();
}

StockAlertsTabModel::~StockAlertsTabModel() = default;

// A device that stays the owner keeps its entry, and one that becomes the owner again gets a new
// one.
void StockAlertsTabModel::follow() {
    // The outlook is the owner's: other devices do not watch it.
    if (owner() && !outlook_) {
        outlook_ = watchLive(container(), outlookBoardProvider);
        outlookSub_ = outlook_->subscribe([this](const auto&) { Q_EMIT changed(); });
    } else if (!owner()) {
        // The subscription is dropped before the entry it listens to.
        outlookSub_.reset();
        outlook_.reset();
    }
    Q_EMIT changed();
}

bool StockAlertsTabModel::owner() const {
    const auto& id = identity_->get();
    return id && deviceRoleFromCode(id->role) == DeviceRole::Owner;
}

qint64 StockAlertsTabModel::lowCount() const {
    return lowStock_->value() ? static_cast<qint64>(lowStock_->value()->size()) : 0;
}

qint64 StockAlertsTabModel::outCount() const {
    if (!lowStock_->value()) return 0;
    const auto& rows = *lowStock_->value();
    // The unit is thousandths: 400 is low but not out, while 0 and -200 count as out.
    return std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.totalAvailableMilli < 1; });
}

QString StockAlertsTabModel::lowValue() const { return t().reportsScreen().saItems(lowCount()); }

QString StockAlertsTabModel::lowNote() const {
    const qint64 out = outCount();
    return out == 0 ? t().reportsScreen().saNoneOut() : t().reportsScreen().saOut(out);
}

// Unwraps the entry, its value, the optional snapshot and the optional board in turn. The pointer
// leads into the entry's current value, so use it at once and do not keep it past a change.
const OutlookBoard* StockAlertsTabModel::outlook() const {
    if (!owner() || !outlook_ || !outlook_->value() || !*outlook_->value()) return nullptr;
    const auto& snapshot = **outlook_->value();
    return snapshot.board ? &*snapshot.board : nullptr;
}

bool StockAlertsTabModel::slowShown() const {
    const auto* board = outlook();
    return board && board->slowCount > 0;
}

QString StockAlertsTabModel::slowValue() const {
    const auto* board = outlook();
    return board ? formatRupeesWhole(board->slowTiedUpAtCost) : QString();
}

QString StockAlertsTabModel::slowNote() const {
    const auto* board = outlook();
    return board ? t().reportsScreen().saTiedUp(board->slowCount) : QString();
}

QVariant StockAlertsTabModel::runningOut() const {
    const auto* board = outlook();
    // Reaches QML as null, which the view can tell from the empty map of a board where nothing
    // runs out. An invalid QVariant would arrive as undefined instead.
    if (!board) return QVariant::fromValue(nullptr);
    QVariantMap map;
    // A later item of the same product replaces an earlier one.
    for (const auto& item : board->running) {
        map[item.shopProductId] =
            QVariantMap{{QStringLiteral("stock"), item.stock}, {QStringLiteral("daysLeft"), item.daysLeft}};
    }
    return map;
}

void StockAlertsTabModel::openProducts() {
    if (!owner()) return;
    // ReportsScreenModel subscribes to this same shared tab, so setting it is enough to switch the
    // screen.
    container().read(selectedReportsTabProvider).set(ReportsTab::products);
}

}  // namespace tavelko
