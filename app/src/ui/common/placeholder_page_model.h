#pragma once

#include "ui/common/view_model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavelko {

class AppLocalizations;

// The title of an empty page, named by one of the text set's functions, so that it follows
// a change of language.
class PlaceholderPageModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textName READ textName WRITE setTextName NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
public:
    explicit PlaceholderPageModel(QObject* parent = nullptr) : ViewModel(parent) {}
    QString textName() const { return textName_; }
    void setTextName(const QString& name);
    // Empty for a name the text set does not have.
    QString title() const;

private:
    QString textName_;
};

}  // namespace tavelko
