/*
 * Collects the signup's details step by step, lets the person go on only when the current step is
 * ready, and finally creates the account through the session. Creation has two stages: the selfie
 * is uploaded for a file id, then the form is sent with that id. The id is kept between tries, so
 * a retry can skip the upload. While creating_ is set, the setters for the details sent refuse
 * changes, so what was checked is what gets sent.
 */
#include "ui/salesperson/signup/seller_signup_model.h"

#include "core/async.h"
#include "data/session/session_controller.h"
#include "domain/catalog.h"
#include "l10n/app_localizations.h"
#include "l10n/catalog_text.h"
#include "l10n/texts/salesperson_signup_texts.h"
#include "platform/shop_photo_camera.h"
#include "providers/session_providers.h"
#include "providers/shop_photo_camera_providers.h"
#include "providers/ui_container.h"
#include "ui/salesperson/signup/seller_signup_text.h"

#include <QPointer>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace tavelko {

SellerSignupModel::SellerSignupModel(QObject* parent) : SellerSignupModel(uiContainer(), parent) {}

SellerSignupModel::SellerSignupModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      session_(container.readShared(sessionControllerProvider)),
      camera_(container.readShared(shopPhotoCameraProvider)) {
    if (const auto phone = session_->signInPhone()) phoneText_ = QStringLiteral("+91 ") + *phone;
    launchGuarded(askCamera(), [] {});
}

SellerSignupModel::~SellerSignupModel() = default;

QCoro::Task<void> SellerSignupModel::askCamera() {
    QPointer<SellerSignupModel> self(this);
    auto camera = camera_;
    // Until this answers, hasCamera_ is false and the photo step does not count as ready.
    const bool has = co_await camera->hasCamera();
    if (!self) co_return;
    self->hasCamera_ = has;
    Q_EMIT self->changed();
}

QString SellerSignupModel::progressText() const { return t().salespersonSignup().suProgress(step_ + 1, kSteps); }

QString SellerSignupModel::heading() const {
    const SalespersonSignupTexts& s = t().salespersonSignup();
    switch (step_) {
        case 0: return s.suHeadingAbout();
        case 1: return s.suHeadingPhoto();
        case 2: return s.suHeadingWhere();
        case 3: return s.suHeadingSupply();
        default: return s.suHeadingCheck();
    }
}

// Counts grapheme boundaries instead of QChars. With limit 2, an e followed by a combining accent
// and then "ab" has boundaries at 2, 3 and 4, so the cut falls at 3 and the accent stays with its
// letter. Text with fewer characters than the limit comes back whole.
QString SellerSignupModel::cutToCharacters(const QString& text, int limit) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    while (finder.toNextBoundary() != -1) {
        if (++seen == limit) return text.left(finder.position());
    }
    return text;
}

void SellerSignupModel::clearProblem() {
    problem_.reset();
    retryAfter_.reset();
}

// The problem and its wait are replaced together, so a wait from an earlier problem cannot end up
// in a later sentence.
void SellerSignupModel::setProblem(CreateShopProblem problem, std::optional<qint64> retryAfter) {
    problem_ = problem;
    retryAfter_ = retryAfter;
}

void SellerSignupModel::setName(const QString& v) {
    // The cut comes before the comparison, so typing past the limit gives the stored name again
    // and counts as no change.
    const QString cut = cutToCharacters(v, kSellerNameLimit);
    if (creating_ || cut == name_) return;
    name_ = cut;
    clearProblem();
    Q_EMIT changed();
}

void SellerSignupModel::setCompany(const QString& v) {
    const QString cut = cutToCharacters(v, kSellerCompanyLimit);
    if (creating_ || cut == company_) return;
    company_ = cut;
    clearProblem();
    Q_EMIT changed();
}

QString SellerSignupModel::nameError() const { return sellerTextErrorText(t(), name_, kSellerNameLimit, true); }
QString SellerSignupModel::companyError() const {
    return sellerTextErrorText(t(), company_, kSellerCompanyLimit, false);
}

// Not held back by creating_, unlike the setters for the details; it only decides whether the
// location step is ready.
void SellerSignupModel::setLocationBusy(bool busy) {
    if (busy == locationBusy_) return;
    locationBusy_ = busy;
    Q_EMIT changed();
}

void SellerSignupModel::setRadius(int km) {
    if (creating_ || km == radius_) return;
    radius_ = km;
    Q_EMIT changed();
}

QStringList SellerSignupModel::categories() const { return QStringList(categories_.begin(), categories_.end()); }

void SellerSignupModel::setCategories(const QStringList& codes) {
    // As a set, the same codes in another order or with repeats count as no change.
    std::set<QString> next(codes.begin(), codes.end());
    if (creating_ || next == categories_) return;
    categories_ = std::move(next);
    Q_EMIT changed();
}

QString SellerSignupModel::summaryName() const { return t().salespersonSignup().suSummaryName(cleanSellerLine(name_)); }

QString SellerSignupModel::summaryCompany() const {
    const QString clean = cleanSellerLine(company_);
    return clean.isEmpty() ? QString() : t().salespersonSignup().suSummaryCompany(clean);
}

QString SellerSignupModel::summaryCoverage() const { return t().salespersonSignup().suSummaryCoverage(radius_); }

QString SellerSignupModel::summaryGroupCount() const {
    return t().salespersonSignup().suSummaryGroups(static_cast<qint64>(categories_.size()));
}

QString SellerSignupModel::summaryGroups() const {
    // The set keeps its codes sorted as texts.
    QStringList names;
    for (const QString& code : categories_) names.append(categoryNameOf(code, t()));
    return names.join(QStringLiteral(", "));
}

bool SellerSignupModel::stepReadyAt(int step) const {
    switch (step) {
        case 0:
            return !sellerTextProblem(name_, kSellerNameLimit, true) &&
                   !sellerTextProblem(company_, kSellerCompanyLimit, false);
        case 1: return hasCamera_ && selfie_.has_value();
        case 2: return point_.has_value() && !locationBusy_;
        case 3: return !categories_.empty();
        // The last step checks all the others again, since an earlier one can lose its readiness,
        // and it is never ready while creating.
        default: return !creating_ && stepReadyAt(0) && stepReadyAt(1) && stepReadyAt(2) && stepReadyAt(3);
    }
}

QString SellerSignupModel::createText() const {
    const SalespersonSignupTexts& s = t().salespersonSignup();
    // Asked first, because creating_ is also true during the upload.
    if (uploading_) return s.suUploading();
    if (creating_) return s.suCreating();
    return s.suCreate();
}

QString SellerSignupModel::problemText() const {
    return problem_ ? sellerProblemText(t(), *problem_, retryAfter_) : QString();
}

void SellerSignupModel::go(int step) {
    // Steps run from 0 to 4, so a request for 9 lands on 4. Moving also clears the problem shown.
    step_ = std::clamp(step, 0, kSteps - 1);
    clearProblem();
    Q_EMIT changed();
}

void SellerSignupModel::next() {
    // Does nothing on the last step, where create() takes over.
    if (step_ < kSteps - 1 && stepReady()) go(step_ + 1);
}

void SellerSignupModel::back() {
    if (creating_) return;
    if (step_ == 0) {
        session_->leaveSellerSignup();
        return;
    }
    go(step_ - 1);
}

void SellerSignupModel::useDifferentNumber() {
    if (creating_) return;
    launchGuarded(session_->abandonSignIn(), [self = QPointer<SellerSignupModel>(this)] {
        if (!self) return;
        self->setProblem(CreateShopProblem::unavailable, std::nullopt);
        Q_EMIT self->changed();
    });
}

void SellerSignupModel::takeSelfie(const QByteArray& jpeg) {
    if (creating_ || jpeg.isEmpty()) return;
    selfie_ = jpeg;
    // The stored id belongs to the previous photo; dropping it makes the next create upload this
    // one.
    selfieFileId_.reset();
    clearProblem();
    Q_EMIT changed();
}

void SellerSignupModel::pickPoint(double lat, double lng) {
    if (creating_) return;
    point_ = SellerPoint{lat, lng};
    clearProblem();
    Q_EMIT changed();
}

void SellerSignupModel::create() {
    // If the task fails by an exception, its own resets are skipped; without these the form would
    // stay locked as creating.
    launchGuarded(createAsync(), [self = QPointer<SellerSignupModel>(this)] {
        if (!self) return;
        self->creating_ = false;
        self->uploading_ = false;
        self->setProblem(CreateShopProblem::unavailable, std::nullopt);
        Q_EMIT self->changed();
    });
}

QCoro::Task<void> SellerSignupModel::createAsync() {
    // The readiness check must come before creating_ is set, because the last step is not ready
    // while creating. It also guarantees that the selfie and the point dereferenced below have
    // values.
    if (creating_ || step_ != kSteps - 1 || !stepReady()) co_return;
    creating_ = true;
    clearProblem();
    Q_EMIT changed();
    QPointer<SellerSignupModel> self(this);
    // Keeps the session alive across both waits, whatever happens to the model.
    auto session = session_;
    // An id left from an earlier try goes straight to the create call.
    if (!selfieFileId_) {
        uploading_ = true;
        Q_EMIT changed();
        const PhotoUploadOutcome upload = co_await session->uploadShopPhoto(ShopPhotoPurpose::sellerSelfie, *selfie_);
        if (!self) co_return;
        if (!upload.fileId) {
            creating_ = false;
            uploading_ = false;
            // An upload that brings neither an id nor a problem is treated as unavailable.
            const CreateShopProblem problem = upload.problem.value_or(CreateShopProblem::unavailable);
            setProblem(problem, upload.retryAfter);
            if (problem == CreateShopProblem::photoRejected) {
                // Straight to the photo step, the sentence still shown there.
                selfie_.reset();
                // Set directly, because go() would clear the problem just stored.
                step_ = 1;
            }
            Q_EMIT changed();
            co_return;
        }
        selfieFileId_ = upload.fileId;
    }
    // Cleared before the second wait, so the button's text changes from uploading to creating.
    uploading_ = false;
    Q_EMIT changed();
    NewSellerForm form;
    form.name = name_;
    form.company = company_;
    form.selfieFileId = *selfieFileId_;
    form.point = *point_;
    form.radiusKm = radius_;
    form.categories = categories_;
    const CreateSellerOutcome outcome = co_await session->createSeller(std::move(form));
    if (!self) co_return;
    // Frees the form after success as well as failure; on success nothing else is done here, and
    // the step stays as it is.
    creating_ = false;
    if (outcome.problem) {
        setProblem(*outcome.problem, outcome.retryAfter);
        // Details refused: the next try sends the selfie again.
        if (*outcome.problem == CreateShopProblem::invalid) selfieFileId_.reset();
    }
    Q_EMIT changed();
}

}  // namespace tavelko
