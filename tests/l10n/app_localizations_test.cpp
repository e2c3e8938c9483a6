#include "l10n/app_localizations.h"
#include "l10n/texts/common_texts.h"
#include "l10n/texts/reports_texts.h"
#include "l10n/texts/sign_in_texts.h"

#include "support/qstring_printer.h"

#include <QMetaMethod>
#include <gtest/gtest.h>

namespace tavelko {
namespace {

const AppLocalizations& en() { return lookupAppLocalizations(AppLanguage::En); }
const AppLocalizations& hi() { return lookupAppLocalizations(AppLanguage::Hi); }
const AppLocalizations& kn() { return lookupAppLocalizations(AppLanguage::Kn); }

TEST(AppLanguage, CodesReadBackOnlyWhenExact) {
    for (AppLanguage l : {AppLanguage::En, AppLanguage::Hi, AppLanguage::Kn}) {
        EXPECT_EQ(appLanguageFromCode(appLanguageCode(l)), l);
    }
    for (const char* code : {"KN", "Hi", "fr", "", " kn", "kn ", "en-IN"}) {
        EXPECT_EQ(appLanguageFromCode(QString::fromUtf8(code)), std::nullopt) << code;
    }
}

TEST(AppLanguage, SupportedLocalesAreEnglishHindiKannadaInOrder) {
    QStringList codes;
    for (const QLocale& l : supportedAppLocales()) codes << QLocale::languageToCode(l.language());
    EXPECT_EQ(codes, (QStringList{"en", "hi", "kn"}));
    EXPECT_EQ(appLanguageLocale(AppLanguage::Kn).language(), QLocale::Kannada);
}

TEST(AppLanguage, GuessTakesTheFirstPreferredLocaleTheAppSpeaks) {
    struct Case {
        QStringList preferred;
        AppLanguage expected;
    };
    const std::vector<Case> cases = {
        {{"fr-FR", "kn-IN", "hi-IN"}, AppLanguage::Kn},
        {{"mr-IN", "hi-IN"}, AppLanguage::Hi},
        {{"de-DE", "fr"}, AppLanguage::En},
        {{}, AppLanguage::En},
        {{"hi_IN.UTF-8"}, AppLanguage::Hi},
        {{"KN-in"}, AppLanguage::Kn},
        {{"iw-IL", "kn"}, AppLanguage::Kn},
        {{"", "C", "hi"}, AppLanguage::Hi},
        {{"english", "kn"}, AppLanguage::Kn},
    };
    for (const Case& c : cases) EXPECT_EQ(appLanguageGuess(c.preferred), c.expected) << c.preferred.join(',').toStdString();
}

TEST(AppLocalizations, EachSetKnowsItsLanguageAndTheEnglishSetIsShared) {
    EXPECT_EQ(en().localeName(), "en");
    EXPECT_EQ(hi().localeName(), "hi");
    EXPECT_EQ(kn().localeName(), "kn");
    EXPECT_NE(dynamic_cast<const AppLocalizationsKn*>(&kn()), nullptr);
    EXPECT_EQ(&englishTexts(), &en());
    EXPECT_EQ(&lookupAppLocalizations(AppLanguage::Hi), &hi());
}

TEST(AppLocalizations, PluralOneIsOnlyOneInEnglishAndZeroOrOneInHindiAndKannada) {
    struct Case {
        AppLanguage language;
        qint64 count;
        bool one;
        const char* items;
    };
    const std::vector<Case> cases = {
        {AppLanguage::En, 0, false, "0 items"}, {AppLanguage::En, 1, true, "1 item"},
        {AppLanguage::En, 2, false, "2 items"}, {AppLanguage::Hi, 0, true, "0 आइटम"},
        {AppLanguage::Hi, 1, true, "1 आइटम"},   {AppLanguage::Hi, 2, false, "2 आइटम"},
        {AppLanguage::Kn, 0, true, "0 ಐಟಂ"},    {AppLanguage::Kn, 1, true, "1 ಐಟಂ"},
        {AppLanguage::Kn, 2, false, "2 ಐಟಂಗಳು"}, {AppLanguage::Kn, -1, false, "-1 ಐಟಂಗಳು"},
    };
    for (const Case& c : cases) {
        const AppLocalizations& l = lookupAppLocalizations(c.language);
        EXPECT_EQ(l.pluralIsOne(c.count), c.one) << l.localeName().toStdString() << c.count;
        EXPECT_EQ(l.common().itemCount(c.count), QString::fromUtf8(c.items));
    }
}

TEST(AppLocalizations, ShortBannerJoinsTheTwoPluralChoicesInEachLanguagesOrder) {
    EXPECT_EQ(en().common().spOvShortBanner(1, 1), "1 shop is short on 1 item you supply");
    EXPECT_EQ(en().common().spOvShortBanner(2, 7), "2 shops are short on 7 items you supply");
    EXPECT_EQ(en().common().spOvShortBanner(0, 1), "0 shops are short on 1 item you supply");
    EXPECT_EQ(hi().common().spOvShortBanner(2, 7), QString::fromUtf8("2 दुकानों में आपके 7 सामान कम हैं"));
    EXPECT_EQ(hi().common().spOvShortBanner(0, 1), QString::fromUtf8("0 दुकान में आपके 1 सामान कम हैं"));
    EXPECT_EQ(kn().common().spOvShortBanner(1, 0), QString::fromUtf8("1 ಅಂಗಡಿಯಲ್ಲಿ ನೀವು ಪೂರೈಸುವ 0 ಸಾಮಗ್ರಿ ಕಡಿಮೆ ಇವೆ"));
    EXPECT_EQ(kn().common().spOvShortBanner(3, 2), QString::fromUtf8("3 ಅಂಗಡಿಗಳಲ್ಲಿ ನೀವು ಪೂರೈಸುವ 2 ಸಾಮಗ್ರಿಗಳು ಕಡಿಮೆ ಇವೆ"));
}

TEST(AppLocalizations, SlowFooterPutsTheCountFirstInHindiAndKannada) {
    EXPECT_EQ(en().reports().rbSlowFooter("₹500", 1, "₹2,000"),
              "₹500 tied up in the 1 slow item. Stock value ₹2,000 at cost");
    EXPECT_EQ(en().reports().rbSlowFooter("₹500", 4, "₹2,000"),
              "₹500 tied up in all 4 slow items. Stock value ₹2,000 at cost");
    EXPECT_EQ(hi().reports().rbSlowFooter("₹500", 4, "₹2,000"),
              QString::fromUtf8("सभी 4 धीमे बिकने वाले आइटम में ₹500 फँसा है। लागत पर स्टॉक की कीमत ₹2,000"));
    EXPECT_EQ(hi().reports().rbSlowFooter("₹500", 0, "₹2,000"),
              QString::fromUtf8("0 धीमे बिकने वाले आइटम में ₹500 फँसा है। लागत पर स्टॉक की कीमत ₹2,000"));
    EXPECT_EQ(kn().reports().rbSlowFooter("₹500", 1, "₹2,000"),
              QString::fromUtf8("1 ನಿಧಾನವಾಗಿ ಮಾರಾಟವಾಗುವ ಐಟಂನಲ್ಲಿ ₹500 ಸಿಲುಕಿದೆ. ಖರೀದಿ ಬೆಲೆಯಲ್ಲಿ ಸ್ಟಾಕ್ ಮೌಲ್ಯ ₹2,000"));
}

TEST(AppLocalizations, OtherShopSentenceNamesTheBuildsSupportContactOrElseTheSupportTeam) {
    const QString head = QStringLiteral(
        "This computer already holds another shop's data, so it cannot open this one. Nothing was deleted. ");
    EXPECT_EQ(en().signIn().pcsOtherShopFor(QStringLiteral(" help@shop.example ")),
              head + "Ask help@shop.example for help.");
    EXPECT_EQ(en().signIn().pcsOtherShopFor(QString()), head + "Ask your app's support team for help.");
    EXPECT_EQ(hi().signIn().pcsOtherShopFor(QStringLiteral("98450 00000")),
              QString::fromUtf8("इस कंप्यूटर पर पहले से किसी दूसरी दुकान का डेटा है, इसलिए यह दुकान नहीं खुल सकती। "
                                "कुछ भी डिलीट नहीं हुआ। मदद के लिए 98450 00000 से पूछें।"));
    EXPECT_EQ(kn().signIn().pcsOtherShopFor(QStringLiteral("   ")), kn().signIn().pcsOtherShopAskSupportTeam());
    for (const AppLocalizations* l : {&en(), &hi(), &kn()}) {
        SCOPED_TRACE(l->localeName().toStdString());
        EXPECT_TRUE(l->signIn()
                        .pcsOtherShopFor(QStringLiteral("help@shop.example"))
                        .contains(QStringLiteral("help@shop.example")));
        EXPECT_FALSE(l->signIn().pcsOtherShopFor(QString()).contains(QLatin1Char('@')));
        // What the screen shows follows the build's setting.
        EXPECT_EQ(l->signIn().pcsOtherShop(), l->signIn().pcsOtherShopFor(buildSupportContact()));
    }
    // Without the setting (the default) no address is named at all.
    EXPECT_EQ(en().signIn().pcsOtherShop(), buildSupportContact().isEmpty()
                                                ? head + "Ask your app's support team for help."
                                                : head + "Ask " + buildSupportContact() + " for help.");
}

// Each fixed text reached the way QML reaches it, by name through its area's meta-object.
QString invokeByName(const AppLocalizations& l, qsizetype area, const QMetaMethod& m) {
    QString out;
    m.invoke(l.areas().at(area), Qt::DirectConnection, Q_RETURN_ARG(QString, out));
    return out;
}

TEST(AppLocalizations, HindiAndKannadaOverrideEveryFixedTextAndQmlReachesThem) {
    int fixedTexts = 0;
    ASSERT_EQ(hi().areas().size(), en().areas().size());
    ASSERT_EQ(kn().areas().size(), en().areas().size());
    for (qsizetype a = 0; a < en().areas().size(); ++a) {
        const QMetaObject& meta = *en().areas().at(a)->metaObject();
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod m = meta.method(i);
            if (m.methodType() != QMetaMethod::Method || m.parameterCount() != 0 ||
                m.returnType() != QMetaType::QString) {
                continue;
            }
            ++fixedTexts;
            const QString e = invokeByName(en(), a, m);
            EXPECT_FALSE(e.isEmpty()) << m.name().toStdString();
            EXPECT_NE(invokeByName(hi(), a, m), e) << m.name().toStdString();
            EXPECT_NE(invokeByName(kn(), a, m), e) << m.name().toStdString();
            EXPECT_NE(invokeByName(hi(), a, m), invokeByName(kn(), a, m)) << m.name().toStdString();
        }
    }
    EXPECT_GT(fixedTexts, 77);
}

}  // namespace
}  // namespace tavelko
