#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <optional>

namespace tavelko {

// Any failure of the secure key storage. Carries nothing, so no secret can leak through it.
class SecureStoreFailure : public std::exception {
public:
    const char* what() const noexcept override { return "SecureStoreFailure"; }
};

// A small protected key/value map of the current user ("zelvora.refresh_token",
// "zelvora.lan_keys"). Every operation raises SecureStoreFailure when the protection is
// not available: nothing is ever kept in the clear.
class SecureKeyStore {
public:
    virtual ~SecureKeyStore() = default;
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<void> write(QString key, QString value) = 0;
    virtual QCoro::Task<void> remove(QString key) = 0;
};

}  // namespace tavelko
