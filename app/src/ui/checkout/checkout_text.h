#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavelko {

// Amount texts of the bill forms, as the QML singleton Tavelko.App/CheckoutText.
class CheckoutText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // posRupees, with "−" (U+2212) before a negative amount: "−₹50".
    Q_INVOKABLE static QString signedRupees(qint64 paise);
};

}  // namespace tavelko
