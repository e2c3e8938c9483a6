/*
 * Lays out the signed-in devices screen at a wide and a narrow size in three languages and checks
 * that its texts fit the window width. Each of the six passes builds its own fixture, opens the
 * screen, measures the sign-out-everywhere dialog, then confirms it and measures the screen with
 * the failure banner up.
 */
#include "support/texts_fit.h"
#include "ui/devices/signed_in_devices_fixture.h"

#include "l10n/language_controller.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <QQuickItem>

namespace tavelko {
namespace {

using namespace test;

struct Layout {
    const char* name;
    QSize size;
};

TEST(SignedInDevicesLook, TheScreenAndItsDialogFitWideAndNarrowInEveryLanguage) {
    const std::pair<AppLanguage, const char*> languages[] = {
        {AppLanguage::En, "en"}, {AppLanguage::Hi, "hi"}, {AppLanguage::Kn, "kn"}};
    for (const Layout layout : {Layout{"wide", {1366, 768}}, Layout{"narrow", {412, 800}}}) {
        for (const auto& [language, code] : languages) {
            const std::string where = std::string(layout.name) + " " + code;
            SCOPED_TRACE(where);
            const QString suffix = QString::fromLatin1(layout.name) + "-" + QString::fromLatin1(code);
            SignedInDevicesDevice d(layout.size);
            runTask(d.h.language().choose(language));
            // The long device name strains the narrow width. The second row is 3 * 24 * 60 = 4320
            // minutes old, which is three days.
            d.listSessions(Json::array(
                {SignedInDevicesDevice::entry("s2", false, "Asha's Redmi Note 12 Pro with a long name",
                                              d.minutesAgo(59)),
                 SignedInDevicesDevice::entry("s3", false, "My Laptop", d.minutesAgo(3 * 24 * 60), "SELLER")}));
            // The failure keeps the screen open after the confirm; a success would leave it for
            // the sign-in screens.
            d.revokeAll = FakeResponse::json(503, Json::object());
            ASSERT_TRUE(d.openScreen()) << d.h.errors().toStdString();
            ASSERT_TRUE(d.waitShown("device-session-s3"));
            // The banner of a sign-out from all devices that could not reach the server.
            ASSERT_TRUE(d.press("devices-sign-out-all"));
            ASSERT_TRUE(d.waitShown("devices-all-dialog"));
            // Lets the dialog come to rest before it is measured and its picture kept.
            d.h.settle(200);
            expectTextsFit(d.h.item("devices-all-dialog"), layout.size.width(), where + " dialog");
            d.keepScreen("signed-in-devices-all-" + suffix);
            ASSERT_TRUE(d.press("devices-all-confirm"));
            ASSERT_TRUE(d.waitShown("devices-banner"));
            d.h.settle(200);
            expectTextsFit(d.h.item("signed-in-devices-page"), layout.size.width(), where + " screen");
            d.keepScreen("signed-in-devices-" + suffix);
            runTask(d.h.language().choose(AppLanguage::En));
        }
    }
}

}  // namespace
}  // namespace tavelko
