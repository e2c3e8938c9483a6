/*
 * Walks the counters screen from the device list to the pairing code page and keeps a picture of
 * both, for two window sizes and three languages. Each look gets a new CountersDevice, whose
 * server answers are set before the screen opens.
 */
#include "l10n/app_language.h"
#include "l10n/language_controller.h"
#include "ui/devices/devices_fixture.h"

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

// The layout and code words only go into the picture names; size and language decide what is
// shown.
struct Look {
    const char* layout;
    QSize size;
    AppLanguage language;
    const char* code;
};

// The counters screen and its pairing code page as a window shows them, wide and narrow, in
// each language; TAVELKO_SCREENS_DIR keeps the pictures.
TEST(CountersLook, TheListAndTheCodePageShowWideAndNarrowInEachLanguage) {
    const Look looks[] = {
        {"wide", {1280, 768}, AppLanguage::En, "en"}, {"narrow", {412, 760}, AppLanguage::En, "en"},
        {"wide", {1280, 768}, AppLanguage::Hi, "hi"}, {"narrow", {412, 760}, AppLanguage::Hi, "hi"},
        {"wide", {1280, 768}, AppLanguage::Kn, "kn"}, {"narrow", {412, 760}, AppLanguage::Kn, "kn"},
    };
    for (const Look& look : looks) {
        const QString suffix = QString::fromLatin1(look.layout) + u'-' + QString::fromLatin1(look.code);
        SCOPED_TRACE(suffix.toStdString());
        CountersDevice d;
        // Chosen before the screen opens, so the pages are built in this language from the start.
        runTask(d.h.language().choose(look.language));
        // A long name, to show how a row copes with it at 412 wide.
        d.devices.push_back(CountersDevice::device("dev-4", "C4", "CASHIER", "Billing counter near the door", true,
                                                   "2025-12-29T10:00:00Z"));
        d.answerDevices(d.devices);
        d.answer("POST", "/devices/pairing-tokens", FakeResponse::json(200, CountersDevice::offer("CASHIER")));
        ASSERT_TRUE(d.open(look.size));
        ASSERT_TRUE(d.waitShown("device-C4"));
        d.h.settle(200);
        EXPECT_TRUE(d.keepScreen("counters-" + suffix));

        ASSERT_TRUE(d.press("add-cashier"));
        ASSERT_TRUE(d.waitShown("device-name-dialog"));
        ASSERT_TRUE(d.press("device-name-ok"));
        ASSERT_TRUE(d.waitShown("pairing-qr"));
        // Moves the countdown on, so the picture shows a running clock instead of its starting
        // value.
        d.timers.advance(21000);
        d.h.settle(200);
        EXPECT_TRUE(d.keepScreen("pairing-qr-" + suffix));
        runTask(d.h.language().choose(AppLanguage::En));
    }
}

}  // namespace
}  // namespace tavelko::test
