// CommonTexts in English.
#include "l10n/texts/common_texts.h"

namespace tavelko {
namespace {

// Supplies the English wording behind the CommonTexts interface. Count texts put the number in
// front of a noun whose form pluralIsOne selects, and the longer sentences wrap a phrase that is
// already finished. The shortage banner is put together from two protected fragments, which carry
// no Q_INVOKABLE and so can't be called by name from outside. The remaining texts are fixed
// literals.
class CommonTextsEn final : public CommonTexts {
public:
    // Sets the language of the TextArea base; it has to agree with the literals of this class.
    CommonTextsEn() : CommonTexts(AppLanguage::En) {}

    // The digit is kept in both forms, so one reads "1 item" and five reads "5 items".
    QString itemCount(qint64 n) const override {
        return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" item")
                              : QString::number(n) + QStringLiteral(" items");
    }
    QString waitSeconds(qint64 n) const override {
        return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" second")
                              : QString::number(n) + QStringLiteral(" seconds");
    }
    QString waitMinutes(qint64 n) const override {
        return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" minute")
                              : QString::number(n) + QStringLiteral(" minutes");
    }
    // The verb comes with the shops fragment, so it agrees with the number of shops and not of
    // items: 1 and 3 give "1 shop is short on 3 items you supply".
    QString spOvShortBanner(qint64 shops, qint64 items) const override {
        return spOvShops(shops) + QStringLiteral(" short on ") + spOvItems(items) + QStringLiteral(" you supply");
    }
    QString tooManyTriesUnknown() const override {
        return QStringLiteral("Too many tries. Please wait a little and try again.");
    }
    // Expects a whole phrase with its unit, in the form waitSeconds and waitMinutes return: "30
    // seconds" gives "Too many tries. Please wait 30 seconds and try again."
    QString tooManyTriesWait(const QString& wait) const override {
        return QStringLiteral("Too many tries. Please wait ") + wait + QStringLiteral(" and try again.");
    }
    QString adSessionEnded() const override {
        return QStringLiteral("Your sign-in ended. Sign in again to manage counters.");
    }
    QString adNotAllowed() const override { return QStringLiteral("This device is not allowed to do that."); }
    QString adNotFound() const override { return QStringLiteral("That counter is no longer in the shop."); }
    QString adDeviceLimit() const override {
        return QStringLiteral("The shop already has the most counters it can have. Remove one first.");
    }
    QString adInvalid() const override { return QStringLiteral("That was not accepted. Check it and try again."); }
    QString adOffline() const override {
        return QStringLiteral(
            "No internet connection. Counters can only be added or removed while this device is online.");
    }
    QString adUnavailable() const override {
        return QStringLiteral("We could not reach the service. Please try again in a moment.");
    }
    QString qrTooLong() const override { return QStringLiteral("This QR code is too long to draw"); }
    QString qrPayLabel() const override { return QStringLiteral("QR code to pay by UPI"); }
    QString ownerOnly() const override { return QStringLiteral("owner only"); }
    QString hdrCounter(const QString& code) const override { return QStringLiteral("Counter ") + code; }

protected:
    // Ends in "is" or "are" without a trailing space; spOvShortBanner adds the space.
    QString spOvShops(qint64 n) const override {
        return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" shop is")
                              : QString::number(n) + QStringLiteral(" shops are");
    }
    QString spOvItems(qint64 n) const override {
        return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" item")
                              : QString::number(n) + QStringLiteral(" items");
    }
};

}  // namespace

// Ownership passes to the caller with the returned pointer, as the new object has no parent yet.
CommonTexts* newCommonTextsEn() { return new CommonTextsEn; }

}  // namespace tavelko
