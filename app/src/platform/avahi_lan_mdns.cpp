#include "platform/avahi_lan_mdns.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QPointer>
#include <QPromise>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/address.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/strlst.h>
#include <avahi-common/watch.h>

#include <sys/time.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <vector>

// The poll objects avahi-client asks its poll implementation for; they live on the helper
// thread and are dropped through their holder so a callback may free its own watch.
struct AvahiWatch {
    QObject* holder = nullptr;
    QSocketNotifier* readNotifier = nullptr;
    QSocketNotifier* writeNotifier = nullptr;
    int fd = -1;
    AvahiWatchEvent happened = static_cast<AvahiWatchEvent>(0);
    AvahiWatchCallback callback = nullptr;
    void* userdata = nullptr;
};

struct AvahiTimeout {
    QObject* holder = nullptr;
    QTimer* timer = nullptr;
    AvahiTimeoutCallback callback = nullptr;
    void* userdata = nullptr;
};

namespace tavelko::avahi_detail {

namespace {

constexpr int kReadyWaitMs = 10000;

QObject* pollParent(const AvahiPoll* api) { return static_cast<QObject*>(api->userdata); }

void setWatchEvents(AvahiWatch* w, AvahiWatchEvent events) {
    auto ensure = [w](QSocketNotifier*& notifier, QSocketNotifier::Type type, bool wanted) {
        if (!wanted) {
            if (notifier) notifier->setEnabled(false);
            return;
        }
        if (!notifier) {
            notifier = new QSocketNotifier(w->fd, type, w->holder);
            const AvahiWatchEvent event = type == QSocketNotifier::Read ? AVAHI_WATCH_IN : AVAHI_WATCH_OUT;
            QObject::connect(notifier, &QSocketNotifier::activated, w->holder, [w, event] {
                w->happened = event;
                w->callback(w, w->fd, event, w->userdata);
                // The callback may have freed the watch: its holder is then deleted later,
                // and the struct with it, so this write is still within the object.
                w->happened = static_cast<AvahiWatchEvent>(0);
            });
        }
        notifier->setEnabled(true);
    };
    ensure(w->readNotifier, QSocketNotifier::Read, events & AVAHI_WATCH_IN);
    ensure(w->writeNotifier, QSocketNotifier::Write, events & AVAHI_WATCH_OUT);
}

AvahiWatch* watchNew(const AvahiPoll* api, int fd, AvahiWatchEvent events, AvahiWatchCallback callback, void* userdata) {
    auto* w = new AvahiWatch;
    w->holder = new QObject(pollParent(api));
    QObject::connect(w->holder, &QObject::destroyed, [w] { delete w; });
    w->fd = fd;
    w->callback = callback;
    w->userdata = userdata;
    setWatchEvents(w, events);
    return w;
}

void watchUpdate(AvahiWatch* w, AvahiWatchEvent events) { setWatchEvents(w, events); }

AvahiWatchEvent watchGetEvents(AvahiWatch* w) { return w->happened; }

void watchFree(AvahiWatch* w) {
    if (w->readNotifier) w->readNotifier->setEnabled(false);
    if (w->writeNotifier) w->writeNotifier->setEnabled(false);
    w->holder->deleteLater();
}

void timeoutUpdate(AvahiTimeout* t, const struct timeval* tv) {
    if (!tv) {
        t->timer->stop();
        return;
    }
    struct timeval now {};
    gettimeofday(&now, nullptr);
    const qint64 ms = (static_cast<qint64>(tv->tv_sec) - now.tv_sec) * 1000 + (tv->tv_usec - now.tv_usec) / 1000;
    t->timer->start(static_cast<int>(std::clamp<qint64>(ms, 0, 24LL * 3600 * 1000)));
}

AvahiTimeout* timeoutNew(const AvahiPoll* api, const struct timeval* tv, AvahiTimeoutCallback callback, void* userdata) {
    auto* t = new AvahiTimeout;
    t->holder = new QObject(pollParent(api));
    QObject::connect(t->holder, &QObject::destroyed, [t] { delete t; });
    t->timer = new QTimer(t->holder);
    t->timer->setSingleShot(true);
    t->callback = callback;
    t->userdata = userdata;
    QObject::connect(t->timer, &QTimer::timeout, t->holder, [t] { t->callback(t, t->userdata); });
    timeoutUpdate(t, tv);
    return t;
}

void timeoutFree(AvahiTimeout* t) {
    t->timer->stop();
    t->holder->deleteLater();
}

QString errorText(int code) { return QString::fromUtf8(avahi_strerror(code)); }

}  // namespace

// Everything that touches avahi-client; lives on the helper thread and is used only there.
class AvahiWorker : public QObject {
public:
    using Done = std::function<void(std::optional<QString> error)>;
    using Found = std::function<void(quint64 search, LanResolvedService service)>;
    using Ended = std::function<void(quint64 search, bool failed)>;

    AvahiWorker() {
        poll_.userdata = this;
        poll_.watch_new = watchNew;
        poll_.watch_update = watchUpdate;
        poll_.watch_get_events = watchGetEvents;
        poll_.watch_free = watchFree;
        poll_.timeout_new = timeoutNew;
        poll_.timeout_update = timeoutUpdate;
        poll_.timeout_free = timeoutFree;
    }

    ~AvahiWorker() override { shutDown(); }

    void shutDown() {
        for (auto& [id, search] : searches_) freeSearch(*search);
        searches_.clear();
        groups_.clear();
        failWaiters(QStringLiteral("the mDNS service was shut down"));
        if (client_) avahi_client_free(std::exchange(client_, nullptr));
    }

    // Announces under `id`, replacing what that id announced before.
    void announce(quint64 id, int port, QByteArray name, QByteArray tag, Done done) {
        withdraw(id);
        whenRunning([this, id, port, name, tag, done](std::optional<QString> error) {
            if (error) return done(error);
            withdraw(id);  // another start of the same id may have been waiting too
            AvahiEntryGroup* group = avahi_entry_group_new(client_, [](AvahiEntryGroup*, AvahiEntryGroupState, void*) {}, nullptr);
            if (!group) return done(errorText(avahi_client_errno(client_)));
            const QByteArray tagEntry = "s=" + tag;
            int rc = avahi_entry_group_add_service(group, AVAHI_IF_UNSPEC, AVAHI_PROTO_INET, static_cast<AvahiPublishFlags>(0),
                                                   name.constData(), kLanServiceType, nullptr, nullptr,
                                                   static_cast<uint16_t>(port), "v=1", tagEntry.constData(), nullptr);
            if (rc >= 0) rc = avahi_entry_group_commit(group);
            if (rc < 0) {
                avahi_entry_group_free(group);
                return done(errorText(rc));
            }
            groups_[id] = group;
            done(std::nullopt);
        });
    }

    void withdraw(quint64 id) {
        const auto it = groups_.find(id);
        if (it == groups_.end()) return;
        AvahiEntryGroup* group = it->second;
        groups_.erase(it);
        if (client_) avahi_entry_group_free(group);
    }

    void browse(quint64 id, Found found, Ended ended) {
        if (!ensureClient()) {
            ended(id, true);
            return;
        }
        auto search = std::make_unique<Search>();
        search->worker = this;
        search->id = id;
        search->found = std::move(found);
        search->ended = std::move(ended);
        search->browser = avahi_service_browser_new(client_, AVAHI_IF_UNSPEC, AVAHI_PROTO_INET, kLanServiceType, nullptr,
                                                    static_cast<AvahiLookupFlags>(0), onBrowse, search.get());
        if (!search->browser) {
            search->ended(id, true);
            return;
        }
        searches_[id] = std::move(search);
    }

    void stopBrowsing(quint64 id) {
        const auto it = searches_.find(id);
        if (it == searches_.end()) return;
        freeSearch(*it->second);
        searches_.erase(it);
    }

private:
    struct Search {
        AvahiWorker* worker = nullptr;
        quint64 id = 0;
        AvahiServiceBrowser* browser = nullptr;
        std::vector<AvahiServiceResolver*> resolvers;
        Found found;
        Ended ended;
    };

    void freeSearch(Search& search) {
        for (AvahiServiceResolver* r : std::exchange(search.resolvers, {})) avahi_service_resolver_free(r);
        if (search.browser) avahi_service_browser_free(std::exchange(search.browser, nullptr));
    }

    // Ends a search from inside one of its callbacks: the browser is freed outside it.
    void endSearch(quint64 id, bool failed) {
        const auto it = searches_.find(id);
        if (it == searches_.end()) return;
        it->second->ended(id, failed);
        QTimer::singleShot(0, this, [this, id] { stopBrowsing(id); });
    }

    static void onBrowse(AvahiServiceBrowser*, AvahiIfIndex interface, AvahiProtocol protocol, AvahiBrowserEvent event,
                         const char* name, const char* type, const char* domain, AvahiLookupResultFlags, void* userdata) {
        auto* search = static_cast<Search*>(userdata);
        AvahiWorker* self = search->worker;
        if (event == AVAHI_BROWSER_FAILURE) {
            self->endSearch(search->id, true);
            return;
        }
        if (event != AVAHI_BROWSER_NEW || !self->client_) return;
        AvahiServiceResolver* resolver =
            avahi_service_resolver_new(self->client_, interface, protocol, name, type, domain, AVAHI_PROTO_INET,
                                       static_cast<AvahiLookupFlags>(0), onResolve, search);
        if (resolver) search->resolvers.push_back(resolver);
    }

    static void onResolve(AvahiServiceResolver* resolver, AvahiIfIndex, AvahiProtocol, AvahiResolverEvent event,
                          const char*, const char*, const char*, const char* hostName, const AvahiAddress* address,
                          uint16_t port, AvahiStringList* txt, AvahiLookupResultFlags, void* userdata) {
        auto* search = static_cast<Search*>(userdata);
        std::erase(search->resolvers, resolver);
        LanResolvedService service;
        if (event == AVAHI_RESOLVER_FOUND) {
            service.resolved = true;
            // The address the daemon resolved reaches the hub without name lookups of our own.
            if (address && address->proto == AVAHI_PROTO_INET) {
                char text[AVAHI_ADDRESS_STR_MAX] = {};
                avahi_address_snprint(text, sizeof text, address);
                service.host = QString::fromLatin1(text);
            } else if (hostName) {
                service.host = QString::fromUtf8(hostName);
            }
            service.port = port;
            for (AvahiStringList* item = txt; item; item = avahi_string_list_get_next(item)) {
                char* key = nullptr;
                char* value = nullptr;
                if (avahi_string_list_get_pair(item, &key, &value, nullptr) == 0) {
                    service.txt.insert(QString::fromUtf8(key), value ? QString::fromUtf8(value) : QString());
                    avahi_free(key);
                    avahi_free(value);
                }
            }
        }
        avahi_service_resolver_free(resolver);
        if (service.resolved) search->found(search->id, service);
    }

    bool ensureClient() {
        if (client_) return true;
        int error = 0;
        client_ = avahi_client_new(&poll_, static_cast<AvahiClientFlags>(0), onClientState, this, &error);
        return client_ != nullptr;
    }

    void whenRunning(Done done) {
        if (!ensureClient()) return done(QStringLiteral("the mDNS daemon cannot be reached"));
        if (avahi_client_get_state(client_) == AVAHI_CLIENT_S_RUNNING) return done(std::nullopt);
        waiters_.push_back(std::move(done));
        if (!readyTimer_) {
            readyTimer_ = new QTimer(this);
            readyTimer_->setSingleShot(true);
            connect(readyTimer_, &QTimer::timeout, this, [this] { failWaiters(QStringLiteral("the mDNS daemon is not ready")); });
        }
        if (!readyTimer_->isActive()) readyTimer_->start(kReadyWaitMs);
    }

    void failWaiters(const QString& why) {
        if (readyTimer_) readyTimer_->stop();
        for (auto& done : std::exchange(waiters_, {})) done(why);
    }

    static void onClientState(AvahiClient* client, AvahiClientState state, void* userdata) {
        auto* self = static_cast<AvahiWorker*>(userdata);
        if (state == AVAHI_CLIENT_S_RUNNING) {
            if (self->readyTimer_) self->readyTimer_->stop();
            // avahi_client_new reports its first state before it returns: the client is kept
            // only afterwards, so the waiters run on the next turn.
            QTimer::singleShot(0, self, [self] {
                for (auto& done : std::exchange(self->waiters_, {})) done(std::nullopt);
            });
        } else if (state == AVAHI_CLIENT_FAILURE) {
            // The daemon went away: everything made with this client is gone with it.
            Q_UNUSED(client);
            QTimer::singleShot(0, self, [self] { self->dropClient(); });
        }
    }

    void dropClient() {
        if (!client_ || avahi_client_get_state(client_) != AVAHI_CLIENT_FAILURE) return;
        std::vector<quint64> ids;
        for (const auto& [id, search] : searches_) ids.push_back(id);
        for (quint64 id : ids) {
            searches_.at(id)->ended(id, true);
            stopBrowsing(id);
        }
        groups_.clear();  // freed with the client
        failWaiters(QStringLiteral("the mDNS daemon went away"));
        avahi_client_free(std::exchange(client_, nullptr));
    }

    AvahiPoll poll_{};
    AvahiClient* client_ = nullptr;
    std::map<quint64, AvahiEntryGroup*> groups_;
    std::map<quint64, std::unique_ptr<Search>> searches_;
    std::vector<Done> waiters_;
    QTimer* readyTimer_ = nullptr;
};

// The UI-side ends of running searches. It outlives the helper thread, so the thread may
// post to it at any time.
class UiAnchor : public QObject {
public:
    struct Search {
        std::function<void(LanFoundHub)> onFound;
        std::function<void(bool)> onEnd;
    };
    std::map<quint64, Search> searches;

    void found(quint64 id, const LanResolvedService& service) {
        const auto it = searches.find(id);
        if (it == searches.end()) return;
        const auto hub = lanFoundFromService(service);
        if (!hub) return;
        auto onFound = it->second.onFound;  // the listener may cancel while it runs
        onFound(*hub);
    }
    void ended(quint64 id, bool failed) {
        const auto it = searches.find(id);
        if (it == searches.end()) return;
        auto onEnd = std::move(it->second.onEnd);
        searches.erase(it);
        onEnd(failed);
    }
};

// The helper thread with its worker; made and dropped on the UI thread.
class AvahiHost {
public:
    AvahiHost() : thread_(new QThread), worker_(new AvahiWorker), anchor_(new UiAnchor) {
        thread_->setObjectName(QStringLiteral("mdns"));
        worker_->moveToThread(thread_);
        QObject::connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
        thread_->start();
    }

    ~AvahiHost() {
        AvahiWorker* worker = worker_;
        // Queued after every job already posted; the loop ends only once the client is freed.
        QMetaObject::invokeMethod(
            worker,
            [worker] {
                worker->shutDown();
                QThread::currentThread()->quit();
            },
            Qt::QueuedConnection);
        // Freeing the client is a few local D-Bus calls; a daemon that hangs must not hold
        // the process: the thread and the anchor it posts to are then left to it.
        if (thread_->wait(3000)) {
            delete thread_;
            delete anchor_;
        } else {
            QObject::connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
        }
    }

    static std::shared_ptr<AvahiHost> shared() {
        static std::weak_ptr<AvahiHost> current;
        auto host = current.lock();
        if (!host) {
            host = std::make_shared<AvahiHost>();
            current = host;
        }
        return host;
    }

    template <class Fn>
    void post(Fn fn) {
        AvahiWorker* worker = worker_;
        QMetaObject::invokeMethod(worker, [worker, fn = std::move(fn)]() mutable { fn(*worker); }, Qt::QueuedConnection);
    }

    quint64 nextId() { return ++lastId_; }
    UiAnchor* anchor() const { return anchor_; }

private:
    QThread* thread_;
    AvahiWorker* worker_;
    UiAnchor* anchor_;
    std::atomic<quint64> lastId_{0};
};

}  // namespace tavelko::avahi_detail

namespace tavelko {

using avahi_detail::AvahiHost;
using avahi_detail::AvahiWorker;
using avahi_detail::UiAnchor;

MdnsLanAdvertiser::MdnsLanAdvertiser() : host_(AvahiHost::shared()), id_(host_->nextId()) {}

MdnsLanAdvertiser::~MdnsLanAdvertiser() {
    const quint64 id = id_;
    host_->post([id](AvahiWorker& w) { w.withdraw(id); });
}

QCoro::Task<void> MdnsLanAdvertiser::start(int port, QString instanceName, QString shopTag) {
    if (port < 1 || port > 65535) throw LanMdnsError("the port to announce is out of range");
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> done = promise->future();
    const quint64 id = id_;
    const QByteArray name = instanceName.toUtf8();
    const QByteArray tag = shopTag.toUtf8();
    host_->post([id, port, name, tag, promise](AvahiWorker& w) {
        w.announce(id, port, name, tag, [promise](std::optional<QString> error) {
            if (error) promise->setException(std::make_exception_ptr(LanMdnsError(error->toStdString())));
            promise->finish();
        });
    });
    co_await done;
}

QCoro::Task<void> MdnsLanAdvertiser::stop() {
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> done = promise->future();
    const quint64 id = id_;
    host_->post([id, promise](AvahiWorker& w) {
        w.withdraw(id);
        promise->finish();
    });
    co_await done;
}

MdnsLanDiscovery::MdnsLanDiscovery() : host_(AvahiHost::shared()) {}

MdnsLanDiscovery::~MdnsLanDiscovery() = default;

Subscription MdnsLanDiscovery::discover(std::function<void(LanFoundHub)> onFound, std::function<void(bool failed)> onEnd) {
    const quint64 id = host_->nextId();
    UiAnchor* anchor = host_->anchor();
    anchor->searches[id] = UiAnchor::Search{std::move(onFound), std::move(onEnd)};
    // These two run on the helper thread: they only post to the anchor.
    auto found = [anchor](quint64 search, LanResolvedService service) {
        QMetaObject::invokeMethod(anchor, [anchor, search, service] { anchor->found(search, service); }, Qt::QueuedConnection);
    };
    auto ended = [anchor](quint64 search, bool failed) {
        QMetaObject::invokeMethod(anchor, [anchor, search, failed] { anchor->ended(search, failed); }, Qt::QueuedConnection);
    };
    host_->post([id, found, ended](AvahiWorker& w) { w.browse(id, found, ended); });
    std::weak_ptr<AvahiHost> weak = host_;
    return Subscription([weak, id] {
        auto host = weak.lock();
        if (!host) return;
        host->anchor()->searches.erase(id);
        host->post([id](AvahiWorker& w) { w.stopBrowsing(id); });
    });
}

}  // namespace tavelko
