#include "ui/lan/lan_connect_screen_model.h"

#include "core/async.h"
#include "data/lan/lan_key_service.h"
#include "data/lan/lan_settings_repository.h"
#include "l10n/app_localizations.h"
#include "l10n/lan_text.h"
#include "l10n/texts/lan_texts.h"
#include "providers/lan_providers.h"
#include "providers/ui_container.h"
#include "ui/lan/lan_screen_rules.h"

#include <QPointer>

namespace tavelko {

LanConnectScreenModel::LanConnectScreenModel(QObject* parent) : LanConnectScreenModel(uiContainer(), parent) {}

LanConnectScreenModel::LanConnectScreenModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      keys_(container.readShared(lanKeyServiceProvider)),
      settings_(container.readShared(lanSettingsRepositoryProvider)),
      locator_(container.readShared(lanLocatorProvider)) {}

LanConnectScreenModel::~LanConnectScreenModel() = default;

void LanConnectScreenModel::setAddressText(const QString& text) {
    if (text == address_) return;
    address_ = text;
    Q_EMIT changed();
}

QString LanConnectScreenModel::keyLine() const { return hasKey_ ? t().lan().lcHasKey() : t().lan().lcNoKey(); }

QString LanConnectScreenModel::keyProblemText() const {
    return keyProblem_ ? lanKeyProblemText(*keyProblem_, t()) : QString();
}

QString LanConnectScreenModel::lastHubLine() const { return lastHub_ ? t().lan().lcLastHub(*lastHub_) : QString(); }

QString LanConnectScreenModel::resultText() const {
    const auto line = lanResultLine(result_, t());
    return line ? line->text : QString();
}

bool LanConnectScreenModel::resultIsError() const {
    const auto line = lanResultLine(result_, t());
    return line && line->error;
}

void LanConnectScreenModel::setBusy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    Q_EMIT changed();
}

// A request that fails on its way leaves the screen able to start the next one.
template <class Task>
void LanConnectScreenModel::launch(Task&& task) {
    QPointer<LanConnectScreenModel> self(this);
    launchGuarded(std::forward<Task>(task), [self] {
        if (self) self->setBusy(false);
    });
}

void LanConnectScreenModel::start() { launch(startAsync()); }

QCoro::Task<void> LanConnectScreenModel::startAsync() {
    QPointer<LanConnectScreenModel> self(this);
    std::shared_ptr<LanKeyService> keys = keys_;
    std::shared_ptr<LanSettingsRepository> settings = settings_;
    co_await keys->load();
    const std::optional<LanHubAddress> saved = co_await settings->savedAddress();
    if (!self) co_return;
    self->hasKey_ = keys->credentials().has_value();
    self->lastHub_ = saved ? std::optional<QString>(saved->text()) : std::nullopt;
    Q_EMIT self->changed();
    if (!self->hasKey_) co_await self->getKeyAsync();
}

void LanConnectScreenModel::getKey() {
    if (busy_) return;
    launch(getKeyAsync());
}

QCoro::Task<void> LanConnectScreenModel::getKeyAsync() {
    QPointer<LanConnectScreenModel> self(this);
    std::shared_ptr<LanKeyService> keys = keys_;
    keyProblem_.reset();
    setBusy(true);
    const LanKeysResult result = co_await keys->refresh();
    if (!self) co_return;
    self->hasKey_ = keys->credentials().has_value();
    if (const auto* failed = std::get_if<LanKeysFailed>(&result)) self->keyProblem_ = failed->problem;
    else self->keyProblem_.reset();
    self->busy_ = false;
    Q_EMIT self->changed();
}

void LanConnectScreenModel::find() {
    if (!canSearch()) return;
    launch(locateAsync(false));
}

void LanConnectScreenModel::tryAddress() {
    if (!canSearch()) return;
    launch(locateAsync(true));
}

void LanConnectScreenModel::submit() { tryAddress(); }

QCoro::Task<void> LanConnectScreenModel::locateAsync(bool typed) {
    QPointer<LanConnectScreenModel> self(this);
    std::shared_ptr<LanLocator> locator = locator_;
    const QString text = address_;
    result_.reset();
    setBusy(true);
    Q_EMIT changed();
    std::optional<LanLocateResult> result;
    if (typed) {
        result = co_await locator->tryTyped(text);
    } else {
        result = co_await locator->locate();
    }
    if (!self) co_return;
    self->show(std::move(*result));
}

void LanConnectScreenModel::show(LanLocateResult result) {
    busy_ = false;
    if (const auto* reached = std::get_if<LanHubReached>(&result)) lastHub_ = reached->address.text();
    result_ = std::move(result);
    Q_EMIT changed();
}

// Not held back by a request in flight, and it never clears the busy flag of one.
void LanConnectScreenModel::forget() {
    launchGuarded(forgetAsync(), [] {});
}

QCoro::Task<void> LanConnectScreenModel::forgetAsync() {
    QPointer<LanConnectScreenModel> self(this);
    std::shared_ptr<LanLocator> locator = locator_;
    co_await locator->forget();
    if (!self) co_return;
    self->lastHub_.reset();
    self->result_.reset();
    Q_EMIT self->changed();
}

}  // namespace tavelko
