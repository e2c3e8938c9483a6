#pragma once

#include <QString>

namespace tavelko {

// A file of the app's QML module, by its path inside the module, as a qrc URL.
inline QString qmlModuleUrl(const QString& path) { return QStringLiteral("qrc:/qt/qml/Tavelko/App/") + path; }

// How a shown view sits on screen.
enum class PageKind { page = 0, dialog = 1, sheet = 2 };

// A view opened by name: its QML file inside the app's module and how the page stack shows
// it. Callers name views only by the constants below, so each file is spelt once.
struct PageView {
    const char* file;
    PageKind kind;
    // A view of which one is up at a time: showing it again ends the open one without a
    // result, so one dialog never carries two questions.
    bool oneAtATime = false;

    // The same view shown another way (the UPI page as a dialog on a wide window).
    constexpr PageView as(PageKind other) const { return PageView{file, other, oneAtATime}; }
    QString path() const { return QString::fromLatin1(file); }
    // The view's qrc URL.
    QString url() const { return qmlModuleUrl(path()); }
};

namespace views {

// Screens of the home shell's tabs.
inline constexpr PageView posScreen{"src/ui/pos/PosScreen.qml", PageKind::page};
inline constexpr PageView settingsPage{"src/ui/settings/SettingsPage.qml", PageKind::page};
inline constexpr PageView placeholderPage{"src/ui/common/PlaceholderPage.qml", PageKind::page};

// The billing screen. The completion question: {"kind": "cash" | "upi" | "split", "total",
// "cash", "upi" in paise}, answered true for "Yes, complete bill". The short-stock dialog:
// the shortfall and {"owner": bool}, answered true for "Stock IN". The quantity pad:
// {"title", "unitLabel"}, answered with the typed quantity in milli-units (a qint64). The
// clear-bill question: {"isCart": bool}, answered true for "Clear". The category sheet:
// {"current": code} (absent: no current code), answered with the chosen group's code. The
// "Show items as" sheet answers the chosen view's name. Dismissed, each answers nothing.
inline constexpr PageView completeBillDialog{"src/ui/pos/CompleteBillDialog.qml", PageKind::dialog, true};
inline constexpr PageView notEnoughStockDialog{"src/ui/pos/NotEnoughStockDialog.qml", PageKind::dialog, true};
inline constexpr PageView quantityPadDialog{"src/ui/pos/QuantityPadDialog.qml", PageKind::dialog, true};
inline constexpr PageView clearBillDialog{"src/ui/pos/ClearBillDialog.qml", PageKind::dialog, true};
inline constexpr PageView categorySheet{"src/ui/pos/CategorySheet.qml", PageKind::sheet, true};
inline constexpr PageView viewSheet{"src/ui/pos/ViewSheet.qml", PageKind::sheet, true};
inline constexpr PageView signOutDialog{"src/ui/pos/SignOutDialog.qml", PageKind::dialog};
inline constexpr PageView customerSearchSheet{"src/ui/pos/CustomerSearchSheet.qml", PageKind::sheet};
inline constexpr PageView upiPaymentPage{"src/ui/checkout/UpiPaymentPage.qml", PageKind::page};
inline constexpr PageView upiSettingsSheet{"src/ui/checkout/UpiSettingsSheet.qml", PageKind::sheet};
inline constexpr PageView languageSheet{"src/ui/language_sheet/LanguageSheetView.qml", PageKind::sheet};

// The reports screen, the Reports tab's body. The custom-date picker: {"first", "last"} the days it offers and,
// when a custom range is set, {"from", "to"} to start with (shop dates); answered with
// {"from", "to"}, the picked first and last day.
inline constexpr PageView reportsScreen{"src/ui/reports/ReportsScreen.qml", PageKind::page};
inline constexpr PageView reportsRangePicker{"src/ui/reports/ReportsRangePicker.qml", PageKind::dialog, true};

// Items and stock.
inline constexpr PageView itemDialog{"src/ui/items/ItemDialog.qml", PageKind::dialog};
inline constexpr PageView addItemSheet{"src/ui/items/AddItemSheet.qml", PageKind::sheet};
inline constexpr PageView productPage{"src/ui/items/ProductPage.qml", PageKind::page};
inline constexpr PageView stockInSheet{"src/ui/stock/StockInSheet.qml", PageKind::sheet};
inline constexpr PageView reduceStockSheet{"src/ui/stock/ReduceStockSheet.qml", PageKind::sheet};
inline constexpr PageView lowStockPage{"src/ui/stock/LowStockPage.qml", PageKind::page};
inline constexpr PageView priceApplyDialog{"src/ui/stock/PriceApplyDialog.qml", PageKind::dialog};
inline constexpr PageView batchPriceDialog{"src/ui/stock_admin/BatchPriceDialog.qml", PageKind::dialog};
inline constexpr PageView correctStockSheet{"src/ui/stock_admin/CorrectStockSheet.qml", PageKind::sheet};
inline constexpr PageView lowStockSharingSheet{"src/ui/sharing/LowStockSharingSheet.qml", PageKind::sheet};

// Connecting phones to this PC. The guide fills the window in the dialogs' layer, so it
// stands over the connect-devices dialog that opens it; Back returns to the dialog.
inline constexpr PageView connectDevicesDialog{"src/ui/connect/ConnectDevicesDialog.qml", PageKind::dialog, true};
inline constexpr PageView connectGuide{"src/ui/connect/ConnectGuideScreen.qml", PageKind::dialog, true};

// Restock.
inline constexpr PageView restockInboxPage{"src/ui/restock/RestockInboxPage.qml", PageKind::page};
inline constexpr PageView restockOfferPage{"src/ui/restock/RestockOfferPage.qml", PageKind::page};
inline constexpr PageView restockAcceptDialog{"src/ui/restock/RestockAcceptDialog.qml", PageKind::dialog};
inline constexpr PageView declineReasonDialog{"src/ui/restock/DeclineReasonDialog.qml", PageKind::dialog};

// The sales history: a bill's page, {"entryKey": the history entry's key}.
inline constexpr PageView historyScreen{"src/ui/history/HistoryScreen.qml", PageKind::page};
inline constexpr PageView billDetailPage{"src/ui/history/BillDetailPage.qml", PageKind::page};

// The shop network: the owner's local hub and a counter's or helper's shop Wi-Fi.
inline constexpr PageView lanHubScreen{"src/ui/lan/LanHubScreen.qml", PageKind::page, true};
inline constexpr PageView lanConnectScreen{"src/ui/lan/LanConnectScreen.qml", PageKind::page, true};

// The owner's counters. The screen answers nothing. The name dialog: {"role": "CASHIER" |
// "HELPER"}, answered with the typed name (a QString, maybe empty). The pairing code page:
// {"qrPayload", "role", "expiresAtMs"}, answered true for "Make a new code" and false for
// "Done". The remove question: {"name", "counterCode"}, answered true for "Remove".
// Dismissed, each answers nothing.
inline constexpr PageView countersScreen{"src/ui/devices/CountersScreen.qml", PageKind::page};
inline constexpr PageView deviceNameDialog{"src/ui/devices/NameDialog.qml", PageKind::dialog, true};
inline constexpr PageView pairingQrPage{"src/ui/devices/PairingQrPage.qml", PageKind::page};
inline constexpr PageView removeDeviceDialog{"src/ui/devices/RemoveDeviceDialog.qml", PageKind::dialog, true};

// The sheets of the sync status bar. The Wi-Fi notes sheet is shown with {"notes": the
// std::vector<db::LanAttentionRow> it reviews}, the refused-changes sheet with {"events": the
// std::vector<db::OutboxEvent>}; each answers true once it marked them reviewed. The relabel
// sheet follows the notices itself. The pair-again question: {"waiting": the changes that
// would be lost}, answered true for "Remove and pair again". Dismissed, each answers nothing.
inline constexpr PageView relabelSheet{"src/ui/sync_status/RelabelSheet.qml", PageKind::sheet, true};
inline constexpr PageView lanNotesSheet{"src/ui/sync_status/LanNotesSheet.qml", PageKind::sheet, true};
inline constexpr PageView refusedChangesSheet{"src/ui/sync_status/RefusedChangesSheet.qml", PageKind::sheet, true};
inline constexpr PageView pairAgainDialog{"src/ui/sync_status/PairAgainDialog.qml", PageKind::dialog, true};

// A computer's sign-in. The scanner page: {"accept": a QrCodeTest the opener keeps while it
// waits, "hintText" and "rejectedText": the names of the card's two text functions}, answered
// with the first accepted code's text. The approval screen: {"requestId", "approver": the
// approving role's code}, answered with nothing. Closed, each answers nothing.
inline constexpr PageView qrScanPage{"src/ui/pc_sign_in/QrScanPage.qml", PageKind::page};
inline constexpr PageView pcApprovalScreen{"src/ui/pc_sign_in/PcApprovalScreen.qml", PageKind::page};

// Sign-in and devices. The sign-out question of one device: {"name"}, answered true for
// "Sign out". The sign-out-all dialog: {"offerCounters": bool}, answered {"removeCounters":
// bool} for "Sign out everywhere". Dismissed, each answers nothing.
inline constexpr PageView signedInDevicesPage{"src/ui/devices/SignedInDevicesPage.qml", PageKind::page, true};
inline constexpr PageView signedInDevicesSignOutDialog{"src/ui/devices/SignedInDevicesSignOutDialog.qml",
                                                       PageKind::dialog, true};
inline constexpr PageView signedInDevicesSignOutAllDialog{"src/ui/devices/SignedInDevicesSignOutAllDialog.qml",
                                                          PageKind::dialog, true};

// The counter's shift and the owner's shift tallies; both screens answer nothing. The close
// question: {"cash", "upi": the counted amounts as rupee texts}, answered true for "Close
// shift"; dismissed, it answers nothing.
inline constexpr PageView shiftScreen{"src/ui/shift/ShiftScreen.qml", PageKind::page, true};
inline constexpr PageView shiftCloseDialog{"src/ui/shift/ShiftCloseDialog.qml", PageKind::dialog, true};
inline constexpr PageView shiftTalliesScreen{"src/ui/shift/ShiftTalliesScreen.qml", PageKind::page, true};

// Handovers. The token dialog: {"billId"}, answered with nothing. The sent-carts screen
// answers nothing. The inbox sheet answers true once a cart became this counter's draft.
// The question before taking a cart back or rejecting one: {"question": "takeBack" |
// "reject", "label": the cart's token label or bill number}, answered true for yes.
// Dismissed, each answers nothing.
inline constexpr PageView tokenDialog{"src/ui/handover/TokenDialog.qml", PageKind::dialog, true};
inline constexpr PageView sentCartsScreen{"src/ui/handover/SentCartsScreen.qml", PageKind::page, true};
inline constexpr PageView handoverInbox{"src/ui/handover/HandoverInbox.qml", PageKind::sheet, true};
inline constexpr PageView handoverQuestionDialog{"src/ui/handover/HandoverQuestionDialog.qml", PageKind::dialog, true};

// The salesperson's shell. The sign-out question: {"wipesShop": bool}, answered true for
// "Sign out"; dismissed, nothing.
inline constexpr PageView salespersonSignOutDialog{"src/ui/salesperson/shell/SalespersonSignOutDialog.qml",
                                                   PageKind::dialog, true};

// A shop's low items as a salesperson sees them: {"shopId", "shopName"}; answers nothing.
inline constexpr PageView shopLowStockPage{"src/ui/salesperson/shop/ShopLowStockPage.qml", PageKind::page};

// The salesperson's setup pages: "Your coverage" and "Your details", each without
// properties; answered true after a save, nothing when left with Back.
inline constexpr PageView sellerCoveragePage{"src/ui/salesperson/setup/SellerCoveragePage.qml", PageKind::page};
inline constexpr PageView sellerProfilePage{"src/ui/salesperson/setup/SellerProfilePage.qml", PageKind::page};

// A restock quote for one shop: {"lowStock": the ShopLowStock it quotes for}; answers the
// SentQuote once the server took it, nothing when the salesperson left.
inline constexpr PageView quoteComposePage{"src/ui/salesperson/compose/QuoteComposePage.qml", PageKind::page};

// A sent quote's page: {"quoteId"}; answers nothing. Its withdrawal question: {"shopName"},
// answered true for "Withdraw" and false for "Keep it"; dismissed, nothing.
inline constexpr PageView quoteDetailPage{"src/ui/salesperson/orders/QuoteDetailPage.qml", PageKind::page};
inline constexpr PageView quoteWithdrawDialog{"src/ui/salesperson/orders/QuoteWithdrawDialog.qml", PageKind::dialog,
                                              true};

}  // namespace views

}  // namespace tavelko
