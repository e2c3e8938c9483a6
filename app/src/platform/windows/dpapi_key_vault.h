#pragma once

#ifdef _WIN32

#include "platform/file_key_vault.h"

namespace tavelko {

// Windows: the key lives beside the file it guards, in "<file>.key", sealed with the
// data-protection API for the current user, so only this user on this machine can open it.
// Its calls never wait on a person: a stop is only checked between steps.
class DpapiKeyVault final : public FileKeyVault {
public:
    static constexpr const char* kKeySuffix = ".key";

    std::optional<QByteArray> load(const QString& filePath, const VaultStop& stop) override;
    void save(const QString& filePath, const QByteArray& key, const VaultStop& stop) override;
};

}  // namespace tavelko

#endif  // _WIN32
