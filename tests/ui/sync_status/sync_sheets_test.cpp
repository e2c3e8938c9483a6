/*
 * Tests the sheets and the question that SyncSheets opens over a page host: relabel notices, Wi-Fi
 * notes, refused changes and pairing again. Rows are written to a real database, a sheet is
 * opened, its texts are read by item key, and the database is read again to see what the sheet
 * changed. Each open call returns a task that lasts as long as its sheet, so a test keeps the
 * task, works the sheet, closes it and only then runs the task to its end. The notes and refused
 * sheets work on the list handed to them, while the relabel sheet follows the table.
 */
#include "providers/sync_sheets.h"

#include "data/lan/lan_attention_notes.h"
#include "data/lan/lan_attention_repository.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_texts.h"
#include "l10n/texts/lan_texts.h"
#include "l10n/texts/sync_sheets_texts.h"
#include "providers/lan_providers.h"
#include "providers/repository_providers.h"
#include "support/model_checker.h"
#include "support/qstring_printer.h"
#include "support/ui_fixture.h"
#include "ui/sync_status/relabel_sheet_model.h"

#include <gtest/gtest.h>
#include <QQuickItem>

#include <optional>
#include <vector>

namespace tavelko {
namespace {

using test::QmlTestHarness;
using test::runTask;
using test::waitUntil;

// An empty host is enough, as the sheets are opened from code and not from a page.
const QByteArray kHost = R"(
import QtQuick
import Tavelko.App
PageHost {}
)";

// Expected Hindi texts come from the same tables the app uses, so a changed translation does not
// break these tests.
const AppLocalizations& hi() { return lookupAppLocalizations(AppLanguage::Hi); }

// The sync status sheets under a page host, as the home shell shows them, over a real
// database file on fake time.
class SyncSheetsViews : public ::testing::Test, public test::UiFixture {
protected:
    SyncSheetsViews() {
        clock.set(1767258000000);  // 2026-01-01 09:00 UTC
        useFakeClock();
        setActiveShop();
        setDevice(QStringLiteral("OWNER"));
    }

    // Loads the page anew and then sets the window size, so a test may call it again for each
    // size. It returns nothing because the ASSERT macros need a void function.
    void loadHost(QSize size = {1280, 800}) {
        ASSERT_TRUE(h.loadSource(kHost)) << h.errors().toStdString();
        h.resize(size.width(), size.height());
    }
    SyncSheets& sheets() { return container().read(syncSheetsProvider); }
    LanAttentionRepository& notes() { return container().read(lanAttentionRepositoryProvider); }

    // Returns the id of the note just added. This relies on unreviewed() listing the newest note
    // last and on the new note being unreviewed.
    qint64 addNote(const QString& detail) {
        runTask(notes().add(detail, LanAttentionKind::stockExpired, std::nullopt));
        return runTask(notes().unreviewed()).back().id;
    }
    void addProduct(const QString& id, const QString& name) {
        auto row = db::ShopProductsCompanion::insert(id, test::kUiShop, 1, name, QStringLiteral("staples"),
                                                     QStringLiteral("PCS"), 1000, 0, 1);
        row.isActive = true;
        insertProduct(row);
    }
    // Writes the queue row with plain SQL, so that an event can start out REJECTED or ACKED
    // without a server having answered. The sequence number is the row count plus one: the first
    // event gets 1, the second 2. That stays unique as long as no rows are deleted in between.
    void addEvent(const QString& id, const char* type, const QString& payload, const char* status,
                  std::optional<QString> lastError) {
        const QString t = QString::fromLatin1(type);
        const QString s = QString::fromLatin1(status);
        const qint64 at = clock.now();
        // A missing error is stored as SQL NULL, not as empty text.
        const db::SqlValue error = lastError ? db::SqlValue(*lastError) : db::SqlValue(nullptr);
        write([=](db::Tx& tx) {
            tx.rawUpdate(
                QStringLiteral("INSERT INTO sync_outbox_queue (event_id, event_type, payload_json, device_seq, "
                               "created_at_ms, status, last_error) VALUES (?, ?, ?, "
                               "(SELECT COUNT(*) + 1 FROM sync_outbox_queue), ?, ?, ?)"),
                {id, t, payload, at, s, error}, {QStringLiteral("sync_outbox_queue")});
        });
    }
    // Gives nullopt both for an event that was not reviewed and for an id that is not in the
    // queue.
    std::optional<qint64> reviewedAt(const QString& eventId) {
        for (const auto& e : events())
            if (e.eventId == eventId) return e.reviewedAtMs;
        return std::nullopt;
    }
    std::vector<db::OutboxEvent> needingAttention() {
        return runTask(container().read(syncOutboxRepositoryProvider).needsAttention());
    }
    // The creation time is the fake clock's, and the notices are listed by it. Advance the clock
    // between two calls when their order matters.
    void addRelabel(const QString& productId, const QString& name, qint64 oldCode, qint64 newCode, const char* reason) {
        const auto c = db::RelabelNoticesCompanion::insert(productId, name, oldCode, newCode,
                                                           QString::fromLatin1(reason), clock.now());
        write([this, c](db::Tx& tx) { tx.insertOrUpdate(database().relabelNotices(), c); });
    }
    std::vector<db::RelabelNotice> relabels() {
        return runTask(database().read([this](db::Db& d) {
            return d.select(database().relabelNotices(), QStringLiteral("ORDER BY created_at_ms"));
        }));
    }
    // The sheet's panel stays inside 80 % of the window and its button inside the window.
    void expectFits(const QString& sheetKey, const QString& buttonKey) {
        QQuickItem* sheet = h.item(sheetKey);
        ASSERT_TRUE(sheet);
        const qreal windowHeight = h.window()->height();
        // In a window 800 high the limit is 640, so with the 28 added and one pixel of tolerance
        // the sheet item itself may be at most 613 high.
        EXPECT_LE(sheet->height() + 28, windowHeight * 0.8 + 1) << sheetKey.toStdString();
        // An empty key is for a sheet without a single closing button; only its height is checked.
        if (buttonKey.isEmpty()) return;
        QQuickItem* button = h.item(buttonKey);
        ASSERT_TRUE(button);
        const QRectF r = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        EXPECT_GE(r.top(), 0);
        EXPECT_LE(r.bottom(), windowHeight);
    }
};

// --- relabel sheet ---

TEST_F(SyncSheetsViews, TheRelabelSheetSaysBothNumbersAndWhyAndDoneDeletesOnlyThatNoticeWhileItStaysOpen) {
    // Number 40 is the new number of the first item and the old number of the second, which is the
    // clash that the second reason text explains. The markup in the name is there to prove that
    // names are drawn as plain text.
    addRelabel(QStringLiteral("p-1"), QStringLiteral("Toor <b>Dal</b>"), 12, 40, "SERVER_CODE");
    clock.advance(1000);
    addRelabel(QStringLiteral("p-2"), QStringLiteral("Sugar"), 40, 41, "MOVED_FOR_OTHER");
    loadHost();
    auto shown = sheets().showRelabelSheet();
    ASSERT_TRUE(waitShown("relabel-sheet"));
    auto* model = h.root()->findChild<RelabelSheetModel*>();
    ASSERT_TRUE(model);
    // Attached before any row comes or goes, so that it watches the insert and the three removals
    // below. Its faults are read at the end.
    test::ModelChecker checker(model->notices());
    EXPECT_EQ(h.text("relabel-title"), "Relabel these sacks");
    EXPECT_EQ(h.text("relabel-intro"),
              "The server numbers items so that two phones never use the same number. "
              "Write the new number on the sack.");
    ASSERT_TRUE(waitShown("relabel-p-1"));
    EXPECT_EQ(h.text("relabel-numbers-p-1"), "Toor <b>Dal</b>: #12 is now #40");
    EXPECT_EQ(h.property("relabel-numbers-p-1", "textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(h.text("relabel-reason-p-1"), "The server gave it this number.");
    EXPECT_EQ(h.text("relabel-numbers-p-2"), "Sugar: #40 is now #41");
    EXPECT_EQ(h.text("relabel-reason-p-2"), "Moved to make room for another item that the server numbered #40.");
    EXPECT_FALSE(h.isShown("relabel-empty"));
    // Oldest first.
    EXPECT_LT(h.item("relabel-p-1")->mapToScene({0, 0}).y(), h.item("relabel-p-2")->mapToScene({0, 0}).y());

    // A notice that comes while the sheet is up joins it.
    clock.advance(1000);
    // Written straight to the database with the sheet already open, so the row can appear only if
    // the sheet follows the table.
    addRelabel(QStringLiteral("p-3"), QStringLiteral("Salt"), 7, 8, "SERVER_CODE");
    ASSERT_TRUE(waitShown("relabel-p-3"));

    ASSERT_TRUE(press("relabel-dismiss-p-1"));
    ASSERT_TRUE(waitGone("relabel-p-1"));
    EXPECT_TRUE(h.isShown("relabel-p-2"));
    // The other two notices must still be stored, not just still be drawn.
    std::vector<QString> left;
    for (const auto& n : relabels()) left.push_back(n.productId);
    EXPECT_EQ(left, (std::vector<QString>{QStringLiteral("p-2"), QStringLiteral("p-3")}));

    ASSERT_TRUE(press("relabel-dismiss-p-2"));
    ASSERT_TRUE(press("relabel-dismiss-p-3"));
    ASSERT_TRUE(waitShown("relabel-empty"));
    EXPECT_EQ(h.text("relabel-empty"), "Nothing to relabel.");
    EXPECT_TRUE(relabels().empty());
    // Still up: only the shopkeeper closes it.
    EXPECT_TRUE(h.isShown("relabel-sheet"));
    EXPECT_TRUE(checker.faults().isEmpty()) << checker.faults().join(QLatin1Char('\n')).toStdString();
    // The sheet stays open even when its list is empty, so the test has to close it before the
    // task can finish.
    closePages();
    runTask(std::move(shown));
    EXPECT_FALSE(h.isShown("relabel-sheet"));
}

// --- Wi-Fi notes sheet ---

TEST_F(SyncSheetsViews, TheWifiNotesSheetMarksExactlyTheNotesItWasShownNotOnesThatCameLater) {
    // One note in a sentence the app knows and one it does not. Both are stored as finished text,
    // and only the known one can be translated when shown.
    const QString stock = lanStockExpiredNote(QStringLiteral("C2"), 3);
    const QString unknown = QStringLiteral("A <b>note</b> this version does not know");
    addNote(stock);
    addNote(unknown);
    // The list is taken once and handed over. The same list later decides which notes may be
    // marked.
    const auto handed = runTask(notes().unreviewed());
    ASSERT_EQ(handed.size(), 2u);
    loadHost();
    auto shown = sheets().showLanAttentionSheet(handed);
    ASSERT_TRUE(waitShown("lan-notes-sheet"));
    EXPECT_EQ(h.text("lan-notes-title"), "From the shop's Wi-Fi");
    // Item keys carry the note's database id, so they are built from the rows and not from a
    // position in the list.
    const QString first = QStringLiteral("lan-note-text-%1").arg(handed[0].id);
    const QString second = QStringLiteral("lan-note-text-%1").arg(handed[1].id);
    EXPECT_EQ(h.text(first), stock);
    EXPECT_EQ(h.text(second), unknown);
    EXPECT_EQ(h.property(second, "textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(h.text("lan-note-reviewed"), "I have seen this");

    runTask(QmlTestHarness::language().choose(AppLanguage::Hi));
    h.settle(100);
    // The stored sentence is taken apart again for display: the counter C2 and the count 3 are put
    // into the Hindi text, with the item count in its own Hindi form.
    EXPECT_EQ(h.text(first), hi().lan().lanStockExpired(QStringLiteral("C2"), hi().common().itemCount(3)));
    EXPECT_EQ(h.text(second), unknown);  // unknown sentences stay as stored
    runTask(QmlTestHarness::language().choose(AppLanguage::En));

    // A note that comes while the sheet is up is not on it, and stays unreviewed.
    const qint64 later = addNote(stock);
    h.settle(100);
    EXPECT_FALSE(h.isShown(QStringLiteral("lan-note-%1").arg(later)));
    // Moves the clock away from the time the notes were added, so the review time cannot be
    // mistaken for it.
    clock.advance(5000);
    ASSERT_TRUE(press("lan-note-reviewed"));
    ASSERT_TRUE(waitGone("lan-notes-sheet"));
    runTask(std::move(shown));
    const auto left = runTask(notes().unreviewed());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].id, later);
    const auto all = runTask(database().read([this](db::Db& d) { return d.select(database().lanAttention()); }));
    // Reads the whole table, since reviewed notes no longer appear in unreviewed().
    for (const auto& n : all) {
        if (n.id != later) EXPECT_EQ(n.reviewedAtMs, clock.now()) << n.id;
    }
}

// Tries one way out on each sheet: Escape on the notes and closing all pages on the refused
// changes. Neither may count as having seen them.
TEST_F(SyncSheetsViews, ClosingAReviewSheetWithoutTheButtonMarksNothing) {
    addNote(QStringLiteral("note"));
    addEvent(QStringLiteral("e-1"), "SHIFT_OPEN", QStringLiteral("{}"), "REJECTED", QStringLiteral("HTTP 409"));
    loadHost();
    auto lan = sheets().showLanAttentionSheet(runTask(notes().unreviewed()));
    ASSERT_TRUE(waitShown("lan-notes-sheet"));
    h.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(waitGone("lan-notes-sheet"));
    runTask(std::move(lan));
    auto refused = sheets().showRefusedSheet(needingAttention());
    ASSERT_TRUE(waitShown("refused-sheet"));
    closePages();
    runTask(std::move(refused));
    // Both the count of open notes and the event's review time are read from the database after
    // the two tasks have ended.
    EXPECT_EQ(runTask(notes().countUnreviewed()), 1);
    EXPECT_EQ(reviewedAt(QStringLiteral("e-1")), std::nullopt);
}

// --- refused-changes sheet ---

TEST_F(SyncSheetsViews, TheRefusedSheetNamesEachChangeAndMarksExactlyTheEventsItWasShown) {
    addProduct(QStringLiteral("p-1"), QStringLiteral("Toor <b>Dal</b>"));
    // The payload names its product only by id, so the title needs a lookup in the products table.
    // The quantity can be shown from the payload alone.
    addEvent(QStringLiteral("e-1"), "STOCK_IN_BATCH",
             QStringLiteral(R"({"shopProductId":"p-1","quantityAdded":"2.000"})"), "REJECTED",
             QStringLiteral("HTTP 422"));
    addEvent(QStringLiteral("e-2"), "SHIFT_OPEN", QStringLiteral("{}"), "REJECTED", QStringLiteral("HTTP 409"));
    const auto handed = needingAttention();
    ASSERT_EQ(handed.size(), 2u);
    loadHost();
    auto shown = sheets().showRefusedSheet(handed);
    ASSERT_TRUE(waitShown("refused-sheet"));
    EXPECT_EQ(h.text("refused-title"), "Refused by the server");
    // The product's name arrives after the rows.
    ASSERT_TRUE(waitUntil([&] { return h.text("refused-title-e-1") == "Stock in: Toor <b>Dal</b>"; }, 5000))
        << h.text("refused-title-e-1").toStdString();
    EXPECT_EQ(h.property("refused-title-e-1", "textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(h.text("refused-detail-e-1"), "Quantity 2.000");
    EXPECT_FALSE(h.text("refused-reason-e-1").isEmpty());
    EXPECT_EQ(h.text("refused-title-e-2"), "Opening a shift");
    // An empty payload has nothing to tell, so there is no detail line, but the reason is still
    // shown.
    EXPECT_FALSE(h.isShown("refused-detail-e-2"));
    EXPECT_TRUE(h.isShown("refused-reason-e-2"));

    // Refused after the sheet opened: not on it, and it keeps the banner up.
    addEvent(QStringLiteral("e-3"), "SHIFT_CLOSE", QStringLiteral("{}"), "REJECTED", QStringLiteral("HTTP 409"));
    h.settle(100);
    EXPECT_FALSE(h.isShown("refused-e-3"));
    clock.advance(5000);
    ASSERT_TRUE(press("refused-reviewed"));
    ASSERT_TRUE(waitGone("refused-sheet"));
    runTask(std::move(shown));
    // The clock has not moved since the button was pressed, so the stored time must match exactly.
    EXPECT_EQ(reviewedAt(QStringLiteral("e-1")), clock.now());
    EXPECT_EQ(reviewedAt(QStringLiteral("e-2")), clock.now());
    EXPECT_EQ(reviewedAt(QStringLiteral("e-3")), std::nullopt);
    const auto left = needingAttention();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].eventId, "e-3");
}

TEST_F(SyncSheetsViews, TheRefusedSheetSaysRefusedOnlyWhenEveryChangeWasRefused) {
    // Two kinds of event need attention: one refused outright, and one the server accepted but
    // applied only in part, marked by its PARTIAL error text.
    addEvent(QStringLiteral("e-1"), "SHIFT_OPEN", QStringLiteral("{}"), "REJECTED", QStringLiteral("HTTP 409"));
    addEvent(QStringLiteral("e-2"), "STOCK_OUT_ADJUSTMENT",
             QStringLiteral(R"({"shopProductId":"p-9","quantityRemoved":"1.000","reason":"DAMAGED"})"), "ACKED",
             QStringLiteral("PARTIAL:0.500"));
    const auto both = needingAttention();
    ASSERT_EQ(both.size(), 2u);
    loadHost();
    struct Case {
        std::vector<db::OutboxEvent> events;
        const char* title;
    };
    // The mixed list, only the refused event, only the partial one. One partial event is enough to
    // rule out the title that speaks of refusal.
    const Case cases[] = {
        {both, "Needs your attention"},
        {{both[0]}, "Refused by the server"},
        {{both[1]}, "Needs your attention"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        auto shown = sheets().showRefusedSheet(c.events);
        ASSERT_TRUE(waitShown("refused-sheet"));
        EXPECT_EQ(h.text("refused-title"), c.title);
        closePages();
        runTask(std::move(shown));
        // The old sheet must be gone before the next round, or the wait for refused-sheet could be
        // met by the sheet of the round before.
        ASSERT_TRUE(waitGone("refused-sheet"));
    }
    // A product that is not on this device is "an item".
    auto shown = sheets().showRefusedSheet({both[1]});
    ASSERT_TRUE(waitShown("refused-e-2"));
    h.settle(100);
    EXPECT_EQ(h.text("refused-title-e-2"), "Reduce stock: an item");
    closePages();
    runTask(std::move(shown));
}

// --- pair-again question (its answers: pair_again_test.cpp) ---

TEST_F(SyncSheetsViews, ThePairAgainQuestionCountsTheChangesThatWouldBeLost) {
    loadHost();
    // Shared by the singular and plural cases. The count and its noun come before it, so 1 gives
    // "The 1 change on this device" and 3 gives "The 3 changes on this device".
    const QString tail = QStringLiteral(
        " on this device that the shop has not received will be lost. The shop no longer accepts this counter. The "
        "data on this device is removed so you can pair it again with a new code from the owner.");
    struct Case {
        qint64 waiting;
        AppLanguage language;
        QString text;
    };
    // A count of 0 leaves out the warning about lost changes, and a negative count is treated the
    // same way. The counts 1 and 3 tell singular from plural.
    const Case cases[] = {
        {0, AppLanguage::En,
         QStringLiteral("The data on this device is removed so you can pair it again with a new code from the owner.")},
        {-1, AppLanguage::En,
         QStringLiteral("The data on this device is removed so you can pair it again with a new code from the owner.")},
        {1, AppLanguage::En, QStringLiteral("The 1 change") + tail},
        {3, AppLanguage::En, QStringLiteral("The 3 changes") + tail},
        {1, AppLanguage::Hi, hi().syncSheets().paLost(1)},
        {0, AppLanguage::Hi, hi().syncSheets().paWiped()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.waiting << " " << appLanguageCode(c.language).toStdString());
        // The language is chosen before the question opens, so each dialog is built in the
        // language under test.
        runTask(QmlTestHarness::language().choose(c.language));
        auto asked = sheets().confirmPairAgain(c.waiting);
        ASSERT_TRUE(waitShown("pair-again-dialog"));
        EXPECT_EQ(h.text("pair-again-text"), c.text);
        EXPECT_EQ(h.text("pair-again-title"), c.language == AppLanguage::En ? QStringLiteral("Pair this device again?")
                                                                            : hi().syncSheets().paTitle());
        // Cancelling leaves the device as it was, so the next case can ask again on the same
        // database.
        ASSERT_TRUE(press("pair-again-cancel"));
        runTask(std::move(asked));
        ASSERT_TRUE(waitGone("pair-again-dialog"));
    }
    runTask(QmlTestHarness::language().choose(AppLanguage::En));
    // The Hindi cases compare the dialog with the table's own text, which would pass even if that
    // text dropped the number. This checks that the number is really in it.
    EXPECT_TRUE(hi().syncSheets().paLost(3).contains(QStringLiteral("3")));
}

TEST_F(SyncSheetsViews, ALongListScrollsInsideTheSheetInEveryLanguageAndSize) {
    std::vector<db::LanAttentionRow> handed;
    // Thirty notes, from C0 with 1 item to C29 with 30, make the list far too long for the sheet.
    // Only the list may scroll; the button has to stay in view.
    for (int i = 0; i < 30; ++i) addNote(lanStockExpiredNote(QStringLiteral("C%1").arg(i), i + 1));
    handed = runTask(notes().unreviewed());
    for (const QSize size : {QSize(1366, 768), QSize(420, 800)}) {
        for (const AppLanguage language : {AppLanguage::En, AppLanguage::Hi, AppLanguage::Kn}) {
            SCOPED_TRACE(::testing::Message() << size.width() << " " << appLanguageCode(language).toStdString());
            runTask(QmlTestHarness::language().choose(language));
            loadHost(size);
            // The same list is handed over in all six rounds. Closing without the button marks
            // nothing, so the notes stay unreviewed throughout.
            auto shown = sheets().showLanAttentionSheet(handed);
            ASSERT_TRUE(waitShown("lan-notes-sheet"));
            ASSERT_TRUE(h.waitForLayout());
            expectFits(QStringLiteral("lan-notes-sheet"), QStringLiteral("lan-note-reviewed"));
            shot(QStringLiteral("lan-notes-long-%1-%2").arg(size.width()).arg(appLanguageCode(language)));
            closePages();
            runTask(std::move(shown));
        }
    }
    runTask(QmlTestHarness::language().choose(AppLanguage::En));
}

TEST_F(SyncSheetsViews, EverySheetFitsAWideAndANarrowWindowInEveryLanguage) {
    // A long name and four-digit numbers make the relabel rows wide. Number 1040 passes from the
    // second item to the first, so both reason texts are drawn.
    addRelabel(QStringLiteral("p-1"), QStringLiteral("Basmati Rice Premium 25 kg"), 12, 1040, "SERVER_CODE");
    addRelabel(QStringLiteral("p-2"), QStringLiteral("Sugar"), 1040, 1041, "MOVED_FOR_OTHER");
    addProduct(QStringLiteral("p-1"), QStringLiteral("Basmati Rice Premium 25 kg"));
    addEvent(QStringLiteral("e-1"), "STOCK_IN_BATCH",
             QStringLiteral(R"({"shopProductId":"p-1","quantityAdded":"2.000"})"), "REJECTED",
             QStringLiteral("HTTP 422"));
    // This event and e-1 name the same product, so both rows carry the long name beside their
    // other text.
    addEvent(QStringLiteral("e-2"), "STOCK_OUT_ADJUSTMENT",
             QStringLiteral(R"({"shopProductId":"p-1","quantityRemoved":"1.000","reason":"DAMAGED"})"), "ACKED",
             QStringLiteral("PARTIAL:0.500"));
    addNote(lanStockExpiredNote(QStringLiteral("C2"), 3));
    // A second kind of note, so the sheet is measured with two different sentences in each
    // language.
    addNote(lanActionUndeliveredNote(QStringLiteral("C1-0042"), lanActionWhat(QStringLiteral("SUBMIT"))));
    const auto handedNotes = runTask(notes().unreviewed());
    const auto handedEvents = needingAttention();
    // Nothing drawn outside the window, and a row's text stops before its button.
    const auto inside = [&](const QString& key) {
        QQuickItem* item = h.item(key);
        ASSERT_TRUE(item) << key.toStdString();
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        EXPECT_GE(r.left(), 0) << key.toStdString();
        EXPECT_LE(r.right(), h.window()->width() + 0.5) << key.toStdString();
        EXPECT_LE(r.bottom(), h.window()->height() + 0.5) << key.toStdString();
    };
    // Compares the right edge of the text with the left edge of the button in scene coordinates,
    // as the two may have different parents.
    const auto leftOf = [&](const QString& textKey, const QString& buttonKey) {
        QQuickItem* text = h.item(textKey);
        QQuickItem* button = h.item(buttonKey);
        ASSERT_TRUE(text && button);
        EXPECT_LE(text->mapToScene({text->width(), 0}).x(), button->mapToScene({0, 0}).x()) << textKey.toStdString();
    };
    for (const QSize size : {QSize(1366, 768), QSize(420, 800)}) {
        for (const AppLanguage language : {AppLanguage::En, AppLanguage::Hi, AppLanguage::Kn}) {
            const QString tag = QStringLiteral("%1-%2").arg(size.width()).arg(appLanguageCode(language));
            SCOPED_TRACE(tag.toStdString());
            runTask(QmlTestHarness::language().choose(language));
            loadHost(size);

            auto relabel = sheets().showRelabelSheet();
            // Waits for the last of the two rows, so that both can be measured.
            ASSERT_TRUE(waitShown("relabel-p-2"));
            ASSERT_TRUE(h.waitForLayout());
            // This sheet has a button in each row and no single one at the foot, so the buttons
            // are checked one by one below.
            expectFits(QStringLiteral("relabel-sheet"), QString());
            for (const char* id : {"p-1", "p-2"}) {
                inside(QStringLiteral("relabel-dismiss-") + QLatin1String(id));
                leftOf(QStringLiteral("relabel-numbers-") + QLatin1String(id),
                       QStringLiteral("relabel-dismiss-") + QLatin1String(id));
                leftOf(QStringLiteral("relabel-reason-") + QLatin1String(id),
                       QStringLiteral("relabel-dismiss-") + QLatin1String(id));
            }
            shot(QStringLiteral("relabel-") + tag);
            // The sheet is closed without dismissing anything, so the notices are there again for
            // the next language and size.
            closePages();
            runTask(std::move(relabel));

            auto lan = sheets().showLanAttentionSheet(handedNotes);
            ASSERT_TRUE(waitShown("lan-notes-sheet"));
            ASSERT_TRUE(h.waitForLayout());
            expectFits(QStringLiteral("lan-notes-sheet"), QStringLiteral("lan-note-reviewed"));
            shot(QStringLiteral("lan-notes-") + tag);
            closePages();
            runTask(std::move(lan));

            auto refused = sheets().showRefusedSheet(handedEvents);
            ASSERT_TRUE(waitShown("refused-sheet"));
            // The name is looked up after the rows appear and makes the title longer, so measuring
            // before it arrives would test a shorter row. The product name is not translated, so
            // the same word works in all three languages.
            ASSERT_TRUE(waitUntil([&] { return h.text("refused-title-e-1").contains(QStringLiteral("Basmati")); }));
            ASSERT_TRUE(h.waitForLayout());
            expectFits(QStringLiteral("refused-sheet"), QStringLiteral("refused-reviewed"));
            shot(QStringLiteral("refused-") + tag);
            closePages();
            runTask(std::move(refused));

            // The count of 3 brings up the long form of the question, with the warning about lost
            // changes, which needs the most room.
            auto asked = sheets().confirmPairAgain(3);
            ASSERT_TRUE(waitShown("pair-again-dialog"));
            ASSERT_TRUE(h.waitForLayout());
            inside(QStringLiteral("pair-again-dialog"));
            inside(QStringLiteral("pair-again-confirm"));
            inside(QStringLiteral("pair-again-cancel"));
            shot(QStringLiteral("pair-again-") + tag);
            closePages();
            runTask(std::move(asked));
        }
    }
    // The language belongs to the harness and not to this fixture, so it is set back for the tests
    // that follow.
    runTask(QmlTestHarness::language().choose(AppLanguage::En));
}

}  // namespace
}  // namespace tavelko
