#pragma once

#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

namespace tavelko {

class AppLocalizations;
class Container;

// Opens the route to a shop in an outside maps application. When none takes the link, the
// shop's coordinates go to the clipboard and a passing message says so, both only while
// `view` is still there.
QCoro::Task<void> openRouteTo(Container& container, QPointer<QObject> view, QPointer<const AppLocalizations> texts,
                              double lat, double lng);

// The route buttons' helper for QML: `open(lat, lng)` on the shop tile or the pin card.
class RouteOpener : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit RouteOpener(QObject* parent = nullptr);
    RouteOpener(Container& container, QObject* parent = nullptr);

    Q_INVOKABLE void open(double lat, double lng);
};

}  // namespace tavelko
