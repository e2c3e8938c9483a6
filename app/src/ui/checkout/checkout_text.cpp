/*
 * Strips the sign before formatting, so -5000 reaches posRupees as 5000.
 */
#include "ui/checkout/checkout_text.h"

#include "l10n/pos_text.h"

namespace tavelko {

QString CheckoutText::signedRupees(qint64 paise) {
    if (paise < 0) return QStringLiteral("\u2212") + posRupees(-paise);
    return posRupees(paise);
}

}  // namespace tavelko
