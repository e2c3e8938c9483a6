// BillingHeaderTexts in English.
#include "l10n/texts/billing_header_texts.h"

namespace tavelko {
namespace {

// Builds each phrase on demand from fixed words and the caller's values. It declares no Q_OBJECT
// of its own; a call through the base class's invokable methods still lands here because they are
// virtual.
class BillingHeaderTextsEn final : public BillingHeaderTexts {
public:
    BillingHeaderTextsEn() : BillingHeaderTexts(AppLanguage::En) {}

    QString hdScannerReady() const override { return QStringLiteral("Scanner ready"); }
    QString hdClickToScan() const override { return QStringLiteral("Click here to scan"); }
    QString hdScanBarcode() const override { return QStringLiteral("Scan barcode"); }
    QString hdWaitingForYou() const override { return QStringLiteral("Waiting for you"); }
    QString hdNothingWaiting() const override { return QStringLiteral("Nothing is waiting"); }
    // The number comes first and the literal starts with the space, so 2 gives "2 waiting".
    QString hdCountWaiting(qint64 count) const override { return QString::number(count) + QStringLiteral(" waiting"); }
    QString hdYourMenu() const override { return QStringLiteral("Your menu"); }
    QString hdMore() const override { return QStringLiteral("More"); }
    // The bill number is used as it comes, prefix included: "C1" and "C1-0007" give "Counter C1 ·
    // Bill C1-0007".
    QString hdCounterBill(const QString& counterCode, const QString& billNumber) const override {
        return QStringLiteral("Counter ") + counterCode + QStringLiteral(" · Bill ") + billNumber;
    }
    QString hdCounterRole(const QString& counterCode, const QString& roleLabel) const override {
        return QStringLiteral("Counter ") + counterCode + QStringLiteral(" · ") + roleLabel;
    }
    // The amount must arrive already formatted, as no currency sign is added. "T5", "C2" and
    // "₹120" give "T5 from C2 · ₹120 is waiting".
    QString hdOneCartWaiting(const QString& tokenLabel, const QString& counterCode,
                             const QString& amount) const override {
        return tokenLabel + QStringLiteral(" from ") + counterCode + QStringLiteral(" · ") + amount +
               QStringLiteral(" is waiting");
    }
    // Plural wording with no branch on the count; hdOneCartWaiting has the wording for a single
    // cart.
    QString hdCartsWaiting(qint64 count) const override {
        return QString::number(count) + QStringLiteral(" carts are waiting at the counter");
    }
    QString hdOpen() const override { return QStringLiteral("Open"); }
    QString hdDismiss() const override { return QStringLiteral("Dismiss"); }
};

}  // namespace

BillingHeaderTexts* newBillingHeaderTextsEn() { return new BillingHeaderTextsEn; }

}  // namespace tavelko
