#pragma once

#include "core/clock.h"
#include "core/timer_service.h"
#include "data/auth/sign_in_outcomes.h"
#include "domain/device_identity.h"
#include "ui/common/sign_in_role.h"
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
class AuthService;
class SessionController;

// Signing a computer in by a QR code approved on a phone: asks for a request, shows it,
// polls every 2 seconds until the phone decides, replaces an expired request by itself and
// then finishes the sign-in. Answers of an earlier request or a closed screen are dropped.
class PcSignInModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // No role counts as the shopkeeper.
    Q_PROPERTY(tavelko::SignInRole::Value role READ role WRITE setRole NOTIFY changed)
    Q_PROPERTY(tavelko::PcSignInModel::Phase phase READ phase NOTIFY changed)
    Q_PROPERTY(tavelko::PcSignInModel::Remember remember READ remember NOTIFY changed)
    Q_PROPERTY(bool qrShown READ qrShown NOTIFY changed)
    Q_PROPERTY(QString qrData READ qrData NOTIFY changed)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY changed)
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)
    Q_PROPERTY(QString retryText READ retryText NOTIFY changed)
    Q_PROPERTY(bool usePhoneShown READ usePhoneShown NOTIFY changed)
    Q_PROPERTY(QString stepOne READ stepOne NOTIFY changed)
    // The back arrow and the Back key act; not while the sign-in finishes.
    Q_PROPERTY(bool backEnabled READ backEnabled NOTIFY changed)

public:
    enum class Phase { Starting, Waiting, Denied, Finishing, Problem };
    Q_ENUM(Phase)
    // How long the sign-in is kept: on this computer, or the shorter one of a shared computer.
    enum class Remember { Device, Shared };
    Q_ENUM(Remember)
    static constexpr qint64 kPollMs = 2000;
    static constexpr qint64 kTickMs = 1000;
    static constexpr qint64 kBackOffMs = 30000;

    explicit PcSignInModel(QObject* parent = nullptr);
    PcSignInModel(Container& container, QObject* parent = nullptr);
    ~PcSignInModel() override;

    SignInRole::Value role() const { return signInRoleOf(role_); }
    void setRole(SignInRole::Value role);
    Phase phase() const { return phase_; }
    Remember remember() const { return remember_ == PcRemember::shared ? Remember::Shared : Remember::Device; }
    bool qrShown() const;
    QString qrData() const;
    QString countdownText() const { return countdown(); }
    QString problemText() const;
    QString retryText() const;
    bool usePhoneShown() const { return phase_ == Phase::Problem && startUnavailable_; }
    QString stepOne() const;
    bool backEnabled() const { return phase_ != Phase::Finishing; }

    // The minutes and two-digit seconds until the request expires; empty without a request.
    QString countdown() const;
    bool needsNewCode() const;

    // Opening the screen starts the first request.
    Q_INVOKABLE void start();
    QCoro::Task<void> startAsync();
    QCoro::Task<void> pollOnce();
    Q_INVOKABLE void retry();
    void retryCollect();
    QCoro::Task<void> retryFinish();
    Q_INVOKABLE void chooseRemember(tavelko::PcSignInModel::Remember choice);
    // The screen closed: nothing more is sent and late answers are dropped.
    Q_INVOKABLE void close();

private:
    QCoro::Task<void> finish();
    // Starts a poll (and the finish an approval leads to) guarded against failing outright.
    void launchPoll();
    // A start, a poll or a finish that failed outright: the problem phase, as for a
    // service that did not answer.
    void startFailed();
    void pollFailed(quint64 generation);
    void finishFailed(quint64 generation);
    void stopTimers();
    void startTimers();
    void onTick();

    std::shared_ptr<SessionController> session_;
    std::shared_ptr<AuthService> auth_;
    std::shared_ptr<TimerService> timers_;
    std::shared_ptr<NowMillis> now_;
    WelcomeRole role_ = WelcomeRole::Shopkeeper;
    PcRemember remember_ = PcRemember::device;
    Phase phase_ = Phase::Starting;
    std::optional<PcSignInRequest> request_;
    std::optional<PcSignInProblem> problem_;
    std::optional<qint64> retryAfter_;
    bool startUnavailable_ = false;
    bool finishFailed_ = false;
    bool starting_ = false;
    // A start asked for while one runs (a new lifetime chosen meanwhile): runs once it answers.
    bool restartPending_ = false;
    bool polling_ = false;
    bool closed_ = false;
    std::optional<qint64> pollNotBefore_;
    quint64 generation_ = 0;
    TimerHandle pollTimer_;
    TimerHandle tickTimer_;
};

}  // namespace tavelko
