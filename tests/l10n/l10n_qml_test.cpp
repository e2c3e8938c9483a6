/*
 * Loads a small QML object whose two properties read from L10n.texts and checks that both are
 * evaluated again when the language changes. The controller is registered before the QML is
 * loaded, the view is read in English, and the same view is read once more after Kannada is
 * chosen.
 */
#include "l10n/language_controller.h"

#include "support/coro_runner.h"
#include "support/qstring_printer.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

#include <memory>

namespace tavelko {
namespace {

TEST(L10nSingleton, ABindingOnTheTextSetFollowsTheChosenLanguage) {
    // Both store functions are null, so the choice below has to take effect with nowhere to save
    // it.
    LanguageController controller({nullptr, nullptr}, {"en-IN"});
    registerLanguageController(&controller);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Tavelko.App
        QtObject {
            property string empty: L10n.texts.refusals.rfBillEmpty()
            property string wait: L10n.texts.common.tooManyTriesWait(L10n.texts.common.waitSeconds(0))
        }
    )",
                      QUrl());
    std::unique_ptr<QObject> view(component.create());
    ASSERT_NE(view, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(view->property("empty").toString(), "The bill has no items");
    EXPECT_EQ(view->property("wait").toString(), "Too many tries. Please wait 0 seconds and try again.");

    test::runTask(controller.choose(AppLanguage::Kn));
    EXPECT_EQ(view->property("empty").toString(), QString::fromUtf8("ಬಿಲ್ನಲ್ಲಿ ಯಾವುದೇ ಐಟಂ ಇಲ್ಲ"));
    EXPECT_EQ(view->property("wait").toString(),
              QString::fromUtf8("ತುಂಬಾ ಪ್ರಯತ್ನಗಳಾಗಿವೆ. ದಯವಿಟ್ಟು 0 ಸೆಕೆಂಡ್ ಕಾಯಿರಿ ಮತ್ತು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."));
}

}  // namespace
}  // namespace tavelko
