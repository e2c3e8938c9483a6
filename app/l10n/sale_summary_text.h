#pragma once

#include "domain/sale_summary.h"
#include "domain/split_bill.h"

#include <QString>

#include <optional>
#include <vector>

namespace tavelko {

class AppLocalizations;

// The badge's words for where a local sale stands.
QString saleSyncLabel(SaleSyncState state, const AppLocalizations& texts);

// A payment method as stored, in words: a known code by its name, any other text as it
// is, and no method as "Unknown".
QString paymentLabel(const std::optional<QString>& method, const AppLocalizations& texts);

// A split sale with both of its parts reads "Cash ₹1200.00 + UPI ₹80.50"; anything else is
// `paymentLabel` of the method.
QString paymentText(const std::optional<QString>& method, const std::optional<std::vector<PaymentPart>>& parts,
                    const AppLocalizations& texts);

}  // namespace tavelko
