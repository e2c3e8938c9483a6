#pragma once

#include "ui/common/sign_in_role.h"
#include "ui/common/view_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavelko {

class Container;
class AppLocalizations;

// The signed-out flow: the welcome screen until a role is chosen, then the sign-in by QR
// code for that role, and the phone number and code only when asked for from there.
class SignedOutFlowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavelko::SignedOutFlowModel::Page page READ page NOTIFY changed)
    // `SignInRole.NoRole` while none is chosen.
    Q_PROPERTY(tavelko::SignInRole::Value role READ role NOTIFY changed)

public:
    // The welcome screen, the sign-in by QR code, or the one by phone number and code.
    enum class Page { Welcome, Pc, Phone };
    Q_ENUM(Page)

    using QObject::QObject;

    Page page() const;
    SignInRole::Value role() const { return role_; }

    // Choosing no role changes nothing.
    Q_INVOKABLE void choose(tavelko::SignInRole::Value role);
    // Back from either sign-in screen returns to the welcome screen.
    Q_INVOKABLE void back();
    Q_INVOKABLE void usePhone();

Q_SIGNALS:
    void changed();

private:
    SignInRole::Value role_ = SignInRole::NoRole;
    bool usePhone_ = false;
};

// The welcome screen: the notice of a signed-out message, which role was last used, and
// whether this device may be paired with a shop (only when it is known to hold none).
class WelcomeModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY changed)
    // Empty when there is no message.
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY changed)
    // `SignInRole.NoRole` when there is none, or while it is being read.
    Q_PROPERTY(tavelko::SignInRole::Value lastUsedRole READ lastUsedRole NOTIFY changed)
    Q_PROPERTY(bool pairingShown READ pairingShown NOTIFY changed)

public:
    explicit WelcomeModel(QObject* parent = nullptr);
    WelcomeModel(Container& container, QObject* parent = nullptr);

    QString message() const { return message_; }
    void setMessage(const QString& message);
    QString noticeText() const;
    SignInRole::Value lastUsedRole() const { return lastUsed_; }
    bool pairingShown() const { return holdsShop_ == 0; }

private:
    QString message_;
    SignInRole::Value lastUsed_ = SignInRole::NoRole;
    int holdsShop_ = -1;  // unknown while being read
};

}  // namespace tavelko
