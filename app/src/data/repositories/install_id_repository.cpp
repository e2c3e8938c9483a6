#include "data/repositories/install_id_repository.h"

#include "data/repositories/device_identity_repository.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace tavelko {

InstallIdRepository::InstallIdRepository(db::AppDatabase& db)
    : InstallIdRepository(db, [gen = Uuid7Generator(QRandomGenerator::system(), systemNowMillis())] {
          return gen.next();
      }) {}

InstallIdRepository::InstallIdRepository(db::AppDatabase& db, std::function<QString()> newId)
    : db_(db), newId_(std::move(newId)) {}

QCoro::Task<QString> InstallIdRepository::read() {
    auto task = pending_.run([this]() { return readOrCreate(); });
    co_return co_await std::move(task);
}

QCoro::Task<QString> InstallIdRepository::readOrCreate() {
    // The id is made on this thread; the body only stores it when none is there.
    const QString candidate = newId_();
    auto task = db_.transaction([candidate](db::Tx& tx) {
        const auto stored = meta::get(tx, QStringLiteral("install_id"));
        if (stored && !stored->isEmpty()) return *stored;
        meta::put(tx, QStringLiteral("install_id"), candidate);
        return candidate;
    });
    co_return co_await std::move(task);
}

}  // namespace tavelko
