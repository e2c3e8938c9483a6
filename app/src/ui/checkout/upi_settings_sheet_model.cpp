#include "ui/checkout/upi_settings_sheet_model.h"

#include "core/async.h"
#include "data/repositories/refusals.h"
#include "domain/upi_intent.h"
#include "l10n/app_localizations.h"
#include "l10n/refusal_code_text.h"
#include "l10n/texts/billing_state_texts.h"
#include "providers/page_stack.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"

#include <QPointer>

namespace tavelko {

UpiSettingsSheetModel::UpiSettingsSheetModel(QObject* parent) : UpiSettingsSheetModel(uiContainer(), parent) {}

UpiSettingsSheetModel::UpiSettingsSheetModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      repository_(container.readShared(shopPaymentSettingsRepositoryProvider)),
      settings_(watchLive(container, shopPaymentSettingsProvider)) {
    settingsSub_ = settings_->subscribe([this](const auto&) { Q_EMIT changed(); });
    launchGuarded(load(), [self = QPointer<UpiSettingsSheetModel>(this)] {
        // Without the stored values the fields stay shut: saving blanks would wipe them.
        if (!self) return;
        self->failed_ = true;
        Q_EMIT self->changed();
    });
}

UpiSettingsSheetModel::~UpiSettingsSheetModel() = default;

ShopPaymentSettings UpiSettingsSheetModel::settings() const { return settings_->valueOr(ShopPaymentSettings{}); }

void UpiSettingsSheetModel::setPageId(int id) {
    if (id == pageId_) return;
    pageId_ = id;
    Q_EMIT changed();
}

QCoro::Task<void> UpiSettingsSheetModel::load() {
    QPointer<UpiSettingsSheetModel> self(this);
    const auto repository = repository_;
    const ShopPaymentSettings stored = co_await repository->read();
    if (!self) co_return;
    vpa_ = stored.upiVpa.value_or(QString());
    name_ = stored.payeeName;
    loaded_ = true;
    Q_EMIT replaceVpa(vpa_);
    Q_EMIT replaceName(name_, static_cast<int>(name_.size()));
    Q_EMIT changed();
}

QString UpiSettingsSheetModel::vpaError() const {
    if (vpa_.trimmed().isEmpty() || normalizeVpa(vpa_)) return {};
    return refusalCodeText(RefusalCode::enterUpiId, t());
}

QString UpiSettingsSheetModel::nameCounter() const {
    return QStringLiteral("%1/%2").arg(CodePointLimitFormatter::codePointCount(name_)).arg(kNameLimit);
}

QString UpiSettingsSheetModel::errorText() const {
    if (refusal_) return refusalCodeText(*refusal_, t());
    return failed_ ? t().billingState().posActionFailed() : QString();
}

bool UpiSettingsSheetModel::canSave() const { return loaded_ && !saving_ && vpaError().isEmpty(); }

void UpiSettingsSheetModel::editVpa(const QString& text) {
    if (text == vpa_) return;
    vpa_ = text;
    Q_EMIT changed();
}

void UpiSettingsSheetModel::editName(const QString& text, int cursor) {
    const TextEditValue kept = nameFormatter_.format({text, cursor});
    const bool cut = kept.text != text;
    if (kept.text != name_) {
        name_ = kept.text;
        Q_EMIT changed();
    }
    if (cut) Q_EMIT replaceName(kept.text, static_cast<int>(kept.cursor));
}

void UpiSettingsSheetModel::save() {
    const auto identity = container().read(deviceIdentityProvider).get();
    if (!identity || saving_ || !canSave()) return;
    saving_ = true;
    refusal_.reset();
    failed_ = false;
    Q_EMIT changed();
    launchGuarded(saveAsync(*identity, name_, vpa_), [self = QPointer<UpiSettingsSheetModel>(this)] {
        if (self) self->saveFailed();
    });
}

QCoro::Task<void> UpiSettingsSheetModel::saveAsync(DeviceIdentity identity, QString name, QString vpa) {
    QPointer<UpiSettingsSheetModel> self(this);
    const auto repository = repository_;
    const auto live = settings_;
    std::optional<RefusalInfo> refusal;
    try {
        co_await repository->save(identity, name, vpa);
    } catch (const SettingsRefused& r) {
        refusal = r.info();
    }
    if (!refusal) {
        // Whoever follows the settings sees the saved values before the sheet is gone. The
        // save stands even when this read fails: the watch brings them a moment later.
        std::optional<ShopPaymentSettings> fresh;
        try {
            fresh = co_await repository->read();
        } catch (...) {
        }
        if (fresh) live->emit(*fresh);
        if (!self) co_return;
        saving_ = false;
        Q_EMIT changed();
        Q_EMIT saved();
        if (pageId_ >= 0) container().read(pageStackProvider).close(pageId_, true);
        co_return;
    }
    if (!self) co_return;
    refusal_ = refusal;
    saving_ = false;
    Q_EMIT changed();
}

void UpiSettingsSheetModel::saveFailed() {
    saving_ = false;
    failed_ = true;
    Q_EMIT changed();
}

}  // namespace tavelko
