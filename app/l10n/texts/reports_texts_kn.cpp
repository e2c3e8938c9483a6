// ReportsTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/reports_texts.h"

namespace tavelko {
namespace {

// The Kannada set of report texts. Apart from the language handed to the base class it holds no
// state, so each call builds its answer from fixed phrases and its arguments. Most amounts, dates
// and percentages come in as finished text and are joined in unchanged, while some counts come as
// numbers because they also choose between singular and plural. Kannada puts its case endings and
// postpositions after the word they belong to, so the pieces often stand in a different order from
// the parameters.
class ReportsTextsKn final : public ReportsTexts {
public:
    ReportsTextsKn() : ReportsTexts(AppLanguage::Kn) {}

    // Joins the phrase from rbSlowItems, the amount and the stock value into one line. With count
    // 3, amount "₹500" and stockValue "₹9,000" it starts "ಎಲ್ಲಾ 3 ನಿಧಾನವಾಗಿ ಮಾರಾಟವಾಗುವ ಐಟಂಗಳಲ್ಲಿ
    // ₹500 ಸಿಲುಕಿದೆ." and ends with "₹9,000". The space between the item phrase and the amount is
    // added here, so rbSlowItems must not end with one.
    QString rbSlowFooter(const QString& amount, qint64 count, const QString& stockValue) const override {
        return rbSlowItems(count) + QLatin1Char(' ') + amount + QStringLiteral(" ಸಿಲುಕಿದೆ. ಖರೀದಿ ಬೆಲೆಯಲ್ಲಿ ಸ್ಟಾಕ್ ಮೌಲ್ಯ ") +
               stockValue;
    }
    QString rgToday() const override { return QStringLiteral("ಇಂದು"); }
    QString rgYesterday() const override { return QStringLiteral("ನಿನ್ನೆ"); }
    QString rgLast7Days() const override { return QStringLiteral("7 ದಿನ"); }
    QString rgLast30Days() const override { return QStringLiteral("30 ದಿನ"); }
    QString rgThisMonth() const override { return QStringLiteral("ಈ ತಿಂಗಳು"); }
    QString rgCustom() const override { return QStringLiteral("ನಿಮ್ಮ ದಿನಾಂಕಗಳು"); }
    QString rgPickUpTo366Days() const override { return QStringLiteral("ಗರಿಷ್ಠ 366 ದಿನಗಳನ್ನು ಆರಿಸಿ."); }

    // The index counts from 0 for Monday to 6 for Sunday. QDate::dayOfWeek() counts from 1, so its
    // value needs one taken off first, or Monday would read as Tuesday.
    QString rkWeekdayShort(int index) const override {
        static const char16_t* const names[] = {u"ಸೋಮ", u"ಮಂಗಳ", u"ಬುಧ", u"ಗುರು", u"ಶುಕ್ರ", u"ಶನಿ", u"ಭಾನು"};
        // Indexes 0 to 5 are used as they are and everything else reads slot 6, so 6, 7 and -1 all
        // give Sunday and the table is never read outside its seven entries.
        return QString::fromUtf16(names[index >= 0 && index <= 5 ? index : 6]);
    }
    // Goes between the two ends of a range, start first, as in "1 ರಿಂದ 7". The spaces on both
    // sides are part of the text, so the caller adds none.
    QString rkTo() const override { return QStringLiteral(" ರಿಂದ "); }
    QString rkRoleOwner() const override { return QStringLiteral("ಮಾಲೀಕರು"); }
    QString rkRoleCashier() const override { return QStringLiteral("ಕ್ಯಾಷಿಯರ್"); }
    QString rkRoleHelper() const override { return QStringLiteral("ಸಹಾಯಕ"); }
    QString rkNotLoaded() const override { return QStringLiteral("ಇನ್ನೂ ಲೋಡ್ ಆಗಿಲ್ಲ. ಒಮ್ಮೆ ಇಂಟರ್ನೆಟ್ ಇರುವಾಗ ಈ ಸ್ಕ್ರೀನ್ ತೆರೆಯಿರಿ."); }
    QString rkOwnerShort() const override { return QStringLiteral("ಮಾಲೀಕ"); }
    QString rkBills(qint64 n, const QString& count) const override {
        return n == 1 ? QStringLiteral("1 ಬಿಲ್") : count + QStringLiteral(" ಬಿಲ್‌ಗಳು");
    }

    // Spells out one bar in words. The bills argument must already carry its noun, as the result
    // of rkBills does, because only the sales and profit figures get a word in front here.
    QString rcBarLabel(const QString& date, const QString& sales, const QString& profit,
                       const QString& bills) const override {
        return date + QStringLiteral(": ಮಾರಾಟ ") + sales + QStringLiteral(", ಲಾಭ ") + profit + QStringLiteral(", ") +
               bills;
    }
    QString rcTipSales(const QString& amount) const override { return QStringLiteral("ಮಾರಾಟ ") + amount; }
    QString rcTipProfit(const QString& amount) const override { return QStringLiteral("ಲಾಭ ") + amount; }
    // Takes the bare number, unlike rcBarLabel, since the noun is written here. The noun contains
    // an invisible zero-width non-joiner after "ಬಿಲ್"; if it is lost in retyping, the letters
    // merge into a conjunct and the word looks wrong.
    QString rcTipBills(const QString& count) const override {
        return QStringLiteral("ಬಿಲ್‌ಗಳು ") + count;
    }
    QString rcLegendProfit() const override { return QStringLiteral("ಲಾಭ"); }
    QString rcLegendRest() const override { return QStringLiteral("ಉಳಿದ ಮಾರಾಟ"); }
    QString rcLegendWhole() const override { return QStringLiteral("ಪೂರ್ತಿ ಬಾರ್ = ಮಾರಾಟ"); }
    QString rcCash() const override { return QStringLiteral("ನಗದು"); }
    QString rcOtherHours(const QString& bills) const override { return QStringLiteral("ಇತರ ಗಂಟೆಗಳು: ") + bills; }
    QString rcBusyHours() const override { return QStringLiteral("ಜನದಟ್ಟಣೆಯ ಗಂಟೆಗಳು"); }
    // Both sentences are built in one go: the days with the peak hours, then the quiet hours with
    // the advice to refill stock then. The flag changes only the day names, Saturday and Sunday or
    // Monday to Friday, so peak and quiet must have been worked out for that same group of days.
    QString rcBusyTimes(bool weekend, const QString& peak, const QString& quiet) const override {
        return QStringLiteral("ಹೆಚ್ಚು ಜನ ") +
               (weekend ? QStringLiteral("ಶನಿವಾರ ಮತ್ತು ಭಾನುವಾರ") : QStringLiteral("ಸೋಮವಾರದಿಂದ ಶುಕ್ರವಾರ")) +
               QStringLiteral(", ") + peak + QStringLiteral(". ಕಡಿಮೆ ಜನ ") + quiet +
               QStringLiteral(", ಸ್ಟಾಕ್ ತುಂಬಿಸಲು ಒಳ್ಳೆಯ ಸಮಯ.");
    }

    QString rdCashUpiTitle() const override { return QStringLiteral("ನಗದು ಮತ್ತು UPI"); }
    QString rdBusyNoteWide() const override {
        return QStringLiteral("ಗಂಟೆಗೆ ಬಿಲ್‌ಗಳು, ಗಾಢ = ಹೆಚ್ಚು ಜನ");
    }
    QString rdBusyNoteNarrow() const override { return QStringLiteral("ಗಾಢ = ಹೆಚ್ಚು ಜನ"); }
    QString rdTopTitle() const override { return QStringLiteral("ಹೆಚ್ಚು ಮಾರಾಟವಾದವು"); }
    QString rdNoSales() const override { return QStringLiteral("ಈ ಅವಧಿಯಲ್ಲಿ ಮಾರಾಟವಿಲ್ಲ"); }
    QString rdMeasureQuantity() const override { return QStringLiteral("ಪ್ರಮಾಣ"); }
    QString rdMeasureRevenue() const override { return QStringLiteral("ಆದಾಯ"); }
    QString rdMeasureProfit() const override { return QStringLiteral("ಲಾಭ"); }
    QString rdAll(const QString& total) const override { return QStringLiteral("ಎಲ್ಲಾ ") + total; }
    // Starts with a comma because it is meant to follow other text on the same line. The percent
    // sign is added here, so margin comes without one: "18" gives ", 18% ಮಾರ್ಜಿನ್".
    QString rdMargin(const QString& margin) const override {
        return QStringLiteral(", ") + margin + QStringLiteral("% ಮಾರ್ಜಿನ್");
    }
    QString rdClickHint() const override { return QStringLiteral("ಐಟಂ ತೆರೆಯಲು ಅದರ ಮೇಲೆ ಕ್ಲಿಕ್ ಮಾಡಿ"); }
    QString rdTopFootnote() const override {
        return QStringLiteral(
            "ಈ ಅಂಕಿಗಳು ಬಿಲ್ ರಿಯಾಯಿತಿಗೆ ಮೊದಲಿನವು. ರದ್ದಾದ ಬಿಲ್‌ಗಳನ್ನು ಇಲ್ಲಿ ಎಣಿಸಿಲ್ಲ.");
    }
    QString rdRunningTitle() const override { return QStringLiteral("ಬೇಗ ಖಾಲಿಯಾಗುವವು"); }
    QString rdRunningNote() const override { return QStringLiteral("ಈಗಿನ ಮಾರಾಟದಲ್ಲಿ ಉಳಿದ ದಿನಗಳು"); }
    QString rdNoRunning() const override { return QStringLiteral("ಯಾವುದೂ ಬೇಗ ಖಾಲಿಯಾಗುತ್ತಿಲ್ಲ"); }
    // Both figures need their unit already in them, as the sentence names none: "5 kg" and "2 kg"
    // give "5 kg ಉಳಿದಿದೆ, ದಿನಕ್ಕೆ ಸುಮಾರು 2 kg".
    QString rdRunningLine(const QString& stock, const QString& perDay) const override {
        return stock + QStringLiteral(" ಉಳಿದಿದೆ, ದಿನಕ್ಕೆ ಸುಮಾರು ") + perDay;
    }
    QString rdSeeAll(const QString& count) const override {
        return QStringLiteral("ಸ್ಟಾಕ್ ಎಚ್ಚರಿಕೆಗಳಲ್ಲಿ ಎಲ್ಲಾ ") + count + QStringLiteral(" ನೋಡಿ");
    }

    QString roSame() const override { return QStringLiteral("ಹಿಂದಿನಷ್ಟೇ"); }
    QString roSameAs(const QString& against) const override { return against + QStringLiteral(" ಹಾಗೆಯೇ"); }
    QString roDown(const QString& tenths) const override { return tenths + QStringLiteral("% ಕಡಿಮೆ"); }
    // The parameters come as figure then period, but the sentence puts the period first. Both are
    // QString, so swapped arguments would still compile. "12.5" with the text of roAgainst7Days
    // gives "ಹಿಂದಿನ 7 ದಿನಗಳ ಎದುರು 12.5% ಕಡಿಮೆ". The figure is printed as it comes, so it must
    // already be a percentage with its decimal point and without a minus sign, since the word for
    // "less" gives the direction.
    QString roDownOn(const QString& tenths, const QString& against) const override {
        return against + QStringLiteral(" ಎದುರು ") + tenths + QStringLiteral("% ಕಡಿಮೆ");
    }
    QString roUp(const QString& tenths) const override { return tenths + QStringLiteral("% ಹೆಚ್ಚು"); }
    QString roUpOn(const QString& tenths, const QString& against) const override {
        return against + QStringLiteral(" ಎದುರು ") + tenths + QStringLiteral("% ಹೆಚ್ಚು");
    }
    // This and the next three texts end in the possessive form, which reads properly only before
    // the words that roSameAs, roDownOn and roUpOn add. They do not work as labels on their own.
    QString roAgainst7Days() const override { return QStringLiteral("ಹಿಂದಿನ 7 ದಿನಗಳ"); }
    QString roAgainst30Days() const override { return QStringLiteral("ಹಿಂದಿನ 30 ದಿನಗಳ"); }
    QString roAgainstYesterday() const override { return QStringLiteral("ಅದರ ಹಿಂದಿನ ದಿನದ"); }
    QString roAgainstOther() const override { return QStringLiteral("ಹಿಂದಿನ ದಿನಾಂಕಗಳ"); }
    QString roSales() const override { return QStringLiteral("ಮಾರಾಟ"); }
    QString roBills() const override { return QStringLiteral("ಬಿಲ್‌ಗಳು"); }
    QString roAverageBill() const override { return QStringLiteral("ಸರಾಸರಿ ಬಿಲ್"); }
    QString roProfitFromSales() const override { return QStringLiteral("ಮಾರಾಟದ ಲಾಭ"); }
    QString roStockTakenOff() const override { return QStringLiteral("ತೆಗೆದ ಸ್ಟಾಕ್"); }
    QString roNetProfit() const override { return QStringLiteral("ನಿವ್ವಳ ಲಾಭ"); }
    QString roProfit() const override { return QStringLiteral("ಲಾಭ"); }
    QString roMarginOfSales(const QString& margin) const override { return QStringLiteral("ಮಾರಾಟದ ") + margin + u'%'; }
    QString roPerDayTitle() const override { return QStringLiteral("ಪ್ರತಿ ದಿನದ ಮಾರಾಟ ಮತ್ತು ಲಾಭ"); }
    // The low count always shows, and the sold-out part follows only when out is above zero: 5 and
    // 2 give "5 ಐಟಂಗಳು ಕಡಿಮೆ ಇವೆ, 2 ಖಾಲಿ", while 1 and 0 give just "1 ಐಟಂ ಕಡಿಮೆ ಇದೆ". Noun and
    // verb both change with the number, which is why whole phrases are switched. An n of 0 still
    // produces a sentence, so hiding the banner is up to the caller.
    QString roLowBanner(qint64 n, qint64 out) const override {
        QString s = n == 1 ? QStringLiteral("1 ಐಟಂ ಕಡಿಮೆ ಇದೆ") : QString::number(n) + QStringLiteral(" ಐಟಂಗಳು ಕಡಿಮೆ ಇವೆ");
        if (out > 0) s += QStringLiteral(", ") + QString::number(out) + QStringLiteral(" ಖಾಲಿ");
        return s;
    }
    // The ending for "in" sits on the item word and differs between singular and plural, so each
    // form has its own phrase with the amount placed after it.
    QString roSlowBanner(const QString& amount, qint64 n) const override {
        return n == 1 ? QStringLiteral("1 ನಿಧಾನ ಐಟಂನಲ್ಲಿ ") + amount + QStringLiteral(" ಸಿಲುಕಿದೆ")
                      : QString::number(n) + QStringLiteral(" ನಿಧಾನ ಐಟಂಗಳಲ್ಲಿ ") + amount + QStringLiteral(" ಸಿಲುಕಿದೆ");
    }
    QString roUpdated(const QString& when) const override {
        return when + QStringLiteral(" ಕ್ಕೆ ಅಪ್‌ಡೇಟ್ ಆಗಿದೆ.");
    }
    // There is no wording for nothing waiting: 0 gives the plural sentence with a 0 in it, so ask
    // for this text only when n is at least 1.
    QString roUnsent(qint64 n) const override {
        return n == 1
                   ? QStringLiteral(
                         "1 ಆಫ್‌ಲೈನ್ ಬದಲಾವಣೆ ಇನ್ನೂ ಸಿಂಕ್ ಆಗಿಲ್ಲ, ಎಣಿಸಿಲ್ಲ.")
                   : QString::number(n) +
                         QStringLiteral(
                             " ಆಫ್‌ಲೈನ್ ಬದಲಾವಣೆಗಳು ಇನ್ನೂ ಸಿಂಕ್ ಆಗಿಲ್ಲ, ಎಣಿಸಿಲ್ಲ.");
    }
    QString roStreamFailed() const override { return QStringLiteral("ಉಳಿಸಿದ ಲಾಭದ ಅಂಕಿಗಳನ್ನು ಓದಲಾಗಲಿಲ್ಲ."); }
    QString roEmpty() const override {
        return QStringLiteral("ಇನ್ನೂ ಅಂಕಿಗಳಿಲ್ಲ. ಲಾಭವನ್ನು ಸರ್ವರ್ ಲೆಕ್ಕ ಹಾಕುತ್ತದೆ, ಈ ಸಾಧನ ಸಿಂಕ್ ಆದ ಮೇಲೆ ಕಾಣುತ್ತದೆ.");
    }
    QString roUnreadable() const override {
        return QStringLiteral(
            "ಈ ದಿನಾಂಕಗಳ ಉಳಿಸಿದ ಅಂಕಿಗಳನ್ನು ಓದಲಾಗುತ್ತಿಲ್ಲ. ಮುಂದಿನ ಸಿಂಕ್‌ನಲ್ಲಿ ಬದಲಾಗುತ್ತವೆ.");
    }

    QString rpDetailsTitle() const override { return QStringLiteral("ಲಾಭದ ವಿವರ"); }
    // The wide form says outright that the figures are not worked out on this computer.
    // rpAsOfNarrow keeps only that they come from the server, so a change to this statement has to
    // be made in both.
    QString rpAsOfWide(const QString& label, const QString& when) const override {
        return label + QStringLiteral(", ") + when +
               QStringLiteral(
                   " ರ ಹಾಗೆ. ಅಂಕಿಗಳು ಸರ್ವರ್‌ನಿಂದ ಬರುತ್ತವೆ, ಈ ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ಲೆಕ್ಕ ಹಾಕುವುದಿಲ್ಲ.");
    }
    QString rpAsOfNarrow(const QString& label, const QString& when) const override {
        return label + QStringLiteral(" · ") + when +
               QStringLiteral(" ರ ಹಾಗೆ, ಅಂಕಿಗಳು ಸರ್ವರ್‌ನಿಂದ");
    }
    QString rpNetSales() const override { return QStringLiteral("ನಿವ್ವಳ ಮಾರಾಟ"); }
    QString rpCancelledBills() const override { return QStringLiteral("ರದ್ದಾದ ಬಿಲ್‌ಗಳು"); }
    // Says the stock taken off is already subtracted, while rpStockLossNote says it is not
    // subtracted from the profit above. Each fits only a figure worked out in that way, so the two
    // must not be swapped.
    QString rpAlreadySubtracted() const override { return QStringLiteral("ತೆಗೆದ ಸ್ಟಾಕ್ ಈಗಾಗಲೇ ಕಳೆಯಲಾಗಿದೆ."); }
    QString rpStockLossNote() const override {
        return QStringLiteral(
            "ಸ್ಟಾಕ್ ಕಡಿಮೆ ಮಾಡಿ ಅಥವಾ ಸ್ಟಾಕ್ ಸರಿಪಡಿಸಿ ಮೂಲಕ ತೆಗೆದ ಸ್ಟಾಕ್‌ನ ಖರೀದಿ ಬೆಲೆ. ಇದನ್ನು ಮೇಲಿನ ಲಾಭದಿಂದ ಕಳೆದಿಲ್ಲ.");
    }
    QString rpMadeUpOfSales() const override { return QStringLiteral("ಮಾರಾಟದ ಲಾಭ ಹೀಗೆ ಬಂತು"); }
    QString rpMadeUp() const override { return QStringLiteral("ಲಾಭ ಹೀಗೆ ಬಂತು"); }
    QString rpFromBills() const override { return QStringLiteral("ಬಿಲ್‌ಗಳಿಂದ"); }
    QString rpCancellationsBack() const override { return QStringLiteral("ರದ್ದು ಮಾಡಿದ್ದು ವಾಪಸ್"); }
    QString rpStockInCorrections() const override { return QStringLiteral("ಸ್ಟಾಕ್ IN ತಿದ್ದುಪಡಿಗಳು"); }
    QString rpDayByDay() const override { return QStringLiteral("ದಿನವಾರು"); }
    QString rpNewestFirst() const override { return QStringLiteral("ಹೊಸದು ಮೊದಲು"); }
    QString rpDay() const override { return QStringLiteral("ದಿನ"); }
    QString rpDayLine(const QString& bills, const QString& sales, const QString& loss) const override {
        QString s = bills + QStringLiteral(" · ") + sales + QStringLiteral(" ಮಾರಾಟ");
        if (!loss.isEmpty()) s += QStringLiteral(" · ತೆಗೆದ ಸ್ಟಾಕ್ ") + loss;
        return s;
    }

protected:
    // The opening phrase of rbSlowFooter, ending in "in" so that the amount can follow. The base
    // class decides what counts as singular, and the singular branch prints n itself instead of a
    // fixed 1, so the number shown stays right whatever that rule accepts. Only the plural starts
    // with the word for "all".
    QString rbSlowItems(qint64 n) const override {
        return pluralIsOne(n)
                   ? QString::number(n) + QStringLiteral(" ನಿಧಾನವಾಗಿ ಮಾರಾಟವಾಗುವ ಐಟಂನಲ್ಲಿ")
                   : QStringLiteral("ಎಲ್ಲಾ ") + QString::number(n) + QStringLiteral(" ನಿಧಾನವಾಗಿ ಮಾರಾಟವಾಗುವ ಐಟಂಗಳಲ್ಲಿ");
    }
};

}  // namespace

// The class is hidden in the unnamed namespace, so other files can get one only through this
// function. The object is created with plain new and no parent is given here, so the caller takes
// charge of its lifetime.
ReportsTexts* newReportsTextsKn() { return new ReportsTextsKn; }

}  // namespace tavelko
