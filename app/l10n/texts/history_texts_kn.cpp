// HistoryTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/history_texts.h"

namespace tavelko {
namespace {

// Lives in the unnamed namespace, so the helpers of the same name in the other language files do
// not clash at link time.
QString n(qint64 v) { return QString::number(v); }

// A pure virtual text added to HistoryTexts needs an override here too, or this class stays
// abstract and the new at the end does not compile.
class HistoryTextsKn final : public HistoryTexts {
public:
    // The language passed to the base class must match the words below; nothing here checks that
    // the two agree.
    HistoryTextsKn() : HistoryTexts(AppLanguage::Kn) {}

    QString hsSyncWaiting() const override { return QStringLiteral("ಕಳುಹಿಸಲು ಕಾಯುತ್ತಿದೆ"); }
    QString hsSyncSentToHub() const override { return QStringLiteral("ಹಬ್ಗೆ ಕಳುಹಿಸಲಾಗಿದೆ"); }
    // Names the server where the text above names the hub, so the two delivery states cannot be
    // mixed up on screen.
    QString hsSyncSynced() const override { return QStringLiteral("ಸರ್ವರ್ಗೆ ತಲುಪಿದೆ"); }
    QString hsSyncRejected() const override { return QStringLiteral("ತಿರಸ್ಕರಿಸಲಾಗಿದೆ"); }

    QString hsPayCash() const override { return QStringLiteral("ನಗದು"); }
    QString hsPayPending() const override { return QStringLiteral("ಪಾವತಿ ಬಾಕಿ"); }
    QString hsPaySplit() const override { return QStringLiteral("ವಿಭಜಿತ ಪಾವತಿ"); }
    QString hsPayUnknown() const override { return QStringLiteral("ಗೊತ್ತಿಲ್ಲ"); }
    // The trailing space separates the word from the amount that follows: "ನಗದು 250".
    QString hsPartCash() const override { return QStringLiteral("ನಗದು "); }

    QString hsTitle() const override { return QStringLiteral("ಹಿಸ್ಟರಿ"); }
    QString hsSignIn() const override { return QStringLiteral("ಮಾರಾಟ ನೋಡಲು ಸೈನ್ ಇನ್ ಮಾಡಿ"); }
    QString hsCaptionRecent() const override { return QStringLiteral("ಇತ್ತೀಚಿನ ಮಾರಾಟ"); }
    QString hsCaptionDevice() const override { return QStringLiteral("ಈ ಸಾಧನದಲ್ಲಿ ಆದ ಮಾರಾಟ"); }
    QString hsEmpty() const override { return QStringLiteral("ಈ ಸಾಧನದಲ್ಲಿ ಇನ್ನೂ ಯಾವ ಮಾರಾಟವೂ ಆಗಿಲ್ಲ"); }
    QString hsCancelled() const override { return QStringLiteral("ರದ್ದಾಗಿದೆ"); }
    QString hsUnreadableTitle() const override { return QStringLiteral("ಓದಲಾಗದ ಬಿಲ್"); }
    // The second literal brings its own leading space: 7 gives "ಈ ಸಾಧನದ ಮಾರಾಟ #7 ಓದಲು ಆಗಲಿಲ್ಲ".
    QString hsUnreadableLine(qint64 seq) const override {
        return QStringLiteral("ಈ ಸಾಧನದ ಮಾರಾಟ #") + n(seq) + QStringLiteral(" ಓದಲು ಆಗಲಿಲ್ಲ");
    }
    // The noun takes a plural ending, so the branch matters: 1 gives "1 ಐಟಂ", while 0 and 3 give
    // "0 ಐಟಂಗಳು" and "3 ಐಟಂಗಳು".
    QString hsItems(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 ಐಟಂ") : n(count) + QStringLiteral(" ಐಟಂಗಳು");
    }

    QString hsBillTitle() const override { return QStringLiteral("ಬಿಲ್"); }
    QString hsBillMissing() const override { return QStringLiteral("ಈ ಬಿಲ್ ಈಗ ಲಭ್ಯವಿಲ್ಲ"); }
    QString hsItemsCard() const override { return QStringLiteral("ಐಟಂಗಳು"); }
    QString hsItemsTotal() const override { return QStringLiteral("ಐಟಂಗಳ ಮೊತ್ತ"); }
    QString hsDiscount() const override { return QStringLiteral("ರಿಯಾಯಿತಿ"); }
    QString hsTotal() const override { return QStringLiteral("ಒಟ್ಟು"); }
    // The code goes last and unchanged, so C2 gives " · ಕೌಂಟರ್ C2".
    QString hsAtCounter(const QString& code) const override { return QStringLiteral(" · ಕೌಂಟರ್ ") + code; }
    QString hsNoLines(qint64 count) const override {
        // The literal starts with the full stop that ends the count: 2 gives "2 ಐಟಂಗಳು. ಈ…".
        return hsItems(count) +
               QStringLiteral(
                   ". ಈ ಬಿಲ್‌ನ ಐಟಂಗಳನ್ನು ಈ ಸಾಧನದಲ್ಲಿ ಇಡುವುದಿಲ್ಲ.");
    }
    QString hsUnknownItem() const override { return QStringLiteral("ಗೊತ್ತಿಲ್ಲದ ಐಟಂ"); }
};

}  // namespace

// Returns a new object on each call, so a caller that asks twice holds two sets to delete.
HistoryTexts* newHistoryTextsKn() { return new HistoryTextsKn; }

}  // namespace tavelko
