#pragma once

#include "core/observable.h"
#include "data/session/session_state.h"
#include "ui/common/device_role.h"
#include "ui/common/view_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavelko {

class Container;
class AppLocalizations;
class SessionController;

// The session gate: which top screen the current session state shows. Screens never move
// between top screens themselves; they call the session, and the gate follows its state.
class AppGateModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavelko::AppGateModel::Screen screen READ screen NOTIFY changed)
    // Changes whenever the shown screen must start afresh: a new screen, a new landing kind,
    // a new ready identity, or a new signed-out state that carries a message.
    Q_PROPERTY(QString screenKey READ screenKey NOTIFY changed)
    // The English message of a signed-out state; empty when there is none.
    Q_PROPERTY(QString message READ message NOTIFY changed)
    // The ready device's role; `DeviceRole.NoRole` in other states.
    Q_PROPERTY(tavelko::DeviceRole::Value role READ role NOTIFY changed)

public:
    // One per session state.
    enum class Screen { Loading, SignedOut, Finishing, Landing, NeedsShop, NeedsSeller, Ready, Salesperson };
    Q_ENUM(Screen)

    explicit AppGateModel(QObject* parent = nullptr);
    AppGateModel(Container& container, QObject* parent = nullptr);

    Screen screen() const { return screen_; }
    QString screenKey() const { return key_; }
    QString message() const { return message_; }
    DeviceRole::Value role() const { return role_; }

Q_SIGNALS:
    void changed();

private:
    void follow(const SessionStatePtr& state);

    Subscription sub_;
    Screen screen_ = Screen::Loading;
    QString key_;
    QString message_;
    DeviceRole::Value role_ = DeviceRole::NoRole;
    quint64 serial_ = 0;
};

// The screen that retries finishing a sign-in the server already accepted.
class FinishingModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)

public:
    explicit FinishingModel(QObject* parent = nullptr);
    FinishingModel(Container& container, QObject* parent = nullptr);

    bool busy() const { return busy_; }
    QString problemText() const;

    Q_INVOKABLE void retry();
    QCoro::Task<void> retryAsync();
    Q_INVOKABLE void abandon();

private:
    // A retry or a sign-out that fails outright ends busy, with the general sentence.
    void launchAction(QCoro::Task<void>&& task);

    std::shared_ptr<SessionController> session_;
    Subscription sub_;
    SignInProblem problem_ = SignInProblem::unavailable;
    bool busy_ = false;
};

}  // namespace tavelko
