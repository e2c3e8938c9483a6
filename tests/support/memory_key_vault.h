#pragma once

#include "platform/encrypted_file_key_store.h"
#include "platform/file_key_vault.h"
#include "platform/secure_key_store.h"
#include "providers/container.h"
#include "providers/core_providers.h"
#include "support/temp_app_folder.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>

namespace tavelko::test {

// A file-key vault in memory. Called from pool threads, hence the lock (test code only).
class MemoryKeyVault final : public FileKeyVault {
public:
    std::optional<QByteArray> load(const QString& filePath, const VaultStop& stop) override {
        ++loads;
        stallWhileAsked(stop);
        if (failing) throw SecureStoreFailure();
        std::lock_guard lock(mutex_);
        const auto it = keys_.find(filePath);
        if (it == keys_.end()) return std::nullopt;
        return it->second;
    }
    void save(const QString& filePath, const QByteArray& key, const VaultStop& stop) override {
        stallWhileAsked(stop);
        if (failing || failSaves) throw SecureStoreFailure();
        std::lock_guard lock(mutex_);
        keys_[filePath] = key;
    }
    void forgetAll() {
        std::lock_guard lock(mutex_);
        keys_.clear();
    }

    // Makes every call wait, like a keyring dialog nobody answers: until the call's stop
    // is stopped (when `hearsStop`), or until answer() for a vault that hears nothing.
    void stall(bool hearsStop) {
        std::lock_guard lock(mutex_);
        stalled_ = true;
        hearsStop_ = hearsStop;
    }
    // Ends the stall: waiting calls and later ones go on.
    void answer() {
        {
            std::lock_guard lock(mutex_);
            stalled_ = false;
        }
        wake_.notify_all();
    }
    int waitingCalls() const { return waiting_; }

    std::atomic<bool> failing = false;
    std::atomic<bool> failSaves = false;
    std::atomic<int> loads = 0;
    std::atomic<int> stoppedCalls = 0;

private:
    void stallWhileAsked(const VaultStop& stop) {
        std::unique_lock lock(mutex_);
        ++waiting_;
        while (stalled_ && !(hearsStop_ && stop.stopped())) wake_.wait_for(lock, std::chrono::milliseconds(5));
        --waiting_;
        if (hearsStop_ && stop.stopped()) {
            ++stoppedCalls;
            throw SecureStoreFailure();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stalled_ = false;
    bool hearsStop_ = false;
    std::atomic<int> waiting_ = 0;
    std::map<QString, QByteArray> keys_;
};

// Gives `c` a secure key store of its own: files in a throw-away folder, keys in memory. An
// installation under test then never reaches the machine's keyring, whose calls can wait
// for their whole deadline when a desktop session has no keyring to answer them.
inline void overrideSecureKeyStoreInMemory(Container& c) {
    c.overrideWith(secureKeyStoreProvider, [](Container& cc) -> std::shared_ptr<SecureKeyStore> {
        return std::make_shared<EncryptedFileKeyStore>(std::make_shared<TempAppFolder>(),
                                                       std::make_shared<MemoryKeyVault>(),
                                                       cc.readShared(timerServiceProvider));
    });
}

}  // namespace tavelko::test
