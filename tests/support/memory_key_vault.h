#pragma once

#include "platform/file_key_vault.h"
#include "platform/secure_key_store.h"

#include <atomic>
#include <map>
#include <mutex>

namespace tavelko::test {

// A file-key vault in memory. Called from pool threads, hence the lock (test code only).
class MemoryKeyVault final : public FileKeyVault {
public:
    std::optional<QByteArray> load(const QString& filePath) override {
        ++loads;
        if (failing) throw SecureStoreFailure();
        std::lock_guard lock(mutex_);
        const auto it = keys_.find(filePath);
        if (it == keys_.end()) return std::nullopt;
        return it->second;
    }
    void save(const QString& filePath, const QByteArray& key) override {
        if (failing || failSaves) throw SecureStoreFailure();
        std::lock_guard lock(mutex_);
        keys_[filePath] = key;
    }
    void forgetAll() {
        std::lock_guard lock(mutex_);
        keys_.clear();
    }

    std::atomic<bool> failing = false;
    std::atomic<bool> failSaves = false;
    std::atomic<int> loads = 0;

private:
    std::mutex mutex_;
    std::map<QString, QByteArray> keys_;
};

}  // namespace tavelko::test
