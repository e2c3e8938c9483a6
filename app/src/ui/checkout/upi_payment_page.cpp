/*
 * Holds the stateless decisions of the UPI page: whether a bill gets a payment link or a reason
 * for having none, how large the code is drawn, and what the page returns after a sale. The
 * results depend on the arguments alone, so the model can ask again after each change.
 */
#include "ui/checkout/upi_payment_page.h"

#include "domain/upi_intent.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/billing_upi_texts.h"

#include <QVariantMap>

#include <algorithm>

namespace tavelko {

QString upiPageReasonText(UpiPageReason reason, const AppLocalizations& l10n) {
    switch (reason) {
        case UpiPageReason::upiIdNotSet: return l10n.billingUpi().upNoUpiId();
        case UpiPageReason::amountCannotBePaid: return l10n.billingUpi().upAmountCannot();
        case UpiPageReason::codeCannotBeMade: return l10n.billingUpi().upCannotMake();
        case UpiPageReason::cannotCollect: return l10n.billingUpi().upCannotCollect();
    }
    return {};
}

UpiLinkOrReason upiLinkOrReason(const std::optional<DeviceIdentity>& identity,
                                const std::optional<ShopPaymentSettings>& settings, const QString& draftId,
                                qint64 upiPaise) {
    // The identity is checked first, so a device that cannot complete sales reports that even when
    // the UPI settings are missing too.
    if (!identity || !identity->canCompleteSale()) return {std::nullopt, UpiPageReason::cannotCollect};
    // Settings still loading give the same reason as an unset UPI id. Passing this check is also
    // what permits the dereference of upiVpa below.
    if (!settings || !settings->isReadyForUpi()) return {std::nullopt, UpiPageReason::upiIdNotSet};
    try {
        return {buildUpiIntentUri(upiPaise, settings->qrPayeeName(), upiReferenceForBill(draftId), *settings->upiVpa),
                std::nullopt};
    } catch (const UpiIntentError& e) {
        // Only UpiIntentError becomes a reason; another exception type goes on to the caller.
        return {std::nullopt, e.field() == QLatin1String("amount") ? UpiPageReason::amountCannotBePaid
                                                                    : UpiPageReason::codeCannotBeMade};
    }
}

int upiQrSide(double availableWidth, std::optional<double> availableHeight, bool asDialog) {
    double side = availableWidth - 48.0;
    // Width 360 and height 600 give 312 and 240, so the side is 240.
    if (availableHeight) side = std::min(side, *availableHeight - 360.0);
    side = std::min(side, asDialog ? 260.0 : 300.0);
    // The minimum is applied last and wins over the available room: a width of 180 leaves 132, yet
    // the side is 160.
    return static_cast<int>(std::max(side, 160.0));
}

QVariant upiPageResult(const CompletedSale& sale) {
    QVariantMap m;
    m[QStringLiteral("billNumber")] = sale.billNumber;
    m[QStringLiteral("subtotalPaise")] = sale.totals.subtotalPaise;
    m[QStringLiteral("discountPaise")] = sale.totals.discountPaise;
    m[QStringLiteral("totalPaise")] = sale.totals.totalPaise;
    // Without a phone number the key is left out rather than stored as a null value.
    if (sale.customerPhone) m[QStringLiteral("customerPhone")] = *sale.customerPhone;
    return m;
}

}  // namespace tavelko
