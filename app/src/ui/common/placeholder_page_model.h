#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavelko {

class AppLocalizations;

// The title of an empty page, named by one of the text set's functions, so that it follows
// a change of language.
class PlaceholderPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavelko::AppLocalizations* texts READ texts WRITE setTexts NOTIFY changed)
    Q_PROPERTY(QString textName READ textName WRITE setTextName NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
public:
    using QObject::QObject;
    AppLocalizations* texts() const { return texts_; }
    void setTexts(AppLocalizations* texts);
    QString textName() const { return textName_; }
    void setTextName(const QString& name);
    // Empty for a name the text set does not have.
    QString title() const;

Q_SIGNALS:
    void changed();

private:
    QPointer<AppLocalizations> texts_;
    QString textName_;
};

}  // namespace tavelko
