// CatStockTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/catstock_texts.h"

namespace tavelko {
namespace {

// Supplies the Kannada wording behind the CatStockTexts interface. A call made through the base
// pointer lands here, and the method returns either a fixed literal or a new string joined from
// literals and the caller's values. Those values are inserted as they come, with no check for
// empty text, so an empty unit leaves its surrounding spaces in place. The invokable declarations
// sit in the base class, which is why this class needs no Q_OBJECT of its own.
class CatStockTextsKn final : public CatStockTexts {
public:
    // Passes the Kannada tag up to TextArea, so the object reports to its base the same language
    // its literals are written in.
    CatStockTextsKn() : CatStockTexts(AppLanguage::Kn) {}

    QString ckStockIn() const override { return QStringLiteral("ಸ್ಟಾಕ್ ಸೇರಿಸಿ"); }
    // The closing "ನಲ್ಲಿ" comes after the second unit: "5", "kg" and "2" give "ಸ್ಟಾಕ್ನಲ್ಲಿ: 5 kg ·
    // ಕಡಿಮೆ ಸ್ಟಾಕ್ ಎಚ್ಚರಿಕೆ 2 kg ನಲ್ಲಿ".
    QString ckStockLine(const QString& stock, const QString& unit, const QString& alert) const override {
        return QStringLiteral("ಸ್ಟಾಕ್ನಲ್ಲಿ: ") + stock + QStringLiteral(" ") + unit + QStringLiteral(" · ಕಡಿಮೆ ಸ್ಟಾಕ್ ಎಚ್ಚರಿಕೆ ") +
               alert + QStringLiteral(" ") + unit + QStringLiteral(" ನಲ್ಲಿ");
    }
    QString ckQtyAdded() const override { return QStringLiteral("ಸೇರಿಸಿದ ಪ್ರಮಾಣ"); }
    QString ckPurchasePrice() const override { return QStringLiteral("ಖರೀದಿ ಬೆಲೆ"); }
    QString ckSellingPrice() const override { return QStringLiteral("ಮಾರಾಟ ಬೆಲೆ"); }
    QString ckBelowCost() const override { return QStringLiteral("ಖರೀದಿ ಬೆಲೆಗಿಂತ ಕಡಿಮೆಗೆ ಮಾರಾಟ"); }
    QString ckSave() const override { return QStringLiteral("ಉಳಿಸಿ"); }
    QString ckPriceTitle() const override { return QStringLiteral("ಮಾರಾಟ ಬೆಲೆ ಬದಲಾಗುತ್ತಿದೆ"); }
    QString ckPriceText() const override {
        return QStringLiteral("ಹೊಸ ಮಾರಾಟ ಬೆಲೆಯನ್ನು ತಕ್ಷಣ ಎಲ್ಲಾ ಸ್ಟಾಕ್ಗೆ ಅನ್ವಯಿಸಬೇಕೇ, ಅಥವಾ ಈಗಿನ ಬ್ಯಾಚ್ ಮುಗಿದ ನಂತರ ತಾನಾಗಿ ಬದಲಾಯಿಸಬೇಕೇ?");
    }
    QString ckPriceCancel() const override { return QStringLiteral("ರದ್ದುಮಾಡಿ"); }
    QString ckPriceAfter() const override { return QStringLiteral("ಈಗಿನ ಸ್ಟಾಕ್ ನಂತರ"); }
    QString ckPriceNow() const override { return QStringLiteral("ಈಗ ಅನ್ವಯಿಸಿ"); }
    QString ckReduceTitle() const override { return QStringLiteral("ಸ್ಟಾಕ್ ಕಡಿಮೆ ಮಾಡಿ"); }
    QString ckInStock(const QString& stock, const QString& unit) const override {
        return QStringLiteral("ಸ್ಟಾಕ್ನಲ್ಲಿ: ") + stock + QStringLiteral(" ") + unit;
    }
    QString ckQtyOff() const override { return QStringLiteral("ತೆಗೆಯುವ ಪ್ರಮಾಣ"); }
    QString ckWhy() const override { return QStringLiteral("ಯಾಕೆ?"); }
    QString ckWhatHappened() const override { return QStringLiteral("ಏನಾಯಿತು?"); }
    QString ckNoteOptional() const override { return QStringLiteral("ಟಿಪ್ಪಣಿ (ಬೇಕಾದರೆ)"); }
    // The sentence runs over two literals; the space that parts "ತೆಗೆದ" from "ಸರಕಿನ" is the last
    // character of the first one.
    QString ckOfflineNote() const override {
        return QStringLiteral(
            "ಇದು ಇಂಟರ್ನೆಟ್ ಇಲ್ಲದೆ ಕೆಲಸ ಮಾಡುತ್ತದೆ. ಈ ಸಾಧನ ಆನ್ಲೈನ್ ಆದಾಗ ಸರ್ವರ್ಗೆ ತಿಳಿಸಲಾಗುತ್ತದೆ, ಮತ್ತು ಅದು ತೆಗೆದ "
            "ಸರಕಿನ ವೆಚ್ಚವನ್ನು ಲೆಕ್ಕ ಹಾಕಿ ನಷ್ಟವಾಗಿ ಇಡುತ್ತದೆ.");
    }
    QString ckTakeOff() const override { return QStringLiteral("ಸ್ಟಾಕ್ ತೆಗೆಯಿರಿ"); }
    QString ckSignInToSee() const override { return QStringLiteral("ಕಡಿಮೆ ಸ್ಟಾಕ್ ನೋಡಲು ಸೈನ್ ಇನ್ ಮಾಡಿ"); }
    QString ckNothingLow() const override { return QStringLiteral("ಯಾವುದೂ ಕಡಿಮೆ ಸ್ಟಾಕ್ನಲ್ಲಿ ಇಲ್ಲ"); }
    QString ckColItem() const override { return QStringLiteral("ಐಟಂ"); }
    QString ckColInStock() const override { return QStringLiteral("ಸ್ಟಾಕ್ನಲ್ಲಿ"); }
    QString ckColAlertAt() const override { return QStringLiteral("ಎಚ್ಚರಿಕೆ"); }
    QString ckColDaysLeft() const override { return QStringLiteral("ಉಳಿದ ದಿನಗಳು"); }
    // Keep the opening "**" directly before the value and the closing one directly after it: "12"
    // gives "ಸ್ಟಾಕ್ನಲ್ಲಿ **12**".
    QString ckPhoneInStock(const QString& stock) const override {
        return QStringLiteral("ಸ್ಟಾಕ್ನಲ್ಲಿ **") + stock + QStringLiteral("**");
    }
    QString ckPhoneAlertAt(const QString& alert) const override { return QStringLiteral("ಎಚ್ಚರಿಕೆ ") + alert; }
    // The name leads and the place word ends the line, so "Rice", "5" and "kg" give "Rice: 5 kg
    // ಸ್ಟಾಕ್ನಲ್ಲಿ".
    QString ckNowInStock(const QString& name, const QString& qty, const QString& unit) const override {
        return name + QStringLiteral(": ") + qty + QStringLiteral(" ") + unit + QStringLiteral(" ಸ್ಟಾಕ್ನಲ್ಲಿ");
    }
    QString ckDaysOut() const override { return QStringLiteral("ಮುಗಿದಿದೆ"); }
    QString ckDaysUnderOne() const override { return QStringLiteral("1 ದಿನಕ್ಕಿಂತ ಕಡಿಮೆ"); }
    // Kannada has separate forms: 1 gives "1 ದಿನ", while 0 and 3 give "0 ದಿನಗಳು" and "3 ದಿನಗಳು".
    // QString::number adds no digit grouping, so 1200 stays "1200".
    QString ckDays(qint64 days) const override {
        return days == 1 ? QStringLiteral("1 ದಿನ") : QString::number(days) + QStringLiteral(" ದಿನಗಳು");
    }
};

}  // namespace

// Allocates a fresh set on each call and keeps no pointer to it, so the caller has to hold and
// release the result.
CatStockTexts* newCatStockTextsKn() { return new CatStockTextsKn; }

}  // namespace tavelko
