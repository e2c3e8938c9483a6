/*
 * Asks once, on construction, whether the device has a camera, and then runs one selfie at a time
 * on request. A good photo leaves through the taken signal and is not kept here; a failed try only
 * changes the note. Both coroutines hold a QPointer to the model and check it after their wait,
 * since the field can be destroyed meanwhile.
 */
#include "ui/salesperson/signup/seller_selfie_field_model.h"

#include "core/async.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/salesperson_signup_texts.h"
#include "platform/shop_photo_camera.h"
#include "providers/shop_photo_camera_providers.h"
#include "providers/ui_container.h"

#include <QPointer>

namespace tavelko {

SellerSelfieFieldModel::SellerSelfieFieldModel(QObject* parent) : SellerSelfieFieldModel(uiContainer(), parent) {}

SellerSelfieFieldModel::SellerSelfieFieldModel(Container& container, QObject* parent)
    : ViewModel(container, parent), camera_(container.readShared(shopPhotoCameraProvider)) {
    launchGuarded(askCamera(), [] {});
}

SellerSelfieFieldModel::~SellerSelfieFieldModel() = default;

QCoro::Task<void> SellerSelfieFieldModel::askCamera() {
    QPointer<SellerSelfieFieldModel> self(this);
    // This copy keeps the camera alive through the wait even if the model is destroyed.
    auto camera = camera_;
    const bool has = co_await camera->hasCamera();
    if (!self) co_return;
    self->cameraKnown_ = true;
    self->hasCamera_ = has;
    Q_EMIT self->changed();
}

void SellerSelfieFieldModel::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Q_EMIT changed();
}

QString SellerSelfieFieldModel::note() const {
    const SalespersonSignupTexts& s = t().salespersonSignup();
    return failed_ ? s.suSelfieFailed() : s.suSelfieHint();
}

QString SellerSelfieFieldModel::imageSource(const QByteArray& jpeg) {
    if (jpeg.isEmpty()) return {};
    return QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(jpeg.toBase64());
}

void SellerSelfieFieldModel::take() {
    // hasCamera_ starts false, so a request before the camera has answered is ignored as well.
    if (!enabled_ || !hasCamera_ || taking_) return;
    launchGuarded(takeAsync(), [self = QPointer<SellerSelfieFieldModel>(this)] {
        if (!self) return;
        self->taking_ = false;
        self->failed_ = true;
        Q_EMIT self->changed();
    });
}

QCoro::Task<void> SellerSelfieFieldModel::takeAsync() {
    QPointer<SellerSelfieFieldModel> self(this);
    taking_ = true;
    failed_ = false;
    Q_EMIT changed();
    // Runs on each way out and emits changed, which is why the failure branch below sets failed_
    // without a signal of its own.
    const ClearOnExit notTaking(self, [](SellerSelfieFieldModel& m) {
        m.taking_ = false;
        Q_EMIT m.changed();
    });
    auto camera = camera_;
    const std::optional<QImage> photo = co_await camera->takeSelfie();
    if (!self) co_return;
    // No photo and a photo that gives no JPEG both end as a failed try.
    const std::optional<QByteArray> jpeg = photo ? uploadJpeg(*photo) : std::nullopt;
    if (!jpeg) {
        failed_ = true;
        co_return;
    }
    Q_EMIT taken(*jpeg);
}

}  // namespace tavelko
