// SalespersonOverviewTexts in Kannada, as a shop owner would say them.
#include "l10n/texts/salesperson_overview_texts.h"

namespace tavelko {
namespace {

// Builds the Kannada wording of the salesperson's overview figures, filling numbers and ready-made
// dates, money and durations into fixed phrases. Comparison and case endings follow the word they
// belong to in Kannada, so a value often stands in the middle of a phrase, with text on both
// sides. Methods that need a range or the short update notice call the sibling that writes it,
// which keeps those phrases the same wherever they appear. Callers get the set from
// newSalespersonOverviewTextsKn and see only the abstract type.
QString n(qint64 v) { return QString::number(v); }

// Being final, the class cannot be derived from, so the calls between its own methods, such as
// ovNamedRange to ovRange, stay with the Kannada texts. A text added to the base as pure virtual
// needs an override here before this source compiles again.
class SalespersonOverviewTextsKn final : public SalespersonOverviewTexts {
public:
    SalespersonOverviewTextsKn() : SalespersonOverviewTexts(AppLanguage::Kn) {}

    QString ovSameAsBefore() const override { return QStringLiteral("ಹಿಂದಿನಷ್ಟೇ"); }
    // The ending "ಗಿಂತ" ("than") is already joined to the word for the period, so only the amount
    // is filled in: 3 gives "ಹಿಂದಿನ ಅವಧಿಗಿಂತ 3 ಕಡಿಮೆ". The direction is in the last word, so the
    // amount should come without a sign.
    QString ovFewerThanBefore(qint64 v) const override {
        return QStringLiteral("ಹಿಂದಿನ ಅವಧಿಗಿಂತ ") + n(v) + QStringLiteral(" ಕಡಿಮೆ");
    }
    QString ovMoreThanBefore(qint64 v) const override {
        return QStringLiteral("ಹಿಂದಿನ ಅವಧಿಗಿಂತ ") + n(v) + QStringLiteral(" ಹೆಚ್ಚು");
    }
    // The window is named before the amount, although `v` is the first parameter: (3, 7) gives
    // "ಹಿಂದಿನ 7 ದಿನಗಳಿಗಿಂತ 3 ಕಡಿಮೆ".
    QString ovFewerThanLastDays(qint64 v, qint64 days) const override {
        return QStringLiteral("ಹಿಂದಿನ ") + n(days) + QStringLiteral(" ದಿನಗಳಿಗಿಂತ ") + n(v) + QStringLiteral(" ಕಡಿಮೆ");
    }
    QString ovMoreThanLastDays(qint64 v, qint64 days) const override {
        return QStringLiteral("ಹಿಂದಿನ ") + n(days) + QStringLiteral(" ದಿನಗಳಿಗಿಂತ ") + n(v) + QStringLiteral(" ಹೆಚ್ಚು");
    }
    QString ovNothingBefore() const override { return QStringLiteral("ಹಿಂದಿನ ಅವಧಿಯಲ್ಲಿ ಏನೂ ಇರಲಿಲ್ಲ"); }
    // The percent sign is part of the text, so the caller passes a whole number such as 12 for
    // "12% ಇಳಿಕೆ", not a fraction such as 0.12, which a qint64 would cut to 0.
    QString ovPercentDown(qint64 v) const override { return n(v) + QStringLiteral("% ಇಳಿಕೆ"); }
    QString ovPercentUp(qint64 v) const override { return n(v) + QStringLiteral("% ಏರಿಕೆ"); }
    QString ovPointsDown(qint64 v) const override { return n(v) + QStringLiteral(" ಅಂಕ ಇಳಿಕೆ"); }
    QString ovPointsUp(qint64 v) const override { return n(v) + QStringLiteral(" ಅಂಕ ಏರಿಕೆ"); }
    QString ovFaster(const QString& d) const override { return d + QStringLiteral(" ಬೇಗ"); }
    QString ovSlower(const QString& d) const override { return d + QStringLiteral(" ತಡವಾಗಿ"); }
    // Takes text and not a number because the figure has one decimal, which the qint64 helper
    // could not write: "2.5" gives "2.5 ದಿನ".
    QString ovDays(const QString& v) const override { return v + QStringLiteral(" ದಿನ"); }
    QString ovHours(const QString& v) const override { return v + QStringLiteral(" ಗಂಟೆ"); }
    QString ovTitle() const override { return QStringLiteral("ಸಾರಾಂಶ"); }
    QString ovAreaSubtitle() const override { return QStringLiteral("ನನ್ನ ಪ್ರದೇಶದ ಬೇಡಿಕೆ, ಅಂಗಡಿಗಳ ಸ್ಟಾಕ್ನಿಂದ, ಈಗಿನದು"); }
    // The words for "from" and "to" come after their dates and are set off by a space, so they can
    // follow a date text whatever it ends with.
    QString ovRange(const QString& from, const QString& to) const override {
        return from + QStringLiteral(" ರಿಂದ ") + to + QStringLiteral(" ವರೆಗೆ");
    }
    // The name is put in front with a comma and is not checked, so an empty one would leave the
    // comma leading. ovRange alone is the text for a range without a name.
    QString ovNamedRange(const QString& name, const QString& from, const QString& to) const override {
        return name + QStringLiteral(", ") + ovRange(from, to);
    }
    QString ovRefresh() const override { return QStringLiteral("ರಿಫ್ರೆಶ್"); }
    QString ovSectionSummary() const override { return QStringLiteral("ಒಟ್ಟಾರೆ"); }
    QString ovSectionArea() const override { return QStringLiteral("ಪ್ರದೇಶದ ಬೇಡಿಕೆ"); }
    QString ovSectionShops() const override { return QStringLiteral("ಅಂಗಡಿಗಳು"); }
    QString ovChipToday() const override { return QStringLiteral("ಇಂದು"); }
    QString ovChipDays7() const override { return QStringLiteral("7 ದಿನ"); }
    QString ovChipDays30() const override { return QStringLiteral("30 ದಿನ"); }
    QString ovChipThisMonth() const override { return QStringLiteral("ಈ ತಿಂಗಳು"); }
    QString ovChipCustom() const override { return QStringLiteral("ಕಸ್ಟಮ್"); }
    QString ovPeriodToday() const override { return QStringLiteral("ಇಂದು"); }
    QString ovPeriodDays7() const override { return QStringLiteral("ಕಳೆದ 7 ದಿನ"); }
    QString ovPeriodDays30() const override { return QStringLiteral("ಕಳೆದ 30 ದಿನ"); }
    QString ovPeriodThisMonth() const override { return QStringLiteral("ಈ ತಿಂಗಳು"); }
    QString ovPeriodCustom(const QString& from, const QString& to) const override { return ovRange(from, to); }
    // Kannada has separate forms for one quote and for several, so the branch picks the noun as
    // well as the number: 4 gives "4 ಕೋಟೇಶನ್ಗಳು" before the shared ending. That ending names the 3
    // days, as does ovFollowUpNote, and both have to change together.
    QString ovWaitingBanner(qint64 v) const override {
        return (pluralIsOne(v) ? QStringLiteral("1 ಕೋಟೇಶನ್") : n(v) + QStringLiteral(" ಕೋಟೇಶನ್ಗಳು")) +
               QStringLiteral(" 3 ಅಥವಾ ಹೆಚ್ಚು ದಿನಗಳಿಂದ ಉತ್ತರಕ್ಕಾಗಿ ಕಾಯುತ್ತಿವೆ");
    }
    QString ovNoQuotes() const override { return QStringLiteral("ಈ ಅವಧಿಯಲ್ಲಿ ಯಾವುದೇ ಕೋಟೇಶನ್ ಕಳುಹಿಸಿಲ್ಲ."); }
    QString ovUpdatedShort(const QString& t) const override {
        return QStringLiteral("ಅಂಗಡಿ ಸ್ಟಾಕ್ ಮಾಹಿತಿಯಿಂದ ") + t + QStringLiteral(" ಕ್ಕೆ ನವೀಕರಿಸಲಾಗಿದೆ");
    }
    // Starts the added part with the full stop that ovUpdatedShort leaves out, so the short text
    // can also be shown alone as a note without one.
    QString ovUpdatedLong(const QString& t) const override {
        return ovUpdatedShort(t) + QStringLiteral(". ಆರ್ಡರ್ ಮೊತ್ತದಲ್ಲಿ ಒಪ್ಪಿದ ಕೋಟೇಶನ್ಗಳನ್ನು ಮಾತ್ರ ಎಣಿಸಲಾಗುತ್ತದೆ.");
    }
    // The date fills the start of the second sentence, and the first one gives the limit. 92 is
    // fixed in both, so a different limit in the calling code would make this notice untrue.
    QString ovCutTo92(const QString& to) const override {
        return QStringLiteral("ಗರಿಷ್ಠ ಅವಧಿ 92 ದಿನಗಳು. ") + to + QStringLiteral(" ವರೆಗಿನ 92 ದಿನಗಳನ್ನು ತೋರಿಸಲಾಗಿದೆ.");
    }
    QString ovTileSent() const override { return QStringLiteral("ಕಳುಹಿಸಿದ ಕೋಟೇಶನ್ಗಳು"); }
    QString ovTileRate() const override { return QStringLiteral("ಒಪ್ಪಿಗೆ ದರ"); }
    QString ovTileAccepted() const override { return QStringLiteral("ಒಪ್ಪಿದವು"); }
    QString ovTileAcceptedValue() const override { return QStringLiteral("ಒಪ್ಪಿದ ಮೊತ್ತ"); }
    QString ovTileOrderValue() const override { return QStringLiteral("ಆರ್ಡರ್ ಮೊತ್ತ"); }
    QString ovTileAverage() const override { return QStringLiteral("ಒಪ್ಪಿದ ಕೋಟೇಶನ್ ಸರಾಸರಿ"); }
    QString ovTileReply() const override { return QStringLiteral("ಉತ್ತರದ ಸರಾಸರಿ ಸಮಯ"); }
    QString ovTileShopsThatOrdered() const override { return QStringLiteral("ಆರ್ಡರ್ ಮಾಡಿದ ಅಂಗಡಿಗಳು"); }
    QString ovTileShopsOrdered() const override { return QStringLiteral("ಅಂಗಡಿಗಳ ಆರ್ಡರ್"); }
    // The whole is written before the part, the reverse of the parameters: ovPartOf(3, 10) gives
    // "10 ರಲ್ಲಿ 3", which means 3 out of 10.
    QString ovPartOf(qint64 part, qint64 whole) const override { return n(whole) + QStringLiteral(" ರಲ್ಲಿ ") + n(part); }
    QString ovStoppedOrdering(qint64 v) const override { return n(v) + QStringLiteral(" ಆರ್ಡರ್ ನಿಲ್ಲಿಸಿವೆ"); }
    QString ovQuotesTitle() const override { return QStringLiteral("ಕೋಟೇಶನ್ಗಳು"); }
    QString ovAccepted() const override { return QStringLiteral("ಒಪ್ಪಿದವು"); }
    QString ovWaiting() const override { return QStringLiteral("ಕಾಯುತ್ತಿವೆ"); }
    QString ovNotAccepted() const override { return QStringLiteral("ಒಪ್ಪದವು"); }
    QString ovQuotesPerDay() const override { return QStringLiteral("ದಿನಕ್ಕೆ ಕೋಟೇಶನ್ಗಳು"); }
    QString ovWholeBarSent() const override { return QStringLiteral("ಪೂರ್ತಿ ಪಟ್ಟಿ = ಕಳುಹಿಸಿದ ಕೋಟೇಶನ್ಗಳು"); }
    QString ovWholeBarSentShort() const override { return QStringLiteral("ಪೂರ್ತಿ ಪಟ್ಟಿ = ಕಳುಹಿಸಿದವು"); }
    // The labels are the same words as ovAccepted, ovWaiting and ovNotAccepted use, but typed
    // again here. Renaming a state means changing it in both places, or the tip and the other
    // labels will disagree.
    QString ovDayTip(const QString& date, qint64 sent, qint64 accepted, qint64 waiting,
                     qint64 notAccepted) const override {
        return date + QStringLiteral(": ಕಳುಹಿಸಿದವು ") + n(sent) + QStringLiteral(", ಒಪ್ಪಿದವು ") + n(accepted) +
               QStringLiteral(", ಕಾಯುತ್ತಿವೆ ") + n(waiting) + QStringLiteral(", ಒಪ್ಪದವು ") + n(notAccepted);
    }
    QString ovFollowUpTitle() const override { return QStringLiteral("ಫಾಲೋ ಅಪ್"); }
    QString ovFollowUpNote() const override { return QStringLiteral("3 ಅಥವಾ ಹೆಚ್ಚು ದಿನಗಳಿಂದ ಉತ್ತರವಿಲ್ಲ"); }
    // `ago` stands before the closing verb and must be a complete phrase, because only the comma
    // and the verb are added around it.
    QString ovFollowUpLine(const QString& money, const QString& ago) const override {
        return QStringLiteral("ಕೋಟೇಶನ್ ") + money + QStringLiteral(", ") + ago + QStringLiteral(" ಕಳುಹಿಸಲಾಗಿದೆ");
    }
    QString ovOpenQuote() const override { return QStringLiteral("ಕೋಟೇಶನ್ ತೆರೆಯಿರಿ"); }
};

}  // namespace

// Hands out a fresh object on each call and keeps no reference to it, so calling twice gives two
// independent sets and the receiver decides how long each one lives.
SalespersonOverviewTexts* newSalespersonOverviewTextsKn() { return new SalespersonOverviewTextsKn(); }

}  // namespace tavelko
