#include "ui/sync_status/relabel_sheet_model.h"

#include "core/async.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/sync_sheets_texts.h"
#include "providers/repository_providers.h"
#include "providers/sync_providers.h"
#include "providers/ui_container.h"

namespace tavelko {

namespace {
const QString kMovedForOther = QStringLiteral("MOVED_FOR_OTHER");
}  // namespace

// --- rows ---

QHash<int, QByteArray> RelabelNoticeListModel::roleNames() const {
    return {{ProductIdRole, "productId"}, {NumbersRole, "numbers"}, {ReasonRole, "reason"}};
}

void RelabelNoticeListModel::show(std::vector<db::RelabelNotice> notices, const AppLocalizations& texts) {
    if (texts_ != &texts && !rows().empty()) {
        texts_ = &texts;
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
    }
    texts_ = &texts;
    setRows(std::move(notices));
}

const db::RelabelNotice* RelabelNoticeListModel::shown(const QString& productId) const {
    for (const db::RelabelNotice& n : rows()) {
        if (n.productId == productId) return &n;
    }
    return nullptr;
}

QVariant RelabelNoticeListModel::roleData(const db::RelabelNotice& notice, int role) const {
    const AppLocalizations& t = texts_ ? *texts_ : englishTexts();
    switch (role) {
        case ProductIdRole: return notice.productId;
        case Qt::DisplayRole:
        case NumbersRole: return t.syncSheets().rlNumbers(notice.productName, notice.oldCode, notice.newCode);
        case ReasonRole:
            return notice.reason == kMovedForOther ? t.syncSheets().rlMovedForOther(notice.oldCode)
                                                   : t.syncSheets().rlServerCode();
        default: return {};
    }
}

// --- sheet ---

RelabelSheetModel::RelabelSheetModel(QObject* parent) : RelabelSheetModel(uiContainer(), parent) {}

RelabelSheetModel::RelabelSheetModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      live_(watchLive(container, relabelNoticesProvider)),
      notices_(new RelabelNoticeListModel(this)) {
    liveSub_ = live_->subscribe([this](const auto&) { refresh(); });
    refresh();
}

RelabelSheetModel::~RelabelSheetModel() = default;

void RelabelSheetModel::textsSet() { refresh(); }

void RelabelSheetModel::refresh() {
    notices_->show(live_->valueOr({}), t());
    Q_EMIT changed();
}

void RelabelSheetModel::dismiss(const QString& productId) {
    const db::RelabelNotice* notice = notices_->shown(productId);
    if (!notice) return;
    // The row leaves when the watched notices change; a failed write leaves it standing.
    launchGuarded(container().read(productRepositoryProvider).dismissRelabelNotice(*notice), [] {});
}

}  // namespace tavelko
