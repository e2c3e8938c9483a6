/*
 * Lets tests drive the hub store directly, without a network, on a real database and a clock they
 * control. The static helpers build carts and notices with predictable ids, submit runs the
 * store's task to its end, and ok or refusedWith turn the outcome into something to compare. The
 * row readers go past the store to the tables, so a test can check what was kept as well as what
 * was answered.
 */
#pragma once

#include "data/db/tables/hub_tables.h"
#include "data/lan/lan_hub_store.h"
#include "lan_fixture.h"

#include <QDateTime>

#include <variant>

namespace tavelko::test {

inline const LanActor kHelper{QStringLiteral("helper-1"), QStringLiteral("H1"), QStringLiteral("HELPER")};
inline const LanActor kOtherHelper{QStringLiteral("helper-2"), QStringLiteral("H2"), QStringLiteral("HELPER")};
inline const LanActor kCounter{QStringLiteral("counter-1"), QStringLiteral("C1"), QStringLiteral("CASHIER")};
inline const LanActor kOtherCounter{QStringLiteral("counter-2"), QStringLiteral("C2"), QStringLiteral("CASHIER")};
inline const LanActor kOwner{QStringLiteral("owner-1"), QStringLiteral("A"), QStringLiteral("OWNER")};

// The hub store over a real database file, on the fake clock.
class HubStoreFixture : public LanFixture {
protected:
    // Base members are built first, so the database and clock exist when their pointer and
    // function are taken here.
    LanHubStore store{&database, clock.function()};

    static CartLine line(const QString& productId, qint64 qtyMilli, qint64 pricePaise) {
        // The line total is in paise: 2000 milli at 2500 gives 5000, and 500 milli at 1200 gives
        // 600. The division is on integers and drops any fraction.
        return CartLine{productId, QStringLiteral("Item ") + productId, QStringLiteral("PCS"), qtyMilli, pricePaise,
                        qtyMilli * pricePaise / 1000};
    }
    // Cart `n` of the helper: bill id eventId(n), number "<code>-<n>".
    static LanCartSubmit cart(int n, const LanActor& from = kHelper, std::vector<CartLine> lines = {}) {
        // An empty list means the two default lines, worth 5600 paise together, so this helper
        // cannot build a cart without lines.
        if (lines.empty()) lines = {line(QStringLiteral("p-1"), 2000, 2500), line(QStringLiteral("p-2"), 500, 1200)};
        return LanCartSubmit{eventId(n), from.counterCode + QStringLiteral("-%1").arg(n), std::move(lines)};
    }

    HubOutcome<LanCartView> submit(const LanCartSubmit& s, const LanActor& actor = kHelper) {
        return runTask(store.submitCart(actor, s));
    }
    // The view of an accepted operation; fails the test on a refusal.
    static LanCartView ok(const HubOutcome<LanCartView>& outcome, bool replayed = false) {
        const auto* value = std::get_if<HubOk<LanCartView>>(&outcome);
        if (!value) {
            ADD_FAILURE() << "refused: " << std::get<HubRefused>(outcome).error.toStdString();
            // ADD_FAILURE does not stop the test, so a blank view is returned and later checks may
            // fail as well.
            return {};
        }
        // A repeated request has to be expected as such: pass true, or a replayed answer fails
        // here.
        EXPECT_EQ(value->replayed, replayed);
        return value->value;
    }
    static HubOutcome<LanCartView> refusedWith(const char* error, const char* reason = nullptr) {
        return HubRefused{QString::fromLatin1(error),
                          reason ? std::optional<QString>(QString::fromLatin1(reason)) : std::nullopt};
    }

    std::vector<db::HubCartRow> cartRows() {
        // Sorted by bill id, so comparisons do not depend on insertion order.
        return read([this](db::Db& d) { return d.select(database.hubCarts(), QStringLiteral("ORDER BY bill_id")); });
    }
    std::vector<db::HubStockNoticeRow> noticeRows() {
        return read([this](db::Db& d) { return d.select(database.hubStockNotices(), QStringLiteral("ORDER BY seq")); });
    }
    static LanNoticeSubmit notice(int n, std::vector<LanNoticeItem> items = {{QStringLiteral("p-1"), -2000}}) {
        return LanNoticeSubmit{eventId(n), std::move(items)};
    }
    std::vector<QString> listed(const LanActor& actor) {
        std::vector<QString> ids;
        // Each entry joins number and state, as in "H1-1:" followed by the state, in the order the
        // store lists them.
        for (const auto& v : runTask(store.list(actor))) ids.push_back(v.billNumber + QLatin1Char(':') + v.state);
        return ids;
    }
};

}  // namespace tavelko::test
