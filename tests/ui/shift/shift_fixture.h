#pragma once

#include "core/async.h"
#include "data/repositories/server_shifts_repository.h"
#include "l10n/app_localizations.h"
#include "l10n/rupee_format.h"
#include "providers/feature_ports.h"
#include "providers/mirror_providers.h"
#include "providers/repository_providers.h"
#include "support/ui_fixture.h"

#include <QDateTime>

namespace tavelko::test {

// A device of the shop (a cashier's counter C2 unless told) on fake time, with the shift
// screen or the tallies opened as the billing screen's menu opens them.
class ShiftDevice : public UiFixture {
public:
    explicit ShiftDevice(const QString& role = QStringLiteral("CASHIER")) {
        useFakeClock();
        setDevice(role, QStringLiteral("C2"), QStringLiteral("dev-2"));
    }
    ~ShiftDevice() {
        closePages();
        waitUntil([&] { return closed; }, 5000);
        closeViews();
    }

    bool openShift(QSize size = {1280, 800}) { return open(size, false, QStringLiteral("shift-screen")); }
    bool openTallies(QSize size = {1280, 800}) { return open(size, true, QStringLiteral("tallies-screen")); }

    // A time as the screens write it.
    static QString at(qint64 ms) { return formatShortDateTime(QDateTime::fromMSecsSinceEpoch(ms), englishTexts()); }
    QString shown(const QString& key) { return isShownNow(key) ? h.text(key) : QString(); }
    bool isShownNow(const QString& key) { return h.isShown(key); }
    bool enabled(const QString& key) { return h.property(key, "enabled").toBool(); }

    // Stores shifts as the owner's refresh does, fetched at `fetchedAtMs`.
    void storeServerShifts(std::vector<ServerShift> shifts, qint64 fetchedAtMs) {
        const DeviceIdentity owner{kUiShop, QStringLiteral("dev-2"), QStringLiteral("C2"), QStringLiteral("OWNER")};
        runTask(container().read(serverShiftsRepositoryProvider).upsertAll(owner, std::move(shifts), fetchedAtMs));
    }

    bool closed = true;

private:
    bool open(QSize size, bool tallies, const QString& key) {
        static const QByteArray host = "import QtQuick\nimport Tavelko.App\nPageHost {}\n";
        if (!h.loadSource(host, size)) return false;
        closed = false;
        launchDetachedFn([this, tallies]() -> QCoro::Task<void> {
            ShiftScreens& screens = h.container().read(shiftScreensProvider);
            if (tallies) co_await screens.openTallies();
            else co_await screens.openShift();
            closed = true;
        });
        return waitShown(key, 5000);
    }
};

}  // namespace tavelko::test
