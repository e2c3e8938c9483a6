#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavelko {

class AppLocalizations;

// The signed-out flow: the welcome screen until a role is chosen, then the sign-in by QR
// code for that role, and the phone number and code only when asked for from there.
class SignedOutFlowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "welcome", "pc" or "phone".
    Q_PROPERTY(QString page READ page NOTIFY changed)
    // "shopkeeper", "seller", or empty while none is chosen.
    Q_PROPERTY(QString role READ role NOTIFY changed)

public:
    using QObject::QObject;

    QString page() const;
    QString role() const { return role_; }

    Q_INVOKABLE void choose(const QString& role);
    // Back from either sign-in screen returns to the welcome screen.
    Q_INVOKABLE void back();
    Q_INVOKABLE void usePhone();

Q_SIGNALS:
    void changed();

private:
    QString role_;
    bool usePhone_ = false;
};

// The welcome screen: the notice of a signed-out message, which role was last used, and
// whether this device may be paired with a shop (only when it is known to hold none).
class WelcomeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavelko::AppLocalizations* texts READ texts WRITE setTexts NOTIFY changed)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY changed)
    // Empty when there is no message.
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY changed)
    // "shopkeeper", "seller" or empty (none, or not yet read).
    Q_PROPERTY(QString lastUsedRole READ lastUsedRole NOTIFY changed)
    Q_PROPERTY(bool pairingShown READ pairingShown NOTIFY changed)

public:
    explicit WelcomeModel(QObject* parent = nullptr);

    AppLocalizations* texts() const { return texts_; }
    void setTexts(AppLocalizations* texts);
    QString message() const { return message_; }
    void setMessage(const QString& message);
    QString noticeText() const;
    QString lastUsedRole() const { return lastUsed_; }
    bool pairingShown() const { return holdsShop_ == 0; }

Q_SIGNALS:
    void changed();

private:
    AppLocalizations* texts_ = nullptr;
    QString message_;
    QString lastUsed_;
    int holdsShop_ = -1;  // unknown while being read
};

}  // namespace tavelko
