/*
 * Gives the catalogue, device and shift ports their base behaviour: every method opens the same
 * placeholder page with a text name for the feature it stands for. Methods that owe an answer
 * return nothing once the page is done, which callers already handle as a dismissed sheet. A
 * derived class replaces these one by one, and whatever it leaves alone still opens the
 * placeholder.
 */
#include "providers/feature_ports.h"

namespace tavelko {

// Takes the page stack by value, so it stays alive while the page is open. A null stack opens
// nothing, which lets the base methods pass pages_ on unchecked.
QCoro::Task<void> openPlaceholderPage(std::shared_ptr<PageStack> pages, QString textName) {
    if (!pages) co_return;
    QVariantMap properties{{QStringLiteral("textName"), textName}};
    co_await pages->show(views::placeholderPage, std::move(properties));
}

QCoro::Task<std::optional<AddItemOutcome>> CatalogueFlows::showAddItemSheet(std::optional<QString>) {
    co_await openPlaceholderPage(pages_, QStringLiteral("pgAddItem"));
    co_return std::nullopt;
}
// The product and prefill are ignored, and the empty answer means no stock was saved.
QCoro::Task<std::optional<db::ShopProductRow>> CatalogueFlows::showStockInSheet(db::ShopProductRow, StockInPrefill) {
    co_await openPlaceholderPage(pages_, QStringLiteral("pgStockIn"));
    co_return std::nullopt;
}
QCoro::Task<std::optional<db::ShopProductRow>> CatalogueFlows::showReduceStockSheet(db::ShopProductRow) {
    co_await openPlaceholderPage(pages_, QStringLiteral("pgReduceStock"));
    co_return std::nullopt;
}
// An empty outcome also means no follow-up stock-in, which the app's own version starts when there
// is a quantity to add.
QCoro::Task<std::optional<CorrectStockOutcome>> CatalogueFlows::showCorrectStockSheet(db::ShopProductRow) {
    co_await openPlaceholderPage(pages_, QStringLiteral("pgCorrectStock"));
    co_return std::nullopt;
}
QCoro::Task<void> CatalogueFlows::openLowStockList() {
    co_await openPlaceholderPage(pages_, QStringLiteral("pgLowStock"));
}
QCoro::Task<void> CatalogueFlows::showLowStockSharingSheet() {
    co_await openPlaceholderPage(pages_, QStringLiteral("pgLowStockSharing"));
}
QCoro::Task<void> CatalogueFlows::openProductPage(QString) {
    co_await openPlaceholderPage(pages_, QStringLiteral("pgItemDetails"));
}
QCoro::Task<void> CatalogueFlows::openRestockInbox() {
    co_await openPlaceholderPage(pages_, QStringLiteral("pgRestockOffers"));
}
// The quote id is dropped, as the placeholder takes only a text name.
QCoro::Task<void> CatalogueFlows::openRestockOffer(QString) {
    co_await openPlaceholderPage(pages_, QStringLiteral("pgRestockOffer"));
}

QCoro::Task<void> DeviceScreens::openCounters() { co_await openPlaceholderPage(pages_, QStringLiteral("pgCounters")); }
QCoro::Task<void> DeviceScreens::openLanHub() { co_await openPlaceholderPage(pages_, QStringLiteral("pgLanHub")); }
QCoro::Task<void> DeviceScreens::openLanConnect() {
    co_await openPlaceholderPage(pages_, QStringLiteral("pgShopWifi"));
}
QCoro::Task<void> DeviceScreens::openSignInDevices() {
    co_await openPlaceholderPage(pages_, QStringLiteral("pgSignInDevices"));
}
QCoro::Task<void> DeviceScreens::showConnectDevicesDialog() {
    co_await openPlaceholderPage(pages_, QStringLiteral("pgConnectDevices"));
}
// No scan and no approval happen here; the session is not read either.
QCoro::Task<void> DeviceScreens::startPcSignInApproval() {
    co_await openPlaceholderPage(pages_, QStringLiteral("pgPcSignIn"));
}

QCoro::Task<void> ShiftScreens::openShift() { co_await openPlaceholderPage(pages_, QStringLiteral("pgShift")); }
QCoro::Task<void> ShiftScreens::openTallies() { co_await openPlaceholderPage(pages_, QStringLiteral("pgTallies")); }
QCoro::Task<void> ShiftScreens::openSentCarts() { co_await openPlaceholderPage(pages_, QStringLiteral("pgSentCarts")); }
// The callback is dropped without being called, so a caller must not wait for it.
QCoro::Task<void> ShiftScreens::showHandoverInbox(std::function<void()>) {
    co_await openPlaceholderPage(pages_, QStringLiteral("pgHelperCarts"));
}
// Shares its text name with openSentCarts; the argument is not used.
QCoro::Task<void> ShiftScreens::showTokenDialog(QString) {
    co_await openPlaceholderPage(pages_, QStringLiteral("pgSentCarts"));
}

}  // namespace tavelko
