/*
 * Keeps each setting as text under its own key in local_meta and turns it back into a typed value
 * on reading. The typed getters all go through get and treat absent or unusable text as a default:
 * false, nothing or 0. A switch is stored as "1" or not at all, so turning it off removes its key.
 */
#include "data/lan/lan_settings_repository.h"

#include "data/repositories/local_meta_store.h"

namespace tavelko {

namespace {

const QString kOne = QStringLiteral("1");

// A decimal integer written by this device; anything else reads as nothing.
std::optional<qint64> readInteger(const std::optional<QString>& text) {
    if (!text || text->isEmpty()) return std::nullopt;
    // Checked by hand before the conversion, so "+5" or " 5" reads as nothing whatever toLongLong
    // would accept. A lone "-" fails the digit test.
    for (qsizetype i = 0; i < text->size(); ++i) {
        const QChar c = text->at(i);
        if (i == 0 && c == u'-' && text->size() > 1) continue;
        if (c < u'0' || c > u'9') return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text->toLongLong(&ok);
    // Digits alone can still be too large: "9223372036854775808" is one past the greatest qint64.
    if (!ok) return std::nullopt;
    return value;
}

}  // namespace

QCoro::Task<std::optional<QString>> LanSettingsRepository::get(QString key) {
    auto task = db_->read([key](db::Db& d) { return readMeta(d, key); });
    co_return co_await std::move(task);
}

QCoro::Task<void> LanSettingsRepository::put(QString key, QString value) {
    auto task = db_->read([key, value](db::Db& d) { writeMeta(d, key, value); });
    co_await std::move(task);
}

QCoro::Task<void> LanSettingsRepository::remove(QString key) {
    auto task = db_->read([key](db::Db& d) { deleteMeta(d, key); });
    co_await std::move(task);
}

QCoro::Task<bool> LanSettingsRepository::hubEnabled() {
    const std::optional<QString> value = co_await get(kLanHubEnabledKey);
    // An absent key and a text other than "1" both read as off.
    co_return value == kOne;
}

QCoro::Task<void> LanSettingsRepository::setHubEnabled(bool on) {
    if (on) {
        co_await put(kLanHubEnabledKey, kOne);
    } else {
        co_await remove(kLanHubEnabledKey);
    }
}

QCoro::Task<std::optional<int>> LanSettingsRepository::hubPort() {
    const std::optional<qint64> port = readInteger(co_await get(kLanHubPortKey));
    // The range is checked before narrowing to int, so a stored "70000" reads as no port.
    if (!port || *port < 1 || *port > 65535) co_return std::nullopt;
    co_return static_cast<int>(*port);
}

QCoro::Task<void> LanSettingsRepository::setHubPort(int port) {
    co_await put(kLanHubPortKey, QString::number(port));
}

QCoro::Task<std::optional<LanHubAddress>> LanSettingsRepository::savedAddress() {
    const std::optional<QString> text = co_await get(kLanHubAddressKey);
    if (!text) co_return std::nullopt;
    const LanAddressParse parse = parseLanHubAddress(*text);
    // Stored text that does not parse as an address counts as no saved address; it stays stored
    // until overwritten or forgotten.
    if (const auto* address = std::get_if<LanHubAddress>(&parse)) co_return *address;
    co_return std::nullopt;
}

QCoro::Task<void> LanSettingsRepository::saveAddress(LanHubAddress address) {
    co_await put(kLanHubAddressKey, address.text());
}

QCoro::Task<void> LanSettingsRepository::forgetAddress() { co_await remove(kLanHubAddressKey); }

QCoro::Task<bool> LanSettingsRepository::hubClearPending() {
    const std::optional<QString> value = co_await get(kLanHubClearPendingKey);
    co_return value == kOne;
}

QCoro::Task<void> LanSettingsRepository::setHubClearPending(bool pending) {
    if (pending) {
        co_await put(kLanHubClearPendingKey, kOne);
    } else {
        co_await remove(kLanHubClearPendingKey);
    }
}

QCoro::Task<qint64> LanSettingsRepository::noticeAfter() {
    // Only absent or non-integer text becomes 0; a stored "-5" comes back as -5.
    co_return readInteger(co_await get(kLanNoticeAfterKey)).value_or(0);
}

QCoro::Task<qint64> LanSettingsRepository::noticeMark() {
    co_return readInteger(co_await get(kLanNoticeSeqMarkKey)).value_or(0);
}

}  // namespace tavelko
