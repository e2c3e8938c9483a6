/*
 * Turns the watched setup status into two card flags and opens the page behind each card. A change
 * of the status emits one signal for both flags, which are worked out afresh at each read. Both
 * buttons run through one coroutine, which invalidates the status after the page closes.
 */
#include "ui/salesperson/notices/seller_setup_banner_model.h"

#include "core/async.h"
#include "providers/lan_providers.h"
#include "providers/page_stack.h"
#include "providers/ui_container.h"
#include "ui/salesperson/setup/seller_setup_pages.h"

#include <QPointer>

namespace tavelko {

SellerSetupBannerModel::SellerSetupBannerModel(QObject* parent) : SellerSetupBannerModel(uiContainer(), parent) {}

SellerSetupBannerModel::SellerSetupBannerModel(Container& container, QObject* parent)
    : ViewModel(container, parent), live_(watchLive(container, sellerSetupProvider)) {
    sub_ = live_->subscribe([this](const auto&) { Q_EMIT changed(); });
}

// Unsubscribes first, while the object is still whole, since the callback emits on it.
SellerSetupBannerModel::~SellerSetupBannerModel() { sub_.reset(); }

std::optional<SellerSetupStatus> SellerSetupBannerModel::status() const {
    // The held value is itself optional, so a status that loaded as empty also comes out as
    // nothing and hides both cards.
    if (live_->failed() || !live_->value()) return std::nullopt;
    return *live_->value();
}

bool SellerSetupBannerModel::locationCard() const {
    const auto s = status();
    // One card stands for two gaps: with a place set but no categories it still shows.
    return s && (s->needsLocation || s->needsCategories);
}

bool SellerSetupBannerModel::profileCard() const {
    const auto s = status();
    return s && s->needsProfile;
}

void SellerSetupBannerModel::openCoverage() {
    QPointer<SellerSetupBannerModel> self(this);
    launchGuarded(openAsync(true), [self] {
        if (self) self->opening_ = false;
    });
}

void SellerSetupBannerModel::openProfile() {
    QPointer<SellerSetupBannerModel> self(this);
    launchGuarded(openAsync(false), [self] {
        if (self) self->opening_ = false;
    });
}

QCoro::Task<void> SellerSetupBannerModel::openAsync(bool coverage) {
    // One flag serves both cards, so the profile page does not open while the coverage page is up.
    if (opening_) co_return;
    opening_ = true;
    QPointer<SellerSetupBannerModel> self(this);
    Container& c = container();
    // `c` is a plain reference, so it may be used after the wait only if this check says the
    // container still stands.
    const auto alive = whileContainerStands(c);
    std::shared_ptr<PageStack> pages = c.readShared(pageStackProvider);
    if (coverage) {
        co_await openSellerCoveragePage(pages);
    } else {
        co_await openSellerProfilePage(pages);
    }
    if (self) self->opening_ = false;
    // Whatever the page answered, and even when the banner went meanwhile.
    if (alive()) invalidateSellerSetup(c);
}

}  // namespace tavelko
