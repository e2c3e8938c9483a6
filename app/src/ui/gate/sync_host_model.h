#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavelko {

class SyncWorker;

// The background work of a ready shop device: the sync worker runs from the moment the
// signed-in shell appears until it goes.
class SyncHostModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SyncHostModel(QObject* parent = nullptr);
    ~SyncHostModel() override;

    // The app came back to the foreground: what the server changed meanwhile is wanted.
    Q_INVOKABLE void returnedToForeground();

private:
    std::shared_ptr<SyncWorker> worker_;
};

}  // namespace tavelko
