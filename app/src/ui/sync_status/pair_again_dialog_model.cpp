#include "ui/sync_status/pair_again_dialog_model.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/sync_sheets_texts.h"

namespace tavelko {

void PairAgainDialogModel::setWaiting(qint64 waiting) {
    if (waiting == waiting_) return;
    waiting_ = waiting;
    Q_EMIT changed();
}

QString PairAgainDialogModel::message() const {
    // With nothing waiting only the wipe itself is said.
    return waiting_ < 1 ? t().syncSheets().paWiped() : t().syncSheets().paLost(waiting_);
}

}  // namespace tavelko
