#pragma once

#include "ui/qr/qr_matrix.h"

#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tavelko {

// Paints a text as a QR square: white ground, a quiet zone of 4 modules, every dark module
// in one path filled once without anti-aliasing, so neighbouring squares join without
// seams. Encodes only when the text changes.
class QrPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY gridChanged)
    // Modules per side; 0 when the text could not be drawn.
    Q_PROPERTY(int moduleCount READ moduleCount NOTIFY gridChanged)
    Q_PROPERTY(bool tooLong READ tooLong NOTIFY gridChanged)

public:
    // Turns a text into its grid; nothing, or a throw, when it cannot.
    using Encoder = std::function<std::shared_ptr<const QrGrid>(const QString&)>;

    explicit QrPainter(QQuickItem* parent = nullptr);

    // Another encoder than qrMatrix; the next text is encoded with it.
    void setEncoder(Encoder encoder);

    QString text() const { return text_; }
    void setText(const QString& text);
    int moduleCount() const { return grid_ ? grid_->size : 0; }
    bool tooLong() const { return encoded_ && !grid_; }
    const std::shared_ptr<const QrGrid>& grid() const { return grid_; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void gridChanged();

private:
    Encoder encoder_ = qrMatrix;
    QString text_;
    bool encoded_ = false;
    std::shared_ptr<const QrGrid> grid_;
};

}  // namespace tavelko
