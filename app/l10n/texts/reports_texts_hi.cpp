// ReportsTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/reports_texts.h"

namespace tavelko {
namespace {

// Builds the Hindi wording for the same report cards, charts and profit details as the English
// set, overriding the same methods. Values again arrive as finished text and are inserted
// unchanged, but Hindi often puts the compared period, place or item count before the figure, so
// many methods use their arguments in a different order from their parameter list. Several
// fragments are shaped for the word that follows them, so changing one means checking the
// sentences that take it in. The footer relies on the protected phrase method near the end, and
// the factory function closes the file.
class ReportsTextsHi final : public ReportsTexts {
public:
    ReportsTextsHi() : ReportsTexts(AppLanguage::Hi) {}

    // The item phrase comes first and already ends in "में", so just a space goes before the
    // amount: "₹500", 3 and "₹9,000" give "सभी 3 धीमे बिकने वाले आइटम में ₹500 फँसा है। लागत पर
    // स्टॉक की कीमत ₹9,000".
    QString rbSlowFooter(const QString& amount, qint64 count, const QString& stockValue) const override {
        return rbSlowItems(count) + QLatin1Char(' ') + amount + QStringLiteral(" फँसा है। लागत पर स्टॉक की कीमत ") +
               stockValue;
    }
    QString rgToday() const override { return QStringLiteral("आज"); }
    QString rgYesterday() const override { return QStringLiteral("कल"); }
    QString rgLast7Days() const override { return QStringLiteral("7 दिन"); }
    QString rgLast30Days() const override { return QStringLiteral("30 दिन"); }
    QString rgThisMonth() const override { return QStringLiteral("इस महीने"); }
    QString rgCustom() const override { return QStringLiteral("अपनी तारीखें"); }
    QString rgPickUpTo366Days() const override { return QStringLiteral("ज़्यादा से ज़्यादा 366 दिन चुनें।"); }

    // Follows the same rule as the other languages of this set: 0 to 5 read their own entry, and 6
    // or any index out of range gives Sunday, "रवि".
    QString rkWeekdayShort(int index) const override {
        // Devanagari does not fit in Latin-1, so the names are UTF-16 literals. fromUtf16 is
        // called without a length and reads up to the zero that ends each literal.
        static const char16_t* const names[] = {u"सोम", u"मंगल", u"बुध", u"गुरु", u"शुक्र", u"शनि", u"रवि"};
        return QString::fromUtf16(names[index >= 0 && index <= 5 ? index : 6]);
    }
    // The spaces are part of the joiner; without them the two days or hours would run together.
    QString rkTo() const override { return QStringLiteral(" से "); }
    QString rkRoleOwner() const override { return QStringLiteral("मालिक"); }
    QString rkRoleCashier() const override { return QStringLiteral("कैशियर"); }
    QString rkRoleHelper() const override { return QStringLiteral("हेल्पर"); }
    QString rkNotLoaded() const override {
        return QStringLiteral("अभी लोड नहीं हुआ। एक बार इंटरनेट चालू रखकर यह स्क्रीन खोलें।");
    }
    QString rkOwnerShort() const override { return QStringLiteral("मालिक"); }
    // The noun is the same for one and many. The branches differ in the number: 1 is written by
    // the literal, any other value comes from the grouped count text.
    QString rkBills(qint64 n, const QString& count) const override {
        return n == 1 ? QStringLiteral("1 बिल") : count + QStringLiteral(" बिल");
    }

    // The bills text has to include its noun, for example "7 बिल", as nothing is added after the
    // last comma.
    QString rcBarLabel(const QString& date, const QString& sales, const QString& profit,
                       const QString& bills) const override {
        return date + QStringLiteral(": बिक्री ") + sales + QStringLiteral(", मुनाफ़ा ") + profit + QStringLiteral(", ") +
               bills;
    }
    QString rcTipSales(const QString& amount) const override { return QStringLiteral("बिक्री ") + amount; }
    QString rcTipProfit(const QString& amount) const override { return QStringLiteral("मुनाफ़ा ") + amount; }
    QString rcTipBills(const QString& count) const override { return QStringLiteral("बिल ") + count; }
    QString rcLegendProfit() const override { return QStringLiteral("मुनाफ़ा"); }
    QString rcLegendRest() const override { return QStringLiteral("बाकी बिक्री"); }
    QString rcLegendWhole() const override { return QStringLiteral("पूरा बार = बिक्री"); }
    QString rcCash() const override { return QStringLiteral("नकद"); }
    QString rcOtherHours(const QString& bills) const override { return QStringLiteral("बाकी घंटे: ") + bills; }
    QString rcBusyHours() const override { return QStringLiteral("भीड़ के घंटे"); }
    // The weekend flag affects the day names alone, and the spans are inserted as received. The
    // sentences end in a danda here, so a span should not bring its own closing mark.
    QString rcBusyTimes(bool weekend, const QString& peak, const QString& quiet) const override {
        return QStringLiteral("सबसे ज़्यादा भीड़ ") +
               (weekend ? QStringLiteral("शनिवार और रविवार") : QStringLiteral("सोमवार से शुक्रवार")) +
               QStringLiteral(", ") + peak + QStringLiteral("। सबसे कम भीड़ ") + quiet +
               QStringLiteral(", माल भरने का अच्छा समय।");
    }

    QString rdCashUpiTitle() const override { return QStringLiteral("नकद और UPI"); }
    QString rdBusyNoteWide() const override { return QStringLiteral("हर घंटे के बिल, गहरा = ज़्यादा भीड़"); }
    QString rdBusyNoteNarrow() const override { return QStringLiteral("गहरा = ज़्यादा भीड़"); }
    QString rdTopTitle() const override { return QStringLiteral("सबसे ज़्यादा बिकने वाले"); }
    QString rdNoSales() const override { return QStringLiteral("इन दिनों में कोई बिक्री नहीं"); }
    QString rdMeasureQuantity() const override { return QStringLiteral("मात्रा"); }
    QString rdMeasureRevenue() const override { return QStringLiteral("कमाई"); }
    QString rdMeasureProfit() const override { return QStringLiteral("मुनाफ़ा"); }
    QString rdAll(const QString& total) const override { return QStringLiteral("सभी ") + total; }
    // Begins with a comma because it is added after a quantity; the argument has no percent sign.
    QString rdMargin(const QString& margin) const override {
        return QStringLiteral(", ") + margin + QStringLiteral("% मार्जिन");
    }
    QString rdClickHint() const override { return QStringLiteral("आइटम खोलने के लिए उस पर क्लिक करें"); }
    QString rdTopFootnote() const override {
        return QStringLiteral("ये आंकड़े बिल की छूट से पहले के हैं। रद्द बिल इनमें नहीं गिने गए।");
    }
    QString rdRunningTitle() const override { return QStringLiteral("जल्द ख़त्म होने वाले"); }
    QString rdRunningNote() const override { return QStringLiteral("अभी की बिक्री पर कितने दिन चलेगा"); }
    QString rdNoRunning() const override { return QStringLiteral("कुछ भी जल्द ख़त्म नहीं हो रहा"); }
    // "रोज़" stands before the daily figure, so the line ends with perDay itself. With "4 kg" and
    // "2 kg" it reads "4 kg बचा, रोज़ लगभग 2 kg", which shows that units must come with the
    // values.
    QString rdRunningLine(const QString& stock, const QString& perDay) const override {
        return stock + QStringLiteral(" बचा, रोज़ लगभग ") + perDay;
    }
    // The place name opens the sentence and the count sits in the middle, so both literals are
    // needed around it.
    QString rdSeeAll(const QString& count) const override {
        return QStringLiteral("स्टॉक अलर्ट में सभी ") + count + QStringLiteral(" देखें");
    }

    QString roSame() const override { return QStringLiteral("पहले जितना"); }
    // The period goes before "जितना", so "पिछले 7 दिन" gives "पिछले 7 दिन जितना".
    QString roSameAs(const QString& against) const override { return against + QStringLiteral(" जितना"); }
    QString roDown(const QString& tenths) const override { return tenths + QStringLiteral("% कम"); }
    // The second argument is written first: "2.5" and "पिछले 7 दिन" give "पिछले 7 दिन से 2.5% कम".
    // Both are strings, so a swapped call compiles and just reads wrong.
    QString roDownOn(const QString& tenths, const QString& against) const override {
        return against + QStringLiteral(" से ") + tenths + QStringLiteral("% कम");
    }
    QString roUp(const QString& tenths) const override { return tenths + QStringLiteral("% ज़्यादा"); }
    // Uses the same reversed order as roDownOn and differs in the last word alone; keep the two in
    // step.
    QString roUpOn(const QString& tenths, const QString& against) const override {
        return against + QStringLiteral(" से ") + tenths + QStringLiteral("% ज़्यादा");
    }
    // These four period texts are put before "से" or "जितना" by the comparison methods above, so
    // each has to read well with both.
    QString roAgainst7Days() const override { return QStringLiteral("पिछले 7 दिन"); }
    QString roAgainst30Days() const override { return QStringLiteral("पिछले 30 दिन"); }
    QString roAgainstYesterday() const override { return QStringLiteral("उससे पहले के दिन"); }
    // The noun is in the form Hindi uses before a following word such as "से". It would read as
    // unfinished if shown as a label by itself.
    QString roAgainstOther() const override { return QStringLiteral("पहले की तारीखों"); }
    QString roSales() const override { return QStringLiteral("बिक्री"); }
    QString roBills() const override { return QStringLiteral("बिल"); }
    QString roAverageBill() const override { return QStringLiteral("औसत बिल"); }
    QString roProfitFromSales() const override { return QStringLiteral("बिक्री से मुनाफ़ा"); }
    QString roStockTakenOff() const override { return QStringLiteral("घटाया गया स्टॉक"); }
    QString roNetProfit() const override { return QStringLiteral("शुद्ध मुनाफ़ा"); }
    QString roProfit() const override { return QStringLiteral("मुनाफ़ा"); }
    // The percent sign closes the text, and a minus in the margin is kept: "-4.2" gives "बिक्री का
    // -4.2%".
    QString roMarginOfSales(const QString& margin) const override {
        return QStringLiteral("बिक्री का ") + margin + u'%';
    }
    QString roPerDayTitle() const override { return QStringLiteral("हर दिन की बिक्री और मुनाफ़ा"); }
    QString roLowBanner(qint64 n, qint64 out) const override {
        // The noun stays the same but the verb does not: "बचा है" for 1, "बचे हैं" for the rest, 0
        // included. For 5 low and 2 out the banner reads "5 आइटम कम बचे हैं, 2 ख़त्म".
        QString s = n == 1 ? QStringLiteral("1 आइटम कम बचा है") : QString::number(n) + QStringLiteral(" आइटम कम बचे हैं");
        // A zero or negative count adds nothing, so the comma appears just when something follows
        // it.
        if (out > 0) s += QStringLiteral(", ") + QString::number(out) + QStringLiteral(" ख़त्म");
        return s;
    }
    // The amount stands between the item phrase and the verb, unlike the English banner, where it
    // leads. For 1 and for many just the number differs.
    QString roSlowBanner(const QString& amount, qint64 n) const override {
        return n == 1
                   ? QStringLiteral("1 धीमे बिकने वाले आइटम में ") + amount + QStringLiteral(" फँसा है")
                   : QString::number(n) + QStringLiteral(" धीमे बिकने वाले आइटम में ") + amount + QStringLiteral(" फँसा है");
    }
    QString roUpdated(const QString& when) const override { return when + QStringLiteral(" को अपडेट हुआ।"); }
    // Both the verb and the closing pronoun change with the count, so the sentence is written out
    // twice.
    QString roUnsent(qint64 n) const override {
        return n == 1 ? QStringLiteral("1 ऑफ़लाइन बदलाव अभी सिंक नहीं हुआ, इसमें नहीं गिना।")
                      : QString::number(n) + QStringLiteral(" ऑफ़लाइन बदलाव अभी सिंक नहीं हुए, इनमें नहीं गिने।");
    }
    QString roStreamFailed() const override { return QStringLiteral("सहेजे गए मुनाफ़े के आंकड़े पढ़े नहीं जा सके।"); }
    QString roEmpty() const override {
        return QStringLiteral("अभी कोई आंकड़े नहीं। मुनाफ़ा सर्वर पर निकलता है और इस डिवाइस के सिंक होने के बाद दिखेगा।");
    }
    QString roUnreadable() const override {
        return QStringLiteral("इन तारीखों के सहेजे आंकड़े पढ़े नहीं जा सकते। अगले सिंक में ये बदल जाएँगे।");
    }

    QString rpDetailsTitle() const override { return QStringLiteral("मुनाफ़े का ब्योरा"); }
    // The time comes before "तक", so the label and the time are joined by a bare comma. The
    // statement about the server is repeated in shorter form in rpAsOfNarrow.
    QString rpAsOfWide(const QString& label, const QString& when) const override {
        return label + QStringLiteral(", ") + when +
               QStringLiteral(" तक। आंकड़े सर्वर से आते हैं, इस कंप्यूटर पर कभी नहीं निकाले जाते।");
    }
    QString rpAsOfNarrow(const QString& label, const QString& when) const override {
        return label + QStringLiteral(" · ") + when + QStringLiteral(" तक, आंकड़े सर्वर से");
    }
    QString rpNetSales() const override { return QStringLiteral("कुल बिक्री"); }
    QString rpCancelledBills() const override { return QStringLiteral("रद्द बिल"); }
    QString rpAlreadySubtracted() const override { return QStringLiteral("घटाया गया स्टॉक पहले ही काट लिया गया है।"); }
    // Says the cost is not taken off the profit above, while rpAlreadySubtracted says it is.
    // Showing the wrong one would misstate the profit. The two action names at the start are fixed
    // words and should match the labels of those actions.
    QString rpStockLossNote() const override {
        return QStringLiteral("स्टॉक घटाएँ या स्टॉक ठीक करें से हटाए गए माल की लागत। यह ऊपर के मुनाफ़े से नहीं काटी गई।");
    }
    QString rpMadeUpOfSales() const override { return QStringLiteral("बिक्री से मुनाफ़ा ऐसे बना"); }
    QString rpMadeUp() const override { return QStringLiteral("मुनाफ़ा ऐसे बना"); }
    QString rpFromBills() const override { return QStringLiteral("बिलों से"); }
    QString rpCancellationsBack() const override { return QStringLiteral("रद्द बिल वापस जोड़े"); }
    QString rpStockInCorrections() const override { return QStringLiteral("स्टॉक IN सुधार"); }
    QString rpDayByDay() const override { return QStringLiteral("दिन के हिसाब से"); }
    QString rpNewestFirst() const override { return QStringLiteral("नया पहले"); }
    QString rpDay() const override { return QStringLiteral("दिन"); }
    // The noun for sales is added here but the one for bills is not: "7 बिल" and "₹900" give "7
    // बिल · ₹900 बिक्री".
    QString rpDayLine(const QString& bills, const QString& sales, const QString& loss) const override {
        QString s = bills + QStringLiteral(" · ") + sales + QStringLiteral(" बिक्री");
        // The loss part, separator included, is added when the text is not empty; the caller
        // leaves the part out by passing an empty string, not a formatted zero.
        if (!loss.isEmpty()) s += QStringLiteral(" · घटाया स्टॉक ") + loss;
        return s;
    }

protected:
    // The trailing "में" is part of the result, because rbSlowFooter puts the amount right after
    // it. When pluralIsOne holds, "सभी" is left out; the number is written from n either way, so 3
    // gives "सभी 3 धीमे बिकने वाले आइटम में".
    QString rbSlowItems(qint64 n) const override {
        return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" धीमे बिकने वाले आइटम में")
                              : QStringLiteral("सभी ") + QString::number(n) + QStringLiteral(" धीमे बिकने वाले आइटम में");
    }
};

}  // namespace

// Gives other files a new Hindi set through the base type, since the class cannot be named outside
// this file. No pointer is kept, so the caller is responsible for the object.
ReportsTexts* newReportsTextsHi() { return new ReportsTextsHi; }

}  // namespace tavelko
