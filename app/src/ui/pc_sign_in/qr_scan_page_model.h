#pragma once

#include "platform/qr_scanner.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace tavelko {

class QrCodeTest;

// The camera page that reads QR codes and closes with the first one its caller accepts.
// Scanning starts once the view is complete; a refused code switches the bottom card to the
// rejection text for good; only the first accepted code is answered.
class QrScanPageModel : public ViewModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY changed)
    // A QrCodeTest; without one no code is accepted.
    Q_PROPERTY(QObject* accept READ accept WRITE setAccept NOTIFY changed)
    // The two texts of the bottom card, each named by its text function.
    Q_PROPERTY(QString hintText READ hintText WRITE setHintText NOTIFY changed)
    Q_PROPERTY(QString rejectedText READ rejectedText WRITE setRejectedText NOTIFY changed)
    Q_PROPERTY(bool rejected READ rejected NOTIFY changed)
    Q_PROPERTY(QString cardText READ cardText NOTIFY changed)
    // What stands in the camera's place when it could not start; empty otherwise.
    Q_PROPERTY(QString cameraProblem READ cameraProblem NOTIFY changed)

public:
    explicit QrScanPageModel(QObject* parent = nullptr);
    QrScanPageModel(Container& container, QObject* parent = nullptr);
    ~QrScanPageModel() override;

    int pageId() const { return pageId_; }
    void setPageId(int id);
    QObject* accept() const;
    void setAccept(QObject* test);
    QString hintText() const { return hintText_; }
    void setHintText(const QString& name);
    QString rejectedText() const { return rejectedText_; }
    void setRejectedText(const QString& name);
    bool rejected() const { return rejected_; }
    QString cardText() const;
    QString cameraProblem() const;

    // Closes the page without a result.
    Q_INVOKABLE void close();
    // One detection of the camera.
    void onDetect(const QrCapture& capture);

    void classBegin() override {}
    void componentComplete() override;

private:
    QCoro::Task<void> startScanning();
    void releaseWhenClosed();

    int pageId_ = -1;
    QPointer<QrCodeTest> accept_;
    QString hintText_;
    QString rejectedText_;
    bool done_ = false;
    bool rejected_ = false;
    std::optional<QrScanStart> start_;
    // Shared with a start still under way, so the scanner outlives its own call.
    std::shared_ptr<QrScanner> scanner_;
};

}  // namespace tavelko
