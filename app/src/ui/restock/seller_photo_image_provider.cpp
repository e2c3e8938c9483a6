#include "ui/restock/seller_photo_image_provider.h"

#include <QBuffer>
#include <QImageReader>
#include <QQmlEngine>

namespace tavelko {

SellerPhotoStore& SellerPhotoStore::instance() {
    static SellerPhotoStore store;
    return store;
}

QString SellerPhotoStore::put(QImage image) {
    const QString key = QStringLiteral("p") + QString::number(next_++);
    images_.insert(key, std::move(image));
    return key;
}

void SellerPhotoStore::remove(const QString& key) { images_.remove(key); }

QImage SellerPhotoImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QImage image = SellerPhotoStore::instance().get(id);
    if (!image.isNull() && requestedSize.isValid()) {
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (size) *size = image.size();
    return image;
}

void SellerPhotoImageProvider::installOn(QQmlEngine* engine) {
    if (!engine || engine->imageProvider(QString::fromLatin1(kId))) return;
    engine->addImageProvider(QString::fromLatin1(kId), new SellerPhotoImageProvider);
}

QImage decodeSellerPhoto(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (full.isValid() && full.width() > 0) {
        reader.setScaledSize(QSize(600, qMax(1, qRound(600.0 * full.height() / full.width()))));
    }
    QImage image = reader.read();
    return image;
}

}  // namespace tavelko
