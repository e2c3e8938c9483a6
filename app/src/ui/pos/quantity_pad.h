#pragma once

#include "data/db/tables/product_tables.h"
#include "domain/refusal_code.h"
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
class ShownPage;

// Opens the quantity pad for the product; the typed quantity in milli-units, or nothing when
// the cashier cancels or dismisses it.
QCoro::Task<std::optional<qint64>> showQuantityPad(Container& container, db::ShopProductRow product);

// The quantity pad's state: the typed text and why it was not taken. It follows the pad open
// on the page stack and closes it with the quantity; a new question starts from an empty field.
class QuantityPadModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    // "#" + item number + " " + name of the product asked about.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString unitLabel READ unitLabel NOTIFY changed)
    // Typing changes it; any change clears the error.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    explicit QuantityPadModel(QObject* parent = nullptr);
    QuantityPadModel(Container& container, QObject* parent = nullptr);
    ~QuantityPadModel() override;

    bool isOpen() const;
    QString title() const;
    QString unitLabel() const;
    QString text() const { return text_; }
    void setText(const QString& text);
    QString error() const;

    // "Add" or the keyboard's done action: the quantity closes the pad, a refusal stays.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void cancel();

private:
    void pageChanged();

    std::unique_ptr<ShownPage> page_;
    QString text_;
    std::optional<RefusalCode> error_;
};

}  // namespace tavelko
