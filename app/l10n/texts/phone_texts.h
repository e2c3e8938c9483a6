#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Why the computer cannot be offered to phones.
class PhoneTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // Why the PC cannot be offered to phones.
    Q_INVOKABLE virtual QString phProblemNoNetwork() const = 0;
    Q_INVOKABLE virtual QString phProblemCannotListen() const = 0;
};

// The set of each language, one file each.
PhoneTexts* newPhoneTextsEn();
PhoneTexts* newPhoneTextsHi();
PhoneTexts* newPhoneTextsKn();

}  // namespace tavelko
