/*
 * Presents the seller's details from the current row and runs the photo through its load. show()
 * starts showAsync(), which downloads the bytes, decodes them and puts the image in the shared
 * SellerPhotoStore; the card keeps only the key, from which photoSource() builds the address.
 * requested_ ties a running download to its photo id, so drop() clears it to disown that download.
 */
#include "ui/restock/offer_seller_card_model.h"

#include "core/async.h"
#include "core/overloaded.h"
#include "domain/restock_offer.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/restock_texts.h"
#include "providers/restock_providers.h"
#include "ui/restock/seller_photo_image_provider.h"

#include <QQmlEngine>

namespace tavelko {

OfferSellerCardModel::OfferSellerCardModel(Container& container, QObject* parent)
    : QObject(parent), container_(container) {}

// The store outlives the card, so the image must be taken out of it here.
OfferSellerCardModel::~OfferSellerCardModel() { releasePhoto(); }

const AppLocalizations& OfferSellerCardModel::t() const { return texts_ ? *texts_ : englishTexts(); }

void OfferSellerCardModel::setTexts(const AppLocalizations* texts) {
    if (texts == texts_) return;
    texts_ = texts;
    Q_EMIT changed();
}

void OfferSellerCardModel::setRow(const std::optional<db::RestockQuoteRow>& row) {
    // The old id is read before row_ is overwritten. A refreshed row with the same id keeps the
    // loaded photo; a changed one goes through drop(), which emits changed() itself.
    const auto before = row_ ? row_->sellerSelfieFileId : std::nullopt;
    row_ = row;
    const auto after = row_ ? row_->sellerSelfieFileId : std::nullopt;
    if (before != after) {
        drop();
        return;
    }
    Q_EMIT changed();
}

bool OfferSellerCardModel::shown() const { return row_ && row_->sellerPhone.has_value(); }

QString OfferSellerCardModel::name() const {
    if (!row_) return {};
    if (row_->sellerName) return *row_->sellerName;
    if (row_->salespersonName) return *row_->salespersonName;
    return t().restock().rsASalesperson();
}

QString OfferSellerCardModel::company() const {
    // With only salespersonName set, name() already shows it, so the company line stays empty
    // instead of repeating it.
    if (!row_ || !row_->sellerName || !row_->salespersonName) return {};
    return *row_->salespersonName;
}

QString OfferSellerCardModel::phone() const { return row_ ? row_->sellerPhone.value_or(QString()) : QString(); }

// A stored id that fails the format check counts as no photo: hasPhotoPart() is false and show()
// does nothing.
std::optional<QString> OfferSellerCardModel::fileId() const {
    if (!row_ || !row_->sellerSelfieFileId || !OfferSeller::isFileId(*row_->sellerSelfieFileId)) return std::nullopt;
    return row_->sellerSelfieFileId;
}

QString OfferSellerCardModel::photoSource() const {
    if (photoKey_.isEmpty()) return {};
    return QStringLiteral("image://") + QString::fromLatin1(SellerPhotoImageProvider::kId) + QLatin1Char('/') +
           photoKey_;
}

QString OfferSellerCardModel::problemText() const {
    switch (note_) {
        case PhotoNote::none: return {};
        case PhotoNote::offline: return t().restock().rsPhotoOffline();
        case PhotoNote::unavailable: return t().restock().rsPhotoUnavailable();
    }
    return {};
}

// Emits nothing, so a caller that keeps the card alive must emit changed() afterwards.
void OfferSellerCardModel::releasePhoto() {
    if (!photoKey_.isEmpty()) SellerPhotoStore::instance().remove(photoKey_);
    photoKey_.clear();
    photoBroken_ = false;
}

void OfferSellerCardModel::drop() {
    releasePhoto();
    // A disowned download returns without touching loading_, so the flag has to be cleared here or
    // show() would stay blocked.
    loading_ = false;
    note_ = PhotoNote::none;
    requested_.reset();
    Q_EMIT changed();
}

void OfferSellerCardModel::show() {
    if (!fileId() || loading_) return;
    QPointer<OfferSellerCardModel> self(this);
    launchGuarded(showAsync(), [self] {
        if (!self) return;
        self->loading_ = false;
        self->note_ = PhotoNote::unavailable;
        Q_EMIT self->changed();
    });
}

QCoro::Task<void> OfferSellerCardModel::showAsync() {
    // The card can go during the download, so members are reached through self after the co_await,
    // not through this.
    QPointer<OfferSellerCardModel> self(this);
    const auto id = fileId();
    if (!id || loading_) co_return;
    releasePhoto();
    loading_ = true;
    note_ = PhotoNote::none;
    requested_ = id;
    Q_EMIT changed();
    // Holding the fetcher in the coroutine keeps it alive until the download ends, even if the
    // card goes first.
    std::shared_ptr<SellerSelfieFetcher> fetcher = container_.readShared(sellerSelfieFetcherProvider);
    const ApiResult result = co_await fetcher->fetch(*id);
    // Gone, hidden or shown for another photo meanwhile: the answer is not ours any more.
    if (!self || self->requested_ != id) co_return;
    self->loading_ = false;
    std::visit(overloaded{
                   [&](const ApiOk& ok) {
                       const QImage image = decodeSellerPhoto(ok.bytes);
                       if (image.isNull()) {
                           // hasPhoto() is now true while photoSource() stays empty, which tells
                           // undecodable bytes from a failed download.
                           self->photoBroken_ = true;
                       } else {
                           // The engine is looked up on the parent, because the card itself is
                           // made in C++. The provider is installed before changed() makes the new
                           // address visible, so that the address can be resolved.
                           SellerPhotoImageProvider::installOn(qmlEngine(self->parent()));
                           self->photoKey_ = SellerPhotoStore::instance().put(image);
                       }
                   },
                   [&](const ApiOffline&) { self->note_ = PhotoNote::offline; },
                   [&](const auto&) { self->note_ = PhotoNote::unavailable; },
               },
               result);
    Q_EMIT self->changed();
}

}  // namespace tavelko
