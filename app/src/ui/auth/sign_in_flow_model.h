#pragma once

#include "core/observable.h"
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
class SessionController;

// Phone sign-in with a code the server sends: the phone page, then the code page. Requests
// and checks run one at a time; an answer that arrives after the screen closed is dropped.
class SignInFlowModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // No role counts as the shopkeeper.
    Q_PROPERTY(tavelko::SignInRole::Value role READ role WRITE setRole NOTIFY changed)
    Q_PROPERTY(QString roleLabel READ roleLabel NOTIFY changed)
    Q_PROPERTY(bool onCodePage READ onCodePage NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool codeWrong READ codeWrong NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // The number field's error; empty while its text is empty or a valid number.
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY changed)
    Q_PROPERTY(bool sendEnabled READ sendEnabled NOTIFY changed)
    Q_PROPERTY(QString sendLabel READ sendLabel NOTIFY changed)
    Q_PROPERTY(QString sentToText READ sentToText NOTIFY changed)
    Q_PROPERTY(bool statusShown READ statusShown NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(bool verifyEnabled READ verifyEnabled NOTIFY changed)
    // The code field takes input; not once the page asked for a new code.
    Q_PROPERTY(bool codeEntryEnabled READ codeEntryEnabled NOTIFY changed)
    Q_PROPERTY(QString resendText READ resendText NOTIFY changed)
    Q_PROPERTY(bool resendEnabled READ resendEnabled NOTIFY changed)
    Q_PROPERTY(int resendSecondsLeft READ resendSecondsLeft NOTIFY changed)
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)

public:
    static constexpr qint64 kCodeLifetimeMs = 300000;
    static constexpr int kResendWaitSeconds = 30;
    static constexpr int kMaxWrongTries = 5;

    explicit SignInFlowModel(QObject* parent = nullptr);
    SignInFlowModel(Container& container, QObject* parent = nullptr);
    ~SignInFlowModel() override;

    SignInRole::Value role() const { return signInRoleOf(role_); }
    void setRole(SignInRole::Value role);
    QString roleLabel() const;
    bool onCodePage() const { return onCodePage_; }
    bool busy() const { return busy_; }
    bool codeWrong() const { return codeWrong_; }
    QString title() const;
    QString phoneError() const;
    bool sendEnabled() const;
    QString sendLabel() const;
    QString sentToText() const;
    bool statusShown() const;
    QString statusText() const;
    bool verifyEnabled() const { return code_.size() == 6 && !busy_ && !codeSpent_; }
    bool codeEntryEnabled() const { return !busy_ && !codeSpent_; }
    QString resendText() const;
    bool resendEnabled() const { return !busy_ && resendLeft_ == 0; }
    int resendSecondsLeft() const { return resendLeft_; }
    QString problemText() const;

    Q_INVOKABLE void phoneChanged(const QString& text);
    Q_INVOKABLE void codeChanged(const QString& text);
    Q_INVOKABLE void sendCode(bool resend = false);
    QCoro::Task<void> sendCodeAsync(bool resend);
    Q_INVOKABLE void verify();
    QCoro::Task<void> verifyAsync();
    Q_INVOKABLE void goBack();
    // The same number, a live code and fewer than five wrong tries: no new code is needed.
    bool canResume(const QString& number) const;

Q_SIGNALS:
    // The view replaces the number field's text (a pasted number made plain).
    void phoneReplaced(const QString& text);
    // The view empties the code field.
    void codeCleared();
    // The view puts the focus into the code field after the next frame.
    void focusCode();
    void backRequested();

private:
    void startResendWait();
    void clearProblem();
    // A request or a check that failed outright: not busy, and the general sentence.
    void actionFailed();

    std::shared_ptr<SessionController> session_;
    std::shared_ptr<TimerService> timers_;
    Subscription autoSub_;
    WelcomeRole role_ = WelcomeRole::Shopkeeper;
    QString phone_;
    QString code_;
    bool onCodePage_ = false;
    std::optional<QString> sentNumber_;
    int wrongTries_ = 0;
    bool codeExpired_ = false;
    // The page said to send a new code (too many wrong tries, or an expired code): no code
    // is checked again until a new one was sent.
    bool codeSpent_ = false;
    bool busy_ = false;
    bool signingIn_ = false;
    bool codeWrong_ = false;
    bool autoRunning_ = false;
    // Kept as the problem, not a sentence, so it follows a change of language.
    std::optional<SignInProblem> problem_;
    std::optional<qint64> retryAfter_;
    // A wrong code's sentence depends on the tries and expiry when it was answered.
    bool wrongCodeProblem_ = false;
    bool wrongExpired_ = false;
    int wrongTriesShown_ = 0;
    int resendLeft_ = 0;
    TimerHandle resendTimer_;
    TimerHandle expiryTimer_;
};

}  // namespace tavelko
