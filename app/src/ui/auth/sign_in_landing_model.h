#pragma once

#include "core/observable.h"
#include "data/session/session_outcomes.h"
#include "data/session/session_state.h"
#include "ui/common/view_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tavelko {

class Container;
class AppLocalizations;
class SessionController;

// After a sign-in that cannot simply enter the asked role: what the account has, and the
// ways on (continue in the role it has, create what is missing, or another number).
class SignInLandingModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // "sellerOnly", "shopOnly", "noSeller", "cannotSignIn".
    Q_PROPERTY(QString kind READ kindName NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString body READ body NOTIFY changed)
    // Empty when the kind has no such button.
    Q_PROPERTY(QString mainText READ mainText NOTIFY changed)
    Q_PROPERTY(QString secondText READ secondText NOTIFY changed)
    Q_PROPERTY(QString secondKey READ secondKey NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)

public:
    explicit SignInLandingModel(QObject* parent = nullptr);
    SignInLandingModel(Container& container, QObject* parent = nullptr);

    LandingKind kind() const { return kind_; }
    QString kindName() const;
    QString icon() const;
    QString title() const;
    QString body() const;
    QString mainText() const;
    QString secondText() const;
    QString secondKey() const;
    bool busy() const { return busy_; }
    QString problemText() const;

    Q_INVOKABLE void main();
    QCoro::Task<void> continueAsync(WelcomeRole role);
    Q_INVOKABLE void second();
    Q_INVOKABLE void useDifferentNumber();

private:
    // A continue or a sign-out that fails outright ends busy, with the general sentence.
    void launchAction(QCoro::Task<void>&& task);

    std::shared_ptr<SessionController> session_;
    Subscription sub_;
    LandingKind kind_ = LandingKind::noSeller;
    bool busy_ = false;
    std::optional<ContinueProblem> problem_;
    std::optional<qint64> retryAfter_;
};

}  // namespace tavelko
