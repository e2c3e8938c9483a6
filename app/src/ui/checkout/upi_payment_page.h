#pragma once

#include "data/repositories/sale_repository.h"
#include "data/repositories/shop_payment_settings_repository.h"
#include "domain/device_identity.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>

namespace tavelko {

class AppLocalizations;

// Why the UPI payment page shows no code.
enum class UpiPageReason { upiIdNotSet, amountCannotBePaid, codeCannotBeMade, cannotCollect };

QString upiPageReasonText(UpiPageReason reason, const AppLocalizations& l10n);

// Exactly one of the two is set.
struct UpiLinkOrReason {
    std::optional<QString> link;
    std::optional<UpiPageReason> reason;
};

// The payment link of a bill's UPI amount, or why there is none. `settings` is nothing
// while they load.
UpiLinkOrReason upiLinkOrReason(const std::optional<DeviceIdentity>& identity,
                                const std::optional<ShopPaymentSettings>& settings, const QString& draftId,
                                qint64 upiPaise);

// The side of the code in logical pixels for the content's available width and height
// (nothing: unbounded): the smaller of width − 48 and height − 360, at most 260 in the
// dialog and 300 on the page, at least 160.
int upiQrSide(double availableWidth, std::optional<double> availableHeight, bool asDialog);

// The page's result: the completed sale as a map {billNumber, subtotalPaise, discountPaise,
// totalPaise, customerPhone?}; the page port reads "billNumber" as "closed with a sale".
QVariant upiPageResult(const CompletedSale& sale);

}  // namespace tavelko
