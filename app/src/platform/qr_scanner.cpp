#include "platform/qr_scanner.h"

namespace tavelko {
namespace {

class NoCameraScanner final : public QrScanner {
public:
    QCoro::Task<QrScanStart> start() override { co_return QrScanStart::noCamera; }
};

}  // namespace

std::unique_ptr<QrScanner> DesktopQrScannerPort::open(OnDetect) { return std::make_unique<NoCameraScanner>(); }

}  // namespace tavelko
