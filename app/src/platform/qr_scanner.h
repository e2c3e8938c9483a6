#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

// How starting the camera went.
enum class QrScanStart {
    scanning,          // the live view is up and codes are being read
    permissionDenied,  // the user has not allowed the camera
    noCamera,          // no camera could be started (none there, or it failed)
    noService,         // this platform has no camera scanning at all
};

// One detection: the text of each code seen at once, in the order the camera gave them;
// nothing for a code that carries no text.
struct QrCapture {
    std::vector<std::optional<QString>> values;
};

// One camera scan for QR codes only. Detections reach the handler given when it was opened,
// on the UI thread, until the scanner is dropped; dropping it releases the camera.
class QrScanner {
public:
    virtual ~QrScanner() = default;
    virtual QCoro::Task<QrScanStart> start() = 0;
};

// The platform's camera scanning.
class QrScannerPort {
public:
    using OnDetect = std::function<void(const QrCapture&)>;
    virtual ~QrScannerPort() = default;
    virtual std::unique_ptr<QrScanner> open(OnDetect onDetect) = 0;
};

// A desktop computer: no camera is used here, so every scan answers noCamera and reads
// nothing.
class DesktopQrScannerPort final : public QrScannerPort {
public:
    std::unique_ptr<QrScanner> open(OnDetect onDetect) override;
};

}  // namespace tavelko
