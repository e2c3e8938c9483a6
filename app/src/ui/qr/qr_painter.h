#pragma once

#include "ui/qr/qr_matrix.h"

#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavelko {

// Paints a text as a QR square: white ground, a quiet zone of 4 modules, every dark module
// in one path filled once without anti-aliasing, so neighbouring squares join without
// seams. Encodes only when the text changes.
class QrPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY gridChanged)
    // Modules per side; 0 when the text does not fit a QR symbol.
    Q_PROPERTY(int moduleCount READ moduleCount NOTIFY gridChanged)
    Q_PROPERTY(bool tooLong READ tooLong NOTIFY gridChanged)

public:
    explicit QrPainter(QQuickItem* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    int moduleCount() const { return grid_ ? grid_->size : 0; }
    bool tooLong() const { return encoded_ && !grid_; }
    const std::shared_ptr<const QrGrid>& grid() const { return grid_; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void gridChanged();

private:
    QString text_;
    bool encoded_ = false;
    std::shared_ptr<const QrGrid> grid_;
};

}  // namespace tavelko
