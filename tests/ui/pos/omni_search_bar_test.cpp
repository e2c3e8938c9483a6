#include "data/repositories/product_repository.h"
#include "l10n/language_controller.h"
#include "providers/omni_search_fixture.h"
#include "providers/repository_providers.h"
#include "providers/session_state_providers.h"
#include "support/qml_test_harness.h"
#include "ui/pos/omni_search_bar_model.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tavelko::test {
namespace {

// The alert sound as played: the moment of each play, in milliseconds since the test began.
class TimedAlertSound final : public AlertSound {
public:
    QCoro::Task<void> play() override {
        plays.push_back(clock.elapsed());
        co_return;
    }
    QElapsedTimer clock;
    std::vector<qint64> plays;
};

const char* kBarQml = R"(
import QtQuick
import Tavelko.App
FocusScope {
    id: root
    property string unknownCode: ""
    OmniSearchBar {
        objectName: "bar"
        width: 480
        autofocus: true
        keepFocus: root.keepFocus
        onUnknownBarcode: (code) => root.unknownCode = code
    }
    property bool keepFocus: true
    PageHost { anchors.fill: parent }
}
)";

class OmniSearchBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<OmniSearchWorld>(h.container());
        world->addProduct(14, QStringLiteral("Sugar loose"), 50000, std::nullopt, QStringLiteral("KG"));
        world->addProduct(114, QStringLiteral("Soap 14 pack"), 10000);
        world->addProduct(30, QStringLiteral("Biscuit"), 100000, QStringLiteral("8901234567890"));
        world->addProduct(40, QStringLiteral("Ghee"), 0, QStringLiteral("8900000000404"));
        world->addProduct(31, QStringLiteral("Tea 55501 blend"), 10000);
    }
    void TearDown() override { runTask(QmlTestHarness::language().choose(AppLanguage::En)); }

    // The real scan sounds over a timed alert sound and a channel whose asks are kept.
    void hearRealSounds() {
        sound->clock.start();
        channel = std::make_unique<ChannelScanBeep>(
            [this](QString, QString, QVariantMap arguments) -> QCoro::Task<std::optional<QVariant>> {
                beepCounts.push_back(arguments.value(QStringLiteral("count")).toInt());
                co_return QVariant(false);
            });
        auto* ch = channel.get();
        h.container().overrideWith(scanFeedbackProvider, [this, ch](Container& c) -> std::shared_ptr<ScanFeedback> {
            return std::make_shared<SystemSoundFeedback>(sound, c.readShared(timerServiceProvider),
                                                         std::chrono::milliseconds(160), ch);
        });
    }

    void load() { ASSERT_TRUE(h.loadSource(kBarQml, {600, 300})) << h.errors().toStdString(); }

    // What a USB scanner does: the code's keys into the focused field, then Enter.
    void key(QChar ch) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QGuiApplication::sendEvent(h.window(), &press);
        QGuiApplication::sendEvent(h.window(), &release);
    }
    void scan(const QString& code, int msPerKey = 0) {
        for (const QChar ch : code) {
            key(ch);
            if (msPerKey > 0) drainEvents(msPerKey);
        }
        QTest::keyClick(h.window(), Qt::Key_Return);
        if (msPerKey > 0) drainEvents(msPerKey);
    }
    QString field() { return h.text(QStringLiteral("omni-search-field")); }
    QString help() { return h.isShown(QStringLiteral("omni-search-help")) ? h.text(QStringLiteral("omni-search-help")) : QString(); }
    QString error() { return h.isShown(QStringLiteral("omni-search-error")) ? h.text(QStringLiteral("omni-search-error")) : QString(); }

    QmlTestHarness h;
    std::unique_ptr<OmniSearchWorld> world;
    std::shared_ptr<TimedAlertSound> sound = std::make_shared<TimedAlertSound>();
    std::unique_ptr<ChannelScanBeep> channel;
    std::vector<int> beepCounts;
};

TEST_F(OmniSearchBarTest, AScannedCodeOfTheShopAddsOneUnitWithOneSoundAndANote) {
    hearRealSounds();
    load();
    scan(QStringLiteral("8901234567890"));
    ASSERT_TRUE(waitUntil([&] { return !sound->plays.empty(); }, 5000));
    h.settle(100);
    EXPECT_EQ(world->bill(), (std::map<QString, qint64>{{"p-30", 1000}}));
    EXPECT_EQ(sound->plays.size(), 1u);
    EXPECT_EQ(beepCounts, std::vector<int>{1});
    EXPECT_EQ(field(), QString());
    EXPECT_EQ(help(), QStringLiteral("Added 1 × Biscuit"));
    EXPECT_EQ(error(), QString());
    // The next change of the text takes the note away.
    h.typeText(QStringLiteral("omni-search-field"), QStringLiteral("s"));
    EXPECT_EQ(help(), QString());
}

TEST_F(OmniSearchBarTest, AScannedCodeTheShopLacksShowsItsErrorBeepsTwiceAndOffersTheCode) {
    hearRealSounds();
    load();
    scan(QStringLiteral("4006381333931"));
    ASSERT_TRUE(waitUntil([&] { return sound->plays.size() == 2; }, 5000));
    EXPECT_GE(sound->plays[1] - sound->plays[0], 155);
    EXPECT_EQ(beepCounts, std::vector<int>{2});
    EXPECT_EQ(error(), QStringLiteral("Barcode 4006381333931 is not in this shop"));
    EXPECT_EQ(h.root()->property("unknownCode").toString(), QStringLiteral("4006381333931"));
    EXPECT_EQ(field(), QStringLiteral("4006381333931"));
    EXPECT_TRUE(world->bill().empty());
}

TEST_F(OmniSearchBarTest, AQuantityQueryShowsItsPreviewAndEnterAddsItWithoutSounds) {
    hearRealSounds();
    load();
    h.typeText(QStringLiteral("omni-search-field"), QStringLiteral("14*2.5"));
    ASSERT_TRUE(waitUntil([&] { return !help().isEmpty(); }, 5000));
    EXPECT_EQ(help(), QStringLiteral("Add 2.5 × Sugar loose (#14)  ↵"));
    h.pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !world->bill().empty(); }, 5000));
    h.settle(100);
    EXPECT_EQ(world->bill(), (std::map<QString, qint64>{{"p-14", 2500}}));
    EXPECT_EQ(help(), QStringLiteral("Added 2.5 × Sugar loose"));
    EXPECT_TRUE(sound->plays.empty());
    EXPECT_TRUE(beepCounts.empty());

    // A number of 5 to 7 digits is typed text: the one product whose name holds it is added
    // without a sound; a number no name holds adds nothing and stays.
    h.typeText(QStringLiteral("omni-search-field"), QStringLiteral("55501"));
    h.pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return world->bill().count(QStringLiteral("p-31")) == 1; }, 5000));
    h.typeText(QStringLiteral("omni-search-field"), QStringLiteral("55555"));
    h.pressKey(Qt::Key_Return);
    h.settle(200);
    EXPECT_EQ(field(), QStringLiteral("55555"));
    EXPECT_TRUE(sound->plays.empty());
    EXPECT_TRUE(beepCounts.empty());
}

TEST(OmniSearchBarModelTest, OnlyBarcodesOfEightCharactersOrMoreCountAsScanned) {
    const std::pair<const char*, bool> cases[] = {
        {"8901234567890", true}, {" 12345678 ", true}, {"123456789012345", true}, {"1234567", false},
        {"12345", false},        {"14", false},        {"14*2.5", false},         {"rice 12345678", false},
        {"", false},
    };
    for (const auto& [text, scanned] : cases) {
        EXPECT_EQ(OmniSearchBarModel::looksLikeBarcode(QString::fromUtf8(text)), scanned) << text;
    }
}

TEST_F(OmniSearchBarTest, HindiAndKannadaPutTheirVerbAfterTheItem) {
    load();
    const struct {
        AppLanguage language;
        const char* preview;
        const char* note;
    } cases[] = {
        {AppLanguage::Hi, "2.5 × Sugar loose (#14) जोड़ें  ↵", "2.5 × Sugar loose जोड़ा गया"},
        {AppLanguage::Kn, "2.5 × Sugar loose (#14) ಸೇರಿಸಿ  ↵", "2.5 × Sugar loose ಸೇರಿಸಲಾಗಿದೆ"},
    };
    for (const auto& c : cases) {
        runTask(QmlTestHarness::language().choose(c.language));
        h.typeText(QStringLiteral("omni-search-field"), QStringLiteral("14*2.5"));
        ASSERT_TRUE(waitUntil([&] { return !help().isEmpty(); }, 5000));
        EXPECT_EQ(help(), QString::fromUtf8(c.preview));
        h.pressKey(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return field().isEmpty(); }, 5000));
        EXPECT_EQ(help(), QString::fromUtf8(c.note));
    }
}

TEST_F(OmniSearchBarTest, TheNoteAndAMissingItemNumberFollowALanguageChosenAfterwards) {
    load();
    h.typeText(QStringLiteral("omni-search-field"), QStringLiteral("99*2"));
    ASSERT_TRUE(waitUntil([&] { return !error().isEmpty(); }, 5000));
    struct Case {
        AppLanguage language;
        const char* error;
        const char* note;
    };
    const Case cases[] = {
        {AppLanguage::En, "Item #99 not found", "Added 2.5 × Sugar loose"},
        {AppLanguage::Hi, "आइटम #99 नहीं मिला", "2.5 × Sugar loose जोड़ा गया"},
        {AppLanguage::Kn, "ಐಟಂ #99 ಸಿಗಲಿಲ್ಲ", "2.5 × Sugar loose ಸೇರಿಸಲಾಗಿದೆ"},
    };
    for (const auto& c : cases) {
        runTask(QmlTestHarness::language().choose(c.language));
        h.settle();
        EXPECT_EQ(error(), QString::fromUtf8(c.error));
    }

    // The note of an addition made in Kannada is worded again in each language chosen next.
    h.click(QStringLiteral("omni-search-clear"));
    h.typeText(QStringLiteral("omni-search-field"), QStringLiteral("14*2.5"));
    ASSERT_TRUE(waitUntil([&] { return !help().isEmpty(); }, 5000));
    h.pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return field().isEmpty(); }, 5000));
    for (const auto& c : cases) {
        runTask(QmlTestHarness::language().choose(c.language));
        h.settle();
        EXPECT_EQ(help(), QString::fromUtf8(c.note));
    }
}

TEST_F(OmniSearchBarTest, ShortStockKeepsTheTextAndErrorsShowUnderTheField) {
    load();
    h.typeText(QStringLiteral("omni-search-field"), QStringLiteral("40"));
    h.pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return h.isShown(QStringLiteral("not-enough-stock-text")); }, 5000));
    EXPECT_EQ(h.text(QStringLiteral("not-enough-stock-text")),
              QStringLiteral("Ghee is out of stock. Stock IN first if you want to sell it."));
    EXPECT_EQ(field(), QStringLiteral("40"));
    ASSERT_TRUE(h.click(QStringLiteral("not-enough-stock-ok")));
    ASSERT_TRUE(waitUntil([&] { return !h.isShown(QStringLiteral("not-enough-stock-text")); }, 5000));
    EXPECT_EQ(field(), QStringLiteral("40"));
    EXPECT_TRUE(world->bill().empty());
    EXPECT_TRUE(world->feedback->heard.isEmpty());

    // A grammar refusal, through the refusal texts.
    h.click(QStringLiteral("omni-search-clear"));
    h.typeText(QStringLiteral("omni-search-field"), QStringLiteral("14*0"));
    ASSERT_TRUE(waitUntil([&] { return !error().isEmpty(); }, 5000));
    EXPECT_EQ(error(), QStringLiteral("Quantity must be more than 0"));
    runTask(QmlTestHarness::language().choose(AppLanguage::Hi));
    h.settle();
    EXPECT_NE(error(), QStringLiteral("Quantity must be more than 0"));
    EXPECT_FALSE(error().isEmpty());
}

TEST_F(OmniSearchBarTest, OnTheOwnersDeviceStockInFromTheShortStockDialogOpensTheCataloguesSheet) {
    h.container()
        .read(deviceIdentityProvider)
        .set(DeviceIdentity{kSearchShop, QStringLiteral("device-1"), QStringLiteral("C1"), QStringLiteral("OWNER")});
    // The bar as the billing screen holds it, under the host that puts up the app's sheets.
    ASSERT_TRUE(h.loadSource(R"(
        import QtQuick
        import Tavelko.App
        PageHost {
            anchors.fill: parent
            OmniSearchBar { objectName: "bar"; width: 480; autofocus: true; keepFocus: true }
        })",
                             {900, 700}))
        << h.errors().toStdString();
    h.typeText(QStringLiteral("omni-search-field"), QStringLiteral("40"));
    h.pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return h.isShown(QStringLiteral("not-enough-stock-in")); }, 5000));
    ASSERT_TRUE(h.click(QStringLiteral("not-enough-stock-in")));
    ASSERT_TRUE(waitUntil([&] { return h.isShown(QStringLiteral("stock-in-sheet")); }, 5000));
    EXPECT_EQ(h.text(QStringLiteral("stockin-item")), QStringLiteral("#40 Ghee"));

    h.typeText(QStringLiteral("stockin-qty"), QStringLiteral("3"));
    h.typeText(QStringLiteral("stockin-purchase"), QStringLiteral("20"));
    ASSERT_TRUE(h.click(QStringLiteral("stockin-save")));
    ASSERT_TRUE(waitUntil([&] { return !h.isShown(QStringLiteral("stock-in-sheet")); }, 5000));
    EXPECT_EQ(runTask(h.container().read(productRepositoryProvider).byId(QStringLiteral("p-40")))->totalAvailableMilli,
              3000);
    // The field kept its text: Enter again now adds the item.
    EXPECT_EQ(field(), QStringLiteral("40"));
    EXPECT_TRUE(world->bill().empty());
    h.item(QStringLiteral("omni-search-field"))->forceActiveFocus();
    h.pressKey(Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return world->bill() == std::map<QString, qint64>{{"p-40", 1000}}; }, 5000));
}

TEST_F(OmniSearchBarTest, TheClearButtonShowsOnlyWithTextAndEmptiesTheField) {
    load();
    EXPECT_FALSE(h.isShown(QStringLiteral("omni-search-clear")));
    EXPECT_EQ(h.property(QStringLiteral("omni-search-field"), "placeholderText").toString(),
              QStringLiteral("Item #, barcode, name, or 14*2.5"));
    h.typeText(QStringLiteral("omni-search-field"), QStringLiteral("14"));
    ASSERT_TRUE(h.isShown(QStringLiteral("omni-search-clear")));
    QObject* clear = h.find(QStringLiteral("omni-search-clear"));
    EXPECT_EQ(QQmlProperty::read(clear, QStringLiteral("ToolTip.text"), qmlContext(clear)).toString(), QStringLiteral("Clear"));
    ASSERT_TRUE(h.click(QStringLiteral("omni-search-clear")));
    EXPECT_EQ(field(), QString());
    EXPECT_FALSE(h.isShown(QStringLiteral("omni-search-clear")));
    EXPECT_EQ(world->controller().state().get(), OmniSearchState{});
    h.settle(200);  // the answer to "14" that was still running stays dropped
    EXPECT_EQ(world->controller().state().get(), OmniSearchState{});
}

TEST_F(OmniSearchBarTest, EnterKeepsTheFocusOnlyWhenAsked) {
    load();
    QQuickItem* input = h.item(QStringLiteral("omni-search-field"));
    ASSERT_TRUE(input);
    EXPECT_TRUE(input->hasActiveFocus());  // autofocus
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        h.root()->setProperty("keepFocus", keep);
        const auto heard = world->feedback->heard.size();
        h.typeText(QStringLiteral("omni-search-field"), QStringLiteral("8901234567890"));
        h.pressKey(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return world->feedback->heard.size() == heard + 1; }, 5000));
        EXPECT_EQ(input->hasActiveFocus(), keep);
    }
}

// A fast scanner: 30 codes at 20 ms a key with Enter after each, never waiting for the
// answers, which come slower than the next keys.
TEST_F(OmniSearchBarTest, AScanBurstAddsEveryCodeOnceInOrderWithASoundEach) {
    QStringList codes;
    std::vector<AddCall> expected;
    std::map<QString, qint64> bill;
    for (int i = 0; i < 5; ++i) {
        const QString code = QStringLiteral("89012345600%1").arg(i, 2, 10, QLatin1Char('0'));
        world->addProduct(500 + i, QStringLiteral("Scan item %1").arg(i), 100000, code);
    }
    for (int n = 0; n < 30; ++n) {
        const int i = (n * 3) % 5;
        codes.append(QStringLiteral("89012345600%1").arg(i, 2, 10, QLatin1Char('0')));
        const QString id = QStringLiteral("p-%1").arg(500 + i);
        expected.push_back(AddCall{id, 1000});
        bill[id] += 1000;
    }
    *world->addDelayMs = 300;
    load();
    for (const QString& code : codes) scan(code, 20);
    ASSERT_TRUE(waitUntil([&] { return world->feedback->heard.size() >= 30; }, 60000))
        << world->feedback->heard.size() << " sounds";
    h.settle(400);
    EXPECT_EQ(*world->addCalls, expected);
    EXPECT_EQ(world->bill(), bill);
    EXPECT_EQ(world->feedback->heard, QStringList(30, QStringLiteral("read")));
    EXPECT_EQ(field(), QString());
}

}  // namespace
}  // namespace tavelko::test
