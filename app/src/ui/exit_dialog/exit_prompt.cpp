#include "ui/exit_dialog/exit_prompt.h"

#include "l10n/app_localizations.h"

#include <QCoroSignal>

namespace tavelko {

QCoro::Task<bool> ExitPrompt::ask(bool billOpen) {
    if (!open_ || billOpen_ != billOpen) {
        open_ = true;
        billOpen_ = billOpen;
        Q_EMIT openChanged();
        Q_EMIT textChanged();
    }
    const bool yes = co_await qCoro(this, &ExitPrompt::answered);
    co_return yes;
}

void ExitPrompt::answer(bool yes) {
    if (!open_) return;
    open_ = false;
    Q_EMIT openChanged();
    Q_EMIT answered(yes);
}

void ExitPrompt::setTexts(AppLocalizations* texts) {
    if (texts == texts_) return;
    texts_ = texts;
    Q_EMIT textChanged();
}

QString ExitPrompt::text() const {
    const AppLocalizations& t = texts_ ? *texts_ : englishTexts();
    return billOpen_ ? t.exitTextBillSaved() : t.exitText();
}

}  // namespace tavelko
