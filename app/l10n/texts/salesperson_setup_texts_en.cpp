// SalespersonSetupTexts in English.
#include "l10n/texts/salesperson_setup_texts.h"

namespace tavelko {
namespace {

// None of these texts takes a value, so each method returns a fixed literal, which QStringLiteral
// prepares at compile time.
class SalespersonSetupTextsEn final : public SalespersonSetupTexts {
public:
    SalespersonSetupTextsEn() : SalespersonSetupTexts(AppLanguage::En) {}

    QString ssDetailsTitle() const override { return QStringLiteral("Your details"); }
    QString ssCoverageTitle() const override { return QStringLiteral("Your coverage"); }
    QString ssPhotoKept() const override {
        return QStringLiteral("Your current photo stays unless you take a new one.");
    }
    QString ssSave() const override { return QStringLiteral("Save"); }
    QString ssSaving() const override { return QStringLiteral("Saving…"); }
    // Speaks of "a few times" without a number, while suLocationChanges() in the signup names the
    // limit.
    QString ssLocationRateLimited() const override {
        return QStringLiteral("You can change your location only a few times a day. Please try again later.");
    }
};

}  // namespace

// Makes a new object on each call and leaves its ownership to the caller.
SalespersonSetupTexts* newSalespersonSetupTextsEn() { return new SalespersonSetupTextsEn(); }

}  // namespace tavelko
