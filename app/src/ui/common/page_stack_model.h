#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tavelko {

class Container;
class PageStack;

// The container's page stack for QML: views close themselves through it, and the page host
// (with `host` set) puts views up and takes them down.
class PageStackModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool host READ isHost WRITE setHost NOTIFY hostChanged)
    Q_PROPERTY(int openCount READ openCount NOTIFY openCountChanged)
    // The module root that view paths are relative to.
    Q_PROPERTY(QString moduleRoot READ moduleRoot CONSTANT)
public:
    explicit PageStackModel(QObject* parent = nullptr);
    PageStackModel(Container& container, QObject* parent = nullptr);
    ~PageStackModel() override;

    bool isHost() const { return host_; }
    void setHost(bool host);
    int openCount() const;
    QString moduleRoot() const;

    Q_INVOKABLE void close(int pageId, const QVariant& result = QVariant());

Q_SIGNALS:
    void hostChanged();
    void openCountChanged();
    void showRequested(int pageId, const QString& url, const QVariantMap& properties, int kind);
    void closeRequested(int pageId);

private:
    QPointer<PageStack> stack_;
    bool host_ = false;
};

}  // namespace tavelko
