/*
 * Turns hub work into Ok, No, Busy or Down for whichever face the coordinator holds. The local
 * face awaits the store as its own actor and maps the outcome with fromOutcome; carts and notices
 * have no refusal to map and come back as Ok. The remote face wraps each client call in a function
 * and hands it to go, which may run it a second time after a key refresh and then maps the result
 * with fromLanResult. Closing the remote face is final, because closed_ is never set back.
 */
#include "data/lan/lan_hub_access.h"

#include <stdexcept>

namespace tavelko::hub {

// --- the hub device's own face ---------------------------------------------------------------

Local::Local(std::shared_ptr<LanHubStore> store, LanActor actor) : store_(std::move(store)), actor_(std::move(actor)) {
    if (!store_) throw std::invalid_argument("store: missing");
}

QCoro::Task<R<LanCartView>> Local::submit(LanCartSubmit submit) {
    co_return fromOutcome(co_await store_->submitCart(actor_, std::move(submit)));
}

QCoro::Task<R<LanCartView>> Local::claim(QString billId) {
    co_return fromOutcome(co_await store_->claim(actor_, std::move(billId)));
}

QCoro::Task<R<LanCartView>> Local::complete(QString billId) {
    co_return fromOutcome(co_await store_->complete(actor_, std::move(billId)));
}

QCoro::Task<R<LanCartView>> Local::cancel(QString billId) {
    co_return fromOutcome(co_await store_->cancel(actor_, std::move(billId)));
}

QCoro::Task<R<std::vector<LanCartView>>> Local::carts() {
    std::vector<LanCartView> carts = co_await store_->list(actor_);
    co_return Ok<std::vector<LanCartView>>{std::move(carts)};
}

QCoro::Task<R<LanNotice>> Local::notice(LanNoticeSubmit submit) {
    co_return fromOutcome(co_await store_->addNotice(actor_, std::move(submit)));
}

QCoro::Task<R<LanNoticeList>> Local::notices(qint64 after) {
    LanNoticeList list = co_await store_->noticesAfter(after);
    co_return Ok<LanNoticeList>{std::move(list)};
}

// --- another device's hub --------------------------------------------------------------------

QCoro::Task<bool> refreshLanKeys(LanKeyService* keys) {
    const LanKeysResult result = co_await keys->refresh();
    // Any result other than LanKeysOk counts as no new key, which go turns into Busy.
    co_return std::holds_alternative<LanKeysOk>(result);
}

Remote::Remote(std::unique_ptr<HubCalls> calls, RefreshKeys refreshKeys)
    : calls_(std::move(calls)), refreshKeys_(std::move(refreshKeys)) {
    if (!calls_) throw std::invalid_argument("calls: missing");
    if (!refreshKeys_) throw std::invalid_argument("refreshKeys: missing");
}

Remote::~Remote() { close(); }

// The destructor calls this too, so closed_ keeps the calls from being closed twice after an
// explicit close.
void Remote::close() {
    if (closed_) return;
    closed_ = true;
    calls_->close();
}

// Runs one call and repeats it at most once. The face must outlive the task, because closed_,
// refreshKeys_ and calls_ are read again after each wait.
template <class T>
QCoro::Task<R<T>> Remote::go(std::function<QCoro::Task<LanResult<T>>()> call) {
    if (closed_) co_return Down{};
    LanResult<T> result = co_await call();
    if (const auto* hint = std::get_if<LanHint>(&result); hint && hint->wantsNewKey()) {
        // The hub moved to a newer key set: fetch it once and ask once more.
        const bool fresh = co_await refreshKeys_();
        // Busy rather than Down: the hub did answer, so its address is still worth keeping.
        if (!fresh) co_return Busy{};
        // close may have run while the keys were being fetched, so the flag is checked again
        // before another request.
        if (closed_) co_return Down{};
        // A second "key_version" hint is not retried; fromLanResult makes it Busy, so two sides
        // that disagree about keys cannot loop here.
        result = co_await call();
    }
    co_return fromLanResult<T>(std::move(result));
}

// The function holds its own copy of submit and passes it on by copy, since go may run it twice;
// moving it out would leave the repeat with an emptied cart.
QCoro::Task<R<LanCartView>> Remote::submit(LanCartSubmit submit) {
    std::function<QCoro::Task<LanResult<LanCartView>>()> call = [this, submit] { return calls_->submitCart(submit); };
    co_return co_await go<LanCartView>(std::move(call));
}

QCoro::Task<R<LanCartView>> Remote::claim(QString billId) {
    std::function<QCoro::Task<LanResult<LanCartView>>()> call = [this, billId] { return calls_->claim(billId); };
    co_return co_await go<LanCartView>(std::move(call));
}

QCoro::Task<R<LanCartView>> Remote::complete(QString billId) {
    std::function<QCoro::Task<LanResult<LanCartView>>()> call = [this, billId] { return calls_->complete(billId); };
    co_return co_await go<LanCartView>(std::move(call));
}

QCoro::Task<R<LanCartView>> Remote::cancel(QString billId) {
    std::function<QCoro::Task<LanResult<LanCartView>>()> call = [this, billId] { return calls_->cancel(billId); };
    co_return co_await go<LanCartView>(std::move(call));
}

QCoro::Task<R<std::vector<LanCartView>>> Remote::carts() {
    std::function<QCoro::Task<LanResult<std::vector<LanCartView>>>()> call = [this] { return calls_->carts(); };
    co_return co_await go<std::vector<LanCartView>>(std::move(call));
}

QCoro::Task<R<LanNotice>> Remote::notice(LanNoticeSubmit submit) {
    std::function<QCoro::Task<LanResult<LanNotice>>()> call = [this, submit] { return calls_->sendNotice(submit); };
    co_return co_await go<LanNotice>(std::move(call));
}

QCoro::Task<R<LanNoticeList>> Remote::notices(qint64 after) {
    std::function<QCoro::Task<LanResult<LanNoticeList>>()> call = [this, after] { return calls_->notices(after); };
    co_return co_await go<LanNoticeList>(std::move(call));
}

}  // namespace tavelko::hub
