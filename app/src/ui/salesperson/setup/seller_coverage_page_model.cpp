/*
 * Loads a salesperson's coverage, holds the edits made to it and saves the differences. Both calls
 * are coroutines that may resume after the page is gone, so they hold a QPointer to the model and
 * test it after each wait. loaded_ keeps the server's answer untouched as the base for comparison,
 * while point_, radiusKm_ and categories_ hold the edits. A session watch runs beside this and
 * closes the page when the session is no longer a salesperson's.
 */
#include "ui/salesperson/setup/seller_coverage_page_model.h"

#include "core/async.h"
#include "data/session/session_controller.h"
#include "providers/page_stack.h"
#include "providers/salesperson_api_providers.h"
#include "providers/seller_setup_providers.h"
#include "providers/session_providers.h"
#include "providers/ui_container.h"
#include "ui/salesperson/notices/pages_closer.h"

#include <QPointer>

#include <algorithm>

namespace tavelko {

CoverageChange coverageChangeOf(const SellerCoverageData& loaded, const std::optional<SellerPoint>& point,
                                qint64 radiusKm, const QStringList& categories) {
    CoverageChange change;
    change.location = point;
    if (radiusKm != loaded.radiusKm) change.radiusKm = radiusKm;
    const std::set<QString> chosen(categories.begin(), categories.end());
    // Order and repeats in the choice don't count: loaded A, B against chosen B, A, A gives two
    // codes on both sides, all found, so nothing is sent.
    const bool same = chosen.size() == std::size_t(loaded.categories.size()) &&
                      std::all_of(loaded.categories.begin(), loaded.categories.end(),
                                  [&](const QString& code) { return chosen.contains(code); });
    if (!same) change.categories = chosen;
    return change;
}

SellerCoveragePageModel::SellerCoveragePageModel(QObject* parent) : SellerCoveragePageModel(uiContainer(), parent) {}

SellerCoveragePageModel::SellerCoveragePageModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      session_(container.readShared(sessionControllerProvider)),
      pages_(container.readShared(pageStackProvider)) {
    sessionSub_ = session_->states().subscribe([this](const SessionStatePtr&) { followSession(); });
    load();
}

// Ends the subscription before any member is destroyed, since its callback uses `this`.
SellerCoveragePageModel::~SellerCoveragePageModel() { sessionSub_.reset(); }

void SellerCoveragePageModel::setPageId(int id) {
    if (id == pageId_) return;
    pageId_ = id;
    Q_EMIT changed();
    // The session may have ended before the page had an id, when followSession could do nothing;
    // this looks again.
    followSession();
}

void SellerCoveragePageModel::followSession() {
    if (closing_ || pageId_ < 0 || session_->state()->is<SessionSalesperson>()) return;
    // Set first, so that further session changes don't ask for a second close.
    closing_ = true;
    closePageAndAboveLater(this, pages_, pageId_);
}

SellerCoveragePageModel::Phase SellerCoveragePageModel::phase() const {
    if (loading_) return Phase::Loading;
    // loaded_ outlives a failed reload, so the form stays and the problem text appears with it.
    return loaded_ ? Phase::Form : Phase::Problem;
}

void SellerCoveragePageModel::setRadiusKm(int km) {
    // Edits are refused during a save, which has already taken its copy of the values.
    if (saving_ || km == radiusKm_) return;
    radiusKm_ = km;
    Q_EMIT changed();
}

void SellerCoveragePageModel::setCategories(const QStringList& codes) {
    if (saving_ || codes == categories_) return;
    categories_ = codes;
    Q_EMIT changed();
}

void SellerCoveragePageModel::setLocating(bool locating) {
    if (locating == locating_) return;
    locating_ = locating;
    Q_EMIT changed();
}

void SellerCoveragePageModel::pick(double lat, double lng) {
    if (saving_) return;
    point_ = SellerPoint{lat, lng};
    problem_.reset();
    Q_EMIT changed();
}

bool SellerCoveragePageModel::ready() const {
    return !loading_ && !saving_ && !locating_ && loaded_ && locationSet() && !categories_.isEmpty();
}

QString SellerCoveragePageModel::problemText() const {
    return problem_ ? sellerCallProblemText(t(), *problem_) : QString();
}

void SellerCoveragePageModel::load() {
    QPointer<SellerCoveragePageModel> self(this);
    launchGuarded(loadAsync(), [self] {
        if (!self) return;
        self->loading_ = false;
        self->problem_ = SellerCallFailure::unavailable;
        Q_EMIT self->changed();
    });
}

QCoro::Task<void> SellerCoveragePageModel::loadAsync() {
    if (saving_) co_return;
    // Numbers each load so that the latest wins: if load 2 starts while load 1 waits, answer 1
    // finds loads_ at 2 and is dropped.
    const qint64 mine = ++loads_;
    loading_ = true;
    problem_.reset();
    Q_EMIT changed();
    QPointer<SellerCoveragePageModel> self(this);
    std::shared_ptr<SalespersonApi> api = container().readShared(salespersonApiProvider);
    const FeedResult<SellerCoverageData> answer = co_await api->coverage();
    if (!self || self->loads_ != mine) co_return;
    self->loading_ = false;
    if (const auto* data = std::get_if<FeedData<SellerCoverageData>>(&answer)) {
        self->loaded_ = data->value;
        // Clamped before the cast to int. A loaded 40 shows as 25, and since loaded_ still says
        // 40, the next save sends 25 even if the radius wasn't touched.
        self->radiusKm_ = int(std::clamp<qint64>(data->value.radiusKm, 1, 25));
        self->categories_ = data->value.categories;
    } else {
        self->problem_ = sellerCallFailureOf(answer);
    }
    Q_EMIT self->changed();
}

void SellerCoveragePageModel::save() {
    if (!ready()) return;
    QPointer<SellerCoveragePageModel> self(this);
    launchGuarded(saveAsync(), [self] {
        if (!self) return;
        self->problem_ = SellerCallFailure::unavailable;
        Q_EMIT self->changed();
    });
}

QCoro::Task<void> SellerCoveragePageModel::saveAsync() {
    // Tested again because saveAsync is public and can be started without save().
    if (!ready()) co_return;
    QPointer<SellerCoveragePageModel> self(this);
    saving_ = true;
    problem_.reset();
    Q_EMIT changed();
    const ClearOnExit clearSaving(self, [](SellerCoveragePageModel& m) {
        if (!m.saving_) return;
        m.saving_ = false;
        Q_EMIT m.changed();
    });
    Container& c = container();
    // Built before the wait, while the model is sure to exist.
    const CoverageChange change = coverageChangeOf(*loaded_, point_, radiusKm_, categories_);
    std::shared_ptr<SalespersonApi> api = c.readShared(salespersonApiProvider);
    const FeedResult<SellerCoverageData> answer =
        co_await api->saveCoverage(change.categories, change.location, change.radiusKm);
    if (!self) co_return;
    if (std::holds_alternative<FeedData<SellerCoverageData>>(answer)) {
        invalidateSellerSetup(c);
        self->pages_->close(self->pageId_, true);
        co_return;
    }
    // No changed() here: the lambda in clearSaving emits it once saving_ is cleared, with the
    // problem already in place.
    self->problem_ = sellerCallFailureOf(answer);
}

}  // namespace tavelko
