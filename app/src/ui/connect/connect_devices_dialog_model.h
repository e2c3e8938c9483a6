#pragma once

#include "core/clock.h"
#include "core/observable.h"
#include "core/timer_service.h"
#include "ui/common/view_model.h"
#include "ui/connect/connected_phone_list_model.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <memory>

namespace tavelko {

class CustomerDisplayController;
class PageStack;
class PhoneHostController;
class ShownPage;

// The "Connect devices" dialog: while it is up the PC is offered to phones (the join link as
// a QR code, the address and the code, renewed by the phone host), and it lists the phones
// joined now with what each is doing. Closing it withdraws the offer; joined phones stay.
class ConnectDevicesDialogModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Card card READ card NOTIFY changed)
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)
    Q_PROPERTY(QString qrData READ qrData NOTIFY changed)
    Q_PROPERTY(QString addressLine READ addressLine NOTIFY changed)
    Q_PROPERTY(bool countdownShown READ countdownShown NOTIFY changed)
    Q_PROPERTY(QString countdownLine READ countdownLine NOTIFY changed)
    Q_PROPERTY(tavelko::ConnectedPhoneListModel* phones READ phones CONSTANT)
    Q_PROPERTY(bool hasPhones READ hasPhones NOTIFY changed)
    Q_PROPERTY(bool testSentShown READ testSentShown NOTIFY changed)

public:
    // What the add card shows: why the PC cannot be offered, a spinner until the first
    // link, or the link with the way to type it.
    enum class Card { Problem, Waiting, Offer };
    Q_ENUM(Card)

    // The window width from which the add card stands beside the list.
    static constexpr qreal kSideBySideWidth = 820;

    explicit ConnectDevicesDialogModel(QObject* parent = nullptr);
    ConnectDevicesDialogModel(Container& container, QObject* parent = nullptr);
    ~ConnectDevicesDialogModel() override;

    Card card() const;
    QString problemText() const;
    QString qrData() const;
    QString addressLine() const;
    bool countdownShown() const;
    // "New code in 4:59" in the screen's language.
    QString countdownLine() const;
    ConnectedPhoneListModel* phones() const { return phones_; }
    bool hasPhones() const;
    bool testSentShown() const { return tested_ && hasPhones(); }

    Q_INVOKABLE static bool sideBySide(qreal windowWidth) { return windowWidth >= kSideBySideWidth; }

    Q_INVOKABLE void disconnectPhone(const QString& sessionId);
    Q_INVOKABLE void disconnectAll();
    // Scanner phones buzz; display phones show the sample bill for five seconds.
    Q_INVOKABLE void test();
    Q_INVOKABLE void openGuide();
    // The close button.
    Q_INVOKABLE void close();

protected:
    void textsSet() override;

private:
    // Called at each change and each second: the rows and every text that moves with time.
    void rebuild();
    // Withdraws the offer once, when the dialog closes.
    void end();

    std::shared_ptr<PhoneHostController> host_;
    std::shared_ptr<CustomerDisplayController> display_;
    std::shared_ptr<TimerService> timers_;
    std::shared_ptr<PageStack> pages_;
    NowMillis clock_;
    std::unique_ptr<ShownPage> page_;
    ConnectedPhoneListModel* phones_;
    QMetaObject::Connection hostConn_;
    Subscription displaySub_;
    TimerHandle timer_;
    bool wasOpen_ = false;
    bool ended_ = false;
    bool tested_ = false;
};

}  // namespace tavelko
