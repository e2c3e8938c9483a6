#include "l10n/app_localizations.h"
#include "l10n/device_text.h"
#include "l10n/texts/sync_status_texts.h"
#include "providers/repository_providers.h"
#include "providers/sync_providers.h"
#include "ui/common/device_role.h"

#include "support/ui_fixture.h"

#include <gtest/gtest.h>
#include <QQuickItem>

#include <string>

namespace tavelko {
namespace {

using namespace test;

struct Layout {
    const char* name;
    QSize size;
    bool wide;
};

struct Language {
    const char* code;
    AppLanguage language;
};

// The shell of a cashier's counter that lost its connection with two sales waiting, in each
// layout and language: the waiting banner sits under the tab, whole and inside the window;
// the PC status bar stands under it in the wide layout only.
TEST(SyncStatusLook, OfflineWithWaitingSalesTheBannerFitsUnderTheTabWideAndNarrowInEveryLanguage) {
    for (const Layout layout : {Layout{"wide", {1366, 768}, true}, Layout{"narrow", {420, 800}, false}}) {
        for (const Language lang :
             {Language{"en", AppLanguage::En}, Language{"hi", AppLanguage::Hi}, Language{"kn", AppLanguage::Kn}}) {
            SCOPED_TRACE(std::string(layout.name) + " " + lang.code);
            UiFixture d;
            d.useFakeClock();
            d.useFakeTimers();
            d.setActiveShop();
            d.setDevice(QStringLiteral("CASHIER"), QStringLiteral("C2"), QStringLiteral("dev-2"));
            runTask(d.h.language().choose(lang.language));
            auto& outbox = d.container().read(syncOutboxRepositoryProvider);
            for (int n = 1; n <= 2; ++n) {
                runTask(outbox.enqueue(QStringLiteral("019b7a00-0000-7000-8000-00000000000%1").arg(n),
                                       QStringLiteral("SALE_DELTA"), QStringLiteral("{}")));
            }
            d.container().read(syncPhaseProvider).set(SyncPhase::offline);
            ASSERT_TRUE(d.h.loadView("src/ui/shell/HomeShell.qml", {{"role", QVariant::fromValue(DeviceRole::Cashier)}},
                                     layout.size))
                << d.h.errors().toStdString();
            ASSERT_TRUE(d.waitShown("sync-waiting"));
            d.h.settle(200);
            ASSERT_TRUE(d.h.waitForLayout());

            const auto& texts = lookupAppLocalizations(lang.language).syncStatus();
            EXPECT_EQ(d.h.text("sync-waiting-text"), texts.ssWaitingOffline(2));
            auto* text = d.h.item("sync-waiting-text");
            EXPECT_FALSE(text->property("truncated").toBool());
            const QRectF box = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
            EXPECT_GE(box.left(), 0);
            EXPECT_LE(box.right(), layout.size.width());
            // Under the tab's body, and above the bottom bar in the narrow layout.
            auto* body = d.h.item("tab-body-pos");
            ASSERT_TRUE(body);
            EXPECT_GE(box.top(), body->mapToScene({0, body->height()}).y() - 0.5);
            EXPECT_EQ(d.h.isShown("pc-status-bar"), layout.wide);
            if (layout.wide) {
                auto* pc = d.h.item("pc-status-bar");
                EXPECT_GE(pc->mapToScene({0, 0}).y(), box.bottom());
                EXPECT_GE(pc->height(), 34);
                EXPECT_EQ(d.h.text("pc-status-counter"),
                          texts.pcCounter(QStringLiteral("C2"),
                                          roleLabel(QStringLiteral("CASHIER"), lookupAppLocalizations(lang.language))));
                // Something waits: no sync segment.
                EXPECT_FALSE(d.h.isShown("pc-status-sync"));
            }
            d.keepScreen(QStringLiteral("sync-status-offline-%1-%2")
                             .arg(QString::fromLatin1(layout.name), QString::fromLatin1(lang.code)));

            // Banners with buttons: a refused change to review, and the server refusing the device.
            runTask(outbox.markRejected(QStringLiteral("019b7a00-0000-7000-8000-000000000001"),
                                        QStringLiteral("HTTP_422")));
            d.container().read(syncPhaseProvider).set(SyncPhase::blocked);
            ASSERT_TRUE(d.waitShown("sync-retry"));
            ASSERT_TRUE(d.waitShown("sync-attention-review"));
            d.h.settle(100);
            ASSERT_TRUE(d.h.waitForLayout());
            for (const char* key :
                 {"sync-retry", "sync-attention-review", "sync-blocked-text", "sync-attention-text"}) {
                SCOPED_TRACE(key);
                auto* item = d.h.item(QString::fromLatin1(key));
                const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                EXPECT_GE(r.left(), 0);
                EXPECT_LE(r.right(), layout.size.width());
                EXPECT_FALSE(item->property("truncated").toBool());
            }
            EXPECT_EQ(d.h.text("sync-blocked-text"), texts.ssBlocked(1));
            d.shot(QStringLiteral("sync-status-buttons-%1-%2")
                       .arg(QString::fromLatin1(layout.name), QString::fromLatin1(lang.code)));
            runTask(d.h.language().choose(AppLanguage::En));
        }
    }
}

}  // namespace
}  // namespace tavelko
