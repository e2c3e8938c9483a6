/*
 * Takes carts from waiting through claimed to collected or cancelled, stores stock notices, and
 * answers each request with the resulting row or with a refusal returned as a value. Cart
 * operations and addNotice read the clock once, then do housekeeping, checks and write in one
 * transaction, so a lapsed claim is already free when the state is judged. Repeated requests are
 * recognised from the stored row and answered with replayed set. Rows become views by parsing
 * their stored JSON: single-row answers throw when that fails, lists leave the row out. Counter
 * pins live apart from this, in local meta.
 */
#include "data/lan/lan_hub_store.h"

#include "data/db/tables/hub_tables.h"
#include "data/repositories/local_meta_store.h"
#include "domain/cart_state.h"

#include <QDateTime>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tavelko {

namespace {

const db::HubCartsTable kCarts;
const db::HubStockNoticesTable kNotices;
const QString kNoticesTable = QStringLiteral("hub_stock_notices");

// Both the page size when no limit is given and the ceiling for a limit that is.
constexpr int kNoticePageMax = 200;

HubRefused refused(const char* error, const char* reason = nullptr) {
    return HubRefused{QString::fromLatin1(error), reason ? std::optional<QString>(QString::fromLatin1(reason))
                                                         : std::nullopt};
}

std::optional<db::HubCartRow> cartRow(db::Tx& tx, const QString& billId) {
    return tx.selectOne(kCarts, QStringLiteral("WHERE bill_id = ?"), {billId});
}

// Nothing when the stored lines do not parse, which lets list() skip the row while okView() treats
// it as an error.
std::optional<LanCartView> view(const db::HubCartRow& row) {
    auto lines = parseCartLinesJson(row.linesJson);
    if (!lines) return std::nullopt;
    LanCartView v;
    v.billId = row.billId;
    v.billNumber = row.billNumber;
    v.token = row.token;
    v.fromCounterCode = row.fromCounterCode;
    v.state = row.state;
    v.createdAtMs = row.createdAtMs;
    v.updatedAtMs = row.updatedAtMs;
    v.grossPaise = row.grossPaise;
    v.claimedByCounterCode = row.claimedByCounterCode;
    v.leaseUntilMs = row.leaseUntilMs;
    v.lines = std::move(*lines);
    return v;
}

// For a row that this operation has just matched or written, so unreadable lines mean broken
// stored data and throw instead of becoming a refusal.
HubOutcome<LanCartView> okView(const db::HubCartRow& row, bool replayed = false) {
    auto v = view(row);
    if (!v) throw std::logic_error(("hub cart " + row.billId + " cannot be read back").toStdString());
    return HubOk<LanCartView>{std::move(*v), replayed};
}

// The row as it stands after this operation's own write.
HubOutcome<LanCartView> okReadBack(db::Tx& tx, const QString& billId) {
    const auto row = cartRow(tx, billId);
    if (!row) throw std::logic_error(("hub cart " + billId + " cannot be read back").toStdString());
    return okView(*row);
}

// This text is both stored and compared by addNotice to spot a repeat, so a change in the encoding
// would make repeats of rows already stored look like different notices.
QString itemsText(const std::vector<LanNoticeItem>& items) {
    LanJson list = LanJson::array();
    for (const auto& item : items) list.push_back(toJson(item));
    return QString::fromUtf8(encodeLanBody(list));
}

// Items as stored; nothing when the text is not a list of valid items.
std::optional<std::vector<LanNoticeItem>> storedItems(const QString& text) {
    const auto json = decodeLanJson(text.toUtf8());
    if (!json || !json->is_array()) return std::nullopt;
    std::vector<LanNoticeItem> items;
    for (const auto& element : *json) {
        auto item = lanNoticeItemFromJson(element);
        // One invalid item rejects the whole list, so a notice is never shown with some of its
        // items silently gone.
        if (!item) return std::nullopt;
        items.push_back(std::move(*item));
    }
    return items;
}

std::optional<LanNotice> noticeOf(const db::HubStockNoticeRow& row) {
    auto items = storedItems(row.itemsJson);
    if (!items) return std::nullopt;
    return LanNotice{row.seq, row.eventId, row.fromCounterCode, row.createdAtMs, std::move(*items)};
}

HubOutcome<LanNotice> okNotice(const db::HubStockNoticeRow& row, bool replayed) {
    auto notice = noticeOf(row);
    if (!notice) throw std::logic_error(("hub notice " + row.eventId + " cannot be read back").toStdString());
    return HubOk<LanNotice>{std::move(*notice), replayed};
}

}  // namespace

LanHubStore::LanHubStore(db::AppDatabase* database, NowMillis clock) : db_(database), clock_(std::move(clock)) {}

// submitCart numbers tokens per key, so the numbering turns over at the hub's local midnight, not
// at UTC midnight. At UTC+5:30, an instant of 19:00 UTC falls at 00:30 and gets the next day's
// key.
QString LanHubStore::dayKey(qint64 ms) {
    const QDate date = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime).date();
    return QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day());
}

// Brings stored rows up to the given instant. The callers run it before reading a row, because
// their state checks look only at the state and the holder, not at the lease time.
void LanHubStore::housekeeping(db::Tx& tx, qint64 nowMs) {
    db::HubCartsCompanion back;
    back.state = wireName(HubCartState::waiting);
    back.claimedByDeviceId = db::Value<QString>::null();
    back.claimedByCounterCode = db::Value<QString>::null();
    back.leaseUntilMs = db::Value<qint64>::null();
    back.updatedAtMs = nowMs;
    // A claim ends at the very millisecond of its lease: one taken at 1,000,000 has lease_until_ms
    // 1,120,000 and goes back to waiting when nowMs is 1,120,000. Holder and lease are cleared
    // with it, so a waiting cart names no counter.
    tx.update(kCarts, back, QStringLiteral("state = ? AND lease_until_ms <= ?"),
              {wireName(HubCartState::claimed), nowMs});

    // Open carts have no closing time and are kept whatever their age.
    tx.deleteWhere(kCarts, QStringLiteral("closed_at_ms IS NOT NULL AND closed_at_ms <= ?"),
                   {nowMs - kClosedRetentionMs});

    // Drops notices by age or by count, but keeps the newest row even when it is too old, so
    // noticesAfter still reports the highest seq instead of 0. With a highest seq of 7000, rows up
    // to 2000 go by count and 2001 to 7000, 5000 in number, stay unless their age removes them.
    tx.rawUpdate(QStringLiteral("DELETE FROM hub_stock_notices WHERE seq < (SELECT MAX(seq) FROM hub_stock_notices) "
                                "AND (created_at_ms <= ? OR seq <= (SELECT MAX(seq) FROM hub_stock_notices) - ?)"),
                 {nowMs - kNoticeRetentionMs, kNoticeCountKept}, {kNoticesTable}, db::UpdateKind::Delete);
}

// The order of the checks matters: the repeat is looked for first, so a helper that lost the
// answer gets its cart back even when the hub has since become full.
QCoro::Task<HubOutcome<LanCartView>> LanHubStore::submitCart(LanActor actor, LanCartSubmit submit) {
    if (!actor.isHelper()) co_return refused("forbidden");
    // The dash is part of the prefix, so counter code "C2" may submit "C2-17" but not "C21-17".
    if (!submit.billNumber.startsWith(actor.counterCode + QLatin1Char('-'))) co_return refused("bad_request");
    const qint64 now = clock_();
    auto work = [now, actor = std::move(actor), submit = std::move(submit)](db::Tx& tx) -> HubOutcome<LanCartView> {
        housekeeping(tx, now);
        const QString lines = lanLinesText(submit.lines);
        if (const auto same = cartRow(tx, submit.billId)) {
            // Lines are compared as encoded text. The repeat is answered with the row as it stands
            // now, which may already be claimed or closed.
            if (same->fromDeviceId == actor.deviceId && same->billNumber == submit.billNumber && same->linesJson == lines)
                return okView(*same, true);
            return refused("conflict", "different_cart");
        }
        // Reached only for a new bill id, so a match here is another cart. Closed carts hold their
        // number too, until housekeeping deletes them.
        if (tx.selectOne(kCarts, QStringLiteral("WHERE bill_number = ?"), {submit.billNumber}))
            return refused("conflict", "number_taken");
        const qint64 open = tx.rawSelect(QStringLiteral("SELECT COUNT(*) AS n FROM hub_carts WHERE state IN (?, ?)"),
                                         {wireName(HubCartState::waiting), wireName(HubCartState::claimed)})
                                .front()
                                .integer(QStringLiteral("n"));
        // With 99 open carts this one becomes the hundredth; with 100 it is refused. Counting and
        // inserting share the transaction, so the count still holds at the insert.
        if (open >= kOpenCartLimit) return refused("hub_full");
        const QString day = dayKey(now);
        // The first cart of a day gets 1; after tokens 1, 2 and 3 the next is 4. Closed carts
        // count as long as their rows exist, so their tokens are not handed out again meanwhile.
        const qint64 token =
            tx.rawSelect(QStringLiteral("SELECT COALESCE(MAX(token), 0) + 1 AS t FROM hub_carts WHERE day_key = ?"), {day})
                .front()
                .integer(QStringLiteral("t"));
        tx.insert(kCarts, db::HubCartsCompanion::insert(submit.billId, submit.billNumber, actor.deviceId,
                                                        actor.counterCode, token, day, now, now, submit.grossPaise(),
                                                        lines, wireName(HubCartState::waiting)));
        return okReadBack(tx, submit.billId);
    };
    co_return co_await db_->transaction(std::move(work));
}

// A claim by the device that already holds the cart passes the checks and renews the lease from
// now, which is how a counter keeps a cart longer than one lease.
QCoro::Task<HubOutcome<LanCartView>> LanHubStore::claim(LanActor actor, QString billId) {
    if (!actor.isCounter()) co_return refused("forbidden");
    const qint64 now = clock_();
    auto work = [now, actor = std::move(actor), billId = std::move(billId)](db::Tx& tx) -> HubOutcome<LanCartView> {
        housekeeping(tx, now);
        const auto row = cartRow(tx, billId);
        if (!row) return refused("not_found");
        const auto state = fromWire<HubCartState>(row->state);
        // A state text that fromWire does not know is treated like a closed cart, so such a row is
        // never changed here.
        if (!state || !isOpen(*state)) return refused("conflict", "closed");
        // Housekeeping has already released lapsed claims, so a claim by another device found here
        // is still running.
        if (*state == HubCartState::claimed && row->claimedByDeviceId != actor.deviceId)
            return refused("conflict", "held");
        db::HubCartsCompanion c;
        c.state = wireName(HubCartState::claimed);
        c.claimedByDeviceId = actor.deviceId;
        c.claimedByCounterCode = actor.counterCode;
        c.leaseUntilMs = now + kClaimLeaseMs;
        c.updatedAtMs = now;
        tx.update(kCarts, c, QStringLiteral("bill_id = ?"), {billId});
        return okReadBack(tx, billId);
    };
    co_return co_await db_->transaction(std::move(work));
}

// Closes a cart as collected. A waiting cart may be completed without a claim first; a claimed one
// only by the device holding it.
QCoro::Task<HubOutcome<LanCartView>> LanHubStore::complete(LanActor actor, QString billId) {
    if (!actor.isCounter()) co_return refused("forbidden");
    const qint64 now = clock_();
    auto work = [now, actor = std::move(actor), billId = std::move(billId)](db::Tx& tx) -> HubOutcome<LanCartView> {
        housekeeping(tx, now);
        const auto row = cartRow(tx, billId);
        if (!row) return refused("not_found");
        const auto state = fromWire<HubCartState>(row->state);
        if (!state) return refused("conflict", "closed");
        switch (*state) {
            case HubCartState::collected:
                // The holder stays on the row after closing, which is what tells a repeat by the
                // same counter from an attempt by another.
                if (row->claimedByDeviceId == actor.deviceId) return okView(*row, true);
                return refused("conflict", "closed");
            case HubCartState::cancelled: return refused("conflict", "closed");
            case HubCartState::claimed:
                if (row->claimedByDeviceId != actor.deviceId) return refused("conflict", "not_holder");
                break;
            case HubCartState::waiting: break;
        }
        db::HubCartsCompanion c;
        c.state = wireName(HubCartState::collected);
        // Written even when the cart was claimed already, because a cart completed straight from
        // waiting has no holder yet and the repeat check above needs one.
        c.claimedByDeviceId = actor.deviceId;
        c.claimedByCounterCode = actor.counterCode;
        c.leaseUntilMs = db::Value<qint64>::null();
        c.closedAtMs = now;
        c.updatedAtMs = now;
        tx.update(kCarts, c, QStringLiteral("bill_id = ?"), {billId});
        return okReadBack(tx, billId);
    };
    co_return co_await db_->transaction(std::move(work));
}

// Open to both roles, with different limits: a helper may cancel only carts it submitted, a
// counter also those of others. While a claim runs, only the holding device can cancel.
QCoro::Task<HubOutcome<LanCartView>> LanHubStore::cancel(LanActor actor, QString billId) {
    const qint64 now = clock_();
    auto work = [now, actor = std::move(actor), billId = std::move(billId)](db::Tx& tx) -> HubOutcome<LanCartView> {
        housekeeping(tx, now);
        const auto row = cartRow(tx, billId);
        if (!row) return refused("not_found");
        if (actor.isHelper() && row->fromDeviceId != actor.deviceId) return refused("conflict", "not_owner");
        const auto state = fromWire<HubCartState>(row->state);
        if (!state) return refused("conflict", "closed");
        switch (*state) {
            // Any actor that gets past the ownership check receives the repeat answer, whoever
            // cancelled the cart first.
            case HubCartState::cancelled: return okView(*row, true);
            case HubCartState::collected: return refused("conflict", "closed");
            case HubCartState::claimed:
                if (row->claimedByDeviceId != actor.deviceId) return refused("conflict", "held");
                break;
            case HubCartState::waiting: break;
        }
        db::HubCartsCompanion c;
        c.state = wireName(HubCartState::cancelled);
        c.leaseUntilMs = db::Value<qint64>::null();
        c.closedAtMs = now;
        c.updatedAtMs = now;
        tx.update(kCarts, c, QStringLiteral("bill_id = ?"), {billId});
        return okReadBack(tx, billId);
    };
    co_return co_await db_->transaction(std::move(work));
}

QCoro::Task<std::vector<LanCartView>> LanHubStore::list(LanActor actor) {
    const qint64 now = clock_();
    auto work = [now, actor = std::move(actor)](db::Tx& tx) {
        housekeeping(tx, now);
        // A helper sees its own carts in every state, so it can learn that one was collected or
        // cancelled until the row is deleted. Others see every open cart and no closed ones. The
        // token settles the order of carts created in the same millisecond.
        const auto rows =
            actor.isHelper()
                ? tx.select(kCarts, QStringLiteral("WHERE from_device_id = ? ORDER BY created_at_ms, token"),
                            {actor.deviceId})
                : tx.select(kCarts, QStringLiteral("WHERE state IN (?, ?) ORDER BY created_at_ms, token"),
                            {wireName(HubCartState::waiting), wireName(HubCartState::claimed)});
        std::vector<LanCartView> views;
        for (const auto& row : rows) {
            if (auto v = view(row)) views.push_back(std::move(*v));
        }
        return views;
    };
    co_return co_await db_->transaction(std::move(work));
}

QCoro::Task<HubOutcome<LanNotice>> LanHubStore::addNotice(LanActor actor, LanNoticeSubmit submit) {
    const qint64 now = clock_();
    auto work = [now, actor = std::move(actor), submit = std::move(submit)](db::Tx& tx) -> HubOutcome<LanNotice> {
        housekeeping(tx, now);
        const QString items = itemsText(submit.items);
        // The event id makes sending a notice again harmless: the same device with the same items
        // gets the stored notice and its first seq, and no second row is added.
        if (const auto same = tx.selectOne(kNotices, QStringLiteral("WHERE event_id = ?"), {submit.eventId})) {
            if (same->fromDeviceId == actor.deviceId && same->itemsJson == items) return okNotice(*same, true);
            return refused("conflict", "different_cart");
        }
        const qint64 seq = tx.insert(
            kNotices, db::HubStockNoticesCompanion::insert(submit.eventId, actor.deviceId, actor.counterCode, now, items));
        return okNotice(tx.single(kNotices, QStringLiteral("WHERE seq = ?"), {seq}), false);
    };
    co_return co_await db_->transaction(std::move(work));
}

namespace {

// Takes the plain database handle so that counterPins can use it in a read and pinCounter inside
// its transaction, where it sees the same state as the write that follows.
std::vector<LanCounterPin> pinsIn(db::Db& d) {
    const QString& prefix = LanHubStore::kCounterPinKeyPrefix;
    std::vector<LanCounterPin> pins;
    // Compares the prefix with substr, since LIKE would take its underscores as wildcards. The
    // prefix has 12 characters, so the key "lan_hub_pin:d-1" yields the device id "d-1".
    for (const auto& row :
         d.rawSelect(QStringLiteral("SELECT \"key\", value FROM local_meta WHERE substr(\"key\", 1, ?) = ?"),
                     {static_cast<qint64>(prefix.size()), prefix})) {
        pins.push_back(
            LanCounterPin{row.text(QStringLiteral("key")).mid(prefix.size()), row.text(QStringLiteral("value"))});
    }
    return pins;
}

}  // namespace

QCoro::Task<std::vector<LanCounterPin>> LanHubStore::counterPins() {
    auto work = [](db::Db& d) { return pinsIn(d); };
    co_return co_await db_->read(std::move(work));
}

QCoro::Task<bool> LanHubStore::pinCounter(LanCounterPin pin) {
    auto work = [pin = std::move(pin)](db::Tx& tx) {
        const QString key = kCounterPinKeyPrefix + pin.deviceId;
        // An existing pin is never overwritten: the same code confirms it, another code is
        // refused.
        if (const auto held = readMeta(tx, key)) return *held == pin.counterCode;
        // The reverse direction, one device per code, has to be searched for, since the meta key
        // holds only the device id.
        for (const LanCounterPin& other : pinsIn(tx))
            if (other.counterCode == pin.counterCode) return false;
        writeMeta(tx, key, pin.counterCode);
        return true;
    };
    co_return co_await db_->transaction(std::move(work));
}

QCoro::Task<LanNoticeList> LanHubStore::noticesAfter(qint64 after, std::optional<int> limit) {
    // A limit of 0 or below becomes 1 and 500 becomes 200.
    const qint64 count = limit ? std::clamp(*limit, 1, kNoticePageMax) : kNoticePageMax;
    auto work = [after, count](db::Db& d) {
        LanNoticeList list;
        // The highest seq stored, not the last one in this page, so a caller can see that more
        // notices are waiting. It is 0 when the table is empty.
        list.latestSeq = d.rawSelect(QStringLiteral("SELECT COALESCE(MAX(seq), 0) AS s FROM hub_stock_notices"))
                             .front()
                             .integer(QStringLiteral("s"));
        for (const auto& row : d.select(kNotices, QStringLiteral("WHERE seq > ? ORDER BY seq LIMIT ?"), {after, count})) {
            // Unreadable rows are left out after the LIMIT has counted them, so a short page does
            // not prove that the end was reached.
            if (auto notice = noticeOf(row)) list.notices.push_back(std::move(*notice));
        }
        return list;
    };
    co_return co_await db_->read(std::move(work));
}

}  // namespace tavelko
