#include "data/db/app_database.h"

#include "platform/app_support_folder.h"

#include <QDir>
#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace tavelko::db {



// Owns the one SQLite connection and the thread that runs its statements, one job at a
// time in the order posted. A plain queue keeps the hop cheap: no event loop on this side.
class DbWorker {
public:
    explicit DbWorker(AppConnection conn) : conn_(std::move(conn)), db_(connection_) {
        thread_ = std::thread([this] { loop(); });
    }
    ~DbWorker() { stop(); }

    void post(std::function<void()> job) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            queue_.push_back(std::move(job));
            pending_.store(true, std::memory_order_release);
        }
        wake_.notify_one();
    }

    // Runs what is queued, then ends the thread.
    void stop() { end(false); }

    // Lets the job that is running finish, drops the rest unrun, then ends the thread.
    void abandon() { end(true); }

    // The open database, opening it on first use; nothing when the opening failed.
    Db* open(std::exception_ptr& error) {
        if (state_ == State::Open) return &db_;
        if (state_ == State::Failed || state_ == State::Closed) {
            error = error_;
            return nullptr;
        }
        try {
            const QString folder = conn_.folder ? conn_.folder() : QString();
            if (folder.isEmpty()) throw std::runtime_error("no application-support folder");
            if (!QDir().mkpath(folder)) {
                throw std::runtime_error("cannot create the application-support folder");
            }
            connection_.open(QDir(folder).filePath(conn_.fileName));
            runOpening(connection_, conn_.beforeOpeningStatement);
            state_ = State::Open;
            return &db_;
        } catch (...) {
            error_ = std::current_exception();
            error = error_;
            state_ = State::Failed;
            connection_.close();
            return nullptr;
        }
    }

    void close() {
        connection_.close();
        state_ = State::Closed;
        error_ = std::make_exception_ptr(DatabaseClosed());
    }

    Db& db() { return db_; }

private:
    void end(bool dropQueued) {
        std::deque<std::function<void()>> dropped;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (dropQueued) dropped.swap(queue_);
            if (stopping_) return;
            stopping_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
        connection_.close();
    }

    void loop() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                if (queue_.empty() && !stopping_) {
                    // Statements tend to come in runs: stay awake briefly before sleeping,
                    // since waking a sleeping thread costs more than a statement.
                    lock.unlock();
                    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(300);
                    while (std::chrono::steady_clock::now() < until && !pending_.load(std::memory_order_acquire)) {
                        std::this_thread::yield();
                    }
                    lock.lock();
                }
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (queue_.empty()) return;
                job = std::move(queue_.front());
                queue_.pop_front();
                pending_.store(!queue_.empty(), std::memory_order_release);
            }
            job();
        }
    }

    enum class State { New, Open, Failed, Closed };
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::atomic<bool> pending_{false};
    AppConnection conn_;
    Connection connection_;
    Db db_;
    State state_ = State::New;
    std::exception_ptr error_;
};

AppConnection openAppConnection(std::shared_ptr<AppSupportFolder> folder) {
    AppConnection c;
    c.folder = [folder] { return folder ? folder->path() : QString(); };
    return c;
}

AppConnection openAppConnectionAt(const QString& folderPath) {
    AppConnection c;
    c.folder = [folderPath] { return folderPath; };
    return c;
}

AppDatabase::AppDatabase(AppConnection connection, QObject* parent)
    : QObject(parent), connection_(std::move(connection)) {}

AppDatabase::~AppDatabase() {
    closed_ = true;
    workerEnded_ = true;
    for (const auto& w : watchers_) w->alive = false;
    watchers_.clear();
    // After this no job runs and no completion arrives: the ones posted to us die with us.
    if (worker_) worker_->abandon();
    // Resume every waiting caller now, while our members still stand; whatever it awaits
    // next fails at once, since we are closed.
    while (!pending_.empty()) {
        const std::shared_ptr<Job> job = pending_.front();
        if (!job->ran) {
            job->ran = true;
            job->run(nullptr, std::make_exception_ptr(DatabaseClosed()));
        }
        complete(job);
    }
    delete worker_;
}

void AppDatabase::ensureWorker() {
    if (!worker_) worker_ = new DbWorker(connection_);
}

void AppDatabase::post(Job job) {
    auto shared = std::make_shared<Job>(std::move(job));
    pending_.push_back(shared);
    if (closed_ && !shared->evenWhenClosed) {
        // A watcher's query after close fails the same way. (Awaiters never get here.)
        shared->ran = true;
        shared->run(nullptr, std::make_exception_ptr(DatabaseClosed()));
        QMetaObject::invokeMethod(this, [this, shared] { complete(shared); }, Qt::QueuedConnection);
        return;
    }
    ensureWorker();
    DbWorker* worker = worker_;
    AppDatabase* self = this;
    worker->post(
        [worker, shared, self] {
            std::exception_ptr openError;
            Db* d = worker->open(openError);
            shared->run(d, openError);
            shared->ran = true;
            ChangeSet changes = d ? d->takeChanges() : ChangeSet{};
            // Back on the database's own thread: announce first, then resume the caller.
            QMetaObject::invokeMethod(
                self,
                [self, shared, changes = std::move(changes)] {
                    if (!changes.empty()) self->deliver(changes);
                    self->complete(shared);
                },
                Qt::QueuedConnection);
        });
}

void AppDatabase::complete(const std::shared_ptr<Job>& job) {
    const auto it = std::find(pending_.begin(), pending_.end(), job);
    if (it == pending_.end()) return;
    pending_.erase(it);
    job->completed();
}

ChangeSet AppDatabase::propagate(ChangeSet changes) {
    // A deleted draft takes its lines with it through the cascade.
    std::vector<TableChange> work(changes.begin(), changes.end());
    while (!work.empty()) {
        const TableChange c = work.back();
        work.pop_back();
        if (c.table == QLatin1String("draft_bills") && (c.kind == UpdateKind::Delete || c.kind == UpdateKind::Unknown)) {
            const TableChange implied{QStringLiteral("draft_bill_items"), UpdateKind::Delete};
            if (changes.insert(implied).second) work.push_back(implied);
        }
    }
    return changes;
}

void AppDatabase::deliver(const ChangeSet& raw) {
    const ChangeSet changes = propagate(raw);
    const auto snapshot = watchers_;
    for (const auto& w : snapshot) {
        if (!w->alive) continue;
        bool touched = false;
        for (const auto& t : w->tables) {
            for (const auto& c : changes) {
                if (c.table == t) touched = true;
            }
        }
        if (!touched) continue;
        if (w->busy) {
            w->dirty = true;
        } else {
            rerun(w);
        }
    }
}

void AppDatabase::rerun(const std::shared_ptr<Watcher>& w) {
    w->busy = true;
    w->dirty = false;
    Job job;
    job.run = [w](Db* d, std::exception_ptr openError) {
        w->run(d, openError);
        if (d) d->takeChanges();  // a query announces nothing
    };
    QPointer<AppDatabase> self(this);
    job.completed = [w, self] {
        w->busy = false;
        if (!w->alive) return;
        w->emit();
        if (w->dirty && self && w->alive) self->rerun(w);
    };
    post(std::move(job));
}

QCoro::Task<void> AppDatabase::addColumnIfMissing(const TableDef& table, QString column) {
    const TableDef* t = &table;
    auto adding = read([t, column](Db& d) { addColumnIfMissing(d, *t, column); });
    co_await std::move(adding);
}

QCoro::Task<void> AppDatabase::wipeShopData() {
    auto wiping = transaction([this](Tx& tx) { wipeShopDataIn(tx); });
    co_await std::move(wiping);
}

void AppDatabase::wipeShopDataIn(Tx& outer) const {
    outer.transaction([this](Tx& tx) {
        // The LAN keys' owed deletion outlives the wipe: the stale set stays in the secure
        // store until that deletion succeeds.
        const auto kept = tx.select(localMeta(), QStringLiteral("WHERE key IN (?, ?, ?, ?)"),
                                    {QStringLiteral("install_id"), QStringLiteral("app_language"),
                                     QStringLiteral("last_used_role"), QStringLiteral("lan_keys_clear_pending")});
        // Lines first: they refer to products without a delete action.
        tx.deleteAll(draftBillItems());
        tx.deleteAll(draftBills());
        tx.deleteAll(syncOutboxQueue());
        tx.deleteAll(profitReportCache());
        tx.deleteAll(shopProducts());
        tx.deleteAll(localMeta());
        tx.deleteAll(relabelNotices());
        tx.deleteAll(serverBills());
        tx.deleteAll(counterShifts());
        tx.deleteAll(serverShifts());
        tx.deleteAll(handoverCarts());
        tx.deleteAll(incomingHandovers());
        tx.deleteAll(hubCarts());
        tx.deleteAll(hubStockNotices());
        tx.deleteAll(lanStockOverlay());
        tx.deleteAll(lanActions());
        tx.deleteAll(lanAttention());
        tx.deleteAll(restockQuotes());
        tx.deleteAll(restockQuoteLines());
        tx.deleteAll(reportsBoardCache());
        for (const auto& row : kept) tx.insert(localMeta(), row);
    });
}

QCoro::Task<void> AppDatabase::close() {
    closed_ = true;
    if (!worker_ || workerEnded_) co_return;
    QPointer<AppDatabase> self(this);
    DbWorker* worker = worker_;
    // Queued behind every statement issued before, so those end and resume their callers first.
    Awaiter<void> last{this, [worker](Db&) {
                           worker->close();
                           return std::monostate{};
                       },
                       false, {}, {}, true};
    try {
        co_await last;
    } catch (...) {
        // An opening that failed left nothing open.
    }
    if (!self || workerEnded_) co_return;  // gone, or another close got here first
    workerEnded_ = true;
    worker_->stop();
}

}  // namespace tavelko::db
