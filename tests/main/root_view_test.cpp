#include "main/toolkit_translations.h"
#include "main/window_fit.h"
#include "ui/gate/gate_fixture.h"
#include "ui/theme/theme.h"

#include "support/qstring_printer.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace tavelko {
namespace {

using namespace test;

TEST(WindowFit, KeepsThePreferredSizeWhenItFitsElseTakesTheLargestThatDoesCentred) {
    struct Case {
        const char* name;
        QSize preferred;
        QMargins frame;
        QRect available;
        std::optional<QRect> fitted;
    };
    const QSize minimum(360, 480);
    const Case cases[] = {
        {"fits a larger screen", {1280, 800}, {}, {0, 0, 1920, 1050}, std::nullopt},
        {"fits exactly", {1280, 800}, {}, {0, 0, 1280, 800}, std::nullopt},
        {"too tall for 1366 by 768", {1280, 800}, {}, {0, 0, 1366, 768}, QRect(43, 0, 1280, 768)},
        {"a panel takes the top", {1280, 800}, {}, {0, 32, 1366, 736}, QRect(43, 32, 1280, 736)},
        {"the frame counts", {1280, 800}, {2, 27, 2, 2}, {0, 0, 1366, 768}, QRect(43, 27, 1280, 739)},
        {"fits only without the frame", {1280, 740}, {2, 27, 2, 2}, {0, 0, 1366, 768}, QRect(43, 27, 1280, 739)},
        {"too wide and too tall", {1280, 800}, {}, {100, 0, 1024, 600}, QRect(100, 0, 1024, 600)},
        {"smaller than the minimum", {1280, 800}, {}, {0, 0, 320, 400}, QRect(0, 0, 360, 480)},
        {"no screen area", {1280, 800}, {}, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fittedWindowGeometry(c.preferred, minimum, c.frame, c.available), c.fitted) << c.name;
    }
}

// Qt ships no Hindi or Kannada catalogue; a German one under the Hindi name shows that the
// language's catalogue is found, installed and swapped.
class ToolkitTranslationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString german = ToolkitTranslations::systemDirectory() + "/qtbase_de.qm";
        if (!QFile::exists(german)) GTEST_SKIP() << "qt6-translations-l10n is not installed";
        ASSERT_TRUE(QFile::copy(german, dir.filePath("qtbase_hi.qm")));
        runTask(language.choose(AppLanguage::En));
    }
    static QString cancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

    QTemporaryDir dir;
    LanguageController language{{nullptr, nullptr}, {QStringLiteral("en-IN")}};
};

TEST_F(ToolkitTranslationsTest, QtsOwnTextsFollowTheLanguageAndAreRemovedWithoutACatalogue) {
    QQmlEngine engine;
    auto translations = std::make_unique<ToolkitTranslations>(&language, &engine, dir.path());
    EXPECT_EQ(translations->installedFile(), "");
    EXPECT_EQ(cancel(), "Cancel");
    EXPECT_EQ(engine.uiLanguage(), "en");

    runTask(language.choose(AppLanguage::Hi));
    EXPECT_EQ(translations->installedFile(), dir.filePath("qtbase_hi.qm"));
    EXPECT_EQ(cancel(), "Abbrechen");
    EXPECT_EQ(engine.uiLanguage(), "hi");

    runTask(language.choose(AppLanguage::Kn));
    EXPECT_EQ(translations->installedFile(), "");
    EXPECT_EQ(cancel(), "Cancel");
    EXPECT_EQ(engine.uiLanguage(), "kn");

    runTask(language.choose(AppLanguage::Hi));
    EXPECT_EQ(cancel(), "Abbrechen");
    translations.reset();
    EXPECT_EQ(cancel(), "Cancel");
}

TEST(RootWindow, CarriesTheLocaleOfTheLanguageInUseAndFadesThemeChanges) {
    GateDevice d;
    runTask(d.ctl().start());
    QQmlEngine engine;
    prepareUi(engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tavelko/App/main/Main.qml")));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), "Tavelko");
    EXPECT_EQ(window->size(), QSize(1280, 800));

    const std::pair<AppLanguage, QLocale::Language> cases[] = {
        {AppLanguage::Kn, QLocale::Kannada},
        {AppLanguage::Hi, QLocale::Hindi},
        {AppLanguage::En, QLocale::English},
    };
    EXPECT_EQ(window->property("locale").value<QLocale>().language(), QLocale::English);
    for (const auto& [language, locale] : cases) {
        runTask(QmlTestHarness::language().choose(language));
        EXPECT_EQ(window->property("locale").value<QLocale>().language(), locale);
    }

    // A new ground colour is reached over 200 ms, not at once.
    auto* ground = window->findChild<QQuickItem*>("pos-app-ground");
    ASSERT_NE(ground, nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ground->setProperty("color", QColor(Qt::black));
    d.h.settle(60);
    EXPECT_NE(ground->property("color").value<QColor>(), QColor(Qt::black));
    d.h.settle(300);
    EXPECT_EQ(ground->property("color").value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(Theme::changeDuration(), 200);
    QmlTestHarness::releaseImageTextures(*window);
}

}  // namespace
}  // namespace tavelko
