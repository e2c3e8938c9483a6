#pragma once

#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>

namespace tavelko {

class Container;
class ShopPhotoCamera;

// The selfie field's camera: whether this device has one, and one selfie taken with it,
// handed on as a JPEG small enough for the upload.
class SellerSelfieFieldModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // Until the camera answered, neither the camera nor its absence is shown.
    Q_PROPERTY(bool cameraKnown READ cameraKnown NOTIFY changed)
    Q_PROPERTY(bool hasCamera READ hasCamera NOTIFY changed)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY changed)
    // The camera is open for a photo.
    Q_PROPERTY(bool taking READ taking NOTIFY changed)
    // What the person should know about the last try; empty when nothing.
    Q_PROPERTY(QString note READ note NOTIFY changed)
public:
    explicit SellerSelfieFieldModel(QObject* parent = nullptr);
    SellerSelfieFieldModel(Container& container, QObject* parent = nullptr);
    ~SellerSelfieFieldModel() override;

    bool cameraKnown() const { return cameraKnown_; }
    bool hasCamera() const { return hasCamera_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool taking() const { return taking_; }
    QString note() const;

    Q_INVOKABLE void take();
    // A picture source that shows the given JPEG; empty for no bytes.
    Q_INVOKABLE static QString imageSource(const QByteArray& jpeg);

Q_SIGNALS:
    void taken(const QByteArray& jpeg);

private:
    QCoro::Task<void> askCamera();
    QCoro::Task<void> takeAsync();

    std::shared_ptr<ShopPhotoCamera> camera_;
    bool cameraKnown_ = false;
    bool hasCamera_ = false;
    bool enabled_ = true;
    bool taking_ = false;
    bool failed_ = false;
};

}  // namespace tavelko
