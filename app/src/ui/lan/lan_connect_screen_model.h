#pragma once

#include "data/lan/lan_locator.h"
#include "domain/lan_problem.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace tavelko {

class Container;
class LanKeyService;
class LanSettingsRepository;

// The shop Wi-Fi screen of a counter or helper: whether this device holds its LAN key (and
// fetching it), finding the hub, the last hub reached and trying a typed address. Nothing
// is stored here: the key service keeps the key set and the locator the hub's address.
class LanConnectScreenModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString addressText READ addressText WRITE setAddressText NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool hasKey READ hasKey NOTIFY changed)
    Q_PROPERTY(QString keyLine READ keyLine NOTIFY changed)
    Q_PROPERTY(QString keyProblemText READ keyProblemText NOTIFY changed)
    Q_PROPERTY(bool canSearch READ canSearch NOTIFY changed)
    Q_PROPERTY(bool hasLastHub READ hasLastHub NOTIFY changed)
    Q_PROPERTY(QString lastHubLine READ lastHubLine NOTIFY changed)
    Q_PROPERTY(QString resultText READ resultText NOTIFY changed)
    Q_PROPERTY(bool resultIsError READ resultIsError NOTIFY changed)

public:
    explicit LanConnectScreenModel(QObject* parent = nullptr);
    LanConnectScreenModel(Container& container, QObject* parent = nullptr);
    ~LanConnectScreenModel() override;

    QString addressText() const { return address_; }
    void setAddressText(const QString& text);
    bool busy() const { return busy_; }
    bool hasKey() const { return hasKey_; }
    QString keyLine() const;
    QString keyProblemText() const;
    // Finding and trying need the key and no request in flight.
    bool canSearch() const { return hasKey_ && !busy_; }
    bool hasLastHub() const { return lastHub_.has_value(); }
    QString lastHubLine() const;
    QString resultText() const;
    bool resultIsError() const;
    const std::optional<LanLocateResult>& result() const { return result_; }

    // Once on creation: loads the key set and the saved address, and fetches a missing key.
    Q_INVOKABLE void start();
    Q_INVOKABLE void getKey();
    Q_INVOKABLE void find();
    Q_INVOKABLE void tryAddress();
    // The address field's Enter: a try, only when one may start now.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void forget();

private:
    QCoro::Task<void> startAsync();
    QCoro::Task<void> getKeyAsync();
    QCoro::Task<void> locateAsync(bool typed);
    QCoro::Task<void> forgetAsync();
    void show(LanLocateResult result);
    void setBusy(bool busy);
    template <class Task>
    void launch(Task&& task);

    std::shared_ptr<LanKeyService> keys_;
    std::shared_ptr<LanSettingsRepository> settings_;
    std::shared_ptr<LanLocator> locator_;
    QString address_;
    bool busy_ = false;
    bool hasKey_ = false;
    std::optional<LanKeyProblem> keyProblem_;
    std::optional<LanLocateResult> result_;
    std::optional<QString> lastHub_;
};

}  // namespace tavelko
