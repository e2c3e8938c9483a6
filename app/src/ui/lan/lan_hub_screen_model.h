#pragma once

#include "core/observable.h"
#include "ui/common/view_model.h"
#include "ui/lan/lan_screen_rules.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace tavelko {

class ClipboardPort;
class Container;
class LanHubController;

// The owner's local hub screen: the hub switch, the hub's state and problem, the addresses
// counters can type, and the key check. The hub's state is the controller's and outlives
// the screen; the screen keeps only its busy flag and whether the key-check note shows.
class LanHubScreenModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool switchOn READ switchOn NOTIFY changed)
    Q_PROPERTY(bool switchEnabled READ switchEnabled NOTIFY changed)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY changed)
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(QString announcementText READ announcementText NOTIFY changed)
    Q_PROPERTY(bool portMoved READ portMoved NOTIFY changed)
    Q_PROPERTY(QStringList addressRows READ addressRows NOTIFY changed)
    Q_PROPERTY(bool noAddress READ noAddress NOTIFY changed)
    Q_PROPERTY(bool checkKeyEnabled READ checkKeyEnabled NOTIFY changed)
    Q_PROPERTY(bool noteInRunningCard READ noteInRunningCard NOTIFY changed)
    Q_PROPERTY(bool noteUnderHubCard READ noteUnderHubCard NOTIFY changed)

public:
    explicit LanHubScreenModel(QObject* parent = nullptr);
    LanHubScreenModel(Container& container, QObject* parent = nullptr);
    ~LanHubScreenModel() override;

    bool busy() const { return busy_; }
    bool switchOn() const { return look().switchOn; }
    bool switchEnabled() const { return look().switchEnabled; }
    QString statusLine() const;
    QString problemText() const;
    bool running() const { return look().runningCard; }
    QString announcementText() const;
    bool portMoved() const { return look().portMoved; }
    QStringList addressRows() const { return look().addressRows; }
    bool noAddress() const { return look().noAddress; }
    bool checkKeyEnabled() const { return look().checkKeyEnabled; }
    bool noteInRunningCard() const { return look().noteInRunningCard; }
    bool noteUnderHubCard() const { return look().noteUnderHubCard; }
    LanHubLook look() const;

    // Once the view is up: a running hub lists its addresses afresh.
    Q_INVOKABLE void start();
    // The switch's handler.
    Q_INVOKABLE void toggle(bool on);
    // The key check with the service.
    Q_INVOKABLE void refreshKey();
    // Puts the address row's text on the clipboard; nothing for a row that is not there.
    Q_INVOKABLE void copyAddress(int row);

private:
    QCoro::Task<void> toggleAsync(bool on);
    QCoro::Task<void> refreshKeyAsync();
    void setBusy(bool busy, bool noteShown);

    std::shared_ptr<LanHubController> hub_;
    std::shared_ptr<ClipboardPort> clipboard_;
    Subscription statusSub_;
    bool busy_ = false;
    bool noteShown_ = false;
};

}  // namespace tavelko
