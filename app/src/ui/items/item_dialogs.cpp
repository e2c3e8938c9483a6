/*
 * Builds the property map for each of the item page's dialogs, shows it through the page stack and
 * turns the answer into a plain result. The two questions wait for an answer and return true only
 * for a real boolean true, while the price-switch notice just waits until it is closed. All three
 * go through the same view and the same map builder, so they differ only in keys, texts and the
 * danger flag.
 */
#include "ui/items/item_dialogs.h"

#include "domain/money.h"
#include "l10n/texts/catitem_texts.h"
#include "providers/page_stack.h"

#include <QVariant>
#include <QVariantMap>

namespace tavelko {

namespace {

// The map keys are the contract with the dialog view: a key renamed here must be renamed there
// too. A notice with one button passes null strings for noKey and noText.
QVariantMap dialogProps(const QString& key, const QString& title, const QString& text, const QString& noKey,
                        const QString& noText, const QString& yesKey, const QString& yesText, bool danger) {
    return QVariantMap{{QStringLiteral("key"), key},         {QStringLiteral("title"), title},
                       {QStringLiteral("text"), text},       {QStringLiteral("noKey"), noKey},
                       {QStringLiteral("noText"), noText},   {QStringLiteral("yesKey"), yesKey},
                       {QStringLiteral("yesText"), yesText}, {QStringLiteral("danger"), danger}};
}

// The type is tested first because QVariant::toBool() also converts numbers and most non-empty
// strings to true. An invalid QVariant, as from a dialog left without an answer, counts as no.
bool isYes(const QVariant& answer) { return answer.typeId() == QMetaType::Bool && answer.toBool(); }

}  // namespace

// Any stock below 1 takes the nothing-left sentence, so 0 and -500 read alike, while 1 is already
// quoted as left in stock.
QString deleteDialogText(const AppLocalizations& l10n, const db::ShopProductRow& product) {
    const QString stock =
        product.totalAvailableMilli < 1
            ? l10n.catItem().ipNothingLeft()
            : l10n.catItem().ipLeftInStock(formatQuantity(product.totalAvailableMilli), unitLabel(product.unitType));
    const QString back = product.barcodeEan ? l10n.catItem().ipBarcodeBack() : l10n.catItem().ipNoBarcodeBack();
    return stock + QStringLiteral(" ") + l10n.catItem().ipDeleteExplain() + QStringLiteral(" ") + back;
}

QCoro::Task<bool> confirmDiscard(std::shared_ptr<PageStack> pages, const AppLocalizations& l10n, QString name) {
    if (!pages) co_return false;
    // `l10n` is a reference, so its texts are all read here, before the coroutine suspends;
    // `pages` and `name` are held by value and outlive the wait.
    QVariantMap props = dialogProps(QStringLiteral("discard-dialog"), l10n.catItem().ipDiscardTitle(), l10n.catItem().ipDiscardText(name),
                                    QStringLiteral("discard-keep"), l10n.catItem().ipKeepEditing(), QStringLiteral("discard-yes"),
                                    l10n.catItem().ipDiscard(), true);
    const QVariant answer = co_await pages->show(views::itemDialog, std::move(props));
    co_return isYes(answer);
}

QCoro::Task<bool> confirmDelete(std::shared_ptr<PageStack> pages, const AppLocalizations& l10n,
                                db::ShopProductRow product) {
    if (!pages) co_return false;
    QVariantMap props = dialogProps(QStringLiteral("delete-dialog"), l10n.catItem().ipDeleteTitle(product.productName),
                                    deleteDialogText(l10n, product), QStringLiteral("delete-back"), l10n.catItem().ipGoBack(),
                                    QStringLiteral("delete-yes"), l10n.catItem().ipYesDelete(), true);
    const QVariant answer = co_await pages->show(views::itemDialog, std::move(props));
    co_return isYes(answer);
}

QCoro::Task<void> showPriceSwitchCancelled(std::shared_ptr<PageStack> pages, const AppLocalizations& l10n,
                                           QString name) {
    if (!pages) co_return;
    QVariantMap props =
        dialogProps(QStringLiteral("price-switch-cancelled"), l10n.catItem().ipPriceCancelledTitle(),
                    l10n.catItem().ipPriceCancelledText(name), QString(), QString(), QStringLiteral("price-switch-ok"),
                    l10n.catItem().ipOk(), false);
    co_await pages->show(views::itemDialog, std::move(props));
}

}  // namespace tavelko
