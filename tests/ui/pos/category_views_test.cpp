#include "providers/pos_providers.h"
#include "ui/pos/category_filter_model.h"
#include "ui/pos/category_sheet.h"

#include "pos_views_fixture.h"
#include "support/model_checker.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace tavelko {
namespace {

using test::runTask;
using test::waitUntil;

class CategoryViews : public ::testing::Test, public test::PosViewsFixture {
protected:
    bool loadChips() {
        return h.loadSource(R"(
import QtQuick
import Tavelko.App
Item {
    CategoryChipsRow { objectName: "chips-row"; width: 1000 }
    CategoriesButton { y: 60; x: 10 }
}
)");
    }
    std::optional<QString> chosen() { return h.container().read(posCategoryProvider).get(); }
    QString count() { return h.text("category-count"); }
    bool chipSelected(const QString& key) { return h.property(key, "selected").toBool(); }
};

TEST_F(CategoryViews, DairyAndStaplesMakeOneGroceryChipWithTheirSum) {
    add(1, "dairy");
    add(2, "dairy");
    add(3, "staples");
    ASSERT_TRUE(loadChips()) << h.errors().toStdString();
    ASSERT_TRUE(waitUntil([&] { return h.find("category-chip-grocery_kirana") != nullptr; }));
    EXPECT_EQ(h.find("category-chip-dairy"), nullptr);
    EXPECT_EQ(h.find("category-chip-staples"), nullptr);
    EXPECT_EQ(h.text("category-chip-grocery_kirana"), "Grocery & Kirana");
    EXPECT_TRUE(chipSelected("category-chip-all"));
    EXPECT_EQ(count(), "3 items");

    ASSERT_TRUE(h.click("category-chip-grocery_kirana"));
    h.settle();
    EXPECT_EQ(chosen(), QString("grocery_kirana"));
    EXPECT_TRUE(chipSelected("category-chip-grocery_kirana"));
    EXPECT_FALSE(chipSelected("category-chip-all"));
    EXPECT_EQ(count(), "3 items");
}

TEST_F(CategoryViews, CodesOutsideTheCatalogueCountAsOthers) {
    add(1, "gadgets");
    add(2, "others");
    add(3, "paint");
    ASSERT_TRUE(loadChips()) << h.errors().toStdString();
    ASSERT_TRUE(waitUntil([&] { return h.find("category-chip-others") != nullptr; }));
    EXPECT_EQ(h.find("category-chip-gadgets"), nullptr);
    ASSERT_TRUE(h.click("category-chip-others"));
    h.settle();
    EXPECT_EQ(count(), "2 items");
    ASSERT_TRUE(h.click("category-chip-paint"));
    h.settle();
    EXPECT_EQ(count(), "1 item");
}

TEST_F(CategoryViews, AChosenGroupThatLosesItsLastProductLeavesNoChipMarked) {
    add(1, "paint");
    add(2, "dairy");
    ASSERT_TRUE(loadChips()) << h.errors().toStdString();
    ASSERT_TRUE(waitUntil([&] { return h.find("category-chip-paint") != nullptr; }));
    ASSERT_TRUE(h.click("category-chip-paint"));
    deactivate(1);
    ASSERT_TRUE(waitUntil([&] { return h.find("category-chip-paint") == nullptr; }));
    EXPECT_EQ(chosen(), QString("paint"));
    EXPECT_FALSE(chipSelected("category-chip-all"));
    EXPECT_FALSE(chipSelected("category-chip-grocery_kirana"));
    EXPECT_EQ(count(), "0 items");
}

TEST_F(CategoryViews, ChoosingAChipOrAMenuEntryTakesTheListBackToItsFirstPage) {
    add(1, "paint");
    ASSERT_TRUE(loadChips()) << h.errors().toStdString();
    ASSERT_TRUE(waitUntil([&] { return h.find("category-chip-paint") != nullptr; }));
    auto& limit = h.container().read(browseLimitProvider);

    limit.set(150);
    ASSERT_TRUE(h.click("category-chip-paint"));
    EXPECT_EQ(limit.get(), 50);
    limit.set(150);
    ASSERT_TRUE(h.click("category-chip-all"));
    EXPECT_EQ(chosen(), std::nullopt);
    EXPECT_EQ(limit.get(), 50);

    // The menu: its entries carry the counts; picking one sets the group.
    limit.set(150);
    ASSERT_TRUE(h.click("categories-button"));
    h.settle(300);
    EXPECT_EQ(h.property("categories-option-all", "count").toString(), "1");
    EXPECT_TRUE(h.property("categories-option-all", "current").toBool());
    EXPECT_EQ(h.property("categories-option-paint", "name").toString(), "Paints");
    ASSERT_TRUE(h.click("categories-option-paint"));
    h.settle(300);
    EXPECT_EQ(chosen(), QString("paint"));
    EXPECT_EQ(limit.get(), 50);
}

TEST_F(CategoryViews, CountTextFollowsEachLanguagesPluralRule) {
    add(1, "paint");
    CategoryFilterModel model(h.container());
    test::ModelChecker check(&model);
    ASSERT_TRUE(waitUntil([&] { return model.rowCount() == 1; }));
    EXPECT_EQ(model.countText(), "1 item");
    AppLocalizationsKn kn;
    model.setTexts(&kn);
    EXPECT_EQ(model.index(0).data(CategoryFilterModel::LabelRole).toString(), QString("ಬಣ್ಣಗಳು"));
    model.choose("agriculture");
    EXPECT_EQ(model.countText(), QString("0 ಐಟಂ"));
}

// Runs the sheet as an item form would and keeps its answer.
struct SheetRun {
    std::shared_ptr<std::optional<std::optional<QString>>> answer =
        std::make_shared<std::optional<std::optional<QString>>>();
    QCoro::Task<void> task;
};

SheetRun openSheet(Container& c, std::optional<QString> current) {
    SheetRun run;
    auto body = [](Container& c, std::optional<QString> current,
                   std::shared_ptr<std::optional<std::optional<QString>>> out) -> QCoro::Task<void> {
        *out = co_await showCategorySheet(c, std::move(current));
    };
    run.task = body(c, std::move(current), run.answer);
    return run;
}

class CategorySheetView : public ::testing::Test, public test::PosViewsFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.loadSource(R"(
import QtQuick
import Tavelko.App
Item { PageHost { anchors.fill: parent } }
)",
                                 {600, 900}))
            << h.errors().toStdString();
    }
};

TEST_F(CategorySheetView, ASubcategoryTicksItsGroupAndATapAnswersThatGroup) {
    SheetRun run = openSheet(h.container(), QString("dairy"));
    h.settle(300);
    ASSERT_TRUE(h.isShown("category-sheet-list"));
    EXPECT_NE(h.find("category-tick-grocery_kirana"), nullptr);
    EXPECT_TRUE(h.property("category-option-grocery_kirana", "selected").toBool());
    EXPECT_FALSE(h.property("category-option-others", "selected").toBool());
    EXPECT_EQ(h.property("category-option-medical_pharmacy", "example").toString(),
              "Medicines, syrups, bandages, health devices, Ayurveda");
    ASSERT_TRUE(h.click("category-option-medical_pharmacy"));
    ASSERT_TRUE(waitUntil([&] { return run.answer->has_value(); }));
    EXPECT_EQ(**run.answer, QString("medical_pharmacy"));
    h.settle(300);
    EXPECT_FALSE(h.isShown("category-sheet-list"));
}

TEST_F(CategorySheetView, ACodeOutsideTheCatalogueTicksNothingAndDismissingAnswersNothing) {
    SheetRun run = openSheet(h.container(), QString("gadgets"));
    h.settle(300);
    ASSERT_TRUE(h.isShown("category-sheet-list"));
    for (const char* code : {"grocery_kirana", "others", "paint"})
        EXPECT_FALSE(h.property(QString("category-option-") + code, "selected").toBool()) << code;
    h.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return run.answer->has_value(); }));
    EXPECT_EQ(**run.answer, std::nullopt);
}

TEST(CategorySheetTicked, TheGroupOfACatalogueCodeAndNothingElse) {
    EXPECT_EQ(categorySheetTicked(QString("dairy")), QString("grocery_kirana"));
    EXPECT_EQ(categorySheetTicked(QString("paint")), QString("paint"));
    EXPECT_EQ(categorySheetTicked(QString("others")), QString("others"));
    EXPECT_EQ(categorySheetTicked(QString("gadgets")), std::nullopt);
    EXPECT_EQ(categorySheetTicked(std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace tavelko
