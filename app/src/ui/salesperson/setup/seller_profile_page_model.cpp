/*
 * Holds the form for the seller card between two coroutines: loadAsync fills the fields from the
 * server's card, and saveAsync sends them back. Edits in between live only here, and each change
 * is announced through the one changed() signal, from which the page rereads phase, errors and
 * readiness. Both coroutines hold the model through a QPointer and test it after a wait, because
 * the page can be destroyed while a call is under way. A session that stops being a salesperson's
 * closes the page from the side, whatever the form is doing.
 */
#include "ui/salesperson/setup/seller_profile_page_model.h"

#include "core/async.h"
#include "data/session/session_controller.h"
#include "providers/page_stack.h"
#include "providers/salesperson_api_providers.h"
#include "providers/seller_setup_providers.h"
#include "providers/session_providers.h"
#include "providers/ui_container.h"
#include "ui/salesperson/notices/pages_closer.h"
#include "ui/salesperson/signup/seller_signup_model.h"
#include "ui/salesperson/signup/seller_signup_text.h"

#include <QPointer>

namespace tavelko {

SellerProfilePageModel::SellerProfilePageModel(QObject* parent) : SellerProfilePageModel(uiContainer(), parent) {}

SellerProfilePageModel::SellerProfilePageModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      session_(container.readShared(sessionControllerProvider)),
      pages_(container.readShared(pageStackProvider)) {
    // The callback keeps a bare this, so the subscription must not outlive the model.
    sessionSub_ = session_->states().subscribe([this](const SessionStatePtr&) { followSession(); });
    load();
}

// Reset in the body, while the members that followSession reads are still alive.
SellerProfilePageModel::~SellerProfilePageModel() { sessionSub_.reset(); }

void SellerProfilePageModel::setPageId(int id) {
    if (id == pageId_) return;
    pageId_ = id;
    Q_EMIT changed();
    // followSession does nothing while pageId_ is negative, so a session that changed before the
    // id arrived is caught here.
    followSession();
}

void SellerProfilePageModel::followSession() {
    // closing_ is never cleared, so further session changes do not schedule a second close.
    if (closing_ || pageId_ < 0 || session_->state()->is<SessionSalesperson>()) return;
    closing_ = true;
    closePageAndAboveLater(this, pages_, pageId_);
}

SellerProfilePageModel::Phase SellerProfilePageModel::phase() const {
    if (loading_) return Phase::Loading;
    // A card from an earlier load keeps the form up even when a later load or save fails; Problem
    // means no card was ever loaded.
    return card_ ? Phase::Form : Phase::Problem;
}

void SellerProfilePageModel::setName(const QString& typed) {
    // The field stops at the limit as the person counts characters; the check counts code
    // points, so a name can still be too long for it.
    const QString name = SellerSignupModel::cutToCharacters(typed, kSellerNameLimit);
    // Typing that is cut back to the held name changes nothing, so a problem on show stays.
    if (name == name_) return;
    name_ = name;
    problem_.reset();
    Q_EMIT changed();
}

void SellerProfilePageModel::setCompany(const QString& typed) {
    const QString company = SellerSignupModel::cutToCharacters(typed, kSellerCompanyLimit);
    if (company == company_) return;
    company_ = company;
    problem_.reset();
    Q_EMIT changed();
}

QString SellerProfilePageModel::nameError() const { return sellerTextErrorText(t(), name_, kSellerNameLimit, true); }

QString SellerProfilePageModel::companyError() const {
    return sellerTextErrorText(t(), company_, kSellerCompanyLimit, false);
}

bool SellerProfilePageModel::photoKept() const { return !newSelfie_ && card_ && card_->selfieFileId; }

// Also the gate against a second save, since saving_ makes it false. card_ is tested before its
// selfieFileId is read, and a photo may be either a new one or the card's own.
bool SellerProfilePageModel::ready() const {
    return !loading_ && !saving_ && card_ && !sellerTextProblem(name_, kSellerNameLimit, true) &&
           !sellerTextProblem(company_, kSellerCompanyLimit, false) && (newSelfie_ || card_->selfieFileId);
}

// An upload's problem comes first; a Problem with neither kind set reads as unavailable.
QString SellerProfilePageModel::problemText() const {
    if (!problem_) return {};
    if (problem_->upload) return sellerProblemText(t(), *problem_->upload, problem_->retryAfter);
    return sellerCallProblemText(t(), problem_->call.value_or(SellerCallFailure::unavailable));
}

void SellerProfilePageModel::takeSelfie(const QByteArray& jpeg) {
    // A photo taken during a save is ignored: saveAsync would otherwise store the earlier photo's
    // file id as if it were the new one's.
    if (saving_ || jpeg.isEmpty()) return;
    newSelfie_ = jpeg;
    // The id belongs to the photo being replaced; kept, it would make the next save skip the
    // upload and send the old picture.
    uploadedSelfieId_.reset();
    problem_.reset();
    Q_EMIT changed();
}

void SellerProfilePageModel::load() {
    QPointer<SellerProfilePageModel> self(this);
    launchGuarded(loadAsync(), [self] {
        if (!self) return;
        // An exception skips the line in loadAsync that ends loading, so it is ended here.
        self->loading_ = false;
        self->problem_ = Problem{SellerCallFailure::unavailable, std::nullopt, std::nullopt};
        Q_EMIT self->changed();
    });
}

QCoro::Task<void> SellerProfilePageModel::loadAsync() {
    // A load during a save would replace the fields that the save is about to read.
    if (saving_) co_return;
    // With load 1 still waiting, a second call raises loads_ to 2; when the first answer comes, 2
    // != 1 and it returns, leaving loading_ true for load 2.
    const qint64 mine = ++loads_;
    loading_ = true;
    problem_.reset();
    Q_EMIT changed();
    QPointer<SellerProfilePageModel> self(this);
    std::shared_ptr<SalespersonApi> api = container().readShared(salespersonApiProvider);
    const FeedResult<SellerCardData> answer = co_await api->myCard();
    if (!self || self->loads_ != mine) co_return;
    self->loading_ = false;
    if (const auto* data = std::get_if<FeedData<SellerCardData>>(&answer)) {
        // The card replaces whatever was typed in both fields, but a new selfie not yet saved is
        // kept.
        self->card_ = data->value;
        self->name_ = data->value.name.value_or(QString());
        self->company_ = data->value.company.value_or(QString());
    } else {
        self->problem_ = Problem{sellerCallFailureOf(answer), std::nullopt, std::nullopt};
    }
    Q_EMIT self->changed();
}

void SellerProfilePageModel::save() {
    if (!ready()) return;
    QPointer<SellerProfilePageModel> self(this);
    launchGuarded(saveAsync(), [self] {
        if (!self) return;
        self->problem_ = Problem{SellerCallFailure::unavailable, std::nullopt, std::nullopt};
        Q_EMIT self->changed();
    });
}

QCoro::Task<void> SellerProfilePageModel::saveAsync() {
    // Checked again because this coroutine is public and can be started without save().
    if (!ready()) co_return;
    QPointer<SellerProfilePageModel> self(this);
    saving_ = true;
    problem_.reset();
    Q_EMIT changed();
    // Whatever way this ends, short of closing the page, the form is usable again.
    const ClearOnExit clearSaving(self, [](SellerProfilePageModel& m) {
        if (!m.saving_) return;
        m.saving_ = false;
        Q_EMIT m.changed();
    });
    Container& c = container();
    // An id already uploaded for the new selfie wins over the card's. If the new selfie has no id
    // yet, this holds the card's old id only until the upload below replaces it.
    std::optional<QString> selfieId = uploadedSelfieId_ ? uploadedSelfieId_ : card_->selfieFileId;
    // After a save that failed past the upload, the id is still held, so the retry goes straight
    // to saveCard.
    if (newSelfie_ && !uploadedSelfieId_) {
        // This local copy keeps the controller alive through the wait even if the model, and
        // session_ with it, is destroyed.
        std::shared_ptr<SessionController> session = session_;
        const PhotoUploadOutcome upload =
            co_await session->uploadShopPhoto(ShopPhotoPurpose::sellerSelfie, *newSelfie_);
        if (!self) co_return;
        if (!upload.fileId) {
            // An answer with neither a file id nor a problem counts as unavailable.
            const CreateShopProblem problem = upload.problem.value_or(CreateShopProblem::unavailable);
            self->problem_ = Problem{std::nullopt, problem, upload.retryAfter};
            // A photo the server refused must be taken again.
            if (problem == CreateShopProblem::photoRejected) self->newSelfie_.reset();
            co_return;
        }
        self->uploadedSelfieId_ = upload.fileId;
        selfieId = upload.fileId;
    }
    if (!selfieId) co_return;
    const QString name = cleanSellerLine(name_);
    const QString cleanCompany = cleanSellerLine(company_);
    // An empty company is sent as no value; loadAsync turns a missing one back into an empty
    // string.
    const std::optional<QString> company = cleanCompany.isEmpty() ? std::nullopt : std::optional(cleanCompany);
    std::shared_ptr<SalespersonApi> api = c.readShared(salespersonApiProvider);
    const FeedResult<SellerCardData> answer = co_await api->saveCard(company, name, *selfieId);
    if (!self) co_return;
    if (std::holds_alternative<FeedData<SellerCardData>>(answer)) {
        // Invalidated before the close, so code that resumes when the page closes finds the setup
        // state already marked stale.
        invalidateSellerSetup(c);
        // This true is the value openSellerProfilePage returns to its caller.
        self->pages_->close(self->pageId_, true);
        co_return;
    }
    // After other failures, such as offline, the uploaded id is kept and the next save reuses it.
    self->problem_ = Problem{sellerCallFailureOf(answer), std::nullopt, std::nullopt};
    // The server may not have kept the file: the next save uploads the photo again.
    if (std::holds_alternative<FeedUnavailable>(answer)) self->uploadedSelfieId_.reset();
}

}  // namespace tavelko
