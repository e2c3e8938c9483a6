// SalespersonLiveTexts in Hindi, as a shop owner would say them.
#include "l10n/texts/salesperson_live_texts.h"

namespace tavelko {
namespace {

// Supplies the Hindi wording for the live low-stock screen, from buttons and location prompts to
// the lines with counts. The object made by newSalespersonLiveTextsHi answers through the base
// type's virtual methods and keeps no state between calls. Hindi puts places and times before what
// is said about them, so several methods use their arguments in another order than the signature
// gives them. A change to a signature therefore has to be checked against each sentence, not only
// against the compiler.
QString n(qint64 v) { return QString::number(v); }
const QString kDot = QStringLiteral(" · ");

class SalespersonLiveTextsHi final : public SalespersonLiveTexts {
public:
    // The tag has to match the strings below, because the base learns the language of this set
    // from here alone.
    SalespersonLiveTextsHi() : SalespersonLiveTexts(AppLanguage::Hi) {}

    QString slRefresh() const override { return QStringLiteral("रीफ़्रेश करें"); }
    QString slChangeArea() const override { return QStringLiteral("कवरेज बदलें"); }
    QString slLoadMore() const override { return QStringLiteral("और दिखाएँ"); }
    QString slEmpty() const override { return QStringLiteral("अभी आपके इलाके की किसी दुकान में स्टॉक कम नहीं है।"); }
    QString slEmptyHint() const override { return QStringLiteral("दोबारा देखने के लिए नीचे खींचें।"); }
    QString slEmptyWiden() const override { return QStringLiteral("अपना कवरेज बदलें"); }
    QString slRecent() const override { return QStringLiteral("हाल के"); }
    QString slNearest() const override { return QStringLiteral("सबसे पास"); }
    QString slAskText() const override {
        return QStringLiteral("दुकानों की दूरी दिखाएँ? आपकी लोकेशन सिर्फ़ दूरी नापने में लगती है, कभी सेव नहीं होती।");
    }
    QString slUseMyLocation() const override { return QStringLiteral("मेरी लोकेशन लें"); }
    QString slNotNow() const override { return QStringLiteral("अभी नहीं"); }
    // "रोकी गई" tells of a refused permission, while slOffText says "बंद" for location switched
    // off on the phone. The two must stay distinct, as the remedy differs.
    QString slBlockedText() const override { return QStringLiteral("दूरी बंद है: इस ऐप के लिए लोकेशन रोकी गई है।"); }
    QString slOffText() const override { return QStringLiteral("दूरी बंद है: इस फ़ोन पर लोकेशन बंद है।"); }
    QString slOpenSettings() const override { return QStringLiteral("सेटिंग खोलें"); }
    QString slFindingText() const override { return QStringLiteral("आपकी लोकेशन ढूँढ रहे हैं… मिलते ही दूरी दिखेगी।"); }
    QString slNoFixText() const override { return QStringLiteral("दूरी नहीं मिली: समय पर लोकेशन नहीं आई।"); }
    QString slTryAgain() const override { return QStringLiteral("फिर कोशिश करें"); }
    // The time comes first and the postposition "पर" follows it: "10:42" gives "10:42 पर अपडेट
    // हुआ।"
    QString slUpdated(const QString& time) const override { return time + QStringLiteral(" पर अपडेट हुआ।"); }
    // The radius is spoken first although it is the second argument. With matching 12, radiusKm 5
    // and low 3 the text begins "आपके 5 किमी इलाके में 12 दुकानें" and ends "3 में स्टॉक कम है।"
    QString slWideSummary(qint64 matching, qint64 radiusKm, qint64 low) const override {
        return QStringLiteral("आपके ") + n(radiusKm) + QStringLiteral(" किमी इलाके में ") + n(matching) +
               QStringLiteral(" दुकानें आपकी श्रेणियाँ बेचती हैं, ") + n(low) + QStringLiteral(" में स्टॉक कम है।");
    }
    QString slNarrowSummary(qint64 matching, qint64 radiusKm, qint64 low) const override {
        return n(radiusKm) + QStringLiteral(" किमी में ") + n(matching) + QStringLiteral(" मिलती दुकानें, ") + n(low) +
               QStringLiteral(" में स्टॉक कम");
    }
    QString slItemsLow(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 आइटम कम") : n(count) + QStringLiteral(" आइटम कम");
    }
    // Before "में" the noun is "दुकान" for one and "दुकानों" for many, so the whole tail is
    // swapped, not just an ending. The number stays outside the choice, so a 0 that the rule
    // counts as one would still show as 0.
    QString slShopsLow(qint64 count) const override {
        return n(count) + (pluralIsOne(count) ? QStringLiteral(" दुकान में स्टॉक कम") : QStringLiteral(" दुकानों में स्टॉक कम"));
    }
    QString slLatestLow(const QString& product, const QString& category, const QString& age) const override {
        return QStringLiteral("ताज़ा कमी: ") + product + kDot + category + kDot + age;
    }
    // The shop's name leads, so "City Store" gives "City Store का रास्ता"; an empty name would
    // leave a space at the start.
    QString slRouteTo(const QString& shop) const override { return shop + QStringLiteral(" का रास्ता"); }
};

}  // namespace

// The object is created without a QObject parent being passed, so the caller has to see to its
// deletion.
SalespersonLiveTexts* newSalespersonLiveTextsHi() { return new SalespersonLiveTextsHi(); }

}  // namespace tavelko
