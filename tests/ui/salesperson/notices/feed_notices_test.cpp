/*
 * Tests how the feed screens tell of trouble: the sentence for each problem, the banner over a
 * stale list, the full failure view, and what happens when a route is asked for. The notices run
 * in a QML scene on a fake clock, so ages are exact. The route tests need no scene: a scripted
 * launcher and a fake clipboard replace the platform ones in the container, and messages to the
 * user are gathered in said. A route that fails to open must end with the coordinates copied and a
 * message.
 */
#include "core/async.h"
#include "l10n/app_localizations.h"
#include "l10n/language_controller.h"
#include "platform/route_launcher.h"
#include "providers/core_providers.h"
#include "providers/location_providers.h"
#include "support/fake_clipboard.h"
#include "support/qstring_printer.h"
#include "support/texts_fit.h"
#include "support/ui_fixture.h"
#include "ui/salesperson/notices/feed_problem_text.h"
#include "ui/salesperson/notices/route_opener.h"

#include <QPointer>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace tavelko {
namespace {

using namespace test;

TEST(ProblemText, EachKindHasItsSentenceAndTheWaitIsWrittenAsTheServerGaveIt) {
    struct Case {
        FeedProblem problem;
        AppLanguage language;
        const char* text;
    };
    // The largest 64-bit wait has to appear digit for digit. Turning it into milliseconds would
    // overflow, and passing it through a double would change its last digits.
    const Case cases[] = {
        {{FeedProblemKind::offline, std::nullopt},
         AppLanguage::En,
         "Can't reach the server. This screen needs the internet."},
        {{FeedProblemKind::rateLimited, std::nullopt}, AppLanguage::En, "Too many requests. Try again in a moment."},
        {{FeedProblemKind::rateLimited, 30}, AppLanguage::En, "Too many requests. Try again in 30 s."},
        // No rounding, no minutes, whatever the number.
        {{FeedProblemKind::rateLimited, 3600}, AppLanguage::En, "Too many requests. Try again in 3600 s."},
        {{FeedProblemKind::rateLimited, std::numeric_limits<qint64>::max()},
         AppLanguage::En,
         "Too many requests. Try again in 9223372036854775807 s."},
        {{FeedProblemKind::rateLimited, 30}, AppLanguage::Hi, "बहुत ज़्यादा अनुरोध। 30 s में दोबारा कोशिश करें।"},
        {{FeedProblemKind::rateLimited, 30}, AppLanguage::Kn, "ತುಂಬಾ ವಿನಂತಿಗಳು. 30 s ನಲ್ಲಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."},
        {{FeedProblemKind::unavailable, std::nullopt}, AppLanguage::En, "Something went wrong on our side. Try again."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(problemText(lookupAppLocalizations(c.language), c.problem), QString::fromUtf8(c.text));
    }
    // The other languages say every kind in their own words.
    for (const auto kind : {FeedProblemKind::offline, FeedProblemKind::rateLimited, FeedProblemKind::unavailable}) {
        // No wait is given, so for the rate limit this compares the general sentence; the one with
        // seconds is covered above.
        const FeedProblem p{kind, std::nullopt};
        const QString en = problemText(lookupAppLocalizations(AppLanguage::En), p);
        EXPECT_NE(problemText(lookupAppLocalizations(AppLanguage::Hi), p), en);
        EXPECT_NE(problemText(lookupAppLocalizations(AppLanguage::Kn), p), en);
    }
}

// Both notices stand in one scene with a counter each, so a retry that reached the wrong handler
// would show in the counts.
const QByteArray kNotices = R"(
import QtQuick
import QtQuick.Layouts
import Tavelko.App
Item {
    property int retries: 0
    property int staleRetries: 0
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        StaleBanner {
            objectName: "banner"
            Layout.fillWidth: true
            problemText: "Something went wrong on our side. Try again."
            onRetry: staleRetries++
        }
        FeedErrorView {
            objectName: "error-view"
            Layout.fillWidth: true
            Layout.fillHeight: true
            problemText: "Can't reach the server. This screen needs the internet."
            offline: true
            onRetry: retries++
        }
    }
}
)";

class FeedNotices : public ::testing::Test, public UiFixture {
protected:
    FeedNotices() { useFakeClock(); }
    // The chosen language outlives the fixture, so it is reset here. A destructor does this even
    // when an assertion ends the test early, and it runs before the UiFixture base is taken down.
    ~FeedNotices() override { runTask(QmlTestHarness::language().choose(AppLanguage::En)); }
    void load(QSize size = {1366, 768}) {
        ASSERT_TRUE(h.loadSource(kNotices, size)) << h.errors().toStdString();
        ASSERT_TRUE(h.waitForLayout());
    }
    QQuickItem* root() { return h.root(); }
};

TEST_F(FeedNotices, TheFailureViewShowsItsSymbolSentenceAndRetryKey) {
    load();
    EXPECT_EQ(h.text("feed-problem"), "Can't reach the server. This screen needs the internet.");
    EXPECT_EQ(h.property("feed-problem-symbol", "name").toString(), "cloud_off");
    ASSERT_TRUE(h.click("feed-retry"));
    EXPECT_EQ(root()->property("retries").toInt(), 1);

    // Rate limited and unavailable show the error circle; a caller's key replaces the
    // button's own, and the sentence keeps its key.
    h.find("error-view")->setProperty("offline", false);
    // Both properties change on the living view, so the key and the symbol must follow without a
    // reload.
    h.find("error-view")->setProperty("retryKey", QStringLiteral("digest-retry"));
    h.settle();
    EXPECT_EQ(h.property("feed-problem-symbol", "name").toString(), "error");
    EXPECT_EQ(h.find("feed-retry"), nullptr);
    ASSERT_TRUE(h.click("digest-retry"));
    EXPECT_EQ(root()->property("retries").toInt(), 2);
    EXPECT_TRUE(h.isShown("feed-problem"));
}

TEST_F(FeedNotices, TheStaleBannerTellsTheAgeOfTheListWhenItIsKnown) {
    load();
    const QString problem = QStringLiteral("Something went wrong on our side. Try again.");
    // Without a load time: the sentence alone.
    EXPECT_EQ(h.text("stale-text"), problem);
    struct Case {
        qint64 agoMs;
        const char* tail;
    };
    // Anything under a minute is just now, up to 59999 ms, and longer ages are cut to whole units:
    // two hours and one minute read as 2 h.
    const Case cases[] = {{30000, " Showing the list from just now."},
                          {59999, " Showing the list from just now."},
                          {2 * 3600000 + 60000, " Showing the list from 2 h ago."},
                          // A list from a clock that ran ahead is also just now.
                          {-60000, " Showing the list from just now."}};
    for (const auto& c : cases) {
        // QML numbers are doubles. Milliseconds since the epoch are far below 2^53, so the cast
        // loses nothing.
        h.find("banner")->setProperty("loadedAtMs", double(clock.now() - c.agoMs));
        h.settle();
        EXPECT_EQ(h.text("stale-text"), problem + QString::fromUtf8(c.tail)) << c.agoMs;
    }
    // The age does not move by itself: the banner read the clock when it was made.
    h.find("banner")->setProperty("loadedAtMs", double(clock.now() - 30000));
    // Only the clock moves here. A sentence that read the clock again would now say 3 h ago.
    clock.advance(3 * 3600000);
    h.settle();
    EXPECT_EQ(h.text("stale-text"), problem + " Showing the list from just now.");
    // Something that is not a time is no time.
    h.find("banner")->setProperty("loadedAtMs", QVariant());
    h.settle();
    EXPECT_EQ(h.text("stale-text"), problem);

    ASSERT_TRUE(h.click("stale-retry"));
    EXPECT_EQ(root()->property("staleRetries").toInt(), 1);
    EXPECT_EQ(h.text("stale-retry"), "Retry");
}

TEST_F(FeedNotices, TheStaleSentenceFollowsEachLanguagesOrder) {
    clock.set(1767225600000);
    load({420, 800});
    // A short problem text keeps the rest of the sentence easy to compare. The age is set before
    // the language changes, so the banner has to put its words in a new order without being given
    // new values.
    h.find("banner")->setProperty("problemText", QStringLiteral("P."));
    h.find("banner")->setProperty("loadedAtMs", double(clock.now() - 5 * 60000));
    runTask(QmlTestHarness::language().choose(AppLanguage::Hi));
    h.settle();
    EXPECT_EQ(h.text("stale-text"), QString::fromUtf8("P. 5 मिनट पहले की सूची दिखाई जा रही है।"));
    runTask(QmlTestHarness::language().choose(AppLanguage::Kn));
    h.settle();
    EXPECT_EQ(h.text("stale-text"), QString::fromUtf8("P. 5 ನಿಮಿಷದ ಹಿಂದೆ ಪಟ್ಟಿಯನ್ನು ತೋರಿಸಲಾಗುತ್ತಿದೆ."));
    EXPECT_NE(h.text("feed-retry"), "Try again");
    expectTextsFit(root(), 420, "notices in Kannada");
}

// A launcher that answers as told, or throws.
class ScriptedLauncher final : public RouteLauncher {
public:
    // The link is recorded first, then the hook runs, then the call fails or answers; a test can
    // therefore count on links even when the launch fails. The throw happens inside a coroutine,
    // so the exception reaches whoever awaits the task and not the caller of open.
    QCoro::Task<bool> open(QUrl link) override {
        links.push_back(link);
        if (beforeAnswer) beforeAnswer();
        if (fails) throw std::runtime_error("no launcher");
        co_return opens;
    }
    std::vector<QUrl> links;
    bool opens = false;
    bool fails = false;
    std::function<void()> beforeAnswer;
};

class RouteToShop : public ::testing::Test, public UiFixture {
protected:
    // The members below are initialised before this body runs, so the container gets the same
    // launcher and clipboard that the tests later set up and inspect.
    RouteToShop() {
        container().overrideWithValue<RouteLauncher>(routeLauncherProvider, launcher);
        container().overrideWithValue<ClipboardPort>(clipboardPortProvider, clipboard);
        hearMessages();
    }
    // The view goes in as a QPointer, which turns null when the object is destroyed. The
    // coordinates have seven decimals on purpose: the copied text keeps six, so 12.9715987 becomes
    // 12.971599 and 77.5945663 becomes 77.594566.
    void open(QObject* view) {
        runTask(openRouteTo(container(), QPointer<QObject>(view),
                            QPointer<const AppLocalizations>(&lookupAppLocalizations(AppLanguage::En)), 12.9715987,
                            77.5945663));
    }
    std::shared_ptr<ScriptedLauncher> launcher = std::make_shared<ScriptedLauncher>();
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
};

TEST_F(RouteToShop, AnOpenedRouteLeavesTheClipboardAlone) {
    QObject view;
    launcher->opens = true;
    open(&view);
    ASSERT_EQ(launcher->links.size(), 1u);
    EXPECT_EQ(launcher->links[0].scheme(), "https");
    EXPECT_EQ(launcher->links[0].path(), "/maps/dir/");
    EXPECT_EQ(clipboard->writes, 0);
    EXPECT_TRUE(said.isEmpty());
}

TEST_F(RouteToShop, ARouteNobodyOpensCopiesTheCoordinatesAndSaysSo) {
    // A launcher that answers no and one that throws must end alike. Message and clipboard are
    // emptied each round, or the second could pass on what the first left behind.
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the launcher failed" : "no app took the link");
        said.clear();
        clipboard->content.reset();
        launcher->fails = fails;
        QObject view;
        open(&view);
        EXPECT_EQ(clipboard->content, QStringLiteral("12.971599, 77.594566"));
        EXPECT_EQ(said, (QStringList{"No maps app opened. The shop's location is copied: 12.971599, 77.594566"}));
    }
}

TEST_F(RouteToShop, AViewThatWentBeforeTheAnswerGetsNothing) {
    auto* view = new QObject;
    // The view is destroyed while the launch is still under way. The launcher then answers no,
    // which with a living view would copy and speak, so the silence comes from the lost view
    // alone.
    launcher->beforeAnswer = [&] { delete view; };
    open(view);
    EXPECT_EQ(clipboard->writes, 0);
    EXPECT_TRUE(said.isEmpty());
}

TEST_F(RouteToShop, TheRouteButtonsHelperOpensTheSameWay) {
    RouteOpener opener(container());
    // setTexts takes a pointer to non-const while the lookup gives a const reference, hence the
    // cast.
    opener.setTexts(&const_cast<AppLocalizations&>(lookupAppLocalizations(AppLanguage::Kn)));
    opener.open(12.9715987, 77.5945663);
    // open hands back no task to run to its end, so the test waits for the message before it looks
    // at the clipboard.
    ASSERT_TRUE(waitUntil([&] { return !said.isEmpty(); }));
    EXPECT_EQ(clipboard->content, QStringLiteral("12.971599, 77.594566"));
    EXPECT_TRUE(said[0].endsWith(QStringLiteral(": 12.971599, 77.594566")));
    EXPECT_NE(said[0], QStringLiteral("No maps app opened. The shop's location is copied: 12.971599, 77.594566"));
}

}  // namespace
}  // namespace tavelko
