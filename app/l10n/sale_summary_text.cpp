#include "l10n/sale_summary_text.h"

#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/history_texts.h"

namespace tavelko {

QString saleSyncLabel(SaleSyncState state, const AppLocalizations& texts) {
    const HistoryTexts& t = texts.history();
    switch (state) {
        case SaleSyncState::waiting: return t.hsSyncWaiting();
        case SaleSyncState::sentToHub: return t.hsSyncSentToHub();
        case SaleSyncState::synced: return t.hsSyncSynced();
        case SaleSyncState::rejected: return t.hsSyncRejected();
    }
    return t.hsSyncWaiting();
}

QString paymentLabel(const std::optional<QString>& method, const AppLocalizations& texts) {
    const HistoryTexts& t = texts.history();
    if (!method) return t.hsPayUnknown();
    // Compared exactly: the stored text is shown as it is when it is no code we know.
    if (*method == QLatin1String("CASH")) return t.hsPayCash();
    // "UPI" in every language.
    if (*method == QLatin1String("UPI_DIRECT") || *method == QLatin1String("UPI_GATEWAY")) return QStringLiteral("UPI");
    if (*method == QLatin1String("PENDING")) return t.hsPayPending();
    if (*method == QLatin1String("SPLIT")) return t.hsPaySplit();
    return *method;
}

QString paymentText(const std::optional<QString>& method, const std::optional<std::vector<PaymentPart>>& parts,
                    const AppLocalizations& texts) {
    if (method != QStringLiteral("SPLIT") || !parts || parts->size() != 2) return paymentLabel(method, texts);
    QStringList phrases;
    for (const PaymentPart& part : *parts) {
        const QString amount = QStringLiteral("₹") + formatPaise(part.paise);
        phrases << (part.method == PaymentMethod::cash ? texts.history().hsPartCash() + amount
                                                       : QStringLiteral("UPI ") + amount);
    }
    return phrases.join(QStringLiteral(" + "));
}

}  // namespace tavelko
