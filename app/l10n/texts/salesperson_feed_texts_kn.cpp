// SalespersonFeedTexts in Kannada, as a shop owner would say them.
#include "l10n/texts/salesperson_feed_texts.h"

namespace tavelko {
namespace {

// Supplies the Kannada wording for shop ages, low-stock counts and the shop map with its legend
// and help. The only way in from outside is newSalespersonFeedTextsKn, because the class and the
// helper n sit in an unnamed namespace, which also lets another language's file use the same
// helper name. Each method builds its answer from its arguments and literals alone, and keeps no
// state. The one exception in choosing words is the day count, which asks pluralIsOne for the
// form.
QString n(qint64 v) { return QString::number(v); }

class SalespersonFeedTextsKn final : public SalespersonFeedTexts {
public:
    SalespersonFeedTextsKn() : SalespersonFeedTexts(AppLanguage::Kn) {}

    QString sfJustNow() const override { return QStringLiteral("ಇದೀಗ"); }
    QString sfMinutesAgo(qint64 v) const override { return n(v) + QStringLiteral(" ನಿಮಿಷದ ಹಿಂದೆ"); }
    QString sfHoursAgo(qint64 v) const override { return n(v) + QStringLiteral(" ಗಂಟೆ ಹಿಂದೆ"); }
    // The noun changes between "ದಿನದ" and "ದಿನಗಳ", and pluralIsOne decides which. The number is
    // printed from v in both cases, so if the rule also takes 0 as one, the text still reads "0
    // ದಿನದ ಹಿಂದೆ" and not 1.
    QString sfDaysAgo(qint64 v) const override {
        return n(v) + (pluralIsOne(v) ? QStringLiteral(" ದಿನದ ಹಿಂದೆ") : QStringLiteral(" ದಿನಗಳ ಹಿಂದೆ"));
    }

    QString lmNothingLow() const override { return QStringLiteral("ಏನೂ ಕಡಿಮೆ ಇಲ್ಲ"); }
    // The test is for exactly 1, not pluralIsOne, so 0 takes the second branch and gives "0 ಐಟಂ
    // ಕಡಿಮೆ".
    QString lmItemsLow(qint64 v) const override {
        return v == 1 ? QStringLiteral("1 ಐಟಂ ಕಡಿಮೆ") : n(v) + QStringLiteral(" ಐಟಂ ಕಡಿಮೆ");
    }
    QString lmYourSavedPoint() const override { return QStringLiteral("ನಿಮ್ಮ ಉಳಿಸಿದ ಸ್ಥಳ"); }

    QString lmClose() const override { return QStringLiteral("ಮುಚ್ಚಿ"); }
    QString lmNothingLowNow() const override { return QStringLiteral("ಈಗ ಏನೂ ಕಡಿಮೆ ಇಲ್ಲ"); }
    // The separator and "ನಿಮ್ಮಿಂದ" are added even when distance is empty, so the caller should
    // have a distance before using this.
    QString lmFromYou(const QString& what, const QString& distance) const override {
        return what + QStringLiteral(" · ನಿಮ್ಮಿಂದ ") + distance;
    }
    QString lmLatestLow() const override { return QStringLiteral("ಇತ್ತೀಚಿನ ಕಡಿಮೆ: "); }
    QString lmSellsYourCategories() const override { return QStringLiteral("ನಿಮ್ಮ ವರ್ಗಗಳನ್ನು ಮಾರುತ್ತದೆ: "); }
    QString lmOpenList() const override { return QStringLiteral("ಪಟ್ಟಿ ತೆರೆಯಿರಿ"); }
    QString lmRoute() const override { return QStringLiteral("ಮಾರ್ಗ"); }
    QString lmCardHelp() const override {
        return QStringLiteral(
            "ಪಟ್ಟಿ ತೆರೆದರೆ ಕಡಿಮೆ ಇರುವ ಪ್ರತಿ ಐಟಂ ಅದರ ಎಚ್ಚರಿಕೆ ಮಟ್ಟದೊಂದಿಗೆ ಕಾಣುತ್ತದೆ, ಅಲ್ಲೇ ರೀಸ್ಟಾಕ್ ಕೋಟ್ ಕಳಿಸುವ ಬಟನ್ ಇದೆ. "
            "ಮಾರ್ಗ ನಿಮ್ಮ ಮ್ಯಾಪ್ ಆಪ್‌ನಲ್ಲಿ ತೆರೆಯುತ್ತದೆ.");
    }

    QString lmRetry() const override { return QStringLiteral("ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ"); }
    QString lmChangeArea() const override { return QStringLiteral("ವ್ಯಾಪ್ತಿ ಬದಲಿಸಿ"); }
    // Zooming is worded as bringing the map near, and lmZoomOut as moving it away, so the two
    // labels should be changed as a pair.
    QString lmZoomIn() const override { return QStringLiteral("ಹತ್ತಿರ ಮಾಡಿ"); }
    QString lmZoomOut() const override { return QStringLiteral("ದೂರ ಮಾಡಿ"); }
    // The number sits inside the sentence: 50 gives "ನಕ್ಷೆಯಲ್ಲಿ ಹತ್ತಿರದ 50 ಅಂಗಡಿಗಳನ್ನು
    // ತೋರಿಸಲಾಗಿದೆ." The second sentence promises that the list holds every shop, so it suits only
    // a cut made on the map.
    QString lmCutNote(qint64 v) const override {
        return QStringLiteral("ನಕ್ಷೆಯಲ್ಲಿ ಹತ್ತಿರದ ") + n(v) + QStringLiteral(" ಅಂಗಡಿಗಳನ್ನು ತೋರಿಸಲಾಗಿದೆ. ಪಟ್ಟಿಯಲ್ಲಿ ಎಲ್ಲವೂ ಇವೆ.");
    }
    QString lmExplain() const override {
        return QStringLiteral(
            "ನಕ್ಷೆ ಮತ್ತು ಪಟ್ಟಿ ಎರಡರಲ್ಲೂ ಒಂದೇ ಅಂಗಡಿಗಳು ಕಾಣುತ್ತವೆ. ನೀವು ಆಯ್ಕೆ ಮಾಡಿದ ವರ್ಗಗಳಲ್ಲಿ ಕನಿಷ್ಠ ಒಂದನ್ನು ಮಾರುವ ಮತ್ತು "
            "ತಮ್ಮ ಕಡಿಮೆ ಸ್ಟಾಕ್ ಹಂಚಿಕೊಳ್ಳುವ ಅಂಗಡಿಗಳು ಮಾತ್ರ ಕಾಣುತ್ತವೆ. ಸಂಖ್ಯೆ ಇಲ್ಲದ ಹಸಿರು ಪಿನ್ ಎಂದರೆ ಈಗ ಅಲ್ಲಿ ಏನೂ ಕಡಿಮೆ "
            "ಇಲ್ಲ. ಬೂದು ಅಂಗಡಿಗಳು ನಿಮ್ಮ ವ್ಯಾಪ್ತಿಯ ಹೊರಗಿವೆ, ಆದರೆ ಹೊಂದುತ್ತವೆ: ಹೆಸರಿಲ್ಲ, ವಿವರಗಳಿಲ್ಲ, ನಿಮ್ಮ ವ್ಯಾಪ್ತಿ ಅಲ್ಲಿಗೆ "
            "ತಲುಪುವವರೆಗೆ ಕ್ಲಿಕ್ ಆಗುವುದಿಲ್ಲ. ಬೇರೆ ಅಂಗಡಿಗಳು ಕಾಣುವುದೇ ಇಲ್ಲ.");
    }
    QString lmYou() const override { return QStringLiteral("ನೀವು"); }
    QString lmCoverage(qint64 km) const override {
        return QStringLiteral("ನಿಮ್ಮ ") + n(km) + QStringLiteral(" ಕಿಮೀ ವ್ಯಾಪ್ತಿ");
    }
    // The wide text says click and lmInsideNarrow says tap. The two outside texts ask for neither,
    // in line with lmExplain, which says those shops cannot be clicked.
    QString lmInsideWide() const override {
        return QStringLiteral("ನಿಮ್ಮ ಪ್ರದೇಶದ, ನಿಮ್ಮ ವರ್ಗಗಳನ್ನು ಮಾರುವ ಅಂಗಡಿ, ವಿವರಗಳಿಗೆ ಕ್ಲಿಕ್ ಮಾಡಿ");
    }
    QString lmOutsideWide() const override {
        return QStringLiteral("ನಿಮ್ಮ ಪ್ರದೇಶದ ಹೊರಗೆ, ನಿಮ್ಮ ವರ್ಗಗಳಿಗೆ ಹೊಂದುತ್ತದೆ, ಲಾಕ್ ಆಗಿದೆ, ಹೆಸರಿಲ್ಲ");
    }
    QString lmInsideNarrow() const override { return QStringLiteral("ನಿಮ್ಮ ವರ್ಗಗಳನ್ನು ಮಾರುತ್ತದೆ, ಟ್ಯಾಪ್ ಮಾಡಿ"); }
    QString lmOutsideNarrow() const override { return QStringLiteral("ಪ್ರದೇಶದ ಹೊರಗೆ, ಹೊಂದುತ್ತದೆ, ಲಾಕ್"); }
};

}  // namespace

SalespersonFeedTexts* newSalespersonFeedTextsKn() { return new SalespersonFeedTextsKn(); }

}  // namespace tavelko
