/*
 * Checks how LanguageController settles on a language: a saved code it knows comes first, then the
 * first system locale it supports, then English. MemoryStore holds the setting in memory and
 * records what is written, and runTask drives a coroutine to its end before the assertions look at
 * the result. Further tests cover repeated choices, a save that fails, a load that finishes after
 * a choice, and codes it does not accept.
 */
#include "l10n/language_controller.h"

#include "support/qstring_printer.h"

#include "support/coro_runner.h"

#include <QCoro/QCoroSignal>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace tavelko {
namespace {

// A store in memory; `saved` records what was written.
struct MemoryStore {
    // An empty optional means that no language was saved.
    std::optional<QString> stored;
    std::vector<std::optional<QString>> saved;
    bool failSave = false;

    // Both lambdas keep a pointer to this object, so it must outlive the controller that uses the
    // store. The tests declare it first, and locals are destroyed in reverse order.
    LanguageStore store() {
        return {[this]() -> QCoro::Task<std::optional<QString>> { co_return stored; },
                [this](std::optional<QString> code) -> QCoro::Task<void> {
                    // Throws before either field is touched, so a failed save leaves no trace in
                    // the store.
                    if (failSave) throw std::runtime_error("disk full");
                    saved.push_back(code);
                    stored = code;
                    co_return;
                }};
    }
};

TEST(LanguageController, LoadFollowsTheSavedCodeOrElseTheSystem) {
    struct Case {
        std::optional<QString> stored;
        QStringList system;
        std::optional<AppLanguage> chosen;
        AppLanguage shown;
    };
    // Codes match by exact case: "KN" is not taken as Kannada, so nothing counts as chosen and
    // hi-IN decides. For fr-FR, kn-IN, hi-IN the first supported locale wins, which is Kannada.
    const std::vector<Case> cases = {
        {QStringLiteral("kn"), {"en-US"}, AppLanguage::Kn, AppLanguage::Kn},
        {QStringLiteral("KN"), {"hi-IN"}, std::nullopt, AppLanguage::Hi},
        {QStringLiteral("fr"), {"fr-FR", "kn-IN", "hi-IN"}, std::nullopt, AppLanguage::Kn},
        {QStringLiteral(""), {"mr-IN", "hi-IN"}, std::nullopt, AppLanguage::Hi},
        {std::nullopt, {}, std::nullopt, AppLanguage::En},
        {std::nullopt, {"ta-IN", "fr"}, std::nullopt, AppLanguage::En},
    };
    for (const Case& c : cases) {
        MemoryStore memory{c.stored};
        LanguageController controller(memory.store(), c.system);
        test::runTask(controller.load());
        EXPECT_EQ(controller.chosen(), c.chosen) << c.stored.value_or("<none>").toStdString();
        EXPECT_EQ(controller.language(), c.shown) << c.stored.value_or("<none>").toStdString();
        EXPECT_EQ(controller.texts()->language(), c.shown);
        // Loading only reads. Falling back from an unusable code must not overwrite what was
        // saved.
        EXPECT_TRUE(memory.saved.empty());
    }
}

TEST(LanguageController, ChoosingALanguageSwitchesTheTextSetAndSavesItsCode) {
    MemoryStore memory;
    LanguageController controller(memory.store(), {"en-IN"});
    test::runTask(controller.load());
    // Attached after the load, so it counts only the signals that choosing sends.
    QSignalSpy changed(&controller, &LanguageController::changed);
    EXPECT_EQ(controller.texts()->language(), AppLanguage::En);

    test::runTask(controller.choose(AppLanguage::Kn));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(controller.texts()->language(), AppLanguage::Kn);
    // The property hands out the address of the shared text set, so pointers can be compared.
    EXPECT_EQ(controller.property("texts").value<AppLocalizations*>(), &lookupAppLocalizations(AppLanguage::Kn));
    EXPECT_EQ(controller.property("chosenCode").toString(), "kn");
    EXPECT_EQ(memory.saved, (std::vector<std::optional<QString>>{QStringLiteral("kn")}));

    test::runTask(controller.choose(AppLanguage::Kn));
    EXPECT_EQ(changed.count(), 1) << "the same language again changes nothing on screen";
}

TEST(LanguageController, ChoosingTheSystemsOwnLanguageStillPinsIt) {
    MemoryStore memory;
    LanguageController controller(memory.store(), {"hi-IN"});
    QSignalSpy changed(&controller, &LanguageController::changed);
    test::runTask(controller.choose(AppLanguage::Hi));
    // Hindi was already on screen, but the choice itself went from none to Hindi, which counts as
    // a change. It then holds when the system moves to Kannada.
    EXPECT_EQ(changed.count(), 1);
    controller.setSystemLocales({"kn-IN"});
    EXPECT_EQ(controller.language(), AppLanguage::Hi);
}

TEST(LanguageController, AFailedSaveKeepsTheChoiceAndReachesTheCaller) {
    MemoryStore memory;
    memory.failSave = true;
    LanguageController controller(memory.store(), {});
    EXPECT_THROW(test::runTask(controller.choose(AppLanguage::Hi)), std::runtime_error);
    EXPECT_EQ(controller.language(), AppLanguage::Hi);
}

TEST(LanguageController, ASlowLoadDoesNotUndoALaterChoice) {
    auto timer = std::make_shared<QTimer>();
    timer->setSingleShot(true);
    // A coroutine lambda reads its captures from the closure, not from its own frame, so the store
    // has to stay alive until the timer fires.
    LanguageStore store{[timer]() -> QCoro::Task<std::optional<QString>> {
                            timer->start(30);
                            co_await qCoro(timer.get(), &QTimer::timeout);
                            co_return QStringLiteral("hi");
                        },
                        [](std::optional<QString>) -> QCoro::Task<void> { co_return; }};
    LanguageController controller(store, {});
    // The load starts here and is left waiting on its 30 ms timer while the choice runs to its
    // end. Its "hi" then arrives last and has to be dropped.
    auto loading = controller.load();
    test::runTask(controller.choose(AppLanguage::Kn));
    test::runTask(std::move(loading));
    EXPECT_EQ(controller.language(), AppLanguage::Kn);
}

TEST(LanguageController, TheSheetIgnoresCodesTheAppDoesNotSpeak) {
    MemoryStore memory;
    LanguageController controller(memory.store(), {});
    controller.chooseCode(QStringLiteral("fr"));
    controller.chooseCode(QStringLiteral("HI"));
    EXPECT_EQ(controller.chosen(), std::nullopt);
    controller.chooseCode(QStringLiteral("hi"));
    // There is no task to run here, so the test polls until the save has landed.
    EXPECT_TRUE(test::waitUntil([&] { return !memory.saved.empty(); }));
    EXPECT_EQ(controller.chosen(), AppLanguage::Hi);
}

TEST(LanguageController, AViewOutsideAnyScopeGetsEnglish) {
    EXPECT_EQ(&l10n(nullptr), &englishTexts());
    MemoryStore memory{QStringLiteral("kn")};
    LanguageController controller(memory.store(), {});
    test::runTask(controller.load());
    EXPECT_EQ(l10n(&controller).language(), AppLanguage::Kn);
}

}  // namespace
}  // namespace tavelko
