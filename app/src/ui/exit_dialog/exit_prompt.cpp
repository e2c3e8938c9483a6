#include "ui/exit_dialog/exit_prompt.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/shell_texts.h"

#include <QMetaObject>

#include <utility>

namespace tavelko {

struct ExitPrompt::Wait {
    std::shared_ptr<Waiting> waiting;
    bool* answer;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { waiting->asking.push_back({h, answer}); }
    void await_resume() const noexcept {}
};

ExitPrompt::ExitPrompt(QObject* parent) : QObject(parent) {
    // Runs when guards on this prompt already read it as gone.
    connect(this, &QObject::destroyed, [waiting = waiting_] {
        std::vector<Waiter> all = std::exchange(waiting->answered, {});
        for (const Waiter& w : std::exchange(waiting->asking, {})) all.push_back(w);
        for (const Waiter& w : all) *w.answer = false;
        resume(std::move(all));
    });
}

void ExitPrompt::resume(std::vector<Waiter> waiters) {
    for (const Waiter& w : waiters) w.handle.resume();
}

QCoro::Task<bool> ExitPrompt::ask(bool billOpen) {
    if (!open_ || billOpen_ != billOpen) {
        open_ = true;
        billOpen_ = billOpen;
        Q_EMIT openChanged();
        Q_EMIT textChanged();
    }
    bool yes = false;
    Wait wait{waiting_, &yes};
    co_await wait;
    co_return yes;
}

void ExitPrompt::answer(bool yes) {
    if (!open_) return;
    open_ = false;
    auto& w = *waiting_;
    for (const Waiter& asker : w.asking) {
        *asker.answer = yes;
        w.answered.push_back(asker);
    }
    w.asking.clear();
    Q_EMIT openChanged();
    Q_EMIT answered(yes);
    // The askers resume from the event loop, not inside the click that answered; if the
    // prompt dies first, its destruction resumes them instead.
    QMetaObject::invokeMethod(
        this, [waiting = waiting_] { resume(std::exchange(waiting->answered, {})); }, Qt::QueuedConnection);
}

void ExitPrompt::setTexts(AppLocalizations* texts) {
    if (texts == texts_) return;
    texts_ = texts;
    Q_EMIT textChanged();
}

QString ExitPrompt::text() const {
    const AppLocalizations& t = texts_ ? *texts_ : englishTexts();
    return billOpen_ ? t.shell().exitTextBillSaved() : t.shell().exitText();
}

}  // namespace tavelko
