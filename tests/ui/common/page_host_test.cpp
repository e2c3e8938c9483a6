#include "providers/feature_ports.h"
#include "providers/page_stack.h"

#include "core/async.h"
#include "support/coro_runner.h"
#include "support/qml_test_harness.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <optional>

namespace tavelko {
namespace {

using test::QmlTestHarness;

// A host over a plain ground with one button, so a test can see what takes input.
const QByteArray kHost = R"(
import QtQuick
import QtQuick.Controls
import Tavelko.App
PageHost {
    Rectangle {
        objectName: "ground"
        anchors.fill: parent
        property int taps: 0
        MouseArea { anchors.fill: parent; onClicked: parent.taps++ }
    }
}
)";

struct Shown {
    std::optional<QVariant> result;
};

void showInto(PageStack& stack, PageView view, QVariantMap props, PageKind kind, Shown& out) {
    launchDetachedFn([&stack, view, props, kind, &out]() -> QCoro::Task<void> {
        QVariant r = co_await stack.show(view.as(kind), props);
        out.result = r;
    });
}

TEST(PageHost, WithoutAHostAFlowHearsNothingAtOnce) {
    QmlTestHarness h;
    Shown shown;
    showInto(h.container().read(pageStackProvider), views::placeholderPage, {}, PageKind::page, shown);
    h.settle();
    ASSERT_TRUE(shown.result.has_value());
    EXPECT_FALSE(shown.result->isValid());
}

TEST(PageHost, APageCoversTheContentAndBackClosesItWithoutAResult) {
    QmlTestHarness h;
    ASSERT_TRUE(h.loadSource(kHost)) << h.errors().toStdString();
    auto& stack = h.container().read(pageStackProvider);
    Shown shown;
    showInto(stack, views::placeholderPage, {{"textName", "pgCounters"}}, PageKind::page, shown);
    h.settle();
    ASSERT_TRUE(h.isShown("placeholder-page"));
    EXPECT_EQ(h.property("placeholder-page", "textName").toString(), "pgCounters");
    EXPECT_EQ(stack.openCount(), 1);
    // A tap on the page does not reach the ground under it.
    h.click("placeholder-text");
    EXPECT_EQ(h.property("ground", "taps").toInt(), 0);

    h.pressKey(Qt::Key_Escape);
    h.settle();
    EXPECT_FALSE(h.isShown("placeholder-page"));
    ASSERT_TRUE(shown.result.has_value());
    EXPECT_FALSE(shown.result->isValid());
    EXPECT_EQ(stack.openCount(), 0);
    h.click("ground");
    EXPECT_EQ(h.property("ground", "taps").toInt(), 1);
}

TEST(PageHost, AViewClosesWithItsResultAndTheNewestClosesFirstOnBack) {
    QmlTestHarness h;
    ASSERT_TRUE(h.loadSource(kHost)) << h.errors().toStdString();
    auto& stack = h.container().read(pageStackProvider);
    Shown page, sheet;
    showInto(stack, views::placeholderPage, {}, PageKind::page, page);
    h.settle();
    showInto(stack, views::placeholderPage, {}, PageKind::sheet, sheet);
    h.settle();
    ASSERT_EQ(stack.openPages().size(), 2u);
    EXPECT_TRUE(h.isShown("sheet-handle"));

    h.pressKey(Qt::Key_Escape);
    h.settle();
    EXPECT_TRUE(sheet.result.has_value());
    EXPECT_FALSE(page.result.has_value());

    stack.close(stack.openPages().front(), QVariant(42));
    h.settle();
    ASSERT_TRUE(page.result.has_value());
    EXPECT_EQ(page.result->toInt(), 42);
    EXPECT_EQ(stack.openCount(), 0);
    EXPECT_EQ(h.property("page-stack", "depth").toInt(), 0);
    EXPECT_FALSE(h.isShown("placeholder-page"));
}

TEST(PageHost, AViewThatCannotLoadAnswersNothingAndLeavesNothingOpen) {
    QmlTestHarness h;
    ASSERT_TRUE(h.loadSource(kHost)) << h.errors().toStdString();
    auto& stack = h.container().read(pageStackProvider);
    Shown shown;
    showInto(stack, PageView{"src/ui/common/NoSuchPage.qml", PageKind::dialog}, {}, PageKind::dialog, shown);
    h.settle();
    ASSERT_TRUE(shown.result.has_value());
    EXPECT_FALSE(shown.result->isValid());
    EXPECT_EQ(stack.openCount(), 0);
}

// The yes/no dialogs of the page stack, on a desktop: Enter is the confirming button, when
// it may be pressed; Escape closes without an answer, which every caller reads as no.
TEST(PageHost, EnterPressesTheDialogsDefaultButtonAndEscapeClosesWithoutAnAnswer) {
    QmlTestHarness h;
    ASSERT_TRUE(h.loadSource(kHost)) << h.errors().toStdString();
    auto& stack = h.container().read(pageStackProvider);
    struct Case {
        PageView view;
        QVariantMap props;
        Qt::Key key;
        std::optional<QVariant> want;  // nothing: the dialog stays open
    };
    const QVariantMap itemDialog{{"key", "discard-dialog"},  {"title", "Discard changes?"}, {"noKey", "keep"},
                                 {"noText", "Keep editing"}, {"yesKey", "discard"},         {"yesText", "Discard"}};
    const std::vector<Case> cases{
        {views::signOutDialog, {}, Qt::Key_Return, QVariant(true)},
        {views::signOutDialog, {{"paired", true}}, Qt::Key_Escape, QVariant()},
        {views::itemDialog, itemDialog, Qt::Key_Enter, QVariant(true)},
        {views::restockAcceptDialog, {{"itemCount", 2}, {"amount", "₹500"}}, Qt::Key_Return, QVariant(true)},
        // Decline waits for a reason: Enter does nothing yet.
        {views::declineReasonDialog, {{"amount", "₹500"}}, Qt::Key_Return, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view.file) + " " + std::to_string(c.key));
        Shown shown;
        showInto(stack, c.view, c.props, PageKind::dialog, shown);
        h.settle();
        ASSERT_EQ(stack.openCount(), 1);
        h.pressKey(c.key);
        h.settle();
        if (!c.want) {
            EXPECT_FALSE(shown.result.has_value());
            h.pressKey(Qt::Key_Escape);
            h.settle();
            ASSERT_TRUE(shown.result.has_value());
            EXPECT_FALSE(shown.result->isValid());
            continue;
        }
        ASSERT_TRUE(shown.result.has_value());
        EXPECT_EQ(*shown.result, *c.want);
        EXPECT_EQ(stack.openCount(), 0);
    }
}

TEST(PageHost, TheDefaultFlowsOpenAnEmptyPageWithTheScreensTitle) {
    QmlTestHarness h;
    ASSERT_TRUE(h.loadSource(kHost)) << h.errors().toStdString();
    bool done = false;
    // The base flows, which the app's own screens replace one by one.
    DeviceScreens defaults(h.container().readShared(pageStackProvider));
    launchDetachedFn([&]() -> QCoro::Task<void> {
        co_await defaults.openLanHub();
        done = true;
    });
    h.settle();
    ASSERT_TRUE(h.isShown("placeholder-page"));
    EXPECT_EQ(h.property("green-app-bar", "title").toString(), "Local hub");
    test::runTask(QmlTestHarness::language().choose(AppLanguage::Hi));
    h.settle();
    EXPECT_EQ(h.property("green-app-bar", "title").toString(), QString::fromUtf8("लोकल हब"));
    test::runTask(QmlTestHarness::language().choose(AppLanguage::En));
    h.click("app-bar-back");
    h.settle();
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace tavelko
