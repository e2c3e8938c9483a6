#pragma once

#include "data/auth/sign_in_outcomes.h"
#include "domain/device_identity.h"
#include "platform/screen_lock.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

namespace tavelko {

// The approving phone's side of a computer's sign-in: the request looked up on the server,
// shown, and answered. An approval goes to the server only after the screen lock confirmed
// it is the user; any other lock answer sends nothing. An answer that arrives after the
// screen closed changes nothing and starts no next step.
class PcApprovalModel : public ViewModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY changed)
    Q_PROPERTY(QString requestId READ requestId WRITE setRequestId NOTIFY changed)
    // The approver's role code: "SELLER" for the salesperson, else the shop owner.
    Q_PROPERTY(QString approver READ approverCode WRITE setApproverCode NOTIFY changed)
    Q_PROPERTY(Step step READ step NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString computerText READ computerText NOTIFY changed)
    Q_PROPERTY(QString askedText READ askedText NOTIFY changed)
    Q_PROPERTY(QString roleText READ roleText NOTIFY changed)
    Q_PROPERTY(QString choiceText READ choiceText NOTIFY changed)
    Q_PROPERTY(QString lockText READ lockText NOTIFY changed)
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY changed)

public:
    enum class Step { Loading, Ready, Approving, Denying, Approved, Refused, Problem };
    Q_ENUM(Step)

    explicit PcApprovalModel(QObject* parent = nullptr);
    PcApprovalModel(Container& container, QObject* parent = nullptr);

    int pageId() const { return pageId_; }
    void setPageId(int id);
    QString requestId() const { return requestId_; }
    void setRequestId(const QString& id);
    QString approverCode() const { return welcomeRoleCode(approver_); }
    void setApproverCode(const QString& code);

    Step step() const { return step_; }
    bool busy() const { return step_ == Step::Approving || step_ == Step::Denying; }
    QString computerText() const;
    QString askedText() const;
    QString roleText() const;
    QString choiceText() const;
    QString lockText() const;
    QString problemText() const;
    bool canRetry() const;

    Q_INVOKABLE void approve();
    Q_INVOKABLE void deny();
    // Looks the request up anew ("Try again").
    Q_INVOKABLE void retry();
    Q_INVOKABLE void close();

    void classBegin() override {}
    void componentComplete() override;

private:
    void load();
    QCoro::Task<void> loadAsync();
    QCoro::Task<void> approveAsync();
    QCoro::Task<void> send(bool approve);
    // Still on screen: an answer for a closed screen is dropped.
    bool isOpen() const;
    void setStep(Step step);
    void setProblem(std::optional<PcSignInProblem> problem, std::optional<qint64> retryAfter);
    void failed();

    int pageId_ = -1;
    QString requestId_;
    WelcomeRole approver_ = WelcomeRole::Shopkeeper;
    Step step_ = Step::Loading;
    std::optional<PcSignInView> view_;
    std::optional<PcSignInProblem> problem_;
    std::optional<qint64> retryAfter_;
    std::optional<ScreenLockResult> lockResult_;
    bool started_ = false;
};

}  // namespace tavelko
