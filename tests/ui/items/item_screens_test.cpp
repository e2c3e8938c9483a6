/*
 * Drives the item page and the add-item sheet through real steps and keeps a picture at chosen
 * moments, once for each pair of layout and language. Each test skips itself when no folder is
 * set, then chooses the language, stores a product, loads a page host of the layout's size and
 * acts as a user would. The checks only make sure that the wanted state is on screen before a
 * picture is kept; the pictures are not compared with anything here.
 */
#include "ui/items/items_fixture.h"

#include "l10n/language_controller.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using test::ItemsDevice;
using test::runTask;
using test::waitUntil;

// The pictures of the item page and the add-item sheet kept under docs/screens. Taken only
// when TAVELKO_SCREENS_DIR names the folder, in the window system the run uses (a real X
// server for the kept ones).
class ItemScreens : public ::testing::TestWithParam<std::tuple<std::string, std::string>> {
protected:
    // The language controller is reached through a static call and outlives the test, so a Kannada
    // run would otherwise leave its language to the next test.
    ~ItemScreens() override { test::QmlTestHarness::language().chooseCode(QStringLiteral("en")); }

    static QString folder() { return ItemsDevice::screensDir(); }
    static QSize sizeOf(const QString& layout) { return layout == "wide" ? QSize(1280, 768) : QSize(412, 760); }

    void save(const QString& name) {
        d.h.settle(300);
        ASSERT_TRUE(d.keepScreen(name));
    }

    ItemsDevice d;
};

TEST_P(ItemScreens, ItemPage) {
    if (folder().isEmpty()) GTEST_SKIP() << "TAVELKO_SCREENS_DIR is not set";
    const QString layout = QString::fromStdString(std::get<0>(GetParam()));
    const QString language = QString::fromStdString(std::get<1>(GetParam()));
    // The optional is dereferenced without a check, so each language code in the suite's values
    // must be one that appLanguageFromCode knows.
    runTask(test::QmlTestHarness::language().choose(*appLanguageFromCode(language)));
    const QString id = d.addProduct(14, QStringLiteral("Aashirvaad Atta 5kg"), 3500, 24500,
                                    QStringLiteral("8901063093089"), true, QStringLiteral("staples"),
                                    QStringLiteral("PACK"));
    ASSERT_TRUE(d.loadHost(sizeOf(layout)));
    d.openPage(id);
    ASSERT_TRUE(d.waitShown("product-details-card"));
    save(QStringLiteral("item-page-%1-%2").arg(layout, language));
    ASSERT_TRUE(d.press("product-edit"));
    ASSERT_TRUE(d.waitShown("product-edit-card"));
    save(QStringLiteral("item-edit-%1-%2").arg(layout, language));
}

TEST_P(ItemScreens, AddItemSheet) {
    if (folder().isEmpty()) GTEST_SKIP() << "TAVELKO_SCREENS_DIR is not set";
    const QString layout = QString::fromStdString(std::get<0>(GetParam()));
    const QString language = QString::fromStdString(std::get<1>(GetParam()));
    runTask(test::QmlTestHarness::language().choose(*appLanguageFromCode(language)));
    d.addProduct(21, QStringLiteral("Toor Dal 1kg"), 4000, 14000, QStringLiteral("8901000000028"));
    ASSERT_TRUE(d.loadHost(sizeOf(layout)));
    d.openAddSheet(QStringLiteral("8901000000028"));
    ASSERT_TRUE(d.waitShown("item-save"));
    // The highest number stored is 21, so the sheet proposes 22. Waiting for it keeps the typing
    // below from starting before the form is filled.
    ASSERT_TRUE(waitUntil([&] { return d.h.text("item-plu") == "22"; }));
    d.retype("item-name", "Toor Dal Premium");
    d.retype("item-selling", "135");
    d.retype("item-qty", "10");
    d.retype("item-purchase", "140");
    save(QStringLiteral("add-item-%1-%2").arg(layout, language));
    // Saved without a category, over a barcode another item holds.
    ASSERT_TRUE(d.press("item-save"));
    ASSERT_TRUE(d.h.click("item-category"));
    ASSERT_TRUE(d.waitShown("category-option-grocery_kirana"));
    ASSERT_TRUE(d.h.click("category-option-grocery_kirana"));
    ASSERT_TRUE(d.press("item-save"));
    ASSERT_TRUE(d.waitShown("stock-in-existing"));
    QQuickItem* scroll = d.h.item("add-item-scroll");
    // Scrolls to the end of the form. The offset is the content height minus the visible height:
    // 900 over 700 gives 200, while 500 over 700 would give -200 and is held at 0.
    scroll->setProperty("contentY", std::max(0.0, scroll->property("contentHeight").toDouble() - scroll->height()));
    save(QStringLiteral("add-item-clash-%1-%2").arg(layout, language));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ItemScreens,
                         ::testing::Combine(::testing::Values(std::string("wide"), std::string("narrow")),
                                            ::testing::Values(std::string("en"), std::string("kn"))),
                         [](const auto& info) {
                             // Gives names such as wide_en and narrow_kn. gtest needs them unique
                             // and made of letters, digits and underscores.
                             return std::get<0>(info.param) + "_" + std::get<1>(info.param);
                         });

}  // namespace
}  // namespace tavelko
