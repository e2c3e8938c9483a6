// CommonTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/common_texts.h"

namespace tavelko {
namespace {

// Supplies the Kannada wording behind the CommonTexts interface. Every counted noun here has two
// forms, and pluralIsOne picks between them while the number itself is written the same way in
// both. The banner method calls the two protected fragments and adds the words that link them, so
// a change to a fragment shows up in the whole sentence. Messages without values are returned as
// fixed literals.
class CommonTextsKn final : public CommonTexts {
public:
    // Gives TextArea the Kannada tag that belongs to these literals.
    CommonTextsKn() : CommonTexts(AppLanguage::Kn) {}

    // One reads "1 ಐಟಂ" and five reads "5 ಐಟಂಗಳು"; the leading space is part of the literal, as
    // QString::number returns bare digits.
    QString itemCount(qint64 n) const override {
        return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" ಐಟಂ")
                              : QString::number(n) + QStringLiteral(" ಐಟಂಗಳು");
    }
    QString waitSeconds(qint64 n) const override {
        return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" ಸೆಕೆಂಡ್")
                              : QString::number(n) + QStringLiteral(" ಸೆಕೆಂಡ್ಗಳು");
    }
    QString waitMinutes(qint64 n) const override {
        return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" ನಿಮಿಷ")
                              : QString::number(n) + QStringLiteral(" ನಿಮಿಷಗಳು");
    }
    // The supplier phrase stands between the fragments: 2 shops and 3 items give "2 ಅಂಗಡಿಗಳಲ್ಲಿ
    // ನೀವು ಪೂರೈಸುವ 3 ಸಾಮಗ್ರಿಗಳು ಕಡಿಮೆ ಇವೆ".
    QString spOvShortBanner(qint64 shops, qint64 items) const override {
        return spOvShops(shops) + QStringLiteral(" ನೀವು ಪೂರೈಸುವ ") + spOvItems(items) + QStringLiteral(" ಕಡಿಮೆ ಇವೆ");
    }
    QString tooManyTriesUnknown() const override {
        return QStringLiteral("ತುಂಬಾ ಪ್ರಯತ್ನಗಳಾಗಿವೆ. ಸ್ವಲ್ಪ ಕಾಯಿರಿ ಮತ್ತು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    // The wait phrase has to include its unit, because the sentence adds only "ಕಾಯಿರಿ" after it:
    // "30 ಸೆಕೆಂಡ್ಗಳು" gives "ದಯವಿಟ್ಟು 30 ಸೆಕೆಂಡ್ಗಳು ಕಾಯಿರಿ".
    QString tooManyTriesWait(const QString& wait) const override {
        return QStringLiteral("ತುಂಬಾ ಪ್ರಯತ್ನಗಳಾಗಿವೆ. ದಯವಿಟ್ಟು ") + wait + QStringLiteral(" ಕಾಯಿರಿ ಮತ್ತು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    QString adSessionEnded() const override {
        return QStringLiteral("ನಿಮ್ಮ ಸೈನ್-ಇನ್ ಮುಗಿದಿದೆ. ಕೌಂಟರ್ಗಳನ್ನು ನಿರ್ವಹಿಸಲು ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಿ.");
    }
    QString adNotAllowed() const override { return QStringLiteral("ಈ ಸಾಧನಕ್ಕೆ ಇದನ್ನು ಮಾಡಲು ಅನುಮತಿ ಇಲ್ಲ."); }
    QString adNotFound() const override { return QStringLiteral("ಆ ಕೌಂಟರ್ ಈಗ ಅಂಗಡಿಯಲ್ಲಿ ಇಲ್ಲ."); }
    QString adDeviceLimit() const override {
        return QStringLiteral("ಅಂಗಡಿಯಲ್ಲಿ ಈಗಾಗಲೇ ಇರಬಹುದಾದ ಗರಿಷ್ಠ ಕೌಂಟರ್ಗಳಿವೆ. ಮೊದಲು ಒಂದನ್ನು ತೆಗೆದುಹಾಕಿ.");
    }
    QString adInvalid() const override { return QStringLiteral("ಇದನ್ನು ಸ್ವೀಕರಿಸಲಿಲ್ಲ. ಪರಿಶೀಲಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
    QString adOffline() const override {
        return QStringLiteral("ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕವಿಲ್ಲ. ಈ ಸಾಧನ ಆನ್ಲೈನ್ ಇದ್ದಾಗ ಮಾತ್ರ ಕೌಂಟರ್ಗಳನ್ನು ಸೇರಿಸಬಹುದು ಅಥವಾ ತೆಗೆಯಬಹುದು.");
    }
    QString adUnavailable() const override {
        return QStringLiteral("ಸೇವೆಯನ್ನು ತಲುಪಲು ಆಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಸ್ವಲ್ಪ ಸಮಯದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    QString qrTooLong() const override { return QStringLiteral("ಈ QR ಕೋಡ್ ತೋರಿಸಲು ತುಂಬಾ ಉದ್ದವಿದೆ"); }
    QString qrPayLabel() const override { return QStringLiteral("UPI ಮೂಲಕ ಪಾವತಿಸಲು QR ಕೋಡ್"); }
    QString ownerOnly() const override { return QStringLiteral("ಮಾಲೀಕರಿಗೆ ಮಾತ್ರ"); }
    QString hdrCounter(const QString& code) const override { return QStringLiteral("ಕೌಂಟರ್ ") + code; }

protected:
    // The place ending is built into both forms, "ಅಂಗಡಿಯಲ್ಲಿ" and "ಅಂಗಡಿಗಳಲ್ಲಿ", so it can't be
    // split off and added by the banner.
    QString spOvShops(qint64 n) const override {
        return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" ಅಂಗಡಿಯಲ್ಲಿ")
                              : QString::number(n) + QStringLiteral(" ಅಂಗಡಿಗಳಲ್ಲಿ");
    }
    // The noun differs from the one in itemCount, so this fragment is kept apart from it.
    QString spOvItems(qint64 n) const override {
        return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" ಸಾಮಗ್ರಿ")
                              : QString::number(n) + QStringLiteral(" ಸಾಮಗ್ರಿಗಳು");
    }
};

}  // namespace

// Each call makes a separate object without a parent; the caller has to take charge of it.
CommonTexts* newCommonTextsKn() { return new CommonTextsKn; }

}  // namespace tavelko
