// SalespersonSignupTexts in English.
#include "l10n/texts/salesperson_signup_texts.h"

namespace tavelko {
namespace {

// Keeps the joins below short. QString::number ignores the locale, so the result has plain digits
// without group separators: 1000 gives "1000". The unnamed namespace lets the other language files
// define their own helper of this name without a clash at link time.
QString n(qint64 v) { return QString::number(v); }

// Has no state beyond the base, so a text depends only on the arguments of its call. The methods
// neither check nor limit those values.
class SalespersonSignupTextsEn final : public SalespersonSignupTexts {
public:
    // Must name the language the literals below are written in, as nothing compares the two.
    SalespersonSignupTextsEn() : SalespersonSignupTexts(AppLanguage::En) {}

    QString suTitle() const override { return QStringLiteral("Create salesperson account"); }
    // The step is printed as given, so it has to count from 1: 2 and 5 give "Step 2 of 5", while a
    // zero-based index would show "Step 0 of 5" at the start.
    QString suProgress(qint64 step, qint64 count) const override {
        return QStringLiteral("Step ") + n(step) + QStringLiteral(" of ") + n(count);
    }
    QString suHeadingAbout() const override { return QStringLiteral("About you"); }
    QString suHeadingPhoto() const override { return QStringLiteral("Your photo"); }
    QString suHeadingWhere() const override { return QStringLiteral("Where you work"); }
    QString suHeadingSupply() const override { return QStringLiteral("What you supply"); }
    QString suHeadingCheck() const override { return QStringLiteral("Check and create"); }
    // Same words as suTitle(), but a separate literal, so the button and the title can be changed
    // apart.
    QString suCreate() const override { return QStringLiteral("Create salesperson account"); }
    QString suCreating() const override { return QStringLiteral("Creating…"); }
    QString suUploading() const override { return QStringLiteral("Uploading photos…"); }

    QString suName() const override { return QStringLiteral("Your name"); }
    QString suNameEmpty() const override { return QStringLiteral("Enter your name"); }
    QString suCompany() const override { return QStringLiteral("Company or firm (optional)"); }
    QString suCompanyNote() const override {
        return QStringLiteral("You type this yourself. Tavelko does not check it.");
    }
    QString suPhone() const override { return QStringLiteral("Your mobile number"); }
    QString suPhoneNote() const override {
        return QStringLiteral("This is the number you signed in with. Shopkeepers will see it.");
    }

    QString suNoCamera() const override {
        return QStringLiteral(
            "This device has no camera. A salesperson account needs a selfie, so please use a phone.");
    }
    QString suTakeSelfie() const override { return QStringLiteral("Take selfie"); }
    QString suRetakeSelfie() const override { return QStringLiteral("Take again"); }
    QString suSelfieHint() const override {
        return QStringLiteral("Face the camera in good light. Shopkeepers will see this photo.");
    }
    QString suSelfieTaken() const override { return QStringLiteral("Your selfie is ready."); }
    QString suSelfieFailed() const override { return QStringLiteral("No photo was taken. Please try again."); }

    QString suLocationIntro() const override { return QStringLiteral("Your location decides which shops you see."); }
    // The 3 and the 24 are part of the wording and enforce nothing. If the limit changes, this
    // line must be edited in all three languages.
    QString suLocationChanges() const override {
        return QStringLiteral("You can change your location up to 3 times in 24 hours.");
    }
    QString suLocationSet() const override { return QStringLiteral("Your location is saved from GPS."); }
    // The quoted label is a typed copy, not a lookup. It has to match the button's own text, or
    // the user is told to tap something that is not on the screen.
    QString suLocationNeeded() const override {
        return QStringLiteral(
            "Tap \"Use my current location\" to go on. A typed location is not possible for salespeople.");
    }
    QString suRadius(qint64 km) const override {
        return QStringLiteral("Distance you cover: ") + n(km) + QStringLiteral(" km");
    }

    QString suSupplyIntro() const override {
        return QStringLiteral("Choose what you supply. You will see shops that are running low on these.");
    }
    QString suChooseOne() const override { return QStringLiteral("Choose at least one."); }

    QString suSummaryName(const QString& name) const override { return QStringLiteral("Name: ") + name; }
    QString suSummaryCompany(const QString& company) const override { return QStringLiteral("Company: ") + company; }
    // 3 gives "Coverage: 3 km around your location". The unit is fixed, so the value must already
    // be in kilometres.
    QString suSummaryCoverage(qint64 km) const override {
        return QStringLiteral("Coverage: ") + n(km) + QStringLiteral(" km around your location");
    }
    // With the number after the colon the sentence needs no singular or plural form: 1 gives
    // "Groups you supply: 1".
    QString suSummaryGroups(qint64 count) const override { return QStringLiteral("Groups you supply: ") + n(count); }
    // The same notice as spgSetupProfileBody() in the pages texts, so a change to one calls for a
    // change to the other.
    QString suNotice() const override {
        return QStringLiteral(
            "Shopkeepers will see your name, selfie and phone number. Tavelko does not verify identity.");
    }

    QString suNotAllowed() const override {
        return QStringLiteral("This account cannot create a salesperson account.");
    }
};

}  // namespace

// The caller receives a fresh object on each call and is responsible for deleting it.
SalespersonSignupTexts* newSalespersonSignupTextsEn() { return new SalespersonSignupTextsEn(); }

}  // namespace tavelko
