// SalespersonFeedTexts in Hindi, as a shop owner would say them.
#include "l10n/texts/salesperson_feed_texts.h"

namespace tavelko {
namespace {

// Supplies the Hindi wording for shop ages, low-stock counts and the shop map with its legend and
// help. newSalespersonFeedTextsHi creates the one class here, and callers reach the strings
// through the base type's virtual methods. Fixed texts come straight from literals, while the
// others join literals with a number or a ready-made string. No method stores anything, so calls
// may come in any order. Numbers pass through n, which gives plain digits without grouping: 1200
// becomes "1200".
QString n(qint64 v) { return QString::number(v); }

class SalespersonFeedTextsHi final : public SalespersonFeedTexts {
public:
    SalespersonFeedTextsHi() : SalespersonFeedTexts(AppLanguage::Hi) {}

    QString sfJustNow() const override { return QStringLiteral("अभी-अभी"); }
    QString sfMinutesAgo(qint64 v) const override { return n(v) + QStringLiteral(" मिनट पहले"); }
    // "घंटे" is the form Hindi needs before "पहले" for one hour as well as for many, so 1 gives "1
    // घंटे पहले" and 3 gives "3 घंटे पहले". The caller picks the unit: 90 passed to sfMinutesAgo
    // stays "90 मिनट पहले".
    QString sfHoursAgo(qint64 v) const override { return n(v) + QStringLiteral(" घंटे पहले"); }
    QString sfDaysAgo(qint64 v) const override {
        // One day and many days read the same here.
        return n(v) + QStringLiteral(" दिन पहले");
    }

    QString lmNothingLow() const override { return QStringLiteral("कुछ भी कम नहीं"); }
    // Zero is not turned into the lmNothingLow wording: 0 gives "0 आइटम कम", so a caller that
    // wants the phrase has to choose it.
    QString lmItemsLow(qint64 v) const override {
        return v == 1 ? QStringLiteral("1 आइटम कम") : n(v) + QStringLiteral(" आइटम कम");
    }
    QString lmYourSavedPoint() const override { return QStringLiteral("आपका सेव किया हुआ स्थान"); }

    QString lmClose() const override { return QStringLiteral("बंद करें"); }
    QString lmNothingLowNow() const override { return QStringLiteral("अभी कुछ भी कम नहीं है"); }
    // The distance must arrive with its unit: "City Store" and "2 किमी" give "City Store · आपसे 2
    // किमी".
    QString lmFromYou(const QString& what, const QString& distance) const override {
        return what + QStringLiteral(" · आपसे ") + distance;
    }
    // The colon and space at the end lead into a value, as in lmSellsYourCategories; trimming the
    // space would glue the two together.
    QString lmLatestLow() const override { return QStringLiteral("ताज़ा कम: "); }
    QString lmSellsYourCategories() const override { return QStringLiteral("आपकी श्रेणियाँ बेचती है: "); }
    QString lmOpenList() const override { return QStringLiteral("सूची खोलें"); }
    QString lmRoute() const override { return QStringLiteral("रास्ता"); }
    // The help quotes the labels of lmOpenList and lmRoute word for word, so renaming either means
    // editing this text too.
    QString lmCardHelp() const override {
        return QStringLiteral(
            "सूची खोलें में हर कम आइटम उसके अलर्ट लेवल के साथ दिखता है, और वहीं रीस्टॉक का कोटेशन भेजने का बटन है। "
            "रास्ता आपके मैप ऐप में खुलता है।");
    }

    QString lmRetry() const override { return QStringLiteral("फिर कोशिश करें"); }
    QString lmChangeArea() const override { return QStringLiteral("कवरेज बदलें"); }
    QString lmZoomIn() const override { return QStringLiteral("बड़ा करें"); }
    QString lmZoomOut() const override { return QStringLiteral("छोटा करें"); }
    QString lmCutNote(qint64 v) const override {
        return QStringLiteral("नक्शे पर सबसे नज़दीकी ") + n(v) + QStringLiteral(" दुकानें दिख रही हैं। सूची में सब हैं।");
    }
    // The adjacent literals become one string, so each piece but the last ends in a space to keep
    // words apart. The text states how pins look and which can be clicked, and has to change when
    // the map's behaviour does.
    QString lmExplain() const override {
        return QStringLiteral(
            "नक्शे और सूची में एक जैसी दुकानें दिखती हैं। सिर्फ़ वही दुकानें दिखती हैं जो आपकी चुनी हुई कम से कम एक श्रेणी "
            "बेचती हैं और अपना कम स्टॉक शेयर करती हैं। बिना नंबर वाले हरे पिन का मतलब है कि वहाँ अभी कुछ भी कम नहीं है। "
            "धूसर दुकानें आपके कवरेज से बाहर हैं पर मेल खाती हैं: न नाम, न जानकारी, और जब तक आपका कवरेज वहाँ तक न "
            "पहुँचे, उन पर क्लिक नहीं होता। बाकी दुकानें बिल्कुल नहीं दिखतीं।");
    }
    QString lmYou() const override { return QStringLiteral("आप"); }
    QString lmCoverage(qint64 km) const override {
        return QStringLiteral("आपका ") + n(km) + QStringLiteral(" किमी कवरेज");
    }
    QString lmInsideWide() const override {
        return QStringLiteral("आपके इलाके की दुकान जो आपकी श्रेणियाँ बेचती है, जानकारी के लिए क्लिक करें");
    }
    QString lmOutsideWide() const override {
        return QStringLiteral("आपके इलाके से बाहर, आपकी श्रेणियों से मेल खाती है, बंद और बिना नाम");
    }
    QString lmInsideNarrow() const override { return QStringLiteral("आपकी श्रेणियाँ बेचती है, टैप करें"); }
    QString lmOutsideNarrow() const override { return QStringLiteral("इलाके से बाहर, मेल खाती है, बंद"); }
};

}  // namespace

// Each call makes a new object and hands it to the caller, since nothing here keeps a pointer to
// it.
SalespersonFeedTexts* newSalespersonFeedTextsHi() { return new SalespersonFeedTextsHi(); }

}  // namespace tavelko
