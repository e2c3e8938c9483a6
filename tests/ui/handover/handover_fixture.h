#pragma once

#include "core/async.h"
#include "data/db/tables/handover_tables.h"
#include "providers/feature_ports.h"
#include "support/coro_runner.h"
#include "support/ui_fixture.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariant>

#include <gtest/gtest.h>

#include <optional>

namespace tavelko::test {

// The handover screens in a page host over a real database file, opened as the billing
// screen opens them, on fake time; what the screens say lands in `said`.
class HandoverViews : public ::testing::Test, public UiFixture {
public:
    HandoverViews() {
        clock.set(1767258000000);  // 2026-01-01 09:00 UTC
        useFakeClock();
        useFakeTimers();
        hearMessages();
        setActiveShop();
    }
    ~HandoverViews() override {
        closePages();
        waitUntil([&] { return flows == 0; }, 5000);
        closeViews();
    }

    bool host(QSize size = {1280, 800}) {
        static const QByteArray qml = "import QtQuick\nimport Tavelko.App\nPageHost {}\n";
        return h.loadSource(qml, size);
    }
    // Runs one of the screens' openers while the test goes on.
    template <class Fn>
    void open(Fn fn) {
        ++flows;
        launchDetachedFn([this, fn]() -> QCoro::Task<void> {
            struct Done {
                int& flows;
                ~Done() { --flows; }
            } done{flows};
            co_await fn(container().read(shiftScreensProvider));
        });
    }
    void openTokenDialog(const QString& billId) {
        open([billId](ShiftScreens& s) { return s.showTokenDialog(billId); });
    }
    void openSentCarts() {
        open([](ShiftScreens& s) { return s.openSentCarts(); });
    }
    void openInbox() {
        open([this](ShiftScreens& s) { return s.showHandoverInbox([this] { ++billedCalls; }); });
    }

    // A cart this helper sent.
    void putSent(const QString& billId, const QString& billNumber, qint64 items, qint64 grossPaise, qint64 createdAtMs,
                 const QString& state, std::optional<qint64> token = {}, std::optional<qint64> lanToken = {}) {
        auto row = db::HandoverCartsCompanion::insert(billId, billNumber, items, grossPaise, createdAtMs, state);
        if (token) row.token = *token;
        if (lanToken) row.lanToken = *lanToken;
        write([&db = database(), row](db::Tx& tx) { tx.insert(db.handoverCarts(), row); });
    }
    void changeSent(const QString& billId, const db::HandoverCartsCompanion& change) {
        write([&db = database(), billId, change](db::Tx& tx) {
            tx.update(db.handoverCarts(), change, QStringLiteral("bill_id = ?"), {billId});
        });
    }
    // A cart waiting at this counter.
    void putWaiting(const QString& billId, qint64 token, const QString& from, qint64 grossPaise,
                    const QString& linesJson, qint64 createdAtMs, const QString& source = QStringLiteral("CLOUD"),
                    std::optional<QString> claimedBy = {}) {
        auto row = db::IncomingHandoversCompanion::insert(kUiShop, billId, from + QStringLiteral("-0001"), token, from,
                                                          createdAtMs, grossPaise, linesJson, createdAtMs);
        row.source = source;
        row.inCloud = source == QLatin1String("CLOUD");
        row.inLan = source == QLatin1String("LAN");
        if (claimedBy) row.claimedBy = *claimedBy;
        write([&db = database(), row](db::Tx& tx) { tx.insert(db.incomingHandovers(), row); });
    }
    // A product of the shop, sold by `unit`, with its stock.
    void addProduct(const QString& id, qint64 code, const QString& name, const QString& unit, qint64 pricePaise,
                    qint64 stockMilli) {
        auto row = db::ShopProductsCompanion::insert(id, kUiShop, code, name, QStringLiteral("staples"), unit,
                                                     pricePaise, 0, 100);
        row.isActive = true;
        row.totalAvailableMilli = stockMilli;
        insertProduct(row);
    }

    // Emits a button's clicked() whatever its state and with no event handled in between:
    // what a second tap in the same instant does before the view has redrawn.
    static void clickedNow(QObject* button) {
        if (button) QMetaObject::invokeMethod(button, "clicked");
    }
    QString text(const QString& key) { return h.text(key); }

    int flows = 0;
    int billedCalls = 0;
};

}  // namespace tavelko::test
