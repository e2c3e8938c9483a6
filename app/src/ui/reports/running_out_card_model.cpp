/*
 * Turns the cached outlook board into at most five card rows and a text for the link to the stock
 * alerts. The view hands the board in through the snapshot property, while this device's own stock
 * and its low-stock list come from live entries. A change in one of these sources emits the same
 * signal, and the getters work out their values anew on each read.
 */
#include "ui/reports/running_out_card_model.h"

#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/reports_texts.h"
#include "providers/pos_providers.h"
#include "providers/ui_container.h"
#include "ui/reports/report_kit_text.h"
#include "ui/reports/report_product_link.h"
#include "ui/reports/report_records.h"

#include <QPointer>

#include <map>

namespace tavelko {

RunningOutCardModel::RunningOutCardModel(QObject* parent) : RunningOutCardModel(uiContainer(), parent) {}

RunningOutCardModel::RunningOutCardModel(Container& container, QObject* parent) : ViewModel(container, parent) {
    // The callbacks test this guard before emitting, so a call that finds the model gone does
    // nothing.
    QPointer<RunningOutCardModel> self(this);
    localStock_ = watchLive(container, localStockProvider);
    localSub_ = localStock_->subscribe([self](const std::optional<std::map<QString, qint64>>&) {
        if (self) Q_EMIT self->changed();
    });
    lowStock_ = watchLive(container, lowStockProvider);
    lowSub_ = lowStock_->subscribe([self](const std::optional<Rows>&) {
        if (self) Q_EMIT self->changed();
    });
}

QVariant RunningOutCardModel::snapshot() const { return recordVariant(snapshot_); }

void RunningOutCardModel::setSnapshot(const QVariant& snapshot) {
    setBoard(recordOf<BoardSnapshot<OutlookBoard>>(snapshot));
}

void RunningOutCardModel::setBoard(std::optional<BoardSnapshot<OutlookBoard>> snapshot) {
    // Setting an equal board again stops here, so the view does not read the rows anew for
    // nothing.
    if (snapshot == snapshot_) return;
    snapshot_ = std::move(snapshot);
    Q_EMIT changed();
}

QVariantList RunningOutCardModel::rows() const {
    if (!loaded()) return {};
    // This device's own stock by product id; empty while not read.
    const std::map<QString, qint64> local = localStock_->valueOr({});
    QVariantList out;
    const std::vector<RunningOutItem>& running = snapshot_->board->running;
    // The board's order is kept: of eight items the first five are shown.
    for (size_t i = 0; i < running.size() && i < size_t(kShown); ++i) {
        const RunningOutItem& item = running[i];
        const auto found = local.find(item.shopProductId);
        // A product without a local entry gives nullopt rather than 0, so daysLeftLook() can tell
        // unknown stock from none left.
        const std::optional<qint64> localStock =
            found == local.end() ? std::nullopt : std::optional<qint64>(found->second);
        out.append(
            QVariantMap{{QStringLiteral("id"), item.shopProductId},
                        {QStringLiteral("name"), item.productName},
                        {QStringLiteral("line"),
                         t().reports().rdRunningLine(formatQuantity(item.stock), formatQuantity(item.perDay))},
                        {QStringLiteral("look"), daysLeftLookName(daysLeftLook(item.daysLeft, localStock, item.stock))},
                        {QStringLiteral("daysLeft"), item.daysLeft}});
    }
    return out;
}

QString RunningOutCardModel::seeAllText() const {
    // Counts the device's whole low-stock list, not the card's rows: with 12 low products the text
    // says 12 even if the card shows five. A list not yet read counts as 0.
    const qint64 low = lowStock_->value() ? qint64(lowStock_->value()->size()) : 0;
    return low > 0 ? t().reports().rdSeeAll(groupedNumber(low)) : QString();
}

void RunningOutCardModel::openProduct(const QString& productId) { openReportProduct(container(), productId); }

}  // namespace tavelko
