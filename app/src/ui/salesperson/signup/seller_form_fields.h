#pragma once

#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace tavelko {

// The rules the seller's form fields draw with: the groups on offer, a chip's new set, the
// distance slider's stops and the salesperson's point read from the location text.
class SellerFormFields : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // Each group as {code, name}, in their fixed order, named in the language of `texts`.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY changed)
public:
    static constexpr int kMinRadiusKm = 1;
    static constexpr int kMaxRadiusKm = 25;

    explicit SellerFormFields(QObject* parent = nullptr) : ViewModel(parent) {}

    QVariantList groups() const;
    // A copy of `selected` with `code` added, or taken out when it was there.
    Q_INVOKABLE static QStringList toggled(const QStringList& selected, const QString& code);
    // The slider shows the radius at the nearest end when it lies outside the range.
    Q_INVOKABLE static int sliderValue(int radiusKm);
    // The slider's value rounded to whole kilometres, halves away from zero.
    Q_INVOKABLE static int radiusOf(double sliderValue);
    Q_INVOKABLE static QString kilometres(int radiusKm);
    // {lat, lng} of a location text in the shop-location form; nothing when it does not read.
    Q_INVOKABLE static QVariant pointOf(const QString& locationText);
};

}  // namespace tavelko
