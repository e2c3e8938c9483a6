#pragma once

#include "core/observable.h"
#include "data/db/db.h"
#include "data/db/tables/all_tables.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace tavelko {
class AppSupportFolder;
}

namespace tavelko::db {

class DbWorker;

// What a statement gets once the database is closed or gone: one that was still waiting
// when it closed, or one issued after.
class DatabaseClosed : public std::runtime_error {
public:
    DatabaseClosed() : std::runtime_error("the database is closed") {}
};

// How the database finds its file. Opens nothing until the first statement.
struct AppConnection {
    // Gives the folder that holds the file; empty when there is none.
    std::function<QString()> folder;
    QString fileName = QStringLiteral("zelvora_pos.sqlite");
    // Tests only: called before every statement of the opening (creation and upgrade).
    std::function<void()> beforeOpeningStatement;
};

AppConnection openAppConnection(std::shared_ptr<AppSupportFolder> folder);
AppConnection openAppConnectionAt(const QString& folderPath);

// One schema entity: a table or an index, with the statement that creates it.
struct SchemaEntity {
    enum class Kind { Table, Index };
    Kind kind;
    QString name;
    QString createSql;
};

// The steps that bring a file's schema to the current version.
struct Migration {
    std::function<void(Db&)> onCreate;
    std::function<void(Db&, int from)> onUpgrade;
    std::function<void(Db&)> beforeOpen;
};

// The one handle to the local database. Statements run on a worker thread; bodies given
// to read() and transaction() are synchronous code that runs whole on the worker.
class AppDatabase : public QObject {
    Q_OBJECT
public:
    static constexpr int schemaVersion = 14;

    explicit AppDatabase(AppConnection connection, QObject* parent = nullptr);
    // Ends the worker after the statement it is running; every caller still waiting is
    // resumed here, before this returns: with its outcome when its statement ran, else with
    // DatabaseClosed. Watchers hear nothing more.
    ~AppDatabase() override;

    // --- tables, in schema order ---
    const ShopProductsTable& shopProducts() const { return shopProducts_; }
    const DraftBillsTable& draftBills() const { return draftBills_; }
    const DraftBillItemsTable& draftBillItems() const { return draftBillItems_; }
    const SyncOutboxQueueTable& syncOutboxQueue() const { return syncOutboxQueue_; }
    const LocalMetaTable& localMeta() const { return localMeta_; }
    const ProfitReportCacheTable& profitReportCache() const { return profitReportCache_; }
    const RelabelNoticesTable& relabelNotices() const { return relabelNotices_; }
    const ServerBillsTable& serverBills() const { return serverBills_; }
    const CounterShiftsTable& counterShifts() const { return counterShifts_; }
    const ServerShiftsTable& serverShifts() const { return serverShifts_; }
    const HandoverCartsTable& handoverCarts() const { return handoverCarts_; }
    const IncomingHandoversTable& incomingHandovers() const { return incomingHandovers_; }
    const HubCartsTable& hubCarts() const { return hubCarts_; }
    const HubStockNoticesTable& hubStockNotices() const { return hubStockNotices_; }
    const LanStockOverlayTable& lanStockOverlay() const { return lanStockOverlay_; }
    const LanActionsTable& lanActions() const { return lanActions_; }
    const LanAttentionTable& lanAttention() const { return lanAttention_; }
    const RestockQuotesTable& restockQuotes() const { return restockQuotes_; }
    const RestockQuoteLinesTable& restockQuoteLines() const { return restockQuoteLines_; }
    const ReportsBoardCacheTable& reportsBoardCache() const { return reportsBoardCache_; }

    // --- indexes: their exact CREATE statements ---
    const QString& idxShopProductsBarcode() const { return kIdxShopProductsBarcode; }
    const QString& idxOutboxStatusSeq() const { return kIdxOutboxStatusSeq; }
    const QString& idxHubCartsNumber() const { return kIdxHubCartsNumber; }
    const QString& idxHubCartsDayToken() const { return kIdxHubCartsDayToken; }
    const QString& idxHubCartsState() const { return kIdxHubCartsState; }
    const QString& idxLanOverlayProduct() const { return kIdxLanOverlayProduct; }
    const QString& idxLanActionsKindBill() const { return kIdxLanActionsKindBill; }
    const QString& idxRestockQuotesCreated() const { return kIdxRestockQuotesCreated; }

    // The 20 table definitions in schema order.
    static const std::vector<const TableDef*>& allTables();
    // The 20 tables then the 8 indexes, in creation order.
    static const std::vector<SchemaEntity>& allSchemaEntities();
    static const Migration& migration();

    // Adds the column unless a column of that name exists in the file.
    static void addColumnIfMissing(Db& d, const TableDef& table, const QString& column);
    QCoro::Task<void> addColumnIfMissing(const TableDef& table, QString column);

    // Runs `fn(Db&)` on the worker; its writes are announced when it ends.
    template <class Fn>
    auto read(Fn fn) -> QCoro::Task<std::invoke_result_t<Fn&, Db&>>;
    // Runs `fn(Tx&)` as one transaction; an error rolls it back and reaches the caller.
    template <class Fn>
    auto transaction(Fn fn) -> QCoro::Task<std::invoke_result_t<Fn&, Tx&>>;

    // Runs `query` now and again after every write to one of `tables`; results arrive
    // on this object's thread. Ends when the subscription goes.
    template <class T>
    tavelko::Subscription watch(std::vector<QString> tables, std::function<T(Db&)> query,
                       std::function<void(const T&)> onValue,
                       std::function<void(std::exception_ptr)> onError = {});

    // Empties every table but keeps the local_meta keys install_id, app_language and
    // last_used_role, in one transaction.
    QCoro::Task<void> wipeShopData();
    // The same inside a caller's transaction (on the worker), so the caller can check
    // first, in the same transaction, that nothing arrived that must not be lost.
    void wipeShopDataIn(Tx& tx) const;

    // Closes the file once every statement issued before has ended and its caller resumed,
    // then ends the worker. Statements issued from the call on fail at once with
    // DatabaseClosed, so callers that answer with another statement cannot keep it open.
    QCoro::Task<void> close();

    // For tests and benchmarks: a change set as it would be delivered to watchers.
    static ChangeSet propagate(ChangeSet changes);

private:
    struct Job {
        // On the worker, with the open database or the error that kept it from opening.
        std::function<void(Db*, std::exception_ptr)> run;
        std::function<void()> completed;  // on this thread, after the changes are delivered
        bool isTransaction = false;
        bool evenWhenClosed = false;  // the closing statement itself
        bool ran = false;  // set on the worker; read here only after its completion is posted or the worker ended
    };
    struct Watcher;

    void post(Job job);
    // Takes the job off the pending list and resumes its caller; nothing when it is done.
    void complete(const std::shared_ptr<Job>& job);
    void deliver(const ChangeSet& changes);
    void rerun(const std::shared_ptr<Watcher>& w);
    void ensureWorker();

    template <class R>
    struct Awaiter;

    AppConnection connection_;
    DbWorker* worker_ = nullptr;
    std::vector<std::shared_ptr<Watcher>> watchers_;
    // Posted and not yet completed, in posting order: each must complete exactly once.
    std::vector<std::shared_ptr<Job>> pending_;
    bool closed_ = false;       // takes no new statement
    bool workerEnded_ = false;

    ShopProductsTable shopProducts_{this};
    DraftBillsTable draftBills_{this};
    DraftBillItemsTable draftBillItems_{this};
    SyncOutboxQueueTable syncOutboxQueue_{this};
    LocalMetaTable localMeta_{this};
    ProfitReportCacheTable profitReportCache_{this};
    RelabelNoticesTable relabelNotices_{this};
    ServerBillsTable serverBills_{this};
    CounterShiftsTable counterShifts_{this};
    ServerShiftsTable serverShifts_{this};
    HandoverCartsTable handoverCarts_{this};
    IncomingHandoversTable incomingHandovers_{this};
    HubCartsTable hubCarts_{this};
    HubStockNoticesTable hubStockNotices_{this};
    LanStockOverlayTable lanStockOverlay_{this};
    LanActionsTable lanActions_{this};
    LanAttentionTable lanAttention_{this};
    RestockQuotesTable restockQuotes_{this};
    RestockQuoteLinesTable restockQuoteLines_{this};
    ReportsBoardCacheTable reportsBoardCache_{this};
};

// Creates the product-name search index and fills it from the stored products.
void createSearchIndex(Db& d);

// The opening's schema work on a freshly opened connection: creation or upgrade to the
// current version, the before-open step, then the search cache (search_cache.h).
// `hook` runs before every statement.
void runOpening(Connection& c, const std::function<void()>& hook = {});

// --- template bodies ----------------------------------------------------------------

template <class R>
struct AppDatabase::Awaiter {
    using Stored = std::conditional_t<std::is_void_v<R>, std::monostate, R>;
    AppDatabase* db;
    std::function<Stored(Db&)> body;
    bool isTransaction;
    std::optional<Stored> value;
    std::exception_ptr error;
    bool evenWhenClosed = false;

    bool await_ready() {
        // Closed, closing, or inside the destructor: fail at once rather than wait.
        if (!db->closed_ || evenWhenClosed) return false;
        error = std::make_exception_ptr(DatabaseClosed());
        return true;
    }
    void await_suspend(std::coroutine_handle<> h) {
        Job job;
        job.isTransaction = isTransaction;
        job.evenWhenClosed = evenWhenClosed;
        job.run = [this](Db* d, std::exception_ptr openError) {
            if (!d) {
                error = openError;
                return;
            }
            try {
                value.emplace(body(*d));
            } catch (...) {
                error = std::current_exception();
            }
        };
        job.completed = [h] { h.resume(); };
        db->post(std::move(job));
    }
    R await_resume() {
        if (error) std::rethrow_exception(error);
        if constexpr (!std::is_void_v<R>) return std::move(*value);
    }
};

template <class Fn>
auto AppDatabase::read(Fn fn) -> QCoro::Task<std::invoke_result_t<Fn&, Db&>> {
    using R = std::invoke_result_t<Fn&, Db&>;
    using A = Awaiter<R>;
    A a{this,
        [fn = std::move(fn)](Db& d) mutable -> typename A::Stored {
            if constexpr (std::is_void_v<R>) {
                fn(d);
                return {};
            } else {
                return fn(d);
            }
        },
        false,
        {},
        {}};
    co_return co_await a;
}

template <class Fn>
auto AppDatabase::transaction(Fn fn) -> QCoro::Task<std::invoke_result_t<Fn&, Tx&>> {
    using R = std::invoke_result_t<Fn&, Tx&>;
    using A = Awaiter<R>;
    A a{this,
        [fn = std::move(fn)](Db& d) mutable -> typename A::Stored {
            if constexpr (std::is_void_v<R>) {
                d.transaction([&](Tx& tx) { fn(tx); });
                return {};
            } else {
                return d.transaction([&](Tx& tx) { return fn(tx); });
            }
        },
        true,
        {},
        {}};
    co_return co_await a;
}

struct AppDatabase::Watcher {
    std::vector<QString> tables;
    std::function<void(Db*, std::exception_ptr)> run;  // on the worker: runs the query, keeps the outcome
    std::function<void()> emit;    // on the UI thread: hands the stored outcome over
    bool busy = false;
    bool dirty = false;
    bool alive = true;
};

template <class T>
tavelko::Subscription AppDatabase::watch(std::vector<QString> tables, std::function<T(Db&)> query,
                                std::function<void(const T&)> onValue, std::function<void(std::exception_ptr)> onError) {
    auto w = std::make_shared<Watcher>();
    w->tables = std::move(tables);
    struct Outcome {
        std::optional<T> value;
        std::exception_ptr error;
    };
    auto outcome = std::make_shared<Outcome>();
    w->run = [query = std::move(query), outcome](Db* d, std::exception_ptr openError) {
        outcome->value.reset();
        outcome->error = openError;
        if (!d) return;
        try {
            outcome->value.emplace(query(*d));
        } catch (...) {
            outcome->error = std::current_exception();
        }
    };
    w->emit = [outcome, onValue = std::move(onValue), onError = std::move(onError)] {
        if (outcome->error) {
            if (onError) onError(outcome->error);
        } else if (outcome->value) {
            onValue(*outcome->value);
        }
    };
    watchers_.push_back(w);
    rerun(w);
    QPointer<AppDatabase> self(this);
    std::weak_ptr<Watcher> weak = w;
    return tavelko::Subscription([self, weak] {
        auto strong = weak.lock();
        if (!strong) return;
        strong->alive = false;
        if (!self) return;
        auto& list = self->watchers_;
        list.erase(std::remove(list.begin(), list.end(), strong), list.end());
    });
}

}  // namespace tavelko::db
