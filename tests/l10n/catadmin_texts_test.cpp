#include "l10n/texts/catadmin_texts.h"
#include "l10n/app_localizations.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using L = AppLocalizations;

// The sentences that put their parts in each language's own order: item name, quantities,
// unit and loss land where that language says them.
TEST(StockAdminTexts, EachLanguagePutsTheQuantitiesAndNamesInItsOwnOrder) {
    struct Case {
        AppLanguage language;
        QString left, unchanged, reduced, above, onDevice;
    };
    const std::vector<Case> cases = {
        {AppLanguage::En, "1.5 of 10 kg left", "The server already has 7 pcs of Tea. Nothing was changed.",
         "Tea: stock is now -1.5 pcs. 3 pcs taken off, a loss of ₹12.00.",
         "You counted 5 pcs and the server has 2 pcs on its books. Add the difference as new stock.",
         "In stock on this device: 4 pcs"},
        {AppLanguage::Hi, QString::fromUtf8("10 kg में से 1.5 बचा"),
         QString::fromUtf8("सर्वर पर Tea का 7 pcs पहले से है। कुछ नहीं बदला गया।"),
         QString::fromUtf8("Tea: स्टॉक अब -1.5 pcs है। 3 pcs घटाया गया, ₹12.00 का नुकसान।"),
         QString::fromUtf8("आपने 5 pcs गिना और सर्वर के हिसाब में 2 pcs है। फ़र्क को नए स्टॉक के रूप में जोड़ें।"),
         QString::fromUtf8("इस डिवाइस पर स्टॉक में: 4 pcs")},
        {AppLanguage::Kn, QString::fromUtf8("10 kg ರಲ್ಲಿ 1.5 ಉಳಿದಿದೆ"),
         QString::fromUtf8("ಸರ್ವರ್ನಲ್ಲಿ Tea ನ 7 pcs ಈಗಾಗಲೇ ಇದೆ. ಏನೂ ಬದಲಾಗಿಲ್ಲ."),
         QString::fromUtf8("Tea: ಸ್ಟಾಕ್ ಈಗ -1.5 pcs. 3 pcs ತೆಗೆಯಲಾಗಿದೆ, ₹12.00 ನಷ್ಟ."),
         QString::fromUtf8("ನೀವು 5 pcs ಎಣಿಸಿದ್ದೀರಿ ಮತ್ತು ಸರ್ವರ್ನ ಲೆಕ್ಕದಲ್ಲಿ 2 pcs ಇದೆ. ವ್ಯತ್ಯಾಸವನ್ನು ಹೊಸ ಸ್ಟಾಕ್ ಆಗಿ ಸೇರಿಸಿ."),
         QString::fromUtf8("ಈ ಸಾಧನದಲ್ಲಿ ಸ್ಟಾಕ್ನಲ್ಲಿ: 4 pcs")},
    };
    for (const Case& c : cases) {
        const L& l = lookupAppLocalizations(c.language);
        SCOPED_TRACE(l.localeName().toStdString());
        EXPECT_EQ(l.catAdmin().btLeft("1.5", "10", "kg"), c.left);
        EXPECT_EQ(l.catAdmin().btUnchanged("Tea", "7", "pcs"), c.unchanged);
        EXPECT_EQ(l.catAdmin().btReduced("Tea", "-1.5", "3", "pcs", QString::fromUtf8("₹12.00")), c.reduced);
        EXPECT_EQ(l.catAdmin().btCountedAbove("5", "2", "pcs"), c.above);
        EXPECT_EQ(l.catAdmin().btOnDevice("4", "pcs"), c.onDevice);
        // The explanations keep their quoted words and name the quantity left.
        EXPECT_TRUE(l.catAdmin().btCorrectExplain().count(u'"') == 2);
        EXPECT_TRUE(l.catAdmin().btExplain("2.5", "pcs").contains("2.5 pcs"));
    }
}

}  // namespace
}  // namespace tavelko
