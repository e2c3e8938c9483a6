/*
 * Tests the PC status bar from the outside: the tests change the sync phase, the outbox, the
 * device identity and the phone host, then read texts, colours and positions from the drawn items.
 * The database is real, while the phone sessions come from a scripted host, so a test decides
 * exactly what the bar is told. Changes made after loading reach the bar on their own, so the
 * tests wait for the new text instead of reading it at once.
 */
#include "providers/repository_providers.h"
#include "providers/sync_providers.h"
#include "ui/sync_status/pc_status_bar_model.h"
#include "ui/theme/theme.h"

#include "support/scripted_phone_host.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>
#include <QColor>
#include <QQuickItem>

namespace tavelko {
namespace {

using namespace test;

// A session as the phone host reports it. An empty job means the phone has not chosen one yet, and
// lost means it has stopped answering.
PhoneSessionView phone(const char* id, const char* name, std::optional<PhoneJob> job, bool lost = false) {
    PhoneSessionView s;
    s.sessionId = QString::fromLatin1(id);
    s.name = QString::fromUtf8(name);
    s.job = job;
    s.lost = lost;
    return s;
}

// The PC status bar across a wide window, over a real database and a phone host the test writes.
class PcBar : public UiFixture {
public:
    PcBar() {
        useFakeClock();
        useFakeTimers();
        setActiveShop();
        host = ScriptedPhoneHost::install(container());
    }
    ~PcBar() { closeViews(); }

    // The bar sits at the bottom of a 200-pixel-high window, so only the width matters to its
    // layout.
    bool load(int width = 1366) {
        return h.loadSource(R"(
import QtQuick
import Tavelko.App
Item {
    PcStatusBar { width: parent.width; anchors.bottom: parent.bottom }
})",
                            {width, 200});
    }
    // Replaces the whole session list. A phone left out of the vector is gone from the state, so
    // an update must name each phone that should stay.
    void phones(std::vector<PhoneSessionView> sessions) {
        PhoneHostState s;
        s.sessions = std::move(sessions);
        host->setState(std::move(s));
    }
    // Scene coordinates let items with different parents be compared. The item must exist, as it
    // is dereferenced unchecked.
    QRectF box(const QString& key) {
        auto* item = h.item(key);
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    std::shared_ptr<ScriptedPhoneHost> host;
};

TEST(PcStatusBar, ShowsTheSyncStateTheCounterAndThePhonesAndFollowsEachChange) {
    PcBar d;
    d.setDevice(QStringLiteral("CASHIER"), QStringLiteral("C2"), QStringLiteral("dev-2"));
    ASSERT_TRUE(d.load());
    ASSERT_TRUE(d.waitShown("pc-status-sync"));
    ASSERT_TRUE(d.h.item("pc-status-bar"));
    EXPECT_GE(d.h.item("pc-status-bar")->height(), 34);
    EXPECT_EQ(d.h.text("pc-status-sync"), "Online, all bills sent");
    EXPECT_EQ(d.h.text("pc-status-counter"), "Counter C2, Cashier");
    EXPECT_FALSE(d.h.isShown("phone-status-strip"));

    // Nothing waiting and offline: grey dot and the offline text; one bill waiting: no segment.
    d.container().read(syncPhaseProvider).set(SyncPhase::offline);
    ASSERT_TRUE(waitUntil([&] { return d.h.text("pc-status-sync") == "Offline, nothing waiting to send"; }));
    // One queued event is enough to take the sync segment away while the counter segment stays.
    runTask(d.container()
                .read(syncOutboxRepositoryProvider)
                .enqueue(QStringLiteral("019b7a00-0000-7000-8000-000000000001"), QStringLiteral("SHIFT_OPEN"),
                         QStringLiteral("{}")));
    ASSERT_TRUE(d.waitGone("pc-status-sync"));
    EXPECT_TRUE(d.h.isShown("pc-status-counter"));

    // A phone that has not chosen a job, then stops answering: red, with the red mark.
    d.phones({phone("s1", "Ravi", std::nullopt)});
    ASSERT_TRUE(d.waitShown("strip-s1"));
    EXPECT_EQ(d.h.text("strip-text-s1"), "Phone: Ravi, choosing a job");
    // Checked before the phone is lost, so that the red below is shown to come from the change and
    // not to have been there all along.
    EXPECT_NE(d.h.property("strip-text-s1", "color").value<QColor>(), QColor(Theme::error()));
    d.phones({phone("s1", "Ravi", std::nullopt, true)});
    ASSERT_TRUE(waitUntil([&] { return d.h.text("strip-text-s1") == "Phone: Ravi, not answering"; }));
    EXPECT_EQ(d.h.property("strip-text-s1", "color").value<QColor>(), QColor(Theme::error()));

    // No identity: no counter segment, the rest stays.
    d.setDevice(QString());
    ASSERT_TRUE(d.waitGone("pc-status-counter"));
    EXPECT_TRUE(d.h.isShown("strip-s1"));
}

TEST(PcStatusBar, ThreePhonesStandAtTheTrailingEdgeAndALongNameIsCutRatherThanPushingTheCounterOut) {
    PcBar d;
    d.setDevice(QStringLiteral("OWNER"), QStringLiteral("C1"));
    // Set before the page loads, so the bar also has to pick up sessions that were there first.
    // The three cover both jobs and a lost phone.
    d.phones({phone("s1", "Ravi", PhoneJob::scanner), phone("s2", "Counter tablet", PhoneJob::display),
              phone("s3", "Meena", PhoneJob::scanner, true)});
    ASSERT_TRUE(d.load());
    ASSERT_TRUE(d.waitShown("strip-s3"));
    ASSERT_TRUE(d.h.waitForLayout());
    EXPECT_EQ(d.h.text("strip-text-s1"), "Phone scanner: Ravi, connected");
    EXPECT_EQ(d.h.text("strip-text-s2"), "Customer screen: Counter tablet, connected");
    EXPECT_EQ(d.h.text("strip-text-s3"), "Phone scanner: Meena, not answering");
    // In order, each after its 18-pixel gap (and the lost one's mark and 6-pixel gap), the
    // last one at the bar's trailing padding.
    EXPECT_NEAR(d.box("strip-text-s2").left() - d.box("strip-text-s1").right(), 18, 0.5);
    // 18 + 8 + 6 = 32 pixels: the gap between phones, the 8-pixel mark of the lost phone and the
    // gap between that mark and its text.
    EXPECT_NEAR(d.box("strip-text-s3").left() - d.box("strip-text-s2").right(), 18 + 8 + 6, 0.5);
    // 1366 - 16 = 1350, measured on the whole strip entry and not just its text.
    EXPECT_NEAR(d.box("strip-s3").right(), 1366 - 16, 1.0);

    // The same three sessions with one long name, now in a 700-pixel window, so that they cannot
    // all fit at full length.
    d.phones(
        {phone("s1", "A phone with a very very long name that goes on and on and on and on and on", PhoneJob::scanner),
         phone("s2", "Counter tablet", PhoneJob::display), phone("s3", "Meena", PhoneJob::scanner, true)});
    d.h.resize(700, 200);
    ASSERT_TRUE(d.h.waitForLayout());
    d.h.settle(50);
    ASSERT_TRUE(d.h.isShown("pc-status-counter"));
    const QRectF counter = d.box("pc-status-counter");
    EXPECT_EQ(d.h.text("pc-status-counter"), "Counter C1, Owner");
    // Being shown is not enough, as a squeezed item could still be visible at almost no width.
    EXPECT_GT(counter.width(), 40);
    EXPECT_LT(counter.right(), d.box("phone-status-strip").left());
    // The strip must end at 684 or, with the tolerance, at most 685.5.
    EXPECT_LE(d.box("phone-status-strip").right(), 700 - 16 + 1.5);
    // The long name gives way, which is what leaves the counter its room.
    EXPECT_TRUE(d.h.property("strip-text-s1", "truncated").toBool());
}

TEST(PcStatusBar, TheBarDrawsItsTextsAtAtMost1Point2) {
    PcBar d;
    ASSERT_TRUE(d.load());
    auto* model = d.h.root()->findChild<PcStatusBarModel*>();
    ASSERT_TRUE(model);
    // Read before the scale changes, as the base for the expected size.
    const int normal = model->textFont().pixelSize();
    model->setTextScale(2.0);
    ASSERT_TRUE(d.h.waitForLayout());
    EXPECT_DOUBLE_EQ(model->barTextScale(), 1.2);
    // The drawn text has to follow the cap of 1.2 and not the 2.0 asked for. A base of 15 pixels
    // would give 18, not 30.
    EXPECT_EQ(d.h.property("pc-status-sync", "font").value<QFont>().pixelSize(), qRound(normal * 1.2));
}

}  // namespace
}  // namespace tavelko
