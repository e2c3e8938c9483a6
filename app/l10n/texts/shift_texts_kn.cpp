// ShiftTexts in Kannada.
#include "l10n/texts/shift_texts.h"

namespace tavelko {
namespace {

// Supplies the Kannada shift texts, with values inserted by concatenation at the places Kannada
// grammar gives them. Several sentences therefore start with the time or amount, though the
// parameter order is the one the interface sets. The bill count is the only text with separate
// singular and plural forms. The object carries no data beyond its language, and newShiftTextsKn
// is how other code obtains it.
class ShiftTextsKn final : public ShiftTexts {
public:
    ShiftTextsKn() : ShiftTexts(AppLanguage::Kn) {}

    QString shNoCollect() const override { return QStringLiteral("ಈ ಸಾಧನ ಹಣ ಪಡೆಯುವುದಿಲ್ಲ, ಆದ್ದರಿಂದ ಇದಕ್ಕೆ ಶಿಫ್ಟ್ ಇಲ್ಲ."); }
    QString shNoneOpen() const override {
        return QStringLiteral(
            "ಈ ಕೌಂಟರ್‌ನಲ್ಲಿ ಯಾವುದೇ ಶಿಫ್ಟ್ ತೆರೆದಿಲ್ಲ.");
    }
    QString shStartHint() const override {
        return QStringLiteral(
            "ಡ್ರಾಯರ್‌ನಲ್ಲಿ ಈಗ ಇರುವ ನಗದಿನೊಂದಿಗೆ ಶಿಫ್ಟ್ ಆರಂಭಿಸಿ. ಶಿಫ್ಟ್ ತೆರೆದಿರುವಾಗ ಮಾಡುವ ಮಾರಾಟಗಳೆಲ್ಲ ಅದರಲ್ಲೇ ಎಣಿಕೆಯಾಗುತ್ತವೆ.");
    }
    QString shOpeningLabel() const override {
        return QStringLiteral("ಡ್ರಾಯರ್‌ನಲ್ಲಿರುವ ನಗದು (₹)");
    }
    QString shStart() const override { return QStringLiteral("ಶಿಫ್ಟ್ ಆರಂಭಿಸಿ"); }
    // Kannada would normally attach this case ending to the word before it. The value is known
    // only at run time, so the ending is kept apart by a space and follows whatever string is
    // passed.
    QString shLastClosed(const QString& time) const override {
        return QStringLiteral("ಕೊನೆಯ ಶಿಫ್ಟ್ ") + time + QStringLiteral(" ಕ್ಕೆ ಮುಚ್ಚಿತು");
    }
    QString shYouCounted(const QString& cash, const QString& upi) const override {
        return QStringLiteral("ನೀವು ನಗದು ") + cash + QStringLiteral(" ಮತ್ತು UPI ") + upi + QStringLiteral(" ಎಣಿಸಿದ್ದೀರಿ.");
    }
    QString shOpen() const override { return QStringLiteral("ಒಂದು ಶಿಫ್ಟ್ ತೆರೆದಿದೆ."); }
    // The result starts with the time and puts the amount after the words for the drawer. Swapping
    // the two arguments would still compile, since both are strings, and would yield a wrong
    // sentence.
    QString shStarted(const QString& time, const QString& amount) const override {
        return time + QStringLiteral(" ಕ್ಕೆ ಡ್ರಾಯರ್‌ನಲ್ಲಿ ") + amount +
               QStringLiteral(" ಇಟ್ಟು ಆರಂಭವಾಯಿತು.");
    }
    QString shBlindNote() const override {
        return QStringLiteral(
            "ಮುಚ್ಚಲು, ಡ್ರಾಯರ್‌ನ ನಗದನ್ನು ಎಣಿಸಿ ಮತ್ತು ಬಂದ UPI ಪಾವತಿಗಳನ್ನು ಕೂಡಿಸಿ. ಬಿಲ್‌ಗಳ ಒಟ್ಟು ಮೊತ್ತ ನಿಮಗೆ ಕಾಣುವುದಿಲ್ಲ: ಮಾಲೀಕರು ಹೋಲಿಸಿ ನೋಡುತ್ತಾರೆ.");
    }
    QString shCashLabel() const override { return QStringLiteral("ಎಣಿಸಿದ ನಗದು (₹)"); }
    QString shUpiLabel() const override { return QStringLiteral("ಬಂದ UPI (₹)"); }
    QString shClose() const override { return QStringLiteral("ಶಿಫ್ಟ್ ಮುಚ್ಚಿ"); }
    QString shAmountError() const override { return QStringLiteral("500 ಅಥವಾ 500.50 ರೀತಿಯ ಮೊತ್ತ ನಮೂದಿಸಿ"); }
    QString shFailed() const override { return QStringLiteral("ಶಿಫ್ಟ್ ಅನ್ನು ಈ ಸಾಧನದಲ್ಲಿ ಉಳಿಸಲು ಆಗಲಿಲ್ಲ. ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
    QString shConfirmTitle() const override { return QStringLiteral("ಶಿಫ್ಟ್ ಮುಚ್ಚಬೇಕೆ?"); }
    // Shares its opening fragments with shYouCounted, then adds that the count cannot be changed
    // later and that the owner will compare it with the bills. Both warnings need to stay, as the
    // user confirms on the strength of this text.
    QString shConfirmText(const QString& cash, const QString& upi) const override {
        return QStringLiteral("ನೀವು ನಗದು ") + cash + QStringLiteral(" ಮತ್ತು UPI ") + upi +
               QStringLiteral(
                   " ಎಣಿಸಿದ್ದೀರಿ. ಇದನ್ನು ನಂತರ ಬದಲಿಸಲು ಆಗುವುದಿಲ್ಲ. ಬಿಲ್‌ಗಳೊಂದಿಗೆ ಇದು ಹೇಗೆ ಹೊಂದುತ್ತದೆ ಎಂದು ಮಾಲೀಕರು ನೋಡುತ್ತಾರೆ.");
    }
    QString shCancel() const override { return QStringLiteral("ರದ್ದುಮಾಡಿ"); }
    QString tlOwnerOnly() const override { return QStringLiteral("ಶಿಫ್ಟ್ ಲೆಕ್ಕವನ್ನು ಮಾಲೀಕರು ಮಾತ್ರ ನೋಡಬಹುದು."); }
    QString tlEmpty() const override {
        return QStringLiteral(
            "ಇನ್ನೂ ಯಾವುದೇ ಶಿಫ್ಟ್ ಇಲ್ಲ. ಕೌಂಟರ್‌ನ ಶಿಫ್ಟ್ ಮುಚ್ಚಿ ಈ ಸಾಧನಕ್ಕೆ ಬಂದ ನಂತರ ಇಲ್ಲಿ ಕಾಣುತ್ತದೆ.");
    }
    // The period of 30 days is spelled into the ending, so it must be changed here as well as in
    // the other two languages if the tallies cover a different span.
    QString tlUpdated(const QString& time) const override {
        return time +
               QStringLiteral(
                   " ಕ್ಕೆ ಅಪ್‌ಡೇಟ್ ಆಗಿದೆ. ಕಳೆದ 30 ದಿನಗಳು.");
    }
    QString tlOpenChip() const override { return QStringLiteral("ತೆರೆದಿದೆ"); }
    QString tlClosedChip() const override { return QStringLiteral("ಮುಚ್ಚಿದೆ"); }
    QString tlOpened(const QString& time) const override { return time + QStringLiteral(" ಕ್ಕೆ ತೆರೆಯಿತು"); }
    // Both ends of the span take a word after them, "from" and "until" in meaning, so the text
    // needs a closing fragment that the English pattern does without.
    QString tlSpan(const QString& from, const QString& to) const override {
        return from + QStringLiteral(" ರಿಂದ ") + to + QStringLiteral(" ವರೆಗೆ");
    }
    QString tlOpeningLine(const QString& amount) const override {
        return QStringLiteral("ಆರಂಭದ ನಗದು ") + amount + QStringLiteral(". ಇನ್ನೂ ಮುಚ್ಚಿಲ್ಲ.");
    }
    QString tlCash() const override { return QStringLiteral("ನಗದು"); }
    // This label uses Kannada letters, whereas the shift screen's texts keep UPI in Latin ones.
    // Both spellings have to be looked for when the term is changed.
    QString tlUpi() const override { return QStringLiteral("ಯುಪಿಐ"); }
    QString tlLine(const QString& label, const QString& expected, const QString& counted) const override {
        return label + QStringLiteral(": ಇರಬೇಕಾದದ್ದು ") + expected + QStringLiteral(", ಎಣಿಸಿದ್ದು ") + counted;
    }
    QString tlCashNote(const QString& opening, const QString& sales) const override {
        return QStringLiteral("ಆರಂಭ ") + opening + QStringLiteral(" + ಮಾರಾಟ ") + sales;
    }
    // For exactly 1 the whole phrase is a single literal with the digit inside. Any other count, 0
    // included, is placed between the opening words and the plural noun, so 4 yields the opening
    // words, "4" and the plural. The header requires this split at exactly 1, so the comparison is
    // made directly on n.
    QString tlBills(qint64 n) const override {
        return n == 1 ? QStringLiteral("ಈ ಶಿಫ್ಟ್‌ನಲ್ಲಿ 1 ಬಿಲ್")
                      : QStringLiteral("ಈ ಶಿಫ್ಟ್‌ನಲ್ಲಿ ") + QString::number(n) +
                            QStringLiteral(" ಬಿಲ್‌ಗಳು");
    }
};

}  // namespace

// Returns a fresh set that the caller must delete. Repeated calls give separate objects with the
// same texts.
ShiftTexts* newShiftTextsKn() { return new ShiftTextsKn; }

}  // namespace tavelko
