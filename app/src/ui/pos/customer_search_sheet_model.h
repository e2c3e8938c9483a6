#pragma once

#include "core/observable.h"
#include "data/repositories/shop_discovery_settings_repository.h"
#include "domain/device_identity.h"
#include "domain/refusal_code.h"
#include "providers/live_entry.h"
#include "ui/common/view_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tavelko {

class AppLocalizations;
class Container;

// The customer-search sheet: whether customers may find the shop, and its location. It
// reads the stored settings once (the owner's opening counts the notice as seen), edits
// them here, and saves them through the repository; the send state comes from the stream
// of the settings.
class CustomerSearchSheetModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool locating READ locating WRITE setLocating NOTIFY changed)
    Q_PROPERTY(bool discoverable READ discoverable WRITE setDiscoverable NOTIFY changed)
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY changed)
    Q_PROPERTY(bool removeSavedLocation READ removeSavedLocation NOTIFY changed)
    Q_PROPERTY(QString locationError READ locationError NOTIFY changed)
    // The last refusal of a save, in the chosen language; empty when there is none.
    Q_PROPERTY(QString refusal READ refusal NOTIFY changed)
    Q_PROPERTY(bool unsent READ unsent NOTIFY changed)
    Q_PROPERTY(bool refused READ refused NOTIFY changed)
    Q_PROPERTY(bool locationHidden READ locationHidden NOTIFY changed)
    Q_PROPERTY(bool savedNoteShown READ savedNoteShown NOTIFY changed)
    Q_PROPERTY(QString savedNote READ savedNote NOTIFY changed)
    Q_PROPERTY(QString savedNoteButton READ savedNoteButton NOTIFY changed)
    Q_PROPERTY(bool switchEnabled READ switchEnabled NOTIFY changed)
    Q_PROPERTY(bool fieldEnabled READ fieldEnabled NOTIFY changed)
    Q_PROPERTY(bool currentLocationEnabled READ switchEnabled NOTIFY changed)
    Q_PROPERTY(bool clearEnabled READ clearEnabled NOTIFY changed)
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY changed)
public:
    explicit CustomerSearchSheetModel(QObject* parent = nullptr);
    explicit CustomerSearchSheetModel(Container& container, QObject* parent = nullptr);
    ~CustomerSearchSheetModel() override;

    bool loaded() const { return loaded_; }
    bool saving() const { return saving_; }
    bool locating() const { return locating_; }
    void setLocating(bool locating);
    bool discoverable() const { return discoverable_; }
    void setDiscoverable(bool discoverable);
    QString location() const { return location_; }
    // Every change cancels the choice to remove the saved location.
    void setLocation(const QString& text);
    bool removeSavedLocation() const { return removeSaved_; }
    QString locationError() const;
    QString refusal() const;
    bool unsent() const;
    bool refused() const;
    bool locationHidden() const;
    bool savedNoteShown() const { return locationHidden() && location_.trimmed().isEmpty(); }
    QString savedNote() const;
    QString savedNoteButton() const;
    bool switchEnabled() const { return loaded_ && !saving_; }
    bool fieldEnabled() const { return loaded_ && !saving_ && !locating_; }
    bool clearEnabled() const { return fieldEnabled() && !location_.isEmpty(); }
    bool saveEnabled() const { return fieldEnabled() && locationError().isEmpty(); }

    // Reads the stored settings; runs once, when the sheet opens.
    Q_INVOKABLE void load();
    Q_INVOKABLE void clearLocation();
    Q_INVOKABLE void toggleRemoveSavedLocation();
    // After the current-location button filled the field.
    Q_INVOKABLE void locationFilled();
    Q_INVOKABLE void save();

Q_SIGNALS:
    // A save went through: the sheet closes with true.
    void saved();

private:
    static QCoro::Task<void> loading(QPointer<CustomerSearchSheetModel> self, Container* container);
    static QCoro::Task<void> saveWith(QPointer<CustomerSearchSheetModel> self, Container* container,
                                      DeviceIdentity identity, bool discoverable, QString text, bool removeSaved);
    std::optional<ShopDiscoverySettings> settings() const;

    std::shared_ptr<Live<ShopDiscoverySettings>> live_;
    Subscription liveSub_;
    bool loaded_ = false;
    bool loadStarted_ = false;
    bool saving_ = false;
    bool locating_ = false;
    bool discoverable_ = true;
    QString location_;
    bool removeSaved_ = false;
    std::optional<RefusalCode> refusal_;
};

}  // namespace tavelko
