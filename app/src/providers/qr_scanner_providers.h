#pragma once

#include "platform/qr_scanner.h"
#include "providers/container.h"

#include <memory>

namespace tavelko {

// The camera scanning of this platform; tests override it with one that feeds detections.
inline const Provider<QrScannerPort> qrScannerPortProvider{
    "qrScannerPortProvider",
    [](Container&) -> std::shared_ptr<QrScannerPort> { return std::make_shared<DesktopQrScannerPort>(); }};

}  // namespace tavelko
