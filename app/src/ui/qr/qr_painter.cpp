#include "ui/qr/qr_painter.h"

#include <QPainter>
#include <QPainterPath>

namespace tavelko {

QrPainter::QrPainter(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(false);
    setOpaquePainting(true);
}

void QrPainter::setEncoder(Encoder encoder) {
    encoder_ = std::move(encoder);
    encoded_ = false;
}

void QrPainter::setText(const QString& text) {
    // The kept grid: the same text neither encodes nor paints again.
    if (encoded_ && text == text_) return;
    text_ = text;
    // Whatever the encoder fails on, the view shows its notice: a throw here would leave
    // through the QML engine into the event loop.
    try {
        grid_ = encoder_ ? encoder_(text) : nullptr;
    } catch (...) {
        grid_.reset();
    }
    encoded_ = true;
    Q_EMIT gridChanged();
    update();
}

void QrPainter::paint(QPainter* painter) {
    const qreal side = width();
    painter->fillRect(QRectF(0, 0, width(), height()), Qt::white);
    if (!grid_) return;
    const int n = grid_->size;
    const qreal m = side / (n + 8);
    QPainterPath path;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            if (grid_->at(r, c)) path.addRect(QRectF((c + 4) * m, (r + 4) * m, m, m));
        }
    }
    // Overlapping squares of one path must all count as inside.
    path.setFillRule(Qt::WindingFill);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillPath(path, Qt::black);
}

}  // namespace tavelko
