#include "data/repositories/stock_overlay_repository.h"

#include "data/db/tables/lan_tables.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tavelko {

namespace {

const db::LanStockOverlayTable kOverlay;
const QString kProductsTable = QStringLiteral("shop_products");

std::optional<std::set<QString>> idSet(const nlohmann::ordered_json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || !it->is_array()) return std::nullopt;
    std::set<QString> out;
    for (const auto& v : *it) {
        if (!v.is_string()) return std::nullopt;
        out.insert(QString::fromStdString(v.get<std::string>()).toLower());
    }
    return out;
}

// This device's own sale comes back from the hub too; its outbox knows the event.
bool isOwnEvent(db::Db& d, const QString& eventId) {
    return !d.rawSelect(QStringLiteral("SELECT 1 FROM sync_outbox_queue WHERE event_id IN (?, ?, ?) LIMIT 1"),
                        {eventId, eventId.toLower(), eventId.toUpper()})
                .empty();
}

bool hasProduct(db::Db& d, const QString& productId) {
    return !d.rawSelect(QStringLiteral("SELECT 1 FROM shop_products WHERE id = ? LIMIT 1"), {productId}).empty();
}

}  // namespace

std::optional<EventStatusAnswer> EventStatusAnswer::parse(const nlohmann::ordered_json& json) {
    if (!json.is_object()) return std::nullopt;
    auto applied = idSet(json, "applied");
    auto rejected = idSet(json, "rejected");
    if (!applied || !rejected) return std::nullopt;
    return EventStatusAnswer{std::move(*applied), std::move(*rejected)};
}

void StockOverlayRepository::shift(db::Db& d, const QString& shopProductId, qint64 deltaMilli) {
    d.rawUpdate(QStringLiteral("UPDATE shop_products SET total_available_milli = total_available_milli + ?1 WHERE id = ?2"),
                {deltaMilli, shopProductId}, {kProductsTable}, db::UpdateKind::Update);
}

int StockOverlayRepository::applyNotices(db::Tx& tx, const std::vector<LanNotice>& notices, qint64 nowMs) {
    return tx.transaction([&](db::Tx& t) {
        int added = 0;
        for (const LanNotice& notice : notices) {
            if (isOwnEvent(t, notice.eventId)) continue;
            // Ids are compared without regard to case everywhere; they are kept in lower case.
            const QString eventId = notice.eventId.toLower();
            std::vector<std::pair<QString, qint64>> sums;
            for (const LanNoticeItem& item : notice.items) {
                if (item.deltaMilli >= 0) continue;  // stock received elsewhere
                auto it = std::find_if(sums.begin(), sums.end(),
                                       [&](const auto& s) { return s.first == item.shopProductId; });
                if (it == sums.end()) {
                    sums.emplace_back(item.shopProductId, item.deltaMilli);
                } else if (__builtin_add_overflow(it->second, item.deltaMilli, &it->second)) {
                    throw std::invalid_argument("notices: a product's quantities do not fit a number");
                }
            }
            for (const auto& [productId, sum] : sums) {
                if (!hasProduct(t, productId)) continue;
                const auto existing = t.selectOne(kOverlay, QStringLiteral("WHERE event_id = ? AND shop_product_id = ?"),
                                                  {eventId, productId});
                if (existing) continue;
                t.insert(kOverlay, db::LanStockOverlayCompanion::insert(eventId, productId, sum, notice.fromCounterCode,
                                                                        nowMs));
                shift(t, productId, sum);
                ++added;
            }
        }
        return added;
    });
}

std::vector<db::LanOverlayRow> StockOverlayRepository::held(db::Db& d) {
    return d.select(kOverlay,
                    QStringLiteral("WHERE settled_at_ms IS NULL ORDER BY created_at_ms, event_id, shop_product_id"));
}

void StockOverlayRepository::settleChunk(db::Tx& tx, const std::vector<QString>& eventIds,
                                         const EventStatusAnswer& answer, qint64 nowMs) {
    tx.transaction([&](db::Tx& t) {
        db::LanStockOverlayCompanion settled;
        settled.settledAtMs = nowMs;
        for (const QString& id : eventIds) {
            const QString key = id.toLower();
            const bool applied = answer.applied.count(key) != 0;
            const bool rejected = !applied && answer.rejected.count(key) != 0;
            if (!applied && !rejected) continue;
            // Only rows still held: one settled meanwhile (by expiry) is not settled twice.
            const auto rows = t.select(kOverlay, QStringLiteral("WHERE event_id = ? AND settled_at_ms IS NULL"), {id});
            for (const auto& row : rows) {
                t.update(kOverlay, settled, QStringLiteral("event_id = ? AND shop_product_id = ?"),
                         {row.eventId, row.shopProductId});
                if (rejected) shift(t, row.shopProductId, -row.deltaMilli);
            }
        }
    });
}

std::vector<ExpiredHeldSale> StockOverlayRepository::expireHeldBefore(db::Tx& tx, qint64 cutoffMs, qint64 nowMs) {
    return tx.transaction([&](db::Tx& t) {
        const auto rows = t.select(kOverlay, QStringLiteral("WHERE settled_at_ms IS NULL AND created_at_ms < ? "
                                                            "ORDER BY created_at_ms, event_id, shop_product_id"),
                                   {cutoffMs});
        db::LanStockOverlayCompanion settled;
        settled.settledAtMs = nowMs;
        std::vector<ExpiredHeldSale> sales;
        for (const auto& row : rows) {
            t.update(kOverlay, settled, QStringLiteral("event_id = ? AND shop_product_id = ?"),
                     {row.eventId, row.shopProductId});
            shift(t, row.shopProductId, -row.deltaMilli);
            auto it = std::find_if(sales.begin(), sales.end(), [&](const auto& s) { return s.eventId == row.eventId; });
            if (it == sales.end()) {
                sales.push_back(ExpiredHeldSale{row.eventId, row.fromCounterCode, 1});
            } else {
                ++it->products;
            }
        }
        return sales;
    });
}

void StockOverlayRepository::purgeSettledBefore(db::Tx& tx, qint64 cutoffMs) {
    tx.deleteWhere(kOverlay, QStringLiteral("settled_at_ms IS NOT NULL AND settled_at_ms < ?"), {cutoffMs});
}

QCoro::Task<int> StockOverlayRepository::applyNotices(std::vector<LanNotice> notices) {
    const qint64 now = clock_();
    auto task = db_->transaction([notices = std::move(notices), now](db::Tx& tx) { return applyNotices(tx, notices, now); });
    co_return co_await std::move(task);
}

QCoro::Task<std::vector<db::LanOverlayRow>> StockOverlayRepository::held() {
    auto task = db_->read([](db::Db& d) { return held(d); });
    co_return co_await std::move(task);
}

QCoro::Task<SettleResult> StockOverlayRepository::settle(EventStatusAsk ask) {
    auto* database = db_;
    const NowMillis clock = clock_;
    auto reading = database->read([](db::Db& d) { return held(d); });
    const std::vector<db::LanOverlayRow> rows = co_await std::move(reading);
    std::vector<QString> ids;
    for (const auto& row : rows)
        if (std::find(ids.begin(), ids.end(), row.eventId) == ids.end()) ids.push_back(row.eventId);
    for (size_t start = 0; start < ids.size(); start += kChunk) {
        std::vector<QString> chunk(ids.begin() + static_cast<std::ptrdiff_t>(start),
                                   ids.begin() + static_cast<std::ptrdiff_t>(std::min(ids.size(), start + kChunk)));
        const std::optional<EventStatusAnswer> answer = co_await ask(chunk);
        if (!answer) break;  // earlier chunks stay settled
        const qint64 now = clock();
        auto write = [chunk, answer = *answer, now](db::Tx& tx) { settleChunk(tx, chunk, answer, now); };
        auto writing = database->transaction(std::move(write));
        co_await std::move(writing);
    }
    co_return SettleResult{};
}

QCoro::Task<std::vector<ExpiredHeldSale>> StockOverlayRepository::expireHeldBefore(qint64 cutoffMs) {
    const qint64 now = clock_();
    auto task = db_->transaction([cutoffMs, now](db::Tx& tx) { return expireHeldBefore(tx, cutoffMs, now); });
    co_return co_await std::move(task);
}

QCoro::Task<void> StockOverlayRepository::purgeSettledBefore(qint64 cutoffMs) {
    auto task = db_->transaction([cutoffMs](db::Tx& tx) { purgeSettledBefore(tx, cutoffMs); });
    co_await std::move(task);
}

QCoro::Task<void> StockOverlayRepository::shift(QString shopProductId, qint64 deltaMilli) {
    auto task = db_->transaction([shopProductId, deltaMilli](db::Tx& tx) { shift(tx, shopProductId, deltaMilli); });
    co_await std::move(task);
}

std::map<QString, qint64> overlayDeltas(db::Db& d) {
    std::map<QString, qint64> out;
    for (const auto& r : d.rawSelect(QStringLiteral("SELECT shop_product_id, SUM(delta_milli) AS total FROM "
                                                    "lan_stock_overlay WHERE settled_at_ms IS NULL GROUP BY "
                                                    "shop_product_id")))
        out[r.text(QStringLiteral("shop_product_id"))] = r.integer(QStringLiteral("total"));
    return out;
}

}  // namespace tavelko
