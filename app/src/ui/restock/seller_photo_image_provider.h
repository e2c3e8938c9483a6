#pragma once

#include <QHash>
#include <QImage>
#include <QQuickImageProvider>
#include <QString>

class QQmlEngine;

namespace tavelko {

// The salesperson photos on screen, held in memory only: a card puts its decoded photo in
// under a key of its own and takes it out when the photo is hidden or the card goes.
// Nothing here touches a disk.
class SellerPhotoStore {
public:
    static SellerPhotoStore& instance();
    // The key to use in "image://restock-seller/<key>".
    QString put(QImage image);
    void remove(const QString& key);
    QImage get(const QString& key) const { return images_.value(key); }
    bool holds(const QString& key) const { return images_.contains(key); }
    qsizetype size() const { return images_.size(); }

private:
    QHash<QString, QImage> images_;
    quint64 next_ = 1;
};

// The image provider behind "image://restock-seller/"; the views load its images with
// caching off, so a photo lives no longer than its card holds it.
class SellerPhotoImageProvider : public QQuickImageProvider {
public:
    static constexpr const char* kId = "restock-seller";
    SellerPhotoImageProvider() : QQuickImageProvider(QQmlImageProviderBase::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // Adds the provider to the engine once.
    static void installOn(QQmlEngine* engine);
};

// The photo decoded at a width of 600 pixels; a null image when the bytes are no image.
QImage decodeSellerPhoto(const QByteArray& bytes);

}  // namespace tavelko
