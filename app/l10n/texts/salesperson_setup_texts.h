#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the salesperson's setup pages, their details and their coverage; the form
// controls they share with the signup speak with the signup's texts.
class SalespersonSetupTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    Q_INVOKABLE virtual QString ssDetailsTitle() const = 0;
    Q_INVOKABLE virtual QString ssCoverageTitle() const = 0;
    Q_INVOKABLE virtual QString ssPhotoKept() const = 0;
    Q_INVOKABLE virtual QString ssSave() const = 0;
    Q_INVOKABLE virtual QString ssSaving() const = 0;
    // A save or load the server refused for too many tries.
    Q_INVOKABLE virtual QString ssLocationRateLimited() const = 0;
};

// The set of each language, one file each.
SalespersonSetupTexts* newSalespersonSetupTextsEn();
SalespersonSetupTexts* newSalespersonSetupTextsHi();
SalespersonSetupTexts* newSalespersonSetupTextsKn();

}  // namespace tavelko
