#pragma once

#include "l10n/app_language.h"

#include <QObject>
#include <QString>

namespace tavelko {

// CLDR "one" category: English only for 1, Hindi and Kannada for 0 and 1.
bool pluralIsOne(AppLanguage language, qint64 count);

// The support contact the build names (the SUPPORT_CONTACT setting), trimmed; empty when
// the build names none.
QString buildSupportContact();

// The texts of one area in one language. An area's header declares its texts as pure
// virtual members, and each language's file defines a final class: a language that lacks
// a text does not compile.
class TextArea : public QObject {
    Q_OBJECT
public:
    explicit TextArea(AppLanguage language) : language_(language) {}
    AppLanguage language() const { return language_; }
    bool pluralIsOne(qint64 count) const { return tavelko::pluralIsOne(language_, count); }

private:
    const AppLanguage language_;
};

}  // namespace tavelko
