#pragma once

#include "data/auth/auth_service.h"
#include "data/db/app_database.h"
#include "data/salesperson/feed_result.h"
#include "domain/device_identity.h"
#include "domain/salesperson/feed_records.h"
#include "domain/salesperson/seller_rules.h"
#include "domain/shop_location.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace tavelko {

// What the session needs of the other parts of the app. Each slot is named after the
// operation it stands for; the container entry fills every slot with a safe default, and
// the owning subsystem replaces its slots when it is wired in.
struct SessionPorts {
    // --- what still waits on this device (SQL over local tables). They run on the
    // database worker, both in a read and inside the wipe's own transaction.
    // SyncOutboxRepository::countUnsent
    std::function<qint64(db::Db&)> countUnsent;
    // SyncOutboxRepository::countNeedsAttention
    std::function<qint64(db::Db&)> countNeedsAttention;
    // LanAttentionRepository::countUnreviewed
    std::function<qint64(db::Db&)> countLanUnreviewed;
    // ShopPaymentSettings::isUnsent of ShopPaymentSettingsRepository::read
    std::function<bool(db::Db&)> paymentSettingsUnsent;
    // ShopDiscoverySettingsRepository::read: pending and its push not refused
    std::function<bool(db::Db&)> discoverySettingsUnsent;

    // SaleRepository::raiseNextBillNumberTo
    std::function<QCoro::Task<void>(qint64)> raiseNextBillNumberTo;
    // ProfitCacheRepository::clear, ReportsBoardCacheRepository::clear
    std::function<QCoro::Task<void>()> clearProfitCache;
    std::function<QCoro::Task<void>()> clearReportsBoardCache;
    // LanHubController::shutDown, LanKeyService::clear
    std::function<QCoro::Task<void>()> shutDownHub;
    std::function<QCoro::Task<void>()> clearLanKeys;

    // SalespersonApi::shopCards(nearest false, limit 1, no position): "is this person a
    // salesperson?"
    std::function<QCoro::Task<FeedResult<ShopCardsPage>>()> probeSellerFeed;
    // SalespersonApi::saveCoverage; its result is not looked at
    std::function<QCoro::Task<void>(std::optional<std::set<QString>>, std::optional<SellerPoint>,
                                    std::optional<qint64>)>
        saveCoverage;
    // ShopDiscoverySettingsRepository::adoptServerValues; a non-owner identity is refused
    // with SettingsRefused before anything is written
    std::function<QCoro::Task<void>(DeviceIdentity, bool discoverable, std::optional<ShopLocation>)> adoptDiscoverySettings;
    // ShopPaymentSettingsRepository::save(identity, name, upi, fromServer = true)
    std::function<QCoro::Task<void>(DeviceIdentity, QString name, QString upi)> adoptPaymentSettings;
};

// Every slot filled: the counts, the bill-number raise and the discovery settings adoption
// read and write the local tables as their owners do; the feed probe and coverage go to the
// server; the hub, the LAN keys and the payment settings adoption do nothing until their
// subsystems are wired in.
SessionPorts defaultSessionPorts(std::shared_ptr<db::AppDatabase> db, std::shared_ptr<AuthService> auth);

}  // namespace tavelko
