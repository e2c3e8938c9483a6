// SyncStatusTexts in Kannada, as a shop owner would say them; values keep their digits.
#include "l10n/texts/sync_status_texts.h"

namespace tavelko {
namespace {

class SyncStatusTextsKn final : public SyncStatusTexts {
public:
    SyncStatusTextsKn() : SyncStatusTexts(AppLanguage::Kn) {}

    QString ssRefused(qint64 count) const override {
        if (count == 1) return QStringLiteral("1 ಬದಲಾವಣೆಯನ್ನು ಸರ್ವರ್ ಒಪ್ಪಲಿಲ್ಲ. ಅದನ್ನು ನೀವು ನೋಡಬೇಕು.");
        return QStringLiteral("%1 ಬದಲಾವಣೆಗಳನ್ನು ಸರ್ವರ್ ಒಪ್ಪಲಿಲ್ಲ. ಅವುಗಳನ್ನು ನೀವು ನೋಡಬೇಕು.").arg(count);
    }
    QString ssNeedAttention(qint64 count) const override {
        if (count == 1) return QStringLiteral("1 ಬದಲಾವಣೆಗೆ ನಿಮ್ಮ ಗಮನ ಬೇಕು.");
        return QStringLiteral("%1 ಬದಲಾವಣೆಗಳಿಗೆ ನಿಮ್ಮ ಗಮನ ಬೇಕು.").arg(count);
    }
    QString ssLanNotes(qint64 count) const override {
        if (count == 1) return QStringLiteral("ಅಂಗಡಿಯ Wi-Fi ನಿಂದ 1 ಸೂಚನೆ ಬಂದಿದೆ, ಒಮ್ಮೆ ನೋಡಿ.");
        return QStringLiteral("ಅಂಗಡಿಯ Wi-Fi ನಿಂದ %1 ಸೂಚನೆಗಳು ಬಂದಿವೆ, ಒಮ್ಮೆ ನೋಡಿ.").arg(count);
    }
    QString ssSettingsRefused() const override {
        return QStringLiteral(
            "ನೀವು ಬದಲಿಸಿದ ಒಂದು ಸೆಟ್ಟಿಂಗ್ ಅನ್ನು (UPI ID, ಗ್ರಾಹಕರ ಹುಡುಕಾಟ ಅಥವಾ ಸ್ಥಳ) ಸರ್ವರ್ ಒಪ್ಪಲಿಲ್ಲ. ಅದು ಈ ಸಾಧನದಲ್ಲಿ ಮಾತ್ರ ಇದೆ. ಆ ಸೆಟ್ಟಿಂಗ್ ತೆರೆದು, ಬದಲಿಸಿ, ಮತ್ತೆ ಸೇವ್ ಮಾಡಿ.");
    }
    QString ssUnlinked() const override {
        return QStringLiteral("ಈ ಸಾಧನ ಈಗ ಅಂಗಡಿಗೆ ಜೋಡಣೆಯಾಗಿಲ್ಲ (ಮಾಲೀಕರು ಇದನ್ನು ತೆಗೆದಿರಬಹುದು). ಮಾಲೀಕರಿಂದ ಹೊಸ ಜೋಡಣೆ ಕೋಡ್ ಕೇಳಿ.");
    }
    QString ssUnlinkedWaiting(qint64 count) const override {
        if (count == 1)
            return QStringLiteral(
                "ಈ ಸಾಧನ ಈಗ ಅಂಗಡಿಗೆ ಜೋಡಣೆಯಾಗಿಲ್ಲ (ಮಾಲೀಕರು ಇದನ್ನು ತೆಗೆದಿರಬಹುದು). ಇದರಲ್ಲಿರುವ 1 ಬದಲಾವಣೆಯನ್ನು ಕಳುಹಿಸಲು ಆಗುವುದಿಲ್ಲ.");
        return QStringLiteral(
                   "ಈ ಸಾಧನ ಈಗ ಅಂಗಡಿಗೆ ಜೋಡಣೆಯಾಗಿಲ್ಲ (ಮಾಲೀಕರು ಇದನ್ನು ತೆಗೆದಿರಬಹುದು). ಇದರಲ್ಲಿರುವ %1 ಬದಲಾವಣೆಗಳನ್ನು ಕಳುಹಿಸಲು ಆಗುವುದಿಲ್ಲ.")
            .arg(count);
    }
    QString ssExpired(qint64 count) const override {
        if (count == 1) return QStringLiteral("ನಿಮ್ಮ ಸೈನ್ ಇನ್ ಮುಗಿದಿದೆ. 1 ಬದಲಾವಣೆ ಕಾಯುತ್ತಿದೆ. ಏನೂ ಕಳೆದುಹೋಗಿಲ್ಲ.");
        return QStringLiteral("ನಿಮ್ಮ ಸೈನ್ ಇನ್ ಮುಗಿದಿದೆ. %1 ಬದಲಾವಣೆಗಳು ಕಾಯುತ್ತಿವೆ. ಏನೂ ಕಳೆದುಹೋಗಿಲ್ಲ.").arg(count);
    }
    QString ssBlocked(qint64 count) const override {
        if (count == 1) return QStringLiteral("ಸರ್ವರ್ ಈ ಸಾಧನವನ್ನು ತಡೆದಿದೆ, ಹಾಗಾಗಿ ಏನೂ ಕಳುಹಿಸುತ್ತಿಲ್ಲ. 1 ಬದಲಾವಣೆಯನ್ನು ತಡೆಹಿಡಿಯಲಾಗಿದೆ.");
        return QStringLiteral("ಸರ್ವರ್ ಈ ಸಾಧನವನ್ನು ತಡೆದಿದೆ, ಹಾಗಾಗಿ ಏನೂ ಕಳುಹಿಸುತ್ತಿಲ್ಲ. %1 ಬದಲಾವಣೆಗಳನ್ನು ತಡೆಹಿಡಿಯಲಾಗಿದೆ.").arg(count);
    }
    QString ssWaitingOffline(qint64 count) const override {
        if (count == 1) return QStringLiteral("1 ಬದಲಾವಣೆ ಕಳುಹಿಸಲು ಬಾಕಿ ಇದೆ. ಇಂಟರ್ನೆಟ್ ಇಲ್ಲ.");
        return QStringLiteral("%1 ಬದಲಾವಣೆಗಳು ಕಳುಹಿಸಲು ಬಾಕಿ ಇವೆ. ಇಂಟರ್ನೆಟ್ ಇಲ್ಲ.").arg(count);
    }
    QString ssWaitingServer(qint64 count) const override {
        if (count == 1) return QStringLiteral("1 ಬದಲಾವಣೆ ಕಳುಹಿಸಲು ಬಾಕಿ ಇದೆ. ಸರ್ವರ್ ಉತ್ತರಿಸುತ್ತಿಲ್ಲ.");
        return QStringLiteral("%1 ಬದಲಾವಣೆಗಳು ಕಳುಹಿಸಲು ಬಾಕಿ ಇವೆ. ಸರ್ವರ್ ಉತ್ತರಿಸುತ್ತಿಲ್ಲ.").arg(count);
    }
    QString ssWaiting(qint64 count) const override {
        if (count == 1) return QStringLiteral("1 ಬದಲಾವಣೆ ಕಳುಹಿಸಲು ಬಾಕಿ ಇದೆ.");
        return QStringLiteral("%1 ಬದಲಾವಣೆಗಳು ಕಳುಹಿಸಲು ಬಾಕಿ ಇವೆ.").arg(count);
    }
    QString ssLanConnected() const override { return QStringLiteral("ಅಂಗಡಿಯ Wi-Fi ಹಬ್: ಜೋಡಣೆಯಾಗಿದೆ."); }
    QString ssLanSearching() const override { return QStringLiteral("ಅಂಗಡಿಯ Wi-Fi ಹಬ್ ಹುಡುಕುತ್ತಿದೆ..."); }
    QString ssLanUnreachable() const override { return QStringLiteral("ಅಂಗಡಿಯ Wi-Fi ಹಬ್ ಸಿಗಲಿಲ್ಲ. ಮತ್ತೆ ಪ್ರಯತ್ನಿಸುತ್ತಿದೆ."); }
    QString ssPulling(qint64 received) const override {
        return QStringLiteral(
                   "ಸರ್ವರ್‌ನಿಂದ ನಿಮ್ಮ ಸಾಮಾನುಗಳು ಬರುತ್ತಿವೆ (ಇದುವರೆಗೆ %1)...")
            .arg(received);
    }
    QString ssRelabel(qint64 count) const override {
        if (count == 1) return QStringLiteral("1 ಸಾಮಾನಿಗೆ ಹೊಸ ನಂಬರ್ ಬಂದಿದೆ. ಅದರ ಚೀಲದ ಮೇಲೆ ಹೊಸ ನಂಬರ್ ಬರೆಯಿರಿ.");
        return QStringLiteral(
                   "%1 ಸಾಮಾನುಗಳಿಗೆ ಹೊಸ ನಂಬರ್‌ಗಳು ಬಂದಿವೆ. ಅವುಗಳ ಚೀಲಗಳ ಮೇಲೆ ಹೊಸ ನಂಬರ್ ಬರೆಯಿರಿ.")
            .arg(count);
    }
    QString ssReview() const override { return QStringLiteral("ನೋಡಿ"); }
    QString ssPairAgain() const override { return QStringLiteral("ಮತ್ತೆ ಜೋಡಿಸಿ"); }
    QString ssSignInAgain() const override { return QStringLiteral("ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಿ"); }
    QString ssTryAgain() const override { return QStringLiteral("ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ"); }
    QString ssSee() const override { return QStringLiteral("ನೋಡಿ"); }
    QString pcOnlineAllSent() const override {
        return QStringLiteral(
            "ಆನ್‌ಲೈನ್, ಎಲ್ಲಾ ಬಿಲ್‌ಗಳನ್ನು ಕಳುಹಿಸಲಾಗಿದೆ");
    }
    QString pcOfflineNothingWaiting() const override {
        return QStringLiteral("ಆಫ್‌ಲೈನ್, ಕಳುಹಿಸಲು ಏನೂ ಬಾಕಿ ಇಲ್ಲ");
    }
    QString pcCounter(const QString& counterCode, const QString& role) const override {
        return QStringLiteral("ಕೌಂಟರ್ %1, %2").arg(counterCode, role);
    }
    QString pcScanner(const QString& name) const override {
        return QStringLiteral("ಫೋನ್ ಸ್ಕ್ಯಾನರ್: %1, ಜೋಡಣೆಯಾಗಿದೆ").arg(name);
    }
    QString pcScannerLost(const QString& name) const override {
        return QStringLiteral("ಫೋನ್ ಸ್ಕ್ಯಾನರ್: %1, ಉತ್ತರಿಸುತ್ತಿಲ್ಲ").arg(name);
    }
    QString pcDisplay(const QString& name) const override {
        return QStringLiteral("ಗ್ರಾಹಕರ ಪರದೆ: %1, ಜೋಡಣೆಯಾಗಿದೆ").arg(name);
    }
    QString pcDisplayLost(const QString& name) const override {
        return QStringLiteral("ಗ್ರಾಹಕರ ಪರದೆ: %1, ಉತ್ತರಿಸುತ್ತಿಲ್ಲ").arg(name);
    }
    QString pcChoosing(const QString& name) const override { return QStringLiteral("ಫೋನ್: %1, ಕೆಲಸ ಆರಿಸುತ್ತಿದೆ").arg(name); }
    QString pcPhoneLost(const QString& name) const override { return QStringLiteral("ಫೋನ್: %1, ಉತ್ತರಿಸುತ್ತಿಲ್ಲ").arg(name); }
};

}  // namespace

SyncStatusTexts* newSyncStatusTextsKn() { return new SyncStatusTextsKn; }

}  // namespace tavelko
