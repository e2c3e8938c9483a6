/*
 * Encodes text as a QR code from its UTF-8 bytes and copies the modules into a grid stored row by
 * row; text too long for a code gives null.
 */
#include "ui/qr/qr_matrix.h"

#include <qrcodegen.hpp>

namespace tavelko {

std::shared_ptr<const QrGrid> qrMatrix(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const std::vector<std::uint8_t> bytes(utf8.begin(), utf8.end());
    try {
        const auto qr = qrcodegen::QrCode::encodeSegments({qrcodegen::QrSegment::makeBytes(bytes)},
                                                         qrcodegen::QrCode::Ecc::MEDIUM, 1, 40, -1, false);
        auto grid = std::make_shared<QrGrid>();
        grid->size = qr.getSize();
        grid->dark.resize(static_cast<size_t>(grid->size * grid->size));
        for (int r = 0; r < grid->size; ++r) {
            // getModule takes the column first. With size 21, row 2 and column 3 land at index 2 *
            // 21 + 3 = 45.
            for (int c = 0; c < grid->size; ++c) grid->dark[static_cast<size_t>(r * grid->size + c)] = qr.getModule(c, r);
        }
        return grid;
    } catch (const qrcodegen::data_too_long&) {
        return nullptr;
    }
}

}  // namespace tavelko
