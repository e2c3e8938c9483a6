// SyncSheetsTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/sync_sheets_texts.h"

namespace tavelko {
namespace {

// Builds the Kannada wording for the relabel, Wi-Fi note, refused change and pair-again sheets.
// Each call puts together its own string from literals and the values passed in, with n() writing
// numbers in plain Western digits. Nothing is stored between calls, so their order does not
// matter. Other code obtains the set through the factory at the end, typed as the base class.
QString n(qint64 v) { return QString::number(v); }

class SyncSheetsTextsKn final : public SyncSheetsTexts {
public:
    SyncSheetsTextsKn() : SyncSheetsTexts(AppLanguage::Kn) {}

    QString rlTitle() const override { return QStringLiteral("ಈ ಚೀಲಗಳ ಮೇಲೆ ಹೊಸ ಸಂಖ್ಯೆ ಬರೆಯಿರಿ"); }
    QString rlIntro() const override {
        return QStringLiteral(
            "ಎರಡು ಫೋನ್‌ಗಳು ಒಂದೇ ಸಂಖ್ಯೆ ಬಳಸದಂತೆ ಸರ್ವರ್ ಸಾಮಾನುಗಳಿಗೆ ಸಂಖ್ಯೆ ಕೊಡುತ್ತದೆ. ಚೀಲದ ಮೇಲೆ ಹೊಸ ಸಂಖ್ಯೆ ಬರೆಯಿರಿ.");
    }
    QString rlNothing() const override { return QStringLiteral("ಹೊಸ ಸಂಖ್ಯೆ ಬರೆಯಬೇಕಾದದ್ದು ಏನೂ ಇಲ್ಲ."); }
    // The sentence ends at the new number, with no verb after it: 12 and 40 give ": #12 ಈಗ #40"
    // after the name.
    QString rlNumbers(const QString& name, qint64 oldCode, qint64 newCode) const override {
        return name + QStringLiteral(": #") + n(oldCode) + QStringLiteral(" ಈಗ #") + n(newCode);
    }
    // Here the number comes near the start, right after "#", because the words describing the
    // other item follow it in Kannada.
    QString rlMovedForOther(qint64 oldCode) const override {
        return QStringLiteral("ಸರ್ವರ್ #") + n(oldCode) +
               QStringLiteral(" ಸಂಖ್ಯೆ ಕೊಟ್ಟ ಇನ್ನೊಂದು ಸಾಮಾನಿಗೆ ಜಾಗ ಮಾಡಲು ಇದರ ಸಂಖ್ಯೆ ಬದಲಿಸಲಾಗಿದೆ.");
    }
    QString rlServerCode() const override { return QStringLiteral("ಸರ್ವರ್ ಇದಕ್ಕೆ ಈ ಸಂಖ್ಯೆ ಕೊಟ್ಟಿದೆ."); }
    QString rlDone() const override { return QStringLiteral("ಆಯಿತು"); }
    QString lnTitle() const override { return QStringLiteral("ಅಂಗಡಿಯ ವೈ-ಫೈನಿಂದ"); }
    QString rfTitleRefused() const override { return QStringLiteral("ಸರ್ವರ್ ಒಪ್ಪಲಿಲ್ಲ"); }
    QString rfTitleAttention() const override { return QStringLiteral("ನಿಮ್ಮ ಗಮನ ಬೇಕು"); }
    QString seenThis() const override { return QStringLiteral("ನಾನು ನೋಡಿದೆ"); }
    QString paTitle() const override { return QStringLiteral("ಈ ಸಾಧನವನ್ನು ಮತ್ತೆ ಜೋಡಿಸಬೇಕೆ?"); }
    QString paWiped() const override {
        return QStringLiteral("ಈ ಸಾಧನದ ಡೇಟಾವನ್ನು ತೆಗೆದುಹಾಕಲಾಗುತ್ತದೆ, ಆಗ ಮಾಲೀಕರಿಂದ ಹೊಸ ಕೋಡ್ ಪಡೆದು ಇದನ್ನು ಮತ್ತೆ ಜೋಡಿಸಬಹುದು.");
    }
    QString paLost(qint64 waiting) const override {
        // The noun and the verb both change with the count, "ಬದಲಾವಣೆ ಕಳೆದುಹೋಗುತ್ತದೆ" against
        // "ಬದಲಾವಣೆಗಳು ಕಳೆದುಹೋಗುತ್ತವೆ", so the choice covers the whole sentence.
        const QString lost = waiting == 1 ? QStringLiteral("ಅಂಗಡಿಗೆ ತಲುಪದ ಈ ಸಾಧನದ 1 ಬದಲಾವಣೆ ಕಳೆದುಹೋಗುತ್ತದೆ.")
                                          : QStringLiteral("ಅಂಗಡಿಗೆ ತಲುಪದ ಈ ಸಾಧನದ ") + n(waiting) +
                                                QStringLiteral(" ಬದಲಾವಣೆಗಳು ಕಳೆದುಹೋಗುತ್ತವೆ.");
        // Adds the same ending that paWiped() gives alone, so the two dialog texts stay in step
        // when it is edited.
        return lost + QStringLiteral(" ಅಂಗಡಿ ಈಗ ಈ ಕೌಂಟರನ್ನು ಒಪ್ಪುವುದಿಲ್ಲ. ") + paWiped();
    }
    QString paCancel() const override { return QStringLiteral("ರದ್ದುಮಾಡಿ"); }
    QString paConfirm() const override { return QStringLiteral("ತೆಗೆದುಹಾಕಿ ಮತ್ತೆ ಜೋಡಿಸಿ"); }
};

}  // namespace

SyncSheetsTexts* newSyncSheetsTextsKn() { return new SyncSheetsTextsKn; }

}  // namespace tavelko
