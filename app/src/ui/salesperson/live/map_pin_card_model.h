#pragma once

#include "core/clock.h"
#include "domain/salesperson/feed_records.h"
#include "ui/common/view_model.h"
#include "ui/salesperson/live/live_map_section_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace tavelko {

// The card of a tapped green pin: the shop's name, how much is low and how far it is, its
// latest low item, which of the salesperson's categories it sells, and the two next steps.
// It keeps nothing but the pin it shows; the clock is read when a pin is given.
class MapPinCardModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // On in the narrow layout's bottom sheet, off when floating on the wide map.
    Q_PROPERTY(bool inSheet READ inSheet WRITE setInSheet NOTIFY changed)
    Q_PROPERTY(bool hasPin READ hasPin NOTIFY changed)
    // The shop whose pin the card shows, and the map section it finds the pin in.
    Q_PROPERTY(QString shopId READ shopId WRITE setShopId NOTIFY changed)
    Q_PROPERTY(tavelko::LiveMapSectionModel* source READ source WRITE setSource NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    // Empty when the shop has no latest low item.
    Q_PROPERTY(QString latestText READ latestText NOTIFY changed)
    // Empty when the shop sells none of the salesperson's categories.
    Q_PROPERTY(QString sellsText READ sellsText NOTIFY changed)
    Q_PROPERTY(bool hasLow READ hasLow NOTIFY changed)
    Q_PROPERTY(bool showsHelp READ showsHelp NOTIFY changed)

public:
    explicit MapPinCardModel(QObject* parent = nullptr);
    MapPinCardModel(Container& container, QObject* parent = nullptr);
    ~MapPinCardModel() override;

    void setPin(std::optional<GreenPin> pin);
    const std::optional<GreenPin>& pin() const { return pin_; }

    bool inSheet() const { return inSheet_; }
    void setInSheet(bool inSheet);
    bool hasPin() const { return pin_.has_value(); }
    QString shopId() const { return shopId_; }
    void setShopId(const QString& shopId);
    LiveMapSectionModel* source() const { return source_; }
    void setSource(LiveMapSectionModel* source);
    QString name() const { return pin_ ? pin_->shopName : QString(); }
    QString countText() const;
    QString latestText() const;
    QString sellsText() const;
    bool hasLow() const { return pin_ && pin_->lowStockItemCount > 0; }
    bool showsHelp() const { return inSheet_ && hasLow(); }

    // "Open list" and "Route" of the shown pin; nothing without one.
    Q_INVOKABLE void openList();
    Q_INVOKABLE void openRoute();

Q_SIGNALS:
    // The shop's low-stock page should open.
    void openListRequested(const QString& shopId, const QString& shopName);
    // A route to the shop should open.
    void routeRequested(double latitude, double longitude);

private:
    void takePinFromSource();

    NowMillis clock_;
    QPointer<LiveMapSectionModel> source_;
    QMetaObject::Connection watch_;
    QString shopId_;
    std::optional<GreenPin> pin_;
    qint64 nowMs_ = 0;
    bool inSheet_ = false;
};

}  // namespace tavelko
