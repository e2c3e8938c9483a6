#pragma once

#include "data/repositories/shop_payment_settings_repository.h"
#include "domain/refusal_code.h"
#include "providers/live_entry.h"
#include "ui/common/code_point_limit_formatter.h"
#include "ui/common/view_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tavelko {

class AppLocalizations;
class Container;

// The owner's UPI settings sheet: the shop's UPI ID and the name customers see, loaded once
// from the store, checked at every keystroke, saved through the payment settings, with the
// send state of the last change. The fields own their text; the model gives them new text
// (`replaceVpa`, `replaceName`) when it loads them and when it cuts a name to its limit.
class UpiSettingsSheetModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The page stack's id of the shown sheet; -1 when it is not shown through it.
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool fieldsEnabled READ fieldsEnabled NOTIFY changed)
    Q_PROPERTY(QString vpa READ vpa NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString vpaHint READ vpaHint CONSTANT)
    Q_PROPERTY(QString vpaError READ vpaError NOTIFY changed)
    Q_PROPERTY(QString nameCounter READ nameCounter NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool upiRefused READ upiRefused NOTIFY changed)
    Q_PROPERTY(bool nameRefused READ nameRefused NOTIFY changed)
    Q_PROPERTY(bool unsent READ unsent NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)

public:
    static constexpr qsizetype kNameLimit = 120;

    explicit UpiSettingsSheetModel(QObject* parent = nullptr);
    UpiSettingsSheetModel(Container& container, QObject* parent = nullptr);
    ~UpiSettingsSheetModel() override;

    int pageId() const { return pageId_; }
    void setPageId(int id);

    bool loaded() const { return loaded_; }
    bool saving() const { return saving_; }
    bool fieldsEnabled() const { return loaded_ && !saving_; }
    QString vpa() const { return vpa_; }
    QString name() const { return name_; }
    static QString vpaHint() { return QStringLiteral("name@bank"); }
    // "Enter a UPI ID like name@bank" for a typed ID that is not one; a blank one is fine.
    QString vpaError() const;
    // Code points of the name, "/" and the limit.
    QString nameCounter() const;
    // Under the fields: the last refusal of a save, or that a save or the load failed.
    QString errorText() const;
    bool upiRefused() const { return settings().upiPushRefused; }
    bool nameRefused() const { return settings().namePushRefused; }
    bool unsent() const { return settings().isUnsent(); }
    bool canSave() const;

    Q_INVOKABLE void editVpa(const QString& text);
    // The name field's edit with its cursor; an edit past the limit is cut and handed back.
    Q_INVOKABLE void editName(const QString& text, int cursor);
    Q_INVOKABLE void save();

Q_SIGNALS:
    void replaceVpa(const QString& text);
    void replaceName(const QString& text, int cursor);
    // Closed with true after a save.
    void saved();

private:
    // The watched settings; all flags clear while they load.
    ShopPaymentSettings settings() const;
    QCoro::Task<void> load();
    QCoro::Task<void> saveAsync(DeviceIdentity identity, QString name, QString vpa);
    void saveFailed();

    std::shared_ptr<ShopPaymentSettingsRepository> repository_;
    std::shared_ptr<Live<ShopPaymentSettings>> settings_;
    Subscription settingsSub_;
    CodePointLimitFormatter nameFormatter_{kNameLimit};

    int pageId_ = -1;
    QString vpa_;
    QString name_;
    bool loaded_ = false;
    bool saving_ = false;
    bool failed_ = false;
    std::optional<RefusalInfo> refusal_;
};

}  // namespace tavelko
