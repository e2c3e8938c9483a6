/*
 * Gives the LAN data tests a database in a temporary folder, the repositories built over it, and
 * short helpers to seed and read rows. A helper runs its work as one transaction or one read and
 * waits for it through runTask, so test bodies stay plain sequential code. The parts that need the
 * time share one fake clock, which a test can set.
 */
#pragma once

#include "data/db/app_database.h"
#include "data/lan/lan_attention_repository.h"
#include "data/lan/lan_expiry.h"
#include "data/repositories/lan_action_repository.h"
#include "data/repositories/stock_overlay_repository.h"
#include "support/coro_runner.h"
#include "support/fake_clock.h"
#include "support/temp_app_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tavelko::test {

inline constexpr qint64 kHourMs = 3'600'000;
inline constexpr qint64 kDayMs = 24 * kHourMs;

// A real database file with the LAN repositories over it, on the fake clock.
class LanFixture : public ::testing::Test {
protected:
    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. The database needs the folder's path, and the repositories take the address of the
    // database and the clock's function.
    TempAppFolder folder;
    FakeClock clock;
    db::AppDatabase database{db::openAppConnectionAt(folder.path())};
    LanActionRepository actions{&database};
    LanAttentionRepository attention{&database, clock.function()};
    StockOverlayRepository overlay{&database, clock.function()};
    LanExpiry expiry{&database, &overlay, &attention, clock.function()};

    // Closing is a task, so it is run to its end here, while all members still exist.
    void TearDown() override { runTask(database.close()); }

    template <class Fn>
    auto write(Fn fn) {
        return runTask(database.transaction(std::move(fn)));
    }
    template <class Fn>
    auto read(Fn fn) {
        return runTask(database.read(std::move(fn)));
    }

    // Each product takes the next PLU, so tests need not pick distinct ones. The stock is set on
    // the row separately because it is not among the insert arguments.
    QString addProduct(const QString& id, qint64 stockMilli) {
        auto c = db::ShopProductsCompanion::insert(id, QStringLiteral("shop-1"), nextPlu_++, QStringLiteral("Item ") + id,
                                                   QStringLiteral("staples"), QStringLiteral("PCS"), 1000, 0, clock.now());
        c.totalAvailableMilli = stockMilli;
        write([this, c](db::Tx& tx) { tx.insert(database.shopProducts(), c); });
        return id;
    }
    qint64 stockOf(const QString& id) {
        return read([this, id](db::Db& d) {
            return d.single(database.shopProducts(), QStringLiteral("WHERE id = ?"), {id}).totalAvailableMilli;
        });
    }
    // Goes through queueLanAction instead of inserting a row by hand; atMs decides the action's
    // age.
    void queue(const QString& kind, const QString& billId, qint64 atMs) {
        write([kind, billId, atMs](db::Tx& tx) { queueLanAction(tx, kind, billId, atMs); });
    }
    std::vector<db::LanActionRow> allActions() {
        return read([this](db::Db& d) { return d.select(database.lanActions(), QStringLiteral("ORDER BY id")); });
    }
    std::vector<db::LanAttentionRow> allNotes() {
        return read([this](db::Db& d) { return d.select(database.lanAttention(), QStringLiteral("ORDER BY id")); });
    }
    std::vector<db::LanOverlayRow> allOverlay() {
        return read([this](db::Db& d) {
            // Event and product break ties, so the rows of one sale, created at the same time,
            // come back in a fixed order.
            return d.select(database.lanStockOverlay(), QStringLiteral("ORDER BY created_at_ms, event_id, shop_product_id"));
        });
    }
    // A held overlay row written directly, its stock already taken off.
    void holdRow(const QString& eventId, const QString& productId, qint64 delta, qint64 createdAtMs,
                 const QString& counter = QStringLiteral("C2"), std::optional<qint64> settledAtMs = std::nullopt) {
        write([=, this](db::Tx& tx) {
            auto c = db::LanStockOverlayCompanion::insert(eventId, productId, delta, counter, createdAtMs);
            if (settledAtMs) c.settledAtMs = *settledAtMs;
            tx.insert(database.lanStockOverlay(), c);
            // The delta is signed: -10 on a stock of 10000 leaves 9990. A settled row moves no
            // stock, and row and shift commit together.
            if (!settledAtMs) StockOverlayRepository::shift(tx, productId, delta);
        });
    }
    void addOutboxEvent(const QString& eventId, qint64 seq) {
        write([=, this](db::Tx& tx) {
            tx.insert(database.syncOutboxQueue(),
                      db::SyncOutboxQueueCompanion::insert(eventId, QStringLiteral("SALE_DELTA"), QStringLiteral("{}"), seq,
                                                           clock.now()));
        });
    }

    // A UUIDv7-shaped event id with `n` in its last digits.
    static QString eventId(int n) {
        // Padded with zeros to twelve decimal digits, so 1 ends in 000000000001 and equal numbers
        // give equal ids.
        return QStringLiteral("01890a5d-ac96-7ab2-80e2-%1").arg(n, 12, 10, QLatin1Char('0'));
    }

private:
    qint64 nextPlu_ = 1;
};

}  // namespace tavelko::test
