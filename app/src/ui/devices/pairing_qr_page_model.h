#pragma once

#include "core/clock.h"
#include "core/timer_service.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <memory>

namespace tavelko {

class Container;

// Whole seconds from `nowMs` to `expiresAtMs`, rounded up; 0 or less once it has passed.
qint64 pairingLeftSeconds(qint64 expiresAtMs, qint64 nowMs);
// "mm:ss" of whole seconds: the minutes padded to at least two digits, never capped.
QString pairingClock(qint64 seconds);

// The pairing code page of one offer the server has just given: the code as a QR code with
// its countdown, read from the clock once a second while the page is up, and the code's
// text for the clipboard. An expired offer only offers a new code.
class PairingQrPageModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString qrPayload READ qrPayload WRITE setQrPayload NOTIFY changed)
    Q_PROPERTY(QString role READ role WRITE setRole NOTIFY changed)
    Q_PROPERTY(qint64 expiresAtMs READ expiresAtMs WRITE setExpiresAtMs NOTIFY changed)
    Q_PROPERTY(qint64 leftSeconds READ leftSeconds NOTIFY changed)
    Q_PROPERTY(bool expired READ expired NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString instruction READ instruction NOTIFY changed)
    Q_PROPERTY(QString timeLine READ timeLine NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)

public:
    explicit PairingQrPageModel(QObject* parent = nullptr);
    PairingQrPageModel(Container& container, QObject* parent = nullptr);

    QString qrPayload() const { return qrPayload_; }
    void setQrPayload(const QString& payload);
    QString role() const { return role_; }
    void setRole(const QString& role);
    qint64 expiresAtMs() const { return expiresAtMs_; }
    void setExpiresAtMs(qint64 ms);

    qint64 leftSeconds() const { return pairingLeftSeconds(expiresAtMs_, now_); }
    bool expired() const { return leftSeconds() <= 0; }
    QString title() const;
    QString instruction() const;
    QString timeLine() const;
    QString notice() const { return notice_; }

    // Puts the code's text, exactly as the server sent it, on the clipboard.
    Q_INVOKABLE void copy();
    Q_INVOKABLE void dismissNotice();

Q_SIGNALS:
    void noticeChanged();

private:
    void tick();

    NowMillis clock_;
    std::shared_ptr<TimerService> timers_;
    TimerHandle ticker_;
    QString qrPayload_;
    QString role_;
    qint64 expiresAtMs_ = 0;
    qint64 now_ = 0;
    QString notice_;
};

}  // namespace tavelko
