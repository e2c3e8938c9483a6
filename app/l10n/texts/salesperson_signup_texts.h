/*
 * Declares the wording of the salesperson signup as an interface that each language fills in with
 * a class of its own. The caller picks a factory, gets a set behind the base pointer and asks it
 * for texts; methods with parameters put the values into the sentence themselves. Q_INVOKABLE
 * makes the texts callable by name through Qt's meta-object system, as from QML, so a rename can
 * break callers the compiler does not check.
 */
#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the salesperson's five-step signup and its form fields (selfie, location,
// distance covered, groups supplied).
class SalespersonSignupTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    Q_INVOKABLE virtual QString suTitle() const = 0;
    // "Step 2 of 5".
    Q_INVOKABLE virtual QString suProgress(qint64 step, qint64 count) const = 0;
    // Five headings for the five steps; another step needs another heading in each language.
    Q_INVOKABLE virtual QString suHeadingAbout() const = 0;
    Q_INVOKABLE virtual QString suHeadingPhoto() const = 0;
    Q_INVOKABLE virtual QString suHeadingWhere() const = 0;
    Q_INVOKABLE virtual QString suHeadingSupply() const = 0;
    Q_INVOKABLE virtual QString suHeadingCheck() const = 0;
    Q_INVOKABLE virtual QString suCreate() const = 0;
    Q_INVOKABLE virtual QString suCreating() const = 0;
    Q_INVOKABLE virtual QString suUploading() const = 0;

    Q_INVOKABLE virtual QString suName() const = 0;
    Q_INVOKABLE virtual QString suNameEmpty() const = 0;
    Q_INVOKABLE virtual QString suCompany() const = 0;
    Q_INVOKABLE virtual QString suCompanyNote() const = 0;
    Q_INVOKABLE virtual QString suPhone() const = 0;
    Q_INVOKABLE virtual QString suPhoneNote() const = 0;

    Q_INVOKABLE virtual QString suNoCamera() const = 0;
    Q_INVOKABLE virtual QString suTakeSelfie() const = 0;
    Q_INVOKABLE virtual QString suRetakeSelfie() const = 0;
    Q_INVOKABLE virtual QString suSelfieHint() const = 0;
    Q_INVOKABLE virtual QString suSelfieTaken() const = 0;
    // The camera gave no usable photo.
    Q_INVOKABLE virtual QString suSelfieFailed() const = 0;

    Q_INVOKABLE virtual QString suLocationIntro() const = 0;
    // Takes no parameter, so the limit it names is written into each translation.
    Q_INVOKABLE virtual QString suLocationChanges() const = 0;
    Q_INVOKABLE virtual QString suLocationSet() const = 0;
    // Quotes the current-location button's own label.
    Q_INVOKABLE virtual QString suLocationNeeded() const = 0;
    // "Distance you cover: 3 km".
    Q_INVOKABLE virtual QString suRadius(qint64 km) const = 0;

    Q_INVOKABLE virtual QString suSupplyIntro() const = 0;
    Q_INVOKABLE virtual QString suChooseOne() const = 0;

    Q_INVOKABLE virtual QString suSummaryName(const QString& name) const = 0;
    // The company is optional in the form, and an empty one would leave a bare label.
    Q_INVOKABLE virtual QString suSummaryCompany(const QString& company) const = 0;
    // "Coverage: 3 km around your location".
    Q_INVOKABLE virtual QString suSummaryCoverage(qint64 km) const = 0;
    // Takes how many groups were chosen, not their names.
    Q_INVOKABLE virtual QString suSummaryGroups(qint64 count) const = 0;
    Q_INVOKABLE virtual QString suNotice() const = 0;

    Q_INVOKABLE virtual QString suNotAllowed() const = 0;
};

// The set of each language, one file each.
SalespersonSignupTexts* newSalespersonSignupTextsEn();
// A pure text added above must be overridden in each language before these factories compile
// again.
SalespersonSignupTexts* newSalespersonSignupTextsHi();
SalespersonSignupTexts* newSalespersonSignupTextsKn();

}  // namespace tavelko
