#pragma once

#include "domain/restock_offer.h"
#include "ui/common/view_model.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tavelko {

class AppLocalizations;

// The decline dialog: the offer's summary and the four reasons, none chosen at first; it
// closes with the chosen reason's code, or with nothing.
class DeclineReasonDialogModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString amount READ amount WRITE setAmount NOTIFY changed)
    Q_PROPERTY(QString salespersonName READ salespersonName WRITE setSalespersonName NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    // One entry per reason in order: {code, label, key, selected}.
    Q_PROPERTY(QVariantList choices READ choices NOTIFY changed)
    Q_PROPERTY(QString selectedCode READ selectedCode NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)

public:
    explicit DeclineReasonDialogModel(QObject* parent = nullptr) : ViewModel(parent) {}

    QString amount() const { return amount_; }
    void setAmount(const QString& amount);
    QString salespersonName() const { return name_; }
    void setSalespersonName(const QString& name);

    QString summary() const;
    QVariantList choices() const;
    QString selectedCode() const { return selected_ ? declineReasonCode(*selected_) : QString(); }
    bool canConfirm() const { return selected_.has_value(); }

    Q_INVOKABLE void select(const QString& code);

private:
    QString amount_;
    QString name_;
    std::optional<DeclineReason> selected_;
};

}  // namespace tavelko
