#pragma once

#include "core/observable.h"
#include "data/db/tables/product_tables.h"
#include "domain/device_identity.h"
#include "ui/common/view_model.h"

#include <QCoro/QCoroTask>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <optional>

namespace tavelko {

class AppLocalizations;
class Container;
class PhoneHostController;
class PosMessages;
class ScannedCardController;
struct ScannedCard;
struct PhoneHostState;
template <class T>
class Live;

// The names of the scanner phones that stopped answering, joined with ", ".
QString lostScannerNames(const PhoneHostState& state);
// The subtitle of a product's card: price, stock and the phone part, joined with " · ".
QString scannedProductSubtitle(const db::ShopProductRow& product, const QString& phoneName, const AppLocalizations& t);
// The subtitle of a code the shop lacks: the code and the phone part.
QString scannedUnknownSubtitle(const QString& barcode, const QString& phoneName, const AppLocalizations& t);

// The scanned-card slot of the billing screen: the banner about scanner phones that stopped
// answering, and the card of the last phone scan with its actions.
class ScannedCardSlotModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // Anything to show at all; without, the slot takes no space.
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool hasLost READ hasLost NOTIFY changed)
    // The banner as styled text: the bold lead-in, then the phone names.
    Q_PROPERTY(QString lostText READ lostText NOTIFY changed)
    Q_PROPERTY(tavelko::ScannedCardSlotModel::CardKind kind READ kind NOTIFY changed)
    Q_PROPERTY(bool owner READ owner NOTIFY changed)
    Q_PROPERTY(QString productId READ productId NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    // The product is on the bill: the stepper instead of "Add".
    Q_PROPERTY(bool onBill READ onBill NOTIFY changed)
    Q_PROPERTY(QString inBillText READ inBillText NOTIFY changed)
    Q_PROPERTY(bool outOfStock READ outOfStock NOTIFY changed)

public:
    // No card; a product's card whose row is not there (not read yet, or deleted); a
    // product's card; the card of a code the shop lacks.
    enum class CardKind { None, Pending, Product, Unknown };
    Q_ENUM(CardKind)

    explicit ScannedCardSlotModel(QObject* parent = nullptr);
    explicit ScannedCardSlotModel(Container& container, QObject* parent = nullptr);
    ~ScannedCardSlotModel() override;

    bool shown() const { return hasLost() || kind() != CardKind::None; }
    bool hasLost() const { return !lostNames_.isEmpty(); }
    QString lostText() const;
    CardKind kind() const;
    bool owner() const;
    QString productId() const;
    QString title() const;
    QString subtitle() const;
    qint64 inBillMilli() const;
    bool onBill() const { return inBillMilli() >= 1; }
    QString inBillText() const;
    bool outOfStock() const { return product_ && product_->totalAvailableMilli < 1; }

    // The card's frame lays itself out in one row from this width on.
    Q_INVOKABLE static bool wideBand(qreal width) { return width >= 760; }

    // "Add" (one unit, then the card closes) and the stepper's plus (the card stays).
    Q_INVOKABLE void add();
    Q_INVOKABLE void plus();
    Q_INVOKABLE void minus();
    // Press and hold, or a secondary click: the quantity pad.
    Q_INVOKABLE void exactQuantity();
    // The owner's shortcuts.
    Q_INVOKABLE void addItem();
    Q_INVOKABLE void stockIn();
    Q_INVOKABLE void details();
    Q_INVOKABLE void dismiss();

    // The flows behind the actions, awaitable for tests.
    QCoro::Task<void> addAsync(qint64 qtyMilli, bool closeAfter);
    QCoro::Task<void> exactQuantityAsync();
    QCoro::Task<void> addItemAsync();
    QCoro::Task<void> stockInAsync(db::ShopProductRow product);

private:
    void followCard();
    void followLost();
    void failed();
    // The stock-in flow as the short-stock dialog's "Stock IN" choice.
    std::function<void(db::ShopProductRow)> stockInAction();

    std::shared_ptr<ScannedCardController> controller_;
    std::shared_ptr<PhoneHostController> phoneHost_;
    std::shared_ptr<PosMessages> messages_;
    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity_;
    // The names of the scanner phones that stopped answering.
    QString lostNames_;
    // The product of the card on screen, followed in the catalogue, and the bill.
    QString followedId_;
    bool productKnown_ = false;
    std::optional<db::ShopProductRow> product_;
    std::shared_ptr<Live<std::optional<db::ShopProductRow>>> productLive_;
    std::shared_ptr<Live<std::map<QString, qint64>>> quantities_;
    // After the entries they follow: end before them.
    Subscription productWatch_;
    Subscription quantitiesWatch_;
    Subscription cardWatch_;
    Subscription identityWatch_;
    QMetaObject::Connection phoneHostWatch_;
};

}  // namespace tavelko
