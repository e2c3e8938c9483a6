#pragma once

#include "data/auth/sign_in_outcomes.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

namespace tavelko {

class AppLocalizations;
class Container;

// The sentence of a pairing problem; the wait is read only for too many requests.
QString pairProblemText(PairProblem problem, const AppLocalizations& texts, std::optional<qint64> retryAfterSeconds);

// A signed-out device takes the owner's one-time pairing code, typed or pasted, and hands
// it to the session once. On success the session is ready and the gate shows the home of
// the new counter, so the screen stays busy until it goes; a failure keeps the text and
// shows its sentence until the next edit.
class PairDeviceScreenModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The code field's text as the screen holds it.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    Q_PROPERTY(QString submitText READ submitText NOTIFY changed)
    // Empty when there is no problem.
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)

public:
    explicit PairDeviceScreenModel(QObject* parent = nullptr);
    PairDeviceScreenModel(Container& container, QObject* parent = nullptr);

    QString text() const { return text_; }
    bool busy() const { return busy_; }
    bool canSubmit() const;
    QString submitText() const;
    QString problemText() const;
    std::optional<PairProblem> problem() const { return problem_; }

    // An edit by the user: takes the field's text and clears the problem.
    Q_INVOKABLE void edit(const QString& text);
    // Replaces the text with the clipboard's, trimmed; an empty clipboard changes nothing.
    Q_INVOKABLE void paste();
    Q_INVOKABLE void pair();
    QCoro::Task<void> pairAsync(QString text);

Q_SIGNALS:
    void textChanged();

private:
    QString text_;
    bool busy_ = false;
    std::optional<PairProblem> problem_;
    std::optional<qint64> retryAfter_;
};

}  // namespace tavelko
