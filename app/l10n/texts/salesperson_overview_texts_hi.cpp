// SalespersonOverviewTexts in Hindi, as a shop owner would say them.
#include "l10n/texts/salesperson_overview_texts.h"

namespace tavelko {
namespace {

// Builds the Hindi wording of the salesperson's overview figures, with whole sentences put
// together per method instead of translated word by word. Hindi often wants the compared period,
// the whole or the time before the number or the verb, so several methods place their arguments in
// another order than they receive them. Numbers are written by one helper in Western digits,
// matching the 3, 7, 30 and 92 typed into the fixed texts. The class is visible only inside this
// source, and newSalespersonOverviewTextsHi is the way to get an instance.
QString n(qint64 v) { return QString::number(v); }

// The unnamed namespace gives this class and the helper n() internal linkage, which lets each
// language define its own n() with the same signature without a clash at link time.
class SalespersonOverviewTextsHi final : public SalespersonOverviewTexts {
public:
    // The tag tells the base which language this set is in, so it has to match the strings below.
    SalespersonOverviewTextsHi() : SalespersonOverviewTexts(AppLanguage::Hi) {}

    QString ovSameAsBefore() const override { return QStringLiteral("पहले जितना ही"); }
    // The period comes first and the amount sits in the middle, so the number needs text on both
    // sides: 3 gives "पिछली अवधि से 3 कम". The spaces belong to the literals; dropping one would
    // glue the number to a word.
    QString ovFewerThanBefore(qint64 v) const override {
        return QStringLiteral("पिछली अवधि से ") + n(v) + QStringLiteral(" कम");
    }
    QString ovMoreThanBefore(qint64 v) const override {
        return QStringLiteral("पिछली अवधि से ") + n(v) + QStringLiteral(" ज़्यादा");
    }
    // The text shows the days before the amount, the reverse of the parameter order: (3, 7) gives
    // "पिछले 7 दिनों से 3 कम". Callers keep the same argument order for all languages.
    QString ovFewerThanLastDays(qint64 v, qint64 days) const override {
        return QStringLiteral("पिछले ") + n(days) + QStringLiteral(" दिनों से ") + n(v) + QStringLiteral(" कम");
    }
    QString ovMoreThanLastDays(qint64 v, qint64 days) const override {
        return QStringLiteral("पिछले ") + n(days) + QStringLiteral(" दिनों से ") + n(v) + QStringLiteral(" ज़्यादा");
    }
    QString ovNothingBefore() const override { return QStringLiteral("पिछली अवधि में कुछ नहीं था"); }
    QString ovPercentDown(qint64 v) const override { return n(v) + QStringLiteral("% कम"); }
    QString ovPercentUp(qint64 v) const override { return n(v) + QStringLiteral("% ज़्यादा"); }
    QString ovPointsDown(qint64 v) const override { return n(v) + QStringLiteral(" अंक कम"); }
    QString ovPointsUp(qint64 v) const override { return n(v) + QStringLiteral(" अंक ज़्यादा"); }
    // The duration comes complete with its unit, as ovDays or ovHours write it: "2.5 घंटे" becomes
    // "2.5 घंटे जल्दी".
    QString ovFaster(const QString& d) const override { return d + QStringLiteral(" जल्दी"); }
    QString ovSlower(const QString& d) const override { return d + QStringLiteral(" देर से"); }
    QString ovDays(const QString& v) const override { return v + QStringLiteral(" दिन"); }
    QString ovHours(const QString& v) const override { return v + QStringLiteral(" घंटे"); }
    QString ovTitle() const override { return QStringLiteral("सारांश"); }
    QString ovAreaSubtitle() const override { return QStringLiteral("मेरे इलाके की माँग, दुकानों के स्टॉक से, अभी की"); }
    // Hindi marks both ends of a range, "से" after the start and "तक" after the end, so there is
    // text after `to` as well. The dates must therefore come without any closing words of their
    // own.
    QString ovRange(const QString& from, const QString& to) const override {
        return from + QStringLiteral(" से ") + to + QStringLiteral(" तक");
    }
    QString ovNamedRange(const QString& name, const QString& from, const QString& to) const override {
        return name + QStringLiteral(", ") + ovRange(from, to);
    }
    QString ovRefresh() const override { return QStringLiteral("ताज़ा करें"); }
    QString ovSectionSummary() const override { return QStringLiteral("कुल मिलाकर"); }
    QString ovSectionArea() const override { return QStringLiteral("इलाके की माँग"); }
    QString ovSectionShops() const override { return QStringLiteral("दुकानें"); }
    QString ovChipToday() const override { return QStringLiteral("आज"); }
    QString ovChipDays7() const override { return QStringLiteral("7 दिन"); }
    QString ovChipDays30() const override { return QStringLiteral("30 दिन"); }
    QString ovChipThisMonth() const override { return QStringLiteral("इस महीने"); }
    QString ovChipCustom() const override { return QStringLiteral("अपनी तारीख़ें"); }
    QString ovPeriodToday() const override { return QStringLiteral("आज"); }
    // The period name adds "पिछले" to the chip's "7 दिन", because in a card header it stands
    // alone, without the row of chips around it to explain it.
    QString ovPeriodDays7() const override { return QStringLiteral("पिछले 7 दिन"); }
    QString ovPeriodDays30() const override { return QStringLiteral("पिछले 30 दिन"); }
    QString ovPeriodThisMonth() const override { return QStringLiteral("इस महीने"); }
    QString ovPeriodCustom(const QString& from, const QString& to) const override { return ovRange(from, to); }
    // The noun "कोटेशन" has the same form for one and for many, so the two branches differ only in
    // how the number is written: 4 gives "4 कोटेशन" and then the shared ending. The 3 in that
    // ending is repeated in ovFollowUpNote, and the two must agree.
    QString ovWaitingBanner(qint64 v) const override {
        return (pluralIsOne(v) ? QStringLiteral("1 कोटेशन") : n(v) + QStringLiteral(" कोटेशन")) +
               QStringLiteral(" 3 या ज़्यादा दिन से जवाब के इंतज़ार में");
    }
    QString ovNoQuotes() const override { return QStringLiteral("इस अवधि में कोई कोटेशन नहीं भेजा गया।"); }
    QString ovUpdatedShort(const QString& t) const override { return t + QStringLiteral(" पर दुकानों के स्टॉक से अपडेट हुआ"); }
    // The join supplies the danda that closes the short sentence, which is why ovUpdatedShort has
    // no end mark. With the time first, the result still reads as two full sentences.
    QString ovUpdatedLong(const QString& t) const override {
        return ovUpdatedShort(t) + QStringLiteral("। ऑर्डर की रकम में सिर्फ़ स्वीकार हुए कोटेशन गिने जाते हैं।");
    }
    // `to` opens the second sentence here, so the date text is followed directly by "तक के 92
    // दिन". Both mentions of 92 have to follow the limit the caller applies.
    QString ovCutTo92(const QString& to) const override {
        return QStringLiteral("सबसे लंबी अवधि 92 दिन है। ") + to + QStringLiteral(" तक के 92 दिन दिखाए गए हैं।");
    }
    QString ovTileSent() const override { return QStringLiteral("भेजे गए कोटेशन"); }
    QString ovTileRate() const override { return QStringLiteral("स्वीकार होने की दर"); }
    QString ovTileAccepted() const override { return QStringLiteral("स्वीकार हुए"); }
    QString ovTileAcceptedValue() const override { return QStringLiteral("स्वीकार हुई रकम"); }
    QString ovTileOrderValue() const override { return QStringLiteral("ऑर्डर की रकम"); }
    QString ovTileAverage() const override { return QStringLiteral("स्वीकार कोटेशन का औसत"); }
    QString ovTileReply() const override { return QStringLiteral("जवाब आने का औसत समय"); }
    QString ovTileShopsThatOrdered() const override { return QStringLiteral("ऑर्डर देने वाली दुकानें"); }
    QString ovTileShopsOrdered() const override { return QStringLiteral("दुकानों ने ऑर्डर दिया"); }
    // Hindi names the whole first, so the arguments are swapped in the text but not in the call:
    // ovPartOf(3, 10) gives "10 में से 3". Putting them back in parameter order would say 3 has 10
    // parts.
    QString ovPartOf(qint64 part, qint64 whole) const override { return n(whole) + QStringLiteral(" में से ") + n(part); }
    QString ovStoppedOrdering(qint64 v) const override { return n(v) + QStringLiteral(" ने ऑर्डर देना बंद किया"); }
    QString ovQuotesTitle() const override { return QStringLiteral("कोटेशन"); }
    QString ovAccepted() const override { return QStringLiteral("स्वीकार हुए"); }
    QString ovWaiting() const override { return QStringLiteral("इंतज़ार में"); }
    QString ovNotAccepted() const override { return QStringLiteral("स्वीकार नहीं हुए"); }
    QString ovQuotesPerDay() const override { return QStringLiteral("हर दिन के कोटेशन"); }
    QString ovWholeBarSent() const override { return QStringLiteral("पूरी पट्टी = भेजे गए कोटेशन"); }
    QString ovWholeBarSentShort() const override { return QStringLiteral("पूरी पट्टी = भेजे गए"); }
    // The numbers follow their labels, and the order is the same as in the parameters: sent,
    // accepted, waiting, not accepted. A label moved without its number would still compile and
    // show the wrong count.
    QString ovDayTip(const QString& date, qint64 sent, qint64 accepted, qint64 waiting,
                     qint64 notAccepted) const override {
        return date + QStringLiteral(": भेजे ") + n(sent) + QStringLiteral(", स्वीकार ") + n(accepted) +
               QStringLiteral(", इंतज़ार में ") + n(waiting) + QStringLiteral(", स्वीकार नहीं ") + n(notAccepted);
    }
    QString ovFollowUpTitle() const override { return QStringLiteral("फ़ॉलो अप करें"); }
    QString ovFollowUpNote() const override { return QStringLiteral("3 या ज़्यादा दिन से जवाब नहीं"); }
    // The verb closes the sentence, so `ago` goes between the comma and "भेजा". It has to bring
    // its own word for "ago", since none is added: "4 दिन पहले" gives ", 4 दिन पहले भेजा" after
    // the money.
    QString ovFollowUpLine(const QString& money, const QString& ago) const override {
        return QStringLiteral("कोटेशन ") + money + QStringLiteral(", ") + ago + QStringLiteral(" भेजा");
    }
    QString ovOpenQuote() const override { return QStringLiteral("कोटेशन खोलें"); }
};

}  // namespace

// Returns the base type because the class name cannot be used outside this source. The object is
// new on each call and is not stored here, so the receiver has to see to its deletion.
SalespersonOverviewTexts* newSalespersonOverviewTextsHi() { return new SalespersonOverviewTextsHi(); }

}  // namespace tavelko
