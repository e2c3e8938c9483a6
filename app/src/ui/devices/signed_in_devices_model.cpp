/*
 * Reads the account's sessions and turns them, with the local identity, device label and clock,
 * into one row for this device and a list of the others. The constructor subscribes to session and
 * identity changes and then starts the first load. Signing out asks through a dialog first, then
 * calls the service for one device or the session controller for all. Loading and both sign-outs
 * are coroutines that hold a weak pointer and check, before touching the model after a wait, that
 * it and its page still stand. The busy and session-ended flags decide which sign-outs may start.
 */
#include "ui/devices/signed_in_devices_model.h"

#include "core/async.h"
#include "core/overloaded.h"
#include "data/session/session_controller.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/signed_in_texts.h"
#include "providers/auth_providers.h"
#include "providers/core_providers.h"
#include "providers/feature_ports.h"
#include "providers/page_stack.h"
#include "providers/pos_messages.h"
#include "providers/pos_providers.h"
#include "providers/session_providers.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"

#include <QJSValue>
#include <QPointer>
#include <QVariantMap>

#include <algorithm>

namespace tavelko {

namespace {

// A dialog's answer object, which QML may hand over as a script value.
std::optional<QVariantMap> answerMap(const QVariant& answer) {
    // Accepts a ready map or a script object; anything else, such as an invalid answer, gives
    // nullopt, which the caller takes as a cancelled dialog.
    if (answer.typeId() == QMetaType::QVariantMap) return answer.toMap();
    if (answer.canConvert<QJSValue>()) {
        const QJSValue value = answer.value<QJSValue>();
        if (value.isObject()) return value.toVariant().toMap();
    }
    return std::nullopt;
}

}  // namespace

SignedInDevicesModel::SignedInDevicesModel(QObject* parent) : SignedInDevicesModel(uiContainer(), parent) {}

SignedInDevicesModel::SignedInDevicesModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      clock_(container.read(nowMillisProvider)),
      deviceLabel_(container.read(deviceLabelProvider)),
      session_(container.readShared(sessionControllerProvider)),
      service_(container.readShared(sessionAdminServiceProvider)),
      pages_(container.readShared(pageStackProvider)),
      identity_(container.readShared(deviceIdentityProvider)),
      others_(new SignedInDevicesListModel(this)) {
    // Both callbacks lead to a rebuild, which writes into the list model, so that model is already
    // created in the initialiser list.
    sessionSub_ = session_->states().subscribe([this](const SessionStatePtr& s) { onSession(s); });
    identitySub_ = identity_->subscribe([this](const auto&) { rebuild(); });
    rebuild();
    load();
}

SignedInDevicesModel::~SignedInDevicesModel() = default;

void SignedInDevicesModel::textsSet() { rebuild(); }

void SignedInDevicesModel::setPageId(int id) {
    if (id == pageId_) return;
    pageId_ = id;
    Q_EMIT changed();
}

bool SignedInDevicesModel::salesperson() const { return session_->state()->is<SessionSalesperson>(); }

bool SignedInDevicesModel::open() const {
    // Without a page (a model on its own) it stands as long as it lives.
    if (pageId_ < 0) return true;
    const std::vector<int> openPages = pages_->openPages();
    return std::find(openPages.begin(), openPages.end(), pageId_) != openPages.end();
}

QString SignedInDevicesModel::problemText() const {
    return problem_ ? devicesProblemText(t(), problem_->kind, problem_->retryAfter) : QString();
}

// Works out all rows afresh from the last list read. Before the first successful load it uses an
// empty list, so this device's row is still filled from the local context.
void SignedInDevicesModel::rebuild() {
    SignInDevicesContext context;
    context.deviceLabel = deviceLabel_;
    context.identity = identity_->get();
    context.salesperson = salesperson();
    context.nowMs = clock_ ? clock_() : 0;
    const std::vector<SignedInSession> none;
    const std::vector<SignedInSession>& list = sessions_ ? *sessions_ : none;
    thisRow_ = thisDeviceRow(t(), list, context);
    others_->show(otherDeviceRows(t(), list, context.nowMs));
    // Rows whose text changed with the language or the time keep their keys; tell the view.
    if (others_->rowCount() > 0)
        Q_EMIT others_->dataChanged(others_->index(0), others_->index(others_->rowCount() - 1));
    Q_EMIT changed();
}

void SignedInDevicesModel::setBusy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    Q_EMIT changed();
}

void SignedInDevicesModel::onSession(const SessionStatePtr& state) {
    // Moving between these two states keeps the page but changes the salesperson flag, which the
    // rows depend on.
    if (state->is<SessionReady>() || state->is<SessionSalesperson>()) {
        rebuild();
        return;
    }
    // Signed out (or any other state): the root shows it, so no page stays above it.
    const std::vector<int> openPages = pages_->openPages();
    // Goes through a copy of the page list from back to front, so closing a page can't disturb the
    // loop.
    for (auto it = openPages.rbegin(); it != openPages.rend(); ++it) pages_->close(*it);
}

void SignedInDevicesModel::failed() {
    // A call that threw: the screen takes requests again and keeps what it shows.
    loading_ = false;
    // The handler is shared by the load and both sign-outs and can't tell which one threw, so it
    // releases both flags.
    busy_ = false;
    Q_EMIT changed();
}

void SignedInDevicesModel::load() {
    QPointer<SignedInDevicesModel> self(this);
    launchGuarded(loadAsync(), [self] {
        if (self) self->failed();
    });
}

QCoro::Task<void> SignedInDevicesModel::loadAsync() {
    QPointer<SignedInDevicesModel> self(this);
    loading_ = true;
    // Only the problem is cleared; the sessions stay, so a refresh keeps the old list on view
    // while it runs.
    problem_.reset();
    Q_EMIT changed();
    // The local pointer keeps the service alive through the wait even if the model is destroyed
    // meanwhile.
    std::shared_ptr<SessionAdminService> service = service_;
    const AdminResult<std::vector<SignedInSession>> result = co_await service->list();
    if (!self || !self->open()) co_return;
    self->loading_ = false;
    if (const auto* ok = std::get_if<AdminOk<std::vector<SignedInSession>>>(&result)) {
        self->sessions_ = ok->value;
    } else {
        const auto& p = std::get<AdminProblem>(result);
        self->problem_ = p;
        // Nothing in this class sets the flag back, so from here on both kinds of sign-out stay
        // refused for this model.
        if (p.kind == AdminProblemKind::sessionEnded) self->sessionEnded_ = true;
    }
    self->rebuild();
}

void SignedInDevicesModel::signOutOne(const QString& sessionId) {
    if (!canSignOutOne()) return;
    QPointer<SignedInDevicesModel> self(this);
    launchGuarded(signOutOneAsync(sessionId), [self] {
        if (self) self->failed();
    });
}

QCoro::Task<void> SignedInDevicesModel::signOutOneAsync(QString sessionId) {
    QPointer<SignedInDevicesModel> self(this);
    if (!canSignOutOne() || !sessions_) co_return;
    const auto rows = others_->rows();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.id == sessionId; });
    if (row == rows.end()) co_return;
    // Copied before the dialog opens, since a reload may replace the rows by the time the name is
    // needed for the closing message.
    const QString name = row->name;
    std::shared_ptr<PageStack> pages = pages_;
    QVariantMap properties{{QStringLiteral("name"), name}};
    const QVariant answer = co_await pages->show(views::signedInDevicesSignOutDialog, std::move(properties));
    if (!answer.isValid() || !answer.toBool()) co_return;
    // Checked a second time because the busy flag is not up while the dialog is: another sign-out
    // may have started or the session may have ended.
    if (!self || !self->open() || !self->canSignOutOne()) co_return;
    self->setBusy(true);
    std::shared_ptr<SessionAdminService> service = service_;
    const AdminResult<bool> result = co_await service->revoke(sessionId);
    if (!self || !self->open()) co_return;
    // Released before the result is examined, so every branch below leaves the screen usable.
    self->setBusy(false);
    if (std::holds_alternative<AdminOk<bool>>(result)) {
        // Ended now, or the server no longer knew it: either way it is gone.
        if (self->sessions_) {
            auto& list = *self->sessions_;
            // The row is dropped locally, which spares another load.
            list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& s) { return s.id == sessionId; }),
                       list.end());
        }
        self->rebuild();
        self->container().read(posMessagesProvider).say(self->t().signedIn().sdSignedOut(name));
        co_return;
    }
    const auto& p = std::get<AdminProblem>(result);
    if (p.kind == AdminProblemKind::sessionEnded) {
        self->sessionEnded_ = true;
        self->rebuild();
        Q_EMIT self->scrollToTopRequested();
        co_return;
    }
    self->container().read(posMessagesProvider).say(devicesProblemText(self->t(), p.kind, p.retryAfter));
}

void SignedInDevicesModel::signOutAll() {
    if (!canSignOutAll()) return;
    QPointer<SignedInDevicesModel> self(this);
    launchGuarded(signOutAllAsync(), [self] {
        if (self) self->failed();
    });
}

QCoro::Task<void> SignedInDevicesModel::signOutAllAsync() {
    QPointer<SignedInDevicesModel> self(this);
    if (!canSignOutAll()) co_return;
    // Read once before the dialog and applied again to its answer, so removing counters counts
    // only if it was offered.
    const bool offerCounters = !salesperson();
    std::shared_ptr<PageStack> pages = pages_;
    QVariantMap properties{{QStringLiteral("offerCounters"), offerCounters}};
    const QVariant answer = co_await pages->show(views::signedInDevicesSignOutAllDialog, std::move(properties));
    const std::optional<QVariantMap> choice = answerMap(answer);
    if (!choice) co_return;
    if (!self || !self->open() || !self->canSignOutAll()) co_return;
    const bool removeCounters = offerCounters && choice->value(QStringLiteral("removeCounters")).toBool();
    // Set directly and not through setBusy, so the busy flag and the emptied banner go out with a
    // single signal.
    self->busy_ = true;
    self->banner_.clear();
    Q_EMIT self->changed();
    std::shared_ptr<SessionController> session = session_;
    const SignOutAllOutcome outcome = co_await session->signOutAllDevices(removeCounters);
    if (!self || !self->open()) co_return;
    self->setBusy(false);
    // Signed out: the session left the ready state and the listener closes this page.
    if (std::holds_alternative<SignedOutEverywhere>(outcome) || std::holds_alternative<SignedOutKeepingData>(outcome))
        co_return;
    if (const auto* p = std::get_if<SignOutAllProblem>(&outcome); p && p->kind == AdminProblemKind::sessionEnded) {
        self->sessionEnded_ = true;
    } else {
        // An outcome without a banner text leaves the banner empty.
        self->banner_ = signOutAllBanner(self->t(), outcome).value_or(QString());
    }
    Q_EMIT self->changed();
    Q_EMIT self->scrollToTopRequested();
    // Counters went before the problem: the list may have changed with them.
    if (const auto* p = std::get_if<SignOutAllProblem>(&outcome);
        p && p->kind != AdminProblemKind::sessionEnded && p->removedCounters > 0)
        self->load();
}

void SignedInDevicesModel::signInAgain() {
    std::shared_ptr<SessionController> session = session_;
    // Both keep this device's data and sign out; the listener then closes the page.
    if (salesperson()) launchDetached(session->salespersonSessionEnded());
    else launchDetached(session->beginReSignIn());
}

void SignedInDevicesModel::openCounters() {
    if (salesperson()) return;
    // The pointer is a parameter and not a capture: parameters are copied into the coroutine's
    // frame, while captures would go with the temporary lambda at the end of this statement,
    // before the task is done.
    launchDetached([](std::shared_ptr<DeviceScreens> s) -> QCoro::Task<void> {
        co_await s->openCounters();
    }(container().readShared(deviceScreensProvider)));
}

}  // namespace tavelko
