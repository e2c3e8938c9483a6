// SalespersonSetupTexts in Hindi, as a shop owner would say them.
#include "l10n/texts/salesperson_setup_texts.h"

namespace tavelko {
namespace {

// Holds no fields of its own; the answers depend on nothing but the class, so the methods can be
// called in any order.
class SalespersonSetupTextsHi final : public SalespersonSetupTexts {
public:
    SalespersonSetupTextsHi() : SalespersonSetupTexts(AppLanguage::Hi) {}

    QString ssDetailsTitle() const override { return QStringLiteral("आपकी जानकारी"); }
    QString ssCoverageTitle() const override { return QStringLiteral("आपका कवरेज"); }
    QString ssPhotoKept() const override {
        return QStringLiteral("जब तक आप नई फ़ोटो नहीं लेते, आपकी अभी वाली फ़ोटो ही रहेगी।");
    }
    QString ssSave() const override { return QStringLiteral("सेव करें"); }
    QString ssSaving() const override { return QStringLiteral("सेव हो रहा है…"); }
    // Gives no figure for the limit, so a new limit needs an edit in suLocationChanges() but not
    // here.
    QString ssLocationRateLimited() const override {
        return QStringLiteral("आप दिन में कुछ ही बार अपनी लोकेशन बदल सकते हैं। कृपया बाद में फिर कोशिश करें।");
    }
};

}  // namespace

// The result is unparented, so the caller must own or delete it.
SalespersonSetupTexts* newSalespersonSetupTextsHi() { return new SalespersonSetupTextsHi(); }

}  // namespace tavelko
