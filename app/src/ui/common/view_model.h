#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

namespace tavelko {

class AppLocalizations;
class Container;

// What every view model shares: the container it reads its entries from and the text set
// the view gives it, with one `changed` signal for the model's properties. A view model
// has two constructors: `X(QObject*)` for QML, which hands `uiContainer()` to
// `X(Container&, QObject*)`, the one tests call with their own container.
class ViewModel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(tavelko::AppLocalizations* texts READ texts WRITE setTexts NOTIFY changed)

public:
    AppLocalizations* texts() const;
    void setTexts(AppLocalizations* texts);

Q_SIGNALS:
    void changed();

protected:
    ViewModel(Container& container, QObject* parent);
    // A model that reads no entry: the view tree's container.
    explicit ViewModel(QObject* parent);

    Container& container() const { return container_; }
    // The text set, English until the view gives one.
    const AppLocalizations& t() const;
    // After a new text set; the default tells the view that every text changed.
    virtual void textsSet();

private:
    Container& container_;
    QPointer<AppLocalizations> texts_;
};

}  // namespace tavelko
