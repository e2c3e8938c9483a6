#include "ui/auth/create_shop_model.h"

#include "core/async.h"
#include "data/session/session_controller.h"
#include "domain/shop_location.h"
#include "domain/upi_intent.h"
#include "l10n/app_localizations.h"
#include "l10n/refusal_code_text.h"
#include "l10n/texts/refusals_texts.h"
#include "l10n/texts/sign_in_texts.h"
#include "providers/location_providers.h"
#include "providers/session_providers.h"
#include "providers/ui_container.h"
#include "ui/auth/sign_in_texts.h"

#include <QPointer>

namespace tavelko {

namespace {

qsizetype codePoints(const QString& s) { return s.toUcs4().size(); }

}  // namespace

CreateShopModel::CreateShopModel(QObject* parent) : CreateShopModel(uiContainer(), parent) {}

CreateShopModel::CreateShopModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      session_(container.readShared(sessionControllerProvider)),
      areaLookup_(container.readShared(areaLookupProvider)) {}

QString CreateShopModel::progressText() const { return texts() ? texts()->signIn().csProgress(step_ + 1) : QString(); }

QString CreateShopModel::heading() const {
    if (!texts()) return {};
    switch (step_) {
        case 0: return texts()->signIn().csHeadingAbout();
        case 1: return texts()->signIn().csHeadingWhere();
        case 2: return texts()->signIn().csHeadingPhotos();
        default: return texts()->signIn().csHeadingWho();
    }
}

void CreateShopModel::edited() {
    problem_.reset();
    retryAfter_.reset();
    Q_EMIT changed();
}

QString CreateShopModel::cutToLimit(const QString& text, int limit) {
    const QList<uint> points = text.toUcs4();
    if (points.size() <= limit) return text;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), limit);
}

QString CreateShopModel::countText(const QString& text, int limit) {
    const qsizetype n = codePoints(text);
    if (n < limit - kCountShownWithin) return {};
    return QString::number(n) + QLatin1Char('/') + QString::number(limit);
}

void CreateShopModel::setName(const QString& v) {
    const QString cut = cutToLimit(v, kNameLimit);
    if (cut == name_) return;
    name_ = cut;
    edited();
}
void CreateShopModel::setUpi(const QString& v) {
    if (v == upi_) return;
    upi_ = v;
    edited();
}
void CreateShopModel::setLocation(const QString& v) {
    if (v == location_) return;
    location_ = v;
    edited();
}
void CreateShopModel::setArea(const QString& v) {
    const QString cut = cutToLimit(v, kAreaLimit);
    if (cut == area_) return;
    area_ = cut;
    edited();
}
void CreateShopModel::setAddress(const QString& v) {
    const QString cut = cutToLimit(v, kAddressLimit);
    if (cut == address_) return;
    address_ = cut;
    edited();
}
void CreateShopModel::setLocating(bool locating) {
    if (locating == locating_) return;
    locating_ = locating;
    Q_EMIT changed();
}

void CreateShopModel::locationFilled() {
    if (creating_ || !parseShopLocation(location_).location()) return;
    locationFromDevice_ = location_;
    launchGuarded(lookUpArea(), [] {});
}

QCoro::Task<void> CreateShopModel::lookUpArea() {
    const LocationParse parsed = parseShopLocation(location_);
    const ShopLocation* point = parsed.location();
    if (!point) co_return;
    const QString looked = location_;
    QPointer<CreateShopModel> self(this);
    auto lookup = areaLookup_;
    const std::optional<QString> area =
        co_await lookup->areaFor(point->latitude().toDouble(), point->longitude().toDouble());
    // A name the user typed meanwhile, or a location changed meanwhile, stays as it is.
    if (!self || !area || self->creating_ || self->location_ != looked || !self->area_.trimmed().isEmpty()) co_return;
    self->setArea(*area);
}

void CreateShopModel::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    Q_EMIT changed();
}
void CreateShopModel::setShareLowStock(bool v) {
    if (v == shareLowStock_) return;
    shareLowStock_ = v;
    Q_EMIT changed();
}

QString CreateShopModel::plainTextError(const QString& text, int limit, const AppLocalizations& texts) {
    const QString clean = text.simplified();
    if (codePoints(clean) > limit) return texts.signIn().csTooLong(limit);
    if (clean.contains(QLatin1Char('<')) || clean.contains(QLatin1Char('>'))) return texts.signIn().csPlainChars();
    return {};
}

QString CreateShopModel::nameError() const {
    if (!texts() || name_.isEmpty()) return {};
    if (name_.trimmed().isEmpty()) return texts()->signIn().csNameEmpty();
    return plainTextError(name_, kNameLimit, *texts());
}

QString CreateShopModel::upiError() const {
    if (!texts() || upi_.trimmed().isEmpty()) return {};
    return normalizeVpa(upi_) ? QString() : texts()->refusals().rfEnterUpiId();
}

QString CreateShopModel::locationError() const {
    if (!texts() || location_.trimmed().isEmpty()) return {};
    const LocationParse parsed = parseShopLocation(location_);
    return parsed.error() ? refusalCodeText(*parsed.error(), *texts()) : QString();
}

QString CreateShopModel::areaError() const { return texts() ? plainTextError(area_, kAreaLimit, *texts()) : QString(); }
QString CreateShopModel::addressError() const {
    return texts() ? plainTextError(address_, kAddressLimit, *texts()) : QString();
}

bool CreateShopModel::stepOneReady() const {
    return !name_.trimmed().isEmpty() && nameError().isEmpty() && upiError().isEmpty();
}
bool CreateShopModel::stepTwoReady() const {
    return locationError().isEmpty() && areaError().isEmpty() && addressError().isEmpty();
}

bool CreateShopModel::stepReady() const {
    switch (step_) {
        case 0: return stepOneReady();
        case 1: return stepTwoReady();
        case 2: return true;
        default: return !creating_ && stepOneReady() && stepTwoReady();
    }
}

bool CreateShopModel::canLeave() const { return session_->canLeaveShopSignup(); }
bool CreateShopModel::canGoBack() const { return step_ > 0 || canLeave(); }

QString CreateShopModel::createText() const {
    if (!texts()) return {};
    return creating_ ? texts()->signIn().csCreating() : texts()->signIn().csCreate();
}

QString CreateShopModel::problemText() const {
    if (!texts() || !problem_) return {};
    return createShopProblemText(*problem_, *texts(), retryAfter_);
}

void CreateShopModel::goTo(int step) {
    step_ = std::clamp(step, 0, 3);
    problem_.reset();
    retryAfter_.reset();
    Q_EMIT changed();
}

void CreateShopModel::next() {
    if (step_ < 3 && stepReady()) goTo(step_ + 1);
}

void CreateShopModel::back() {
    if (creating_) return;
    if (step_ > 0) {
        goTo(step_ - 1);
    } else if (canLeave()) {
        session_->leaveShopSignup();
    }
}

void CreateShopModel::create() {
    launchGuarded(createAsync(), [self = QPointer<CreateShopModel>(this)] {
        if (self) self->actionFailed();
    });
}

void CreateShopModel::actionFailed() {
    creating_ = false;
    problem_ = CreateShopProblem::unavailable;
    retryAfter_.reset();
    Q_EMIT changed();
}

QCoro::Task<void> CreateShopModel::createAsync() {
    if (creating_ || !stepOneReady() || !stepTwoReady()) co_return;
    creating_ = true;
    problem_.reset();
    retryAfter_.reset();
    Q_EMIT changed();
    NewShopForm form;
    form.shopName = name_;
    form.upiText = upi_;
    form.locationText = location_;
    form.discoverableByCustomers = visible_;
    form.area = area_;
    form.address = address_;
    form.locationFromGps = !locationFromDevice_.isEmpty() && location_ == locationFromDevice_;
    form.shareLowStock = shareLowStock_;
    QPointer<CreateShopModel> self(this);
    auto session = session_;
    const CreateShopOutcome outcome = co_await session->createShop(std::move(form));
    if (!self) co_return;
    creating_ = false;
    problem_ = outcome.problem;
    retryAfter_ = outcome.retryAfter;
    Q_EMIT changed();
}

void CreateShopModel::leave() {
    if (!creating_) session_->leaveShopSignup();
}

void CreateShopModel::useDifferentNumber() {
    if (creating_) return;
    launchGuarded(session_->abandonSignIn(), [self = QPointer<CreateShopModel>(this)] {
        if (self) self->actionFailed();
    });
}

}  // namespace tavelko
