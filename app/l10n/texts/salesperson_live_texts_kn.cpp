// SalespersonLiveTexts in Kannada, as a shop owner would say them.
#include "l10n/texts/salesperson_live_texts.h"

namespace tavelko {
namespace {

// Supplies the Kannada wording for the live low-stock screen, from buttons and location prompts to
// the lines with counts. Callers get the set from newSalespersonLiveTextsKn and use it through the
// base type. Kannada marks place and time with endings after the word, so the methods put the
// value first and the ending behind it, separated by a space because the value is not known
// beforehand. Apart from the constant separator kDot, the methods share nothing.
QString n(qint64 v) { return QString::number(v); }
const QString kDot = QStringLiteral(" · ");

class SalespersonLiveTextsKn final : public SalespersonLiveTexts {
public:
    SalespersonLiveTextsKn() : SalespersonLiveTexts(AppLanguage::Kn) {}

    QString slRefresh() const override { return QStringLiteral("ರಿಫ್ರೆಶ್ ಮಾಡಿ"); }
    QString slChangeArea() const override { return QStringLiteral("ವ್ಯಾಪ್ತಿ ಬದಲಿಸಿ"); }
    QString slLoadMore() const override { return QStringLiteral("ಇನ್ನಷ್ಟು ತೋರಿಸಿ"); }
    QString slEmpty() const override { return QStringLiteral("ಈಗ ನಿಮ್ಮ ಪ್ರದೇಶದ ಯಾವ ಅಂಗಡಿಯಲ್ಲೂ ಸ್ಟಾಕ್ ಕಡಿಮೆ ಇಲ್ಲ."); }
    QString slEmptyHint() const override { return QStringLiteral("ಮತ್ತೆ ನೋಡಲು ಕೆಳಗೆ ಎಳೆಯಿರಿ."); }
    QString slEmptyWiden() const override { return QStringLiteral("ನಿಮ್ಮ ವ್ಯಾಪ್ತಿ ಬದಲಿಸಿ"); }
    QString slRecent() const override { return QStringLiteral("ಇತ್ತೀಚಿನವು"); }
    QString slNearest() const override { return QStringLiteral("ಹತ್ತಿರದವು"); }
    QString slAskText() const override {
        return QStringLiteral("ಅಂಗಡಿಗಳ ದೂರ ತೋರಿಸಬೇಕೇ? ನಿಮ್ಮ ಸ್ಥಳವನ್ನು ದೂರ ಅಳೆಯಲು ಮಾತ್ರ ಬಳಸಲಾಗುತ್ತದೆ. ಅದನ್ನು ಎಂದಿಗೂ ಉಳಿಸುವುದಿಲ್ಲ.");
    }
    QString slUseMyLocation() const override { return QStringLiteral("ನನ್ನ ಸ್ಥಳ ಬಳಸಿ"); }
    QString slNotNow() const override { return QStringLiteral("ಈಗ ಬೇಡ"); }
    // The word for app holds an invisible zero-width non-joiner before "ಗೆ", and slOffText has one
    // in its word for phone. Without it the letters on either side would be drawn as a joined
    // cluster, so copy these words whole when editing.
    QString slBlockedText() const override {
        return QStringLiteral(
            "ದೂರ ಆಫ್ ಆಗಿದೆ: ಈ ಆ್ಯಪ್‌ಗೆ ಸ್ಥಳವನ್ನು ತಡೆಯಲಾಗಿದೆ.");
    }
    QString slOffText() const override {
        return QStringLiteral(
            "ದೂರ ಆಫ್ ಆಗಿದೆ: ಈ ಫೋನ್‌ನಲ್ಲಿ ಸ್ಥಳ ಸೇವೆ ಆಫ್ ಆಗಿದೆ.");
    }
    QString slOpenSettings() const override { return QStringLiteral("ಸೆಟ್ಟಿಂಗ್ಸ್ ತೆರೆಯಿರಿ"); }
    // The text announces that distances will appear by themselves once the position is found.
    // slNoFixText is the counterpart for when none came in time.
    QString slFindingText() const override { return QStringLiteral("ನಿಮ್ಮ ಸ್ಥಳ ಹುಡುಕಲಾಗುತ್ತಿದೆ… ಸಿಕ್ಕ ತಕ್ಷಣ ದೂರ ಕಾಣಿಸುತ್ತದೆ."); }
    QString slNoFixText() const override { return QStringLiteral("ದೂರ ಲಭ್ಯವಿಲ್ಲ: ಸಮಯಕ್ಕೆ ಸ್ಥಳ ಸಿಗಲಿಲ್ಲ."); }
    QString slTryAgain() const override { return QStringLiteral("ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ"); }
    // "10:42" gives "10:42 ಕ್ಕೆ ನವೀಕರಿಸಲಾಗಿದೆ." The full stop is part of the literal, so the time
    // should come without one.
    QString slUpdated(const QString& time) const override { return time + QStringLiteral(" ಕ್ಕೆ ನವೀಕರಿಸಲಾಗಿದೆ."); }
    // The radius is placed before the count of shops, against the order of the arguments: 12, 5
    // and 3 give a text that starts "ನಿಮ್ಮ 5 ಕಿಮೀ ಪ್ರದೇಶದಲ್ಲಿ 12 ಅಂಗಡಿಗಳು".
    QString slWideSummary(qint64 matching, qint64 radiusKm, qint64 low) const override {
        return QStringLiteral("ನಿಮ್ಮ ") + n(radiusKm) + QStringLiteral(" ಕಿಮೀ ಪ್ರದೇಶದಲ್ಲಿ ") + n(matching) +
               QStringLiteral(" ಅಂಗಡಿಗಳು ನಿಮ್ಮ ವರ್ಗಗಳನ್ನು ಮಾರುತ್ತವೆ, ") + n(low) + QStringLiteral(" ರಲ್ಲಿ ಸ್ಟಾಕ್ ಕಡಿಮೆ ಇದೆ.");
    }
    // It takes its arguments in the same order as slWideSummary, so a caller can switch between
    // them by window width alone. This one has no closing full stop.
    QString slNarrowSummary(qint64 matching, qint64 radiusKm, qint64 low) const override {
        return n(radiusKm) + QStringLiteral(" ಕಿಮೀ ಒಳಗೆ ") + n(matching) + QStringLiteral(" ಹೊಂದುವ ಅಂಗಡಿಗಳು, ") + n(low) +
               QStringLiteral(" ರಲ್ಲಿ ಸ್ಟಾಕ್ ಕಡಿಮೆ");
    }
    QString slItemsLow(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 ಐಟಂ ಕಡಿಮೆ") : n(count) + QStringLiteral(" ಐಟಂ ಕಡಿಮೆ");
    }
    // Both the noun and its place ending change, "ಅಂಗಡಿಯಲ್ಲಿ" or "ಅಂಗಡಿಗಳಲ್ಲಿ". The choice is left
    // to pluralIsOne, unlike slItemsLow, which compares with 1 directly.
    QString slShopsLow(qint64 count) const override {
        return n(count) +
               (pluralIsOne(count) ? QStringLiteral(" ಅಂಗಡಿಯಲ್ಲಿ ಸ್ಟಾಕ್ ಕಡಿಮೆ") : QStringLiteral(" ಅಂಗಡಿಗಳಲ್ಲಿ ಸ್ಟಾಕ್ ಕಡಿಮೆ"));
    }
    QString slLatestLow(const QString& product, const QString& category, const QString& age) const override {
        return QStringLiteral("ಇತ್ತೀಚಿನ ಕೊರತೆ: ") + product + kDot + category + kDot + age;
    }
    QString slRouteTo(const QString& shop) const override { return shop + QStringLiteral(" ಗೆ ಮಾರ್ಗ"); }
};

}  // namespace

SalespersonLiveTexts* newSalespersonLiveTextsKn() { return new SalespersonLiveTextsKn(); }

}  // namespace tavelko
