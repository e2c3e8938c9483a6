/*
 * Runs one pass of a counter's work with the shop hub. step guards the pass and body decides
 * whether to engage: a hub on this device is worked each time, a remote one only after server
 * failures or while hub business is open. work then drains queued actions, mirrors the hub's
 * carts, sends stock notices and reads new ones, stopping at the first busy or down answer.
 * Address, failure count and waits are members that carry over between passes, while the notice
 * positions are stored through the settings. When gone() turns true after an await, the pass
 * unwinds.
 */
#include "data/lan/lan_coordinator.h"

#include "core/clock.h"
#include "data/db/tables/handover_tables.h"
#include "data/db/tables/lan_tables.h"
#include "data/db/tables/outbox_tables.h"
#include "data/db/tables/product_tables.h"
#include "data/lan/lan_attention_notes.h"
#include "data/lan/lan_attention_repository.h"
#include "data/lan/lan_cart_receipt.h"
#include "data/lan/lan_settings_repository.h"
#include "data/repositories/handover_repository.h"
#include "data/repositories/lan_action_repository.h"
#include "data/repositories/stock_overlay_repository.h"
#include "domain/cart_state.h"
#include "domain/json_read.h"
#include "domain/money.h"
#include "domain/outbox_event_type.h"
#include "domain/uuid7_generator.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace tavelko {

namespace {

using Json = nlohmann::ordered_json;
using Flow = LanCoordinator::Flow;

const db::SyncOutboxQueueTable kOutbox;
const db::HandoverCartsTable kHelperCarts;
const db::IncomingHandoversTable kIncoming;
const db::ShopProductsTable kProducts;
const db::LanActionsTable kActions;

// A stored payload as a JSON object, or nothing.
std::optional<Json> payloadObject(const QString& payloadJson) {
    // With exceptions turned off, bad JSON comes back as a discarded value instead of throwing, so
    // one damaged row does not end the pass.
    Json value = Json::parse(payloadJson.toStdString(), nullptr, false);
    if (value.is_discarded() || !value.is_object()) return std::nullopt;
    return value;
}

std::optional<QString> textAt(const Json& object, const char* key) { return json_read::text(object, key); }

// A quantity of at most three places, no sign, above 0.
std::optional<qint64> positiveMilli(const Json& object, const char* key) {
    const auto text = textAt(object, key);
    if (!text) return std::nullopt;
    const auto milli = parseDecimal(*text, 3);
    // For example "1.5" gives 1500 and "0.001" gives 1, the least that is accepted; "0" is
    // refused.
    if (!milli || *milli < 1) return std::nullopt;
    return milli;
}

// The outbox events of one type, newest device sequence first.
std::vector<db::OutboxEvent> eventsNewestFirst(db::Db& d, OutboxEventType type) {
    return d.select(kOutbox, QStringLiteral("WHERE event_type = ? ORDER BY device_seq DESC"), {wireName(type)});
}

// An id ending in a1b2c3d4e5f6 becomes c3d4e5f6; one of 8 characters or fewer stays whole.
QString shortId(const QString& billId) { return billId.size() > 8 ? billId.right(8) : billId; }

}  // namespace

// Any other reason for not reaching the hub gives no address and false. Only an out-of-date key
// makes body refresh the keys and search again.
LanHubFound lanHubFoundOf(const LanLocateResult& result) {
    if (const auto* reached = std::get_if<LanHubReached>(&result)) return LanHubFound{reached->address, false};
    const auto* notReached = std::get_if<LanHubNotReached>(&result);
    return LanHubFound{std::nullopt, notReached && notReached->reach == LanReach::keyOutOfDate};
}

namespace {
// A free coroutine that takes the service by value, so the coroutine frame owns a share until the
// task ends. In a coroutine lambda the capture would live in the lambda object, which may be gone
// when the coroutine resumes.
QCoro::Task<bool> refreshed(std::shared_ptr<LanKeyService> keys) {
    const LanKeysResult result = co_await keys->refresh();
    co_return std::holds_alternative<LanKeysOk>(result);
}
QCoro::Task<void> loaded(std::shared_ptr<LanKeyService> keys) { co_await keys->load(); }
}  // namespace

// Fills four of the members that the LanCoordinator constructor insists on. A null service throws
// before any of them is set, and each closure holds its own share of the service.
void LanCoordinatorDeps::useKeys(std::shared_ptr<LanKeyService> keys) {
    if (!keys) throw std::invalid_argument("keys: missing");
    loadKeys = [keys] { return loaded(keys); };
    refreshKeys = [keys] { return refreshed(keys); };
    holdsKeySet = [keys] { return keys->stored().has_value(); };
    credentials = [keys] { return keys->credentials(); };
}

// openLocal and publishLink are left out of the check because they are optional: body and publish
// test them before use.
LanCoordinator::LanCoordinator(LanCoordinatorDeps deps) : d_(std::move(deps)) {
    const bool complete = d_.database && d_.actions && d_.handovers && d_.incoming && d_.overlay && d_.attention &&
                          d_.settings && d_.now && d_.identity && d_.loadKeys && d_.refreshKeys && d_.holdsKeySet &&
                          d_.credentials && d_.locate && d_.openRemote;
    if (!complete) throw std::invalid_argument("deps: a collaborator is missing");
}

// --- the step ------------------------------------------------------------------------------

QCoro::Task<void> LanCoordinator::step(int failedServerCalls) {
    // A call that arrives while a pass is suspended returns at once and is not queued, so two
    // passes never interleave on the shared members.
    if (running_) co_return;
    running_ = true;
    try {
        co_await body(failedServerCalls);
    } catch (...) {
        // A failed step ends there; the next pass starts afresh.
    }
    // Reached after a thrown error too, because the catch swallows it. Otherwise each later step
    // would return at the guard.
    running_ = false;
}

QCoro::Task<void> LanCoordinator::body(int failedServerCalls) {
    const std::optional<DeviceIdentity> identity = co_await d_.identity();
    if (gone()) co_return;
    if (!identity) {
        publish(LanLink::idle);
        co_return;
    }
    if (!keysLoaded_) {
        co_await d_.loadKeys();
        if (gone()) co_return;
        // Set only once the load has returned, so a load that throws is tried again in the next
        // pass.
        keysLoaded_ = true;
    }
    // A missing key is fetched only in a pass without failed server calls, and before the hub
    // work, so a key that arrives can serve this same pass.
    if (failedServerCalls == 0) {
        co_await fetchMissingKey();
        if (gone()) co_return;
    }

    // On the hub device the work runs every pass, whatever the server does.
    if (std::unique_ptr<hub::Hub> local = d_.openLocal ? d_.openLocal() : nullptr) {
        // The flow is not looked at: a local hub has no address to forget and no back-off to
        // count, and whatever was left undone is met again in the next pass.
        co_await work(*local, *identity);
        if (gone()) co_return;
        publish(LanLink::connected);
        co_return;
    }

    // Two failed calls are enough by themselves and skip the database read. With 0 or 1, a cart
    // still marked in_lan or a started action keeps the hub in use; without either the link goes
    // idle.
    const bool engage = failedServerCalls >= 2 || co_await businessHeld();
    if (gone()) co_return;
    if (!engage) {
        publish(LanLink::idle);
        co_return;
    }
    if (!d_.credentials()) {
        publish(LanLink::idle);
        co_return;
    }
    // Returns without publishing, so during the wait the link keeps the state it last had.
    if (waitStillHolds(nextAttemptAtMs_, nextAttemptWaitMs_, d_.now())) co_return;

    // A known address skips the search. countFailure(true) clears it, which makes the next attempt
    // search afresh.
    if (!hubAddress_) {
        publish(LanLink::searching);
        LanHubFound found = co_await d_.locate();
        if (gone()) co_return;
        if (!found.address && found.keyOutOfDate) {
            // At most one refresh and one more search in a pass. If there is still no address, the
            // pass counts as a failure and the back-off starts.
            const bool fresh = co_await d_.refreshKeys();
            if (gone()) co_return;
            if (fresh) found = co_await d_.locate();
            if (gone()) co_return;
        }
        if (!found.address) {
            countFailure(true);
            co_return;
        }
        hubAddress_ = found.address;
    }

    std::unique_ptr<hub::Hub> remote = d_.openRemote(*hubAddress_);
    // The client is closed whatever the work ends with, an error included.
    struct Closer {
        // The closer is declared after `remote` and so destroyed before it, which means close()
        // runs on an object that still exists.
        hub::Hub* face;
        ~Closer() { face->close(); }
    } closer{remote.get()};
    const Flow flow = co_await work(*remote, *identity);
    // work also answers down when gone() turned true, so this test must come before the switch, or
    // leaving would be counted as a hub failure.
    if (gone()) co_return;
    switch (flow) {
        case Flow::ok:
            // A complete pass wipes the back-off, so the next failure starts again with the first
            // wait.
            failures_ = 0;
            nextAttemptAtMs_ = 0;
            publish(LanLink::connected);
            break;
        // A busy hub was reached, so its address is kept and only the wait applies.
        case Flow::busy: countFailure(false); break;
        case Flow::down: countFailure(true); break;
    }
}

// Queued actions go first, so the cart list is asked for after the hub has answered them. Any flow
// but ok leaves the remaining parts to a later pass. Carts are read only where sales can be
// completed: applyLanCarts throws on other devices, and that would end the pass before the
// notices.
QCoro::Task<Flow> LanCoordinator::work(hub::Hub& hub, const DeviceIdentity& identity) {
    Flow flow = co_await drain(hub);
    if (gone()) co_return Flow::down;
    if (flow != Flow::ok) co_return flow;
    if (identity.canCompleteSale()) {
        flow = co_await readCarts(hub, identity);
        if (gone()) co_return Flow::down;
        if (flow != Flow::ok) co_return flow;
    }
    flow = co_await sendNotices(hub);
    if (gone()) co_return Flow::down;
    if (flow != Flow::ok) co_return flow;
    flow = co_await readNotices(hub);
    co_return flow;
}

// One read answers both questions. LIMIT 1 is enough because only the existence of a hub cart
// matters.
QCoro::Task<bool> LanCoordinator::businessHeld() {
    auto task = d_.database->read([](db::Db& d) {
        if (!d.select(kIncoming, QStringLiteral("WHERE in_lan = 1 LIMIT 1")).empty()) return true;
        return LanActionRepository::hasStartedBusiness(d);
    });
    co_return co_await std::move(task);
}

QCoro::Task<void> LanCoordinator::fetchMissingKey() {
    // Nothing is asked while a key set is held, nor during the wait that a failed refresh starts
    // below.
    if (d_.holdsKeySet() || waitStillHolds(keyRetryAtMs_, kKeyRetryMs, d_.now())) co_return;
    const bool fresh = co_await d_.refreshKeys();
    if (gone()) co_return;
    if (!fresh) keyRetryAtMs_ = d_.now() + kKeyRetryMs;
}

void LanCoordinator::countFailure(bool forgetAddress) {
    if (forgetAddress) hubAddress_.reset();
    // The count is used before it is raised: the first failure takes entry 0, and the fifth and
    // later ones take entry 4, which keeps the index in range.
    const qint64 wait = kBackOffSeconds[static_cast<size_t>(std::min(failures_, 4))];
    ++failures_;
    nextAttemptAtMs_ = d_.now() + wait * 1000;
    nextAttemptWaitMs_ = wait * 1000;
    publish(LanLink::unreachable);
}

void LanCoordinator::publish(LanLink link) {
    // Repeats are swallowed, so the callback hears only of changes.
    if (link == link_) return;
    link_ = link;
    if (d_.publishLink) d_.publishLink(link);
}

Subscription LanCoordinator::watchQueue(std::function<void(const qint64&)> onCount,
                                        std::function<void(std::exception_ptr)> onError) {
    return d_.actions->watchCount(std::move(onCount), std::move(onError));
}

// --- the action queue ----------------------------------------------------------------------

QCoro::Task<Flow> LanCoordinator::drain(hub::Hub& hub) {
    const std::vector<db::LanActionRow> due = co_await d_.actions->due();
    if (gone()) co_return Flow::down;
    // Actions are handled one at a time. The first busy or down answer ends the loop and leaves
    // that action and those after it queued.
    for (const db::LanActionRow& action : due) {
        Flow flow = Flow::ok;
        const bool known = action.kind == kLanSubmit || action.kind == kLanClaim || action.kind == kLanComplete ||
                           action.kind == kLanCancel;
        if (!known) {
            // No handler exists for such a kind, so the row is removed without a note instead of
            // coming up again in each pass.
            co_await removeAction(action.id);
        } else if (!isUuidV7(action.billId)) {
            // Only a well-formed id goes to the hub; anything else is dropped with the note
            // of an undelivered action.
            const QString label = co_await labelOf(action.billId);
            if (gone()) co_return Flow::down;
            co_await removeWithNote(action, lanActionUndeliveredNote(label, lanActionWhat(action.kind)));
        } else if (action.kind == kLanSubmit) {
            flow = co_await handIn(hub, action);
        } else if (action.kind == kLanClaim) {
            flow = co_await claim(hub, action);
        } else if (action.kind == kLanComplete) {
            flow = co_await complete(hub, action);
        } else {
            flow = co_await cancel(hub, action);
        }
        if (gone()) co_return Flow::down;
        if (flow != Flow::ok) co_return flow;
    }
    co_return Flow::ok;
}

QCoro::Task<Flow> LanCoordinator::handIn(hub::Hub& hub, const db::LanActionRow& action) {
    const std::optional<db::HandoverCartRow> cart = co_await d_.handovers->cart(action.billId);
    if (gone()) co_return Flow::down;
    // The cart may have changed since the action was queued. If it is missing or no longer
    // waiting, there is nothing left to hand in and the action ends without a note.
    if (!cart || fromWire<HandoverCartState>(cart->state) != HandoverCartState::waiting) {
        co_await removeAction(action.id);
        co_return Flow::ok;
    }
    const QString billId = cart->billId;
    const QString billNumber = cart->billNumber;
    // The ids are copied into the closure, and the event and its products are read within one
    // database read.
    auto buildTask =
        d_.database->read([billId, billNumber](db::Db& d) { return buildSubmission(d, billId, billNumber); });
    std::optional<LanCartSubmit> submit = co_await std::move(buildTask);
    if (gone()) co_return Flow::down;
    if (!submit) {
        co_await dropAction(action, billNumber, lanWhyUnreadablePhrase());
        co_return Flow::ok;
    }
    hub::R<LanCartView> answer = co_await hub.submit(std::move(*submit));
    if (gone()) co_return Flow::down;
    if (auto* ok = std::get_if<hub::Ok<LanCartView>>(&answer)) {
        co_await d_.handovers->lanSubmitted(action.billId, ok->value.token);
        co_return Flow::ok;
    }
    if (auto* no = std::get_if<hub::No>(&answer)) {
        // The reason is preferred as the more exact text; the error stands in when the hub gave
        // none.
        co_await dropAction(action, billNumber, lanWhyCartRefusedPhrase(no->reason.value_or(no->error)));
        co_return Flow::ok;
    }
    co_return std::holds_alternative<hub::Busy>(answer) ? Flow::busy : Flow::down;
}

QCoro::Task<Flow> LanCoordinator::claim(hub::Hub& hub, const db::LanActionRow& action) {
    const hub::R<LanCartView> answer = co_await hub.claim(action.billId);
    if (gone()) co_return Flow::down;
    // Busy and down return before the removal, so the claim stays queued; success and refusal both
    // fall through to it.
    if (std::holds_alternative<hub::Busy>(answer)) co_return Flow::busy;
    if (std::holds_alternative<hub::Down>(answer)) co_return Flow::down;
    // A refused claim is not tried again.
    co_await removeAction(action.id);
    co_return Flow::ok;
}

QCoro::Task<Flow> LanCoordinator::complete(hub::Hub& hub, const db::LanActionRow& action) {
    const hub::R<LanCartView> answer = co_await hub.complete(action.billId);
    if (gone()) co_return Flow::down;
    if (std::holds_alternative<hub::Busy>(answer)) co_return Flow::busy;
    if (std::holds_alternative<hub::Down>(answer)) co_return Flow::down;
    const auto* no = std::get_if<hub::No>(&answer);
    // Success and not_found both end without a note. Any other refusal needs one, because the
    // customer has already paid at this counter.
    if (!no || no->error == QLatin1String("not_found")) {
        co_await removeAction(action.id);
        co_return Flow::ok;
    }
    QString cause;
    // A missing reason equals neither text, so it ends in the last branch, which shows the error
    // instead.
    if (no->reason == QStringLiteral("not_holder")) {
        cause = lanCauseOtherCounterPhrase();
    } else if (no->reason == QStringLiteral("closed")) {
        cause = lanCauseAlreadyBilledPhrase();
    } else {
        cause = lanCauseHubRefusedPhrase(no->reason.value_or(no->error));
    }
    const QString label = co_await labelOf(action.billId);
    if (gone()) co_return Flow::down;
    co_await removeWithNote(action, lanCartPaidNote(label, cause));
    co_return Flow::ok;
}

QCoro::Task<Flow> LanCoordinator::cancel(hub::Hub& hub, const db::LanActionRow& action) {
    const hub::R<LanCartView> answer = co_await hub.cancel(action.billId);
    if (gone()) co_return Flow::down;
    if (std::holds_alternative<hub::Busy>(answer)) co_return Flow::busy;
    if (std::holds_alternative<hub::Down>(answer)) co_return Flow::down;
    const auto* no = std::get_if<hub::No>(&answer);
    if (!no) {
        co_await removeAction(action.id);
        co_return Flow::ok;
    }
    // Another counter holds the cart: ask again at the next step.
    if (no->reason == QStringLiteral("held")) co_return Flow::ok;
    if (no->error == QLatin1String("not_found")) {
        co_await removeAction(action.id);
    } else if (no->reason == QStringLiteral("closed")) {
        // A closed cart can no longer be taken back, so it is marked collected here instead of
        // being reported as a problem.
        co_await removeAction(action.id);
        if (gone()) co_return Flow::down;
        co_await d_.handovers->markCollected(action.billId);
    } else {
        // No bill number is at hand here, so dropAction looks the label up itself.
        co_await dropAction(action, std::nullopt, lanWhyCancelRefusedPhrase(no->reason.value_or(no->error)));
    }
    co_return Flow::ok;
}

QCoro::Task<void> LanCoordinator::removeAction(qint64 id) { co_await d_.actions->remove(id); }

QCoro::Task<void> LanCoordinator::dropAction(const db::LanActionRow& action, std::optional<QString> label,
                                             QString why) {
    QString name;
    if (label) {
        name = *label;
    } else {
        name = co_await labelOf(action.billId);
        if (gone()) co_return;
    }
    co_await removeWithNote(action, lanActionDroppedNote(name, why));
}

QCoro::Task<void> LanCoordinator::removeWithNote(const db::LanActionRow& action, QString note) {
    const qint64 id = action.id;
    const QString billId = action.billId;
    const qint64 now = d_.now();
    // The removal and the note share one transaction: an action cannot vanish without its note,
    // nor can a note be written while the action stays to be noted again.
    auto task = d_.database->transaction([id, billId, note, now](db::Tx& tx) {
        tx.deleteWhere(kActions, QStringLiteral("id = ?"), {id});
        // Each note written here gets this kind, refusals and the paid-cart note included.
        LanAttentionRepository::add(tx, note, LanAttentionKind::actionExpired, billId, now);
    });
    co_await std::move(task);
}

QCoro::Task<QString> LanCoordinator::labelOf(QString billId) {
    auto task = d_.database->read([billId](db::Db& d) { return cartLabel(d, billId); });
    co_return co_await std::move(task);
}

// Looks for the bill number in the handover carts, then the incoming carts, then the sale events
// of the outbox. The short id is the last resort, so a note has a label even when the bill is
// unknown or its id is malformed.
QString LanCoordinator::cartLabel(db::Db& d, const QString& billId) {
    if (auto cart = d.selectOne(kHelperCarts, QStringLiteral("WHERE bill_id = ?"), {billId})) return cart->billNumber;
    if (auto cart = d.selectOne(kIncoming, QStringLiteral("WHERE bill_id = ?"), {billId})) return cart->billNumber;
    for (const db::OutboxEvent& event : eventsNewestFirst(d, OutboxEventType::saleDelta)) {
        const auto payload = payloadObject(event.payloadJson);
        if (!payload || textAt(*payload, "billId") != billId) continue;
        if (auto number = textAt(*payload, "billNumber")) return *number;
        // Only the newest sale event of this bill counts; if it lacks a number, older ones are not
        // searched.
        break;
    }
    return shortId(billId);
}

std::optional<LanCartSubmit> LanCoordinator::buildSubmission(db::Db& d, const QString& billId,
                                                             const QString& billNumber) {
    // The newest readable handover event of the bill is the source. Quantities and prices come
    // from that event, while name and unit come from the product row as it is now. One bad line
    // gives up the whole cart instead of submitting it with lines missing; handIn then drops the
    // action with a note.
    std::optional<Json> payload;
    for (const db::OutboxEvent& event : eventsNewestFirst(d, OutboxEventType::billHandover)) {
        auto object = payloadObject(event.payloadJson);
        if (object && textAt(*object, "billId") == billId) {
            payload = std::move(object);
            break;
        }
    }
    if (!payload) return std::nullopt;
    const auto items = payload->find("items");
    if (items == payload->end() || !items->is_array() || items->empty()) return std::nullopt;

    LanCartSubmit submit{billId, billNumber, {}};
    for (const Json& item : *items) {
        if (!item.is_object()) return std::nullopt;
        const auto productId = textAt(item, "shopProductId");
        const auto qty = positiveMilli(item, "qtySold");
        const auto priceText = textAt(item, "unitSellingPrice");
        if (!productId || !qty || !priceText) return std::nullopt;
        // Two places give paise, so "40.50" becomes 4050.
        const auto price = parseDecimal(*priceText, 2);
        if (!price) return std::nullopt;
        const auto product = d.selectOne(kProducts, QStringLiteral("WHERE id = ?"), {*productId});
        if (!product) return std::nullopt;
        qint64 total = 0;
        // An overflow is caught here so that it costs only this action and not the whole pass. In
        // the normal case 1500 thousandths at 4050 paise come to 6075 paise.
        try {
            total = lineTotalPaise(*qty, *price);
        } catch (const std::overflow_error&) {
            return std::nullopt;
        }
        submit.lines.push_back(CartLine{*productId, product->productName, product->unitType, *qty, *price, total});
    }
    return submit;
}

// --- the carts -----------------------------------------------------------------------------

QCoro::Task<Flow> LanCoordinator::readCarts(hub::Hub& hub, const DeviceIdentity& identity) {
    hub::R<std::vector<LanCartView>> answer = co_await hub.carts();
    if (gone()) co_return Flow::down;
    if (auto* ok = std::get_if<hub::Ok<std::vector<LanCartView>>>(&answer)) {
        // An empty list is applied as well; it clears the hub mark from carts stored earlier.
        co_await d_.incoming->applyLanCarts(identity, std::move(ok->value), d_.now());
        co_return Flow::ok;
    }
    // A refusal leaves the stored carts as they were and lets the pass go on to the notices.
    if (std::holds_alternative<hub::No>(answer)) co_return Flow::ok;
    co_return std::holds_alternative<hub::Busy>(answer) ? Flow::busy : Flow::down;
}

// --- stock notices -------------------------------------------------------------------------

std::optional<LanNoticeSubmit> LanCoordinator::noticeOf(const QString& eventId, const QString& eventType,
                                                        const QString& payloadJson) {
    // An event that yields no notice is not an error: sendNotices moves its mark past it.
    const auto type = fromWire<OutboxEventType>(eventType);
    const auto payload = payloadObject(payloadJson);
    if (!type || !payload) return std::nullopt;
    LanNoticeSubmit submit{eventId, {}};
    switch (*type) {
        case OutboxEventType::stockInBatch: {
            const auto productId = textAt(*payload, "shopProductId");
            const auto quantityText = textAt(*payload, "quantityAdded");
            if (!productId || !quantityText) return std::nullopt;
            const auto quantity = parseMilli(*quantityText);
            if (!quantity || *quantity < 1) return std::nullopt;
            submit.items.push_back(LanNoticeItem{*productId, *quantity});
            break;
        }
        case OutboxEventType::saleDelta: {
            const auto items = payload->find("items");
            if (items == payload->end() || !items->is_array()) return std::nullopt;
            for (const Json& item : *items) {
                if (!item.is_object()) return std::nullopt;
                const auto productId = textAt(item, "shopProductId");
                const auto quantity = positiveMilli(item, "qtySold");
                if (!productId || !quantity) return std::nullopt;
                // Sales go out negative: a qtySold of "2" becomes -2000, while a delivery of "2"
                // is sent as 2000.
                submit.items.push_back(LanNoticeItem{*productId, -*quantity});
            }
            break;
        }
        // The other counters hear only of stock that moved by a sale or a delivery.
        case OutboxEventType::productCreate:
        // The types are listed one by one instead of under a default, so a compiler can warn when
        // a new type has not been decided on.
        case OutboxEventType::stockOutAdjustment:
        case OutboxEventType::shiftOpen:
        case OutboxEventType::shiftClose:
        case OutboxEventType::billHandover:
        case OutboxEventType::billHandoverCancel:
        case OutboxEventType::quoteAccept:
        case OutboxEventType::quoteDecline: return std::nullopt;
    }
    // A notice above the limit is neither cut nor split; it is not sent at all.
    if (submit.items.empty() || submit.items.size() > static_cast<size_t>(kNoticeItemLimit)) return std::nullopt;
    return submit;
}

QCoro::Task<Flow> LanCoordinator::sendNotices(hub::Hub& hub) {
    const qint64 mark = co_await d_.settings->noticeMark();
    if (gone()) co_return Flow::down;
    // The mark is the device sequence of the last event dealt with. Ascending order matters,
    // because the mark rises event by event and would otherwise pass over some not yet handled.
    auto eventsTask = d_.database->read([mark](db::Db& d) {
        return d.select(kOutbox, QStringLiteral("WHERE device_seq > ? AND event_type IN (?, ?) ORDER BY device_seq"),
                        {mark, wireName(OutboxEventType::saleDelta), wireName(OutboxEventType::stockInBatch)});
    });
    const std::vector<db::OutboxEvent> events = co_await std::move(eventsTask);
    if (gone()) co_return Flow::down;
    for (const db::OutboxEvent& event : events) {
        // The server has not taken it yet: the other counters should hear of it.
        const bool unsent = event.status == QLatin1String("PENDING") || event.status == QLatin1String("IN_FLIGHT");
        std::optional<LanNoticeSubmit> notice =
            unsent ? noticeOf(event.eventId, event.eventType, event.payloadJson) : std::nullopt;
        if (notice) {
            const hub::R<LanNotice> answer = co_await hub.notice(std::move(*notice));
            if (gone()) co_return Flow::down;
            // Returning before the mark is stored makes this event the first one read next time. A
            // refusal does not return here, so it is passed over like a success.
            if (std::holds_alternative<hub::Busy>(answer)) co_return Flow::busy;
            if (std::holds_alternative<hub::Down>(answer)) co_return Flow::down;
        }
        // Stored after each event, with or without a notice. With the mark at 40 and events 41 and
        // 42, a busy answer to 42 leaves it at 41, and the next pass begins with 42.
        co_await d_.settings->put(kLanNoticeSeqMarkKey, QString::number(event.deviceSeq));
        if (gone()) co_return Flow::down;
    }
    co_return Flow::ok;
}

QCoro::Task<Flow> LanCoordinator::readNotices(hub::Hub& hub) {
    qint64 after = co_await d_.settings->noticeAfter();
    if (gone()) co_return Flow::down;
    bool reset = false;
    // The page limit keeps a long backlog from holding up the pass; the stored position lets a
    // later pass go on from there.
    for (int page = 0; page < kNoticePagesPerStep; ++page) {
        hub::R<LanNoticeList> answer = co_await hub.notices(after);
        if (gone()) co_return Flow::down;
        if (std::holds_alternative<hub::No>(answer)) break;
        if (std::holds_alternative<hub::Busy>(answer)) co_return Flow::busy;
        if (std::holds_alternative<hub::Down>(answer)) co_return Flow::down;
        LanNoticeList list = std::move(std::get<hub::Ok<LanNoticeList>>(answer).value);
        // With `after` at 120 and latestSeq at 15, the position lies beyond anything the hub has,
        // so it goes back to 0 and the list is asked for again. The restart uses up one page of
        // the limit.
        if (after > list.latestSeq) {
            // The hub's notices started afresh: read them from the beginning, once.
            if (reset) break;
            co_await d_.settings->put(kLanNoticeAfterKey, QStringLiteral("0"));
            if (gone()) co_return Flow::down;
            reset = true;
            after = 0;
            continue;
        }
        if (list.notices.empty()) break;
        // Taken now because the next statement moves the notices out of the list.
        const qint64 last = list.notices.back().seq;
        // Applied before the position is stored: a stop between the two brings the same page again
        // instead of skipping it.
        co_await d_.overlay->applyNotices(std::move(list.notices));
        if (gone()) co_return Flow::down;
        after = last;
        co_await d_.settings->put(kLanNoticeAfterKey, QString::number(after));
        if (gone()) co_return Flow::down;
        if (after >= list.latestSeq) break;
    }
    co_return Flow::ok;
}

}  // namespace tavelko
