#include "platform/encrypted_file_key_store.h"

#include "core/async.h"
#ifdef _WIN32
#include "platform/windows/dpapi_key_vault.h"
#endif

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QPromise>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QThreadPool>

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <functional>
#include <map>

namespace tavelko {

namespace {

constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;
const QByteArray kMagic = QByteArrayLiteral("TVSS\x01");

using EntryMap = std::map<std::string, std::string>;

QByteArray randomBytes(int n) {
    QByteArray out(n, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(out.data()), n / 4);
    return out;
}

struct CipherCtx {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherCtx() { EVP_CIPHER_CTX_free(ctx); }
};

// Runs `job` on a pool thread; the future carries its value or its error.
template <class T>
QFuture<T> runOffThread(std::function<T()> job) {
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, job = std::move(job)] {
        try {
            if constexpr (std::is_void_v<T>) {
                job();
            } else {
                promise->addResult(job());
            }
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}

}  // namespace

QByteArray EncryptedFileKeyStore::seal(const QByteArray& key, const QByteArray& plain) {
    if (key.size() != kKeyBytes) throw SecureStoreFailure();
    const QByteArray nonce = randomBytes(kNonceBytes);
    QByteArray cipher(plain.size(), Qt::Uninitialized);
    QByteArray tag(kTagBytes, Qt::Uninitialized);
    CipherCtx c;
    int len = 0;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* iv = reinterpret_cast<const unsigned char*>(nonce.constData());
    bool ok = c.ctx && EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1 &&
              EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, k, iv) == 1 &&
              EVP_EncryptUpdate(c.ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(kMagic.constData()),
                                static_cast<int>(kMagic.size())) == 1 &&
              EVP_EncryptUpdate(c.ctx, reinterpret_cast<unsigned char*>(cipher.data()), &len,
                                reinterpret_cast<const unsigned char*>(plain.constData()),
                                static_cast<int>(plain.size())) == 1;
    int tail = 0;
    ok = ok && EVP_EncryptFinal_ex(c.ctx, reinterpret_cast<unsigned char*>(cipher.data()) + len, &tail) == 1 &&
         EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()) == 1;
    if (!ok) throw SecureStoreFailure();
    return kMagic + nonce + tag + cipher;
}

std::optional<QByteArray> EncryptedFileKeyStore::open(const QByteArray& key, const QByteArray& sealed) {
    const qsizetype head = kMagic.size() + kNonceBytes + kTagBytes;
    if (key.size() != kKeyBytes || sealed.size() < head || !sealed.startsWith(kMagic)) return std::nullopt;
    const QByteArray nonce = sealed.mid(kMagic.size(), kNonceBytes);
    QByteArray tag = sealed.mid(kMagic.size() + kNonceBytes, kTagBytes);
    const QByteArray cipher = sealed.mid(head);
    QByteArray plain(cipher.size(), Qt::Uninitialized);
    CipherCtx c;
    int len = 0;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* iv = reinterpret_cast<const unsigned char*>(nonce.constData());
    bool ok = c.ctx && EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1 &&
              EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, k, iv) == 1 &&
              EVP_DecryptUpdate(c.ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(kMagic.constData()),
                                static_cast<int>(kMagic.size())) == 1 &&
              EVP_DecryptUpdate(c.ctx, reinterpret_cast<unsigned char*>(plain.data()), &len,
                                reinterpret_cast<const unsigned char*>(cipher.constData()),
                                static_cast<int>(cipher.size())) == 1 &&
              EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) == 1;
    int tail = 0;
    // The tag is checked here: any change to the file fails.
    ok = ok && EVP_DecryptFinal_ex(c.ctx, reinterpret_cast<unsigned char*>(plain.data()) + len, &tail) == 1;
    if (!ok) return std::nullopt;
    return plain;
}

struct EncryptedFileKeyStore::Shared {
    std::shared_ptr<AppSupportFolder> folder;
    std::shared_ptr<FileKeyVault> vault;
    std::shared_ptr<TimerService> timers;
    qint64 vaultTimeoutMs = 0;
    std::optional<QFuture<void>> tail;

    QString filePath() const {
        const QString dir = folder ? folder->path() : QString();
        if (dir.isEmpty()) throw SecureStoreFailure();
        return QDir(dir).filePath(QString::fromLatin1(kFileName));
    }
};

namespace {

std::optional<EntryMap> decodeEntries(const QByteArray& plain) {
    const auto json = nlohmann::ordered_json::parse(plain.constBegin(), plain.constEnd(), nullptr, false);
    if (!json.is_object()) return std::nullopt;
    EntryMap out;
    for (const auto& [k, v] : json.items()) {
        if (!v.is_string()) return std::nullopt;
        out[k] = v.get<std::string>();
    }
    return out;
}

QByteArray encodeEntries(const EntryMap& entries) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [k, v] : entries) json[k] = v;
    return QByteArray::fromStdString(json.dump());
}

std::optional<QByteArray> readFile(const QString& path) {
    QFile f(path);
    if (!f.exists()) return std::nullopt;
    if (!f.open(QIODevice::ReadOnly)) throw SecureStoreFailure();
    return f.readAll();
}

// A call whose caller gave up ends here, before it touches the file.
void throwIfStopped(const VaultStop& stop) {
    if (stop.stopped()) throw SecureStoreFailure();
}

// Reads every entry. The vault is asked first, so no Secret Service means failure.
EntryMap readEntries(const QString& path, FileKeyVault& vault, const VaultStop& stop) {
    const auto key = vault.load(path, stop);
    throwIfStopped(stop);
    const auto sealed = readFile(path);
    if (!sealed) return {};
    if (!key) throw SecureStoreFailure();
    const auto plain = EncryptedFileKeyStore::open(*key, *sealed);
    if (!plain) throw SecureStoreFailure();
    auto entries = decodeEntries(*plain);
    if (!entries) throw SecureStoreFailure();
    return *entries;
}

// Reads, changes, seals and replaces the file in one step. `change` tells whether it
// changed anything; an intact file that it left alone is not rewritten.
void changeEntries(const QString& path, FileKeyVault& vault, const VaultStop& stop,
                   const std::function<bool(EntryMap&)>& change) {
    auto key = vault.load(path, stop);
    throwIfStopped(stop);
    const auto sealed = readFile(path);
    EntryMap entries;
    bool intact = !sealed;
    if (sealed && key) {
        // What cannot be authenticated is lost already; it is replaced, never read.
        if (const auto plain = EncryptedFileKeyStore::open(*key, *sealed)) {
            if (auto decoded = decodeEntries(*plain)) {
                entries = std::move(*decoded);
                intact = true;
            }
        }
    }
    if (!change(entries) && intact) return;
    if (!key) {
        key = randomBytes(kKeyBytes);
        vault.save(path, *key, stop);
        throwIfStopped(stop);
    }
    const QByteArray out = EncryptedFileKeyStore::seal(*key, encodeEntries(entries));

    if (!QDir().mkpath(QFileInfo(path).absolutePath())) throw SecureStoreFailure();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw SecureStoreFailure();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(out) != out.size()) {
        file.cancelWriting();
        throw SecureStoreFailure();
    }
    if (!file.commit()) throw SecureStoreFailure();
}

// The answer a caller waits for: the job's outcome or the time-out, whichever comes first.
// Settled on the UI thread only.
template <class T>
struct Answer {
    std::shared_ptr<QPromise<T>> promise = std::make_shared<QPromise<T>>();
    bool settled = false;

    Answer() { promise->start(); }
    void fail(std::exception_ptr error) {
        if (std::exchange(settled, true)) return;
        promise->setException(error);
        promise->finish();
    }
    template <class... V>
    void succeed(V&&... value) {
        if (std::exchange(settled, true)) return;
        if constexpr (sizeof...(V) > 0) promise->addResult(std::forward<V>(value)...);
        promise->finish();
    }
};

// One operation's turn: after every earlier operation has ended, the job runs off the UI
// thread, unless its caller already gave up. The turn ends only when the job has, so two
// jobs never run at once.
template <class T>
QCoro::Task<void> runTurn(std::optional<QFuture<void>> previous, std::shared_ptr<QPromise<void>> turn,
                          std::shared_ptr<VaultStop> stop, std::function<T()> job, std::shared_ptr<Answer<T>> answer) {
    struct EndTurn {
        std::shared_ptr<QPromise<void>> p;
        ~EndTurn() { p->finish(); }
    } endTurn{turn};
    if (previous) co_await *previous;
    if (stop->stopped()) co_return;
    const QFuture<T> result = runOffThread<T>(std::move(job));
    try {
        if constexpr (std::is_void_v<T>) {
            co_await result;
            answer->succeed();
        } else {
            T value = co_await result;
            answer->succeed(std::move(value));
        }
    } catch (...) {
        answer->fail(std::current_exception());
    }
}

// Waits for the answer; the deadline lives exactly as long as the wait.
template <class T>
QCoro::Task<T> awaitAnswer(QFuture<T> answer, TimerHandle deadline) {
    (void)deadline;
    co_return co_await answer;
}

// Queues `job` behind every earlier operation of the store, under one deadline that
// covers the wait in the queue as well as the job.
template <class T>
QCoro::Task<T> inTurn(const std::shared_ptr<EncryptedFileKeyStore::Shared>& shared,
                      std::function<T(const VaultStop&)> job) {
    auto stop = shared->vault->newStop();
    auto answer = std::make_shared<Answer<T>>();
    QFuture<T> future = answer->promise->future();

    const auto previous = shared->tail;
    auto turn = std::make_shared<QPromise<void>>();
    turn->start();
    shared->tail = turn->future();

    TimerHandle deadline = shared->timers->singleShot(shared->vaultTimeoutMs, [stop, answer] {
        stop->stop();
        answer->fail(std::make_exception_ptr(SecureStoreTimeout()));
    });
    std::function<T()> bound = [job = std::move(job), stop] { return job(*stop); };
    launchDetached(runTurn<T>(previous, std::move(turn), stop, std::move(bound), answer));
    return awaitAnswer<T>(std::move(future), std::move(deadline));
}

}  // namespace

EncryptedFileKeyStore::EncryptedFileKeyStore(std::shared_ptr<AppSupportFolder> folder,
                                             std::shared_ptr<FileKeyVault> vault, std::shared_ptr<TimerService> timers,
                                             qint64 vaultTimeoutMs)
    : shared_(std::make_shared<Shared>()) {
    shared_->folder = std::move(folder);
    shared_->vault = std::move(vault);
    shared_->timers = timers ? std::move(timers) : std::make_shared<QtTimerService>();
    shared_->vaultTimeoutMs = vaultTimeoutMs;
}

// These build their jobs outside any coroutine: GCC 12 destroys the init-captures of a
// lambda made inside a coroutine body twice.
QCoro::Task<std::optional<QString>> EncryptedFileKeyStore::read(QString key) {
    std::function<std::optional<QString>(const VaultStop&)> job = [shared = shared_, name = key.toStdString()](
                                                                      const VaultStop& stop) {
        const auto entries = readEntries(shared->filePath(), *shared->vault, stop);
        const auto it = entries.find(name);
        return it == entries.end() ? std::nullopt : std::optional<QString>(QString::fromStdString(it->second));
    };
    return inTurn(shared_, std::move(job));
}

QCoro::Task<void> EncryptedFileKeyStore::write(QString key, QString value) {
    std::function<void(const VaultStop&)> job = [shared = shared_, name = key.toStdString(),
                                                 text = value.toStdString()](const VaultStop& stop) {
        changeEntries(shared->filePath(), *shared->vault, stop, [&](EntryMap& entries) {
            entries[name] = text;
            return true;
        });
    };
    return inTurn(shared_, std::move(job));
}

QCoro::Task<void> EncryptedFileKeyStore::remove(QString key) {
    std::function<void(const VaultStop&)> job = [shared = shared_, name = key.toStdString()](const VaultStop& stop) {
        changeEntries(shared->filePath(), *shared->vault, stop,
                      [&](EntryMap& entries) { return entries.erase(name) > 0; });
    };
    return inTurn(shared_, std::move(job));
}

std::shared_ptr<SecureKeyStore> makePlatformSecureKeyStore(std::shared_ptr<AppSupportFolder> folder,
                                                           std::shared_ptr<TimerService> timers) {
#ifdef _WIN32
    auto vault = std::make_shared<DpapiKeyVault>();
#else
    auto vault = std::make_shared<SecretServiceKeyVault>();
#endif
    return std::make_shared<EncryptedFileKeyStore>(std::move(folder), std::move(vault), std::move(timers));
}

}  // namespace tavelko
