#pragma once

#include "data/db/tables/product_tables.h"
#include "l10n/app_localizations.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace tavelko {

class PageStack;

// The item page's dialogs, opened through the page stack. Each answers true only for its
// "yes" button; Back or no page host answers false.

// "Discard changes?" for the item named `name`.
QCoro::Task<bool> confirmDiscard(std::shared_ptr<PageStack> pages, const AppLocalizations& l10n, QString name);
// "Delete <name>?" with what happens to the item's stock and how it can come back.
QCoro::Task<bool> confirmDelete(std::shared_ptr<PageStack> pages, const AppLocalizations& l10n,
                                db::ShopProductRow product);
// The edit cancelled a waiting price switch of the item named `name`; one OK button.
QCoro::Task<void> showPriceSwitchCancelled(std::shared_ptr<PageStack> pages, const AppLocalizations& l10n,
                                           QString name);

// The delete dialog's text: the stock sentence, what deleting does, and the barcode sentence.
QString deleteDialogText(const AppLocalizations& l10n, const db::ShopProductRow& product);

}  // namespace tavelko
