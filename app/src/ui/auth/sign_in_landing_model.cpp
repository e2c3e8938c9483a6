#include "ui/auth/sign_in_landing_model.h"

#include "core/async.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/shell_texts.h"
#include "l10n/texts/sign_in_texts.h"
#include "providers/session_providers.h"
#include "providers/ui_container.h"
#include "ui/auth/sign_in_texts.h"

#include <QPointer>

namespace tavelko {

SignInLandingModel::SignInLandingModel(QObject* parent) : SignInLandingModel(uiContainer(), parent) {}

SignInLandingModel::SignInLandingModel(Container& container, QObject* parent)
    : ViewModel(container, parent), session_(container.readShared(sessionControllerProvider)) {
    QPointer<SignInLandingModel> self(this);
    auto take = [self](const SessionStatePtr& s) {
        if (!self || !s) return;
        if (const auto* l = s->as<SessionLanding>(); l && l->kind != self->kind_) {
            self->kind_ = l->kind;
            Q_EMIT self->changed();
        }
    };
    sub_ = session_->states().subscribe(take);
    take(session_->state());
}

QString SignInLandingModel::kindName() const {
    switch (kind_) {
        case LandingKind::sellerOnly: return QStringLiteral("sellerOnly");
        case LandingKind::shopOnly: return QStringLiteral("shopOnly");
        case LandingKind::noSeller: return QStringLiteral("noSeller");
        case LandingKind::cannotSignIn: return QStringLiteral("cannotSignIn");
    }
    return {};
}

QString SignInLandingModel::icon() const {
    switch (kind_) {
        case LandingKind::sellerOnly: return QStringLiteral("storefront");
        case LandingKind::shopOnly:
        case LandingKind::noSeller: return QStringLiteral("local_shipping");
        case LandingKind::cannotSignIn: return QStringLiteral("block");
    }
    return {};
}

QString SignInLandingModel::title() const {
    if (!texts()) return {};
    switch (kind_) {
        case LandingKind::sellerOnly: return texts()->signIn().landSellerOnlyTitle();
        case LandingKind::shopOnly:
        case LandingKind::noSeller: return texts()->signIn().landNoSellerTitle();
        case LandingKind::cannotSignIn: return texts()->signIn().landCannotTitle();
    }
    return {};
}

QString SignInLandingModel::body() const {
    if (!texts()) return {};
    switch (kind_) {
        case LandingKind::sellerOnly: return texts()->signIn().landSellerOnlyBody();
        case LandingKind::shopOnly: return texts()->signIn().landShopOnlyBody();
        case LandingKind::noSeller: return texts()->signIn().landNoSellerBody();
        case LandingKind::cannotSignIn: return texts()->signIn().landCannotBody();
    }
    return {};
}

QString SignInLandingModel::mainText() const {
    if (!texts()) return {};
    switch (kind_) {
        case LandingKind::sellerOnly: return texts()->signIn().landContinueSeller();
        case LandingKind::shopOnly: return texts()->signIn().landContinueShop();
        case LandingKind::noSeller: return texts()->signIn().landCreateSeller();
        case LandingKind::cannotSignIn: break;
    }
    return {};
}

QString SignInLandingModel::secondText() const {
    if (!texts()) return {};
    if (kind_ == LandingKind::sellerOnly) return texts()->signIn().landCreateShop();
    if (kind_ == LandingKind::shopOnly) return texts()->signIn().landAddSeller();
    return {};
}

QString SignInLandingModel::secondKey() const {
    if (kind_ == LandingKind::sellerOnly) return QStringLiteral("landing-create-shop");
    if (kind_ == LandingKind::shopOnly) return QStringLiteral("landing-add-seller");
    return {};
}

QString SignInLandingModel::problemText() const {
    if (!texts() || !problem_) return {};
    switch (*problem_) {
        case ContinueProblem::offline: return signInProblemText(SignInProblem::offline, *texts());
        case ContinueProblem::tooManyRequests:
            return signInProblemText(SignInProblem::tooManyRequests, *texts(), retryAfter_);
        case ContinueProblem::unavailable: return signInProblemText(SignInProblem::unavailable, *texts());
        case ContinueProblem::notAllowed:
        case ContinueProblem::sessionEnded: return texts()->shell().roleNotAllowed();
    }
    return {};
}

void SignInLandingModel::main() {
    switch (kind_) {
        case LandingKind::noSeller: session_->startSellerSignup(); return;
        case LandingKind::sellerOnly: launchAction(continueAsync(WelcomeRole::Seller)); return;
        case LandingKind::shopOnly: launchAction(continueAsync(WelcomeRole::Shopkeeper)); return;
        case LandingKind::cannotSignIn: return;
    }
}

QCoro::Task<void> SignInLandingModel::continueAsync(WelcomeRole role) {
    if (busy_) co_return;
    busy_ = true;
    problem_.reset();
    retryAfter_.reset();
    Q_EMIT changed();
    QPointer<SignInLandingModel> self(this);
    auto session = session_;
    const ContinueOutcome outcome = co_await session->continueAs(role);
    if (!self) co_return;
    busy_ = false;
    problem_ = outcome.problem;
    retryAfter_ = outcome.retryAfter;
    Q_EMIT changed();
}

void SignInLandingModel::second() {
    if (busy_) return;
    if (kind_ == LandingKind::sellerOnly) session_->startShopSignup();
    if (kind_ == LandingKind::shopOnly) session_->startSellerSignup();
}

void SignInLandingModel::useDifferentNumber() {
    if (busy_) return;
    launchAction(session_->abandonSignIn());
}

void SignInLandingModel::launchAction(QCoro::Task<void>&& task) {
    launchGuarded(std::move(task), [self = QPointer<SignInLandingModel>(this)] {
        if (!self) return;
        self->busy_ = false;
        self->problem_ = ContinueProblem::unavailable;
        self->retryAfter_.reset();
        Q_EMIT self->changed();
    });
}

}  // namespace tavelko
