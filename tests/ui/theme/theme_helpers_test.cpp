#include "l10n/app_localizations.h"
#include "ui/theme/bold_markup.h"
#include "ui/theme/header_shop_line.h"
#include "ui/theme/page_layout.h"
#include "ui/theme/pill_tone.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

TEST(BoldMarkup, PairsOfStarsMakeBoldRunsAndDataIsEscaped) {
    const std::pair<QString, QString> cases[] = {
        {"Type **this** here", "Type <b>this</b> here"},
        {"**Start** bold", "<b>Start</b> bold"},
        {"no marks", "no marks"},
        {"open **to the end", "open <b>to the end</b>"},
        {"a ****b", "a b"},
        {"<i>x</i> & **<b>**", "&lt;i&gt;x&lt;/i&gt; &amp; <b>&lt;b&gt;</b>"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(boldMarkup(in), out) << in.toStdString();
}

TEST(BoldValues, ValuesFillTheSlotsInBoldAndMissingOnesStayEmpty) {
    const QString two = QString("Open ") + QChar(u'\0') + " and type " + QChar(u'\0') + ".";
    EXPECT_EQ(boldValues(two, {"10.0.0.2", "4821"}), "Open <b>10.0.0.2</b> and type <b>4821</b>.");
    EXPECT_EQ(boldValues(two, {"10.0.0.2"}), "Open <b>10.0.0.2</b> and type .");
    EXPECT_EQ(boldValues(two, {"a", "b", "c"}), "Open <b>a</b> and type <b>b</b>.");
    EXPECT_EQ(boldValues(two, {"<x>", "1"}), "Open <b>&lt;x&gt;</b> and type <b>1</b>.");
}

TEST(HeaderShopLine, JoinsTheTrimmedShopNameAndTheCounter) {
    const auto& en = englishTexts();
    EXPECT_EQ(headerShopLine("   ", "", en), std::nullopt);
    EXPECT_EQ(headerShopLine(" Sharma Stores ", "C1", en), QString("Sharma Stores, Counter C1"));
    EXPECT_EQ(headerShopLine("Sharma Stores", "", en), QString("Sharma Stores"));
    EXPECT_EQ(headerShopLine("", "C2", en), QString("Counter C2"));
    EXPECT_EQ(headerShopLine("", "C2", lookupAppLocalizations(AppLanguage::Kn)), QString::fromUtf8("ಕೌಂಟರ್ C2"));
}

TEST(PageSidePadding, CentresTheColumnFrom900Wide) {
    EXPECT_DOUBLE_EQ(pageSidePadding(1200, 720, 16), 240);
    EXPECT_DOUBLE_EQ(pageSidePadding(899, 720, 16), 16);
    EXPECT_DOUBLE_EQ(pageSidePadding(900, 720, 16), 90);
    EXPECT_DOUBLE_EQ(pageSidePadding(900, 900, 16), 16);
}

TEST(PillTone, EachToneHasItsPairAndUnknownNamesAreNothing) {
    EXPECT_EQ(pillColors(PillTone::amber).ground, QColor::fromRgba(0xFFFEF3C7));
    EXPECT_EQ(pillColors(PillTone::red).text, QColor::fromRgba(0xFF991B1B));
    EXPECT_EQ(pillToneFromName("green"), PillTone::green);
    EXPECT_EQ(pillToneFromName("Green"), std::nullopt);
}

}  // namespace
}  // namespace tavelko
