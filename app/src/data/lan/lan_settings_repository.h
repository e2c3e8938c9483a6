/*
 * Gives typed, asynchronous access to the shop network's settings, each held under one fixed key.
 * Callers await a getter or setter, and the values live in the database and not in this object, so
 * nothing here needs loading first.
 */
#pragma once

#include "data/db/app_database.h"
#include "domain/lan_hub_address.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace tavelko {

// These texts identify the stored rows: after a change, a value saved under the old key reads as
// absent.
inline const QString kLanHubEnabledKey = QStringLiteral("lan_hub_enabled");
inline const QString kLanHubPortKey = QStringLiteral("lan_hub_port");
inline const QString kLanHubAddressKey = QStringLiteral("lan_hub_address");
inline const QString kLanHubClearPendingKey = QStringLiteral("lan_hub_clear_pending");
inline const QString kLanNoticeAfterKey = QStringLiteral("lan_notice_after");
inline const QString kLanNoticeSeqMarkKey = QStringLiteral("lan_notice_seq_mark");

// The shop network's settings in local_meta.
class LanSettingsRepository {
public:
    explicit LanSettingsRepository(db::AppDatabase* database) : db_(database) {}

    QCoro::Task<std::optional<QString>> get(QString key);
    QCoro::Task<void> put(QString key, QString value);  // an upsert
    QCoro::Task<void> remove(QString key);

    QCoro::Task<bool> hubEnabled();
    QCoro::Task<void> setHubEnabled(bool on);
    QCoro::Task<std::optional<int>> hubPort();  // 1..65535, else nothing
    QCoro::Task<void> setHubPort(int port);
    // Nothing when no address is stored or the stored text does not parse.
    QCoro::Task<std::optional<LanHubAddress>> savedAddress();
    QCoro::Task<void> saveAddress(LanHubAddress address);
    QCoro::Task<void> forgetAddress();
    QCoro::Task<bool> hubClearPending();
    QCoro::Task<void> setHubClearPending(bool pending);
    QCoro::Task<qint64> noticeAfter();  // 0 when absent or not an integer
    QCoro::Task<qint64> noticeMark();

private:
    // Borrowed and not deleted here, so the database must outlive the repository.
    db::AppDatabase* db_;
};

}  // namespace tavelko
