#pragma once

#include "core/clock.h"
#include "core/observable.h"
#include "data/devices/admin_result.h"
#include "data/devices/device_admin_service.h"
#include "data/session/session_state.h"
#include "ui/common/view_model.h"
#include "ui/devices/signed_in_devices_list_model.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

class PageStack;
class SessionController;
struct DeviceIdentity;

// The "Sign-in and devices" screen: where this account is signed in, signing one other
// device out and signing out everywhere. It holds only what it read last; answers that
// come after its page has closed change nothing. When the session leaves the shop or
// salesperson state, every page is closed so the root shows the sign-in screens.
class SignedInDevicesModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool sessionEnded READ sessionEnded NOTIFY changed)
    Q_PROPERTY(bool hasList READ hasList NOTIFY changed)
    Q_PROPERTY(bool salesperson READ salesperson NOTIFY changed)
    // Only the progress circle: loading before any list was read.
    Q_PROPERTY(bool firstLoad READ firstLoad NOTIFY changed)
    Q_PROPERTY(bool problemShown READ problemShown NOTIFY changed)
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)
    Q_PROPERTY(QString banner READ banner NOTIFY changed)
    Q_PROPERTY(QString thisName READ thisName NOTIFY changed)
    Q_PROPERTY(QString thisDetail READ thisDetail NOTIFY changed)
    Q_PROPERTY(bool thisComputer READ thisComputer NOTIFY changed)
    Q_PROPERTY(bool noOthers READ noOthers NOTIFY changed)
    Q_PROPERTY(bool canRefresh READ canRefresh NOTIFY changed)
    Q_PROPERTY(bool canSignOutOne READ canSignOutOne NOTIFY changed)
    Q_PROPERTY(bool canSignOutAll READ canSignOutAll NOTIFY changed)
    Q_PROPERTY(tavelko::SignedInDevicesListModel* others READ others CONSTANT)

public:
    explicit SignedInDevicesModel(QObject* parent = nullptr);
    SignedInDevicesModel(Container& container, QObject* parent = nullptr);
    ~SignedInDevicesModel() override;

    int pageId() const { return pageId_; }
    void setPageId(int id);

    bool loading() const { return loading_; }
    bool busy() const { return busy_; }
    bool sessionEnded() const { return sessionEnded_; }
    bool hasList() const { return sessions_.has_value(); }
    bool salesperson() const;
    bool firstLoad() const { return loading_ && !sessions_; }
    bool problemShown() const { return !sessionEnded_ && problem_ && !sessions_; }
    QString problemText() const;
    QString banner() const { return banner_; }
    QString thisName() const { return thisRow_.name; }
    QString thisDetail() const { return thisRow_.detail; }
    bool thisComputer() const { return thisRow_.computer; }
    bool noOthers() const { return sessions_ && others_->rowCount() == 0; }
    bool canRefresh() const { return !loading_ && !busy_; }
    bool canSignOutOne() const { return !busy_ && !sessionEnded_; }
    bool canSignOutAll() const { return !busy_ && !sessionEnded_ && sessions_.has_value(); }
    SignedInDevicesListModel* others() const { return others_; }

    // Reads the list again ("Refresh", "Try again"); the screen starts one when it opens.
    Q_INVOKABLE void load();
    Q_INVOKABLE void signOutOne(const QString& sessionId);
    Q_INVOKABLE void signOutAll();
    Q_INVOKABLE void signInAgain();
    Q_INVOKABLE void openCounters();

    QCoro::Task<void> loadAsync();
    QCoro::Task<void> signOutOneAsync(QString sessionId);
    QCoro::Task<void> signOutAllAsync();

Q_SIGNALS:
    // Jump to the top once the next frame is drawn.
    void scrollToTopRequested();

private:
    void textsSet() override;
    void rebuild();
    bool open() const;
    void setBusy(bool busy);
    void onSession(const SessionStatePtr& state);
    void failed();

    NowMillis clock_;
    std::optional<QString> deviceLabel_;
    std::shared_ptr<SessionController> session_;
    std::shared_ptr<SessionAdminService> service_;
    std::shared_ptr<PageStack> pages_;
    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity_;
    Subscription sessionSub_;
    Subscription identitySub_;
    int pageId_ = -1;
    bool loading_ = true;
    bool busy_ = false;
    bool sessionEnded_ = false;
    std::optional<std::vector<SignedInSession>> sessions_;
    std::optional<AdminProblem> problem_;
    QString banner_;
    SignInDeviceRowText thisRow_;
    SignedInDevicesListModel* others_;
};

}  // namespace tavelko
