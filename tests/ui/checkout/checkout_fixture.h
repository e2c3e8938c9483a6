/*
 * Puts the checkout form on screen over a database that tests fill and inspect directly. A test
 * usually calls setUpi() and startDraft(), then loadForm(), which writes the current draft's id
 * into the QML it loads, so the draft has to exist first. After that the test acts through the
 * harness, answers dialogs through completePrompt() and clearPrompt(), and reads the result back
 * with draft().
 */
#pragma once

#include "data/repositories/draft_bill_repository.h"
#include "providers/checkout_providers.h"
#include "providers/page_stack.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "providers/shown_page.h"
#include "support/ui_fixture.h"

#include <QSignalSpy>
#include <QStringList>

#include <optional>

namespace tavelko::test {

// The checkout views over a real database file, with one draft bill of one product and a
// signed-in device of the given role.
class CheckoutFixture : public UiFixture {
public:
    // An empty role stands for a device that has not been set up for billing. Messages are
    // listened to from the start, so none sent by a later action is missed.
    explicit CheckoutFixture(const QString& role = QStringLiteral("OWNER")) {
        setRole(role);
        hearMessages();
    }

    DraftBillRepository& drafts() { return container().read(draftBillRepositoryProvider); }
    PosMessages& messages() { return container().read(posMessagesProvider); }
    // The billing screen's dialogs as they stand on the page stack.
    ShownPage& completePrompt() { return shown(complete_, views::completeBillDialog); }
    ShownPage& clearPrompt() { return shown(clear_, views::clearBillDialog); }

    // The counter is fixed as C1, which is why the first bill number is C1-0001 and why a cart
    // claimed by C1 counts as claimed here.
    void setRole(const QString& role) { setDevice(role, QStringLiteral("C1"), QStringLiteral("device-1")); }

    // A product of the shop with `stockMilli` on hand.
    QString addProduct(qint64 code, const QString& name, qint64 pricePaise, qint64 stockMilli = 1'000'000'000) {
        const QString id = QStringLiteral("p-%1").arg(code);
        auto c = db::ShopProductsCompanion::insert(id, kUiShop, code, name, QStringLiteral("staples"),
                                                   QStringLiteral("PCS"), pricePaise, 0, 100);
        c.totalAvailableMilli = stockMilli;
        insertProduct(c);
        return id;
    }

    // A draft with one piece of a product at this price: its total is `pricePaise`.
    QString startDraft(qint64 pricePaise, qint64 stockMilli = 1'000'000'000) {
        const qint64 code = ++lastCode_;
        const QString product = addProduct(code, QStringLiteral("Item %1").arg(code), pricePaise, stockMilli);
        draftId = runTask(drafts().addItemToActiveDraft(1000, product, pricePaise));
        return draftId;
    }

    // Empty once the bill has been sold or cleared, which is how tests see that it is gone.
    std::optional<db::DraftBill> draft() { return runTask(drafts().draft(draftId)); }

    void setUpi(bool ready) {
        write([ready](db::Tx& tx) {
            const std::vector<QString> meta{QStringLiteral("local_meta")};
            auto put = [&](const char* key, const char* value) {
                tx.rawUpdate(QStringLiteral("INSERT OR REPLACE INTO local_meta(key, value) VALUES(?, ?)"),
                             {QString::fromUtf8(key), QString::fromUtf8(value)}, meta);
            };
            // The ID and the payee name are set or removed together in one write, and replacing
            // existing rows makes repeated calls harmless.
            if (ready) {
                put("shop_upi_vpa", "shop@bank");
                put("shop_payee_name", "Test Shop");
            } else {
                tx.rawUpdate(QStringLiteral("DELETE FROM local_meta WHERE key IN ('shop_upi_vpa', 'shop_payee_name')"), {},
                             meta);
            }
        });
    }

    // Hosts the form and the two dialogs it asks through, for the current draft.
    bool loadForm(bool inDrawer = false, int width = 560) {
        // The page host comes after the form so that dialogs are drawn above it. `finishedCount`
        // on the root lets a test check that the form finished exactly once, or not at all.
        const QByteArray qml = QByteArray(R"(
import QtQuick
import Tavelko.App
Item {
    id: host
    property int finishedCount: 0
    BillCheckoutForm {
        objectName: "checkout-form"
        width: parent.width
        draftId: ")") + draftId.toUtf8() +
                               R"("
        inDrawer: )" + (inDrawer ? "true" : "false") +
                               R"(
        onFinished: host.finishedCount += 1
    }
    PageHost { anchors.fill: parent }
}
)";
        return h.loadSource(qml, {width, 1400});
    }

    // The finish button's label.
    QString label(const QString& key) { return h.property(key, "label").toString(); }
    // Gives false when the time runs out and does not fail by itself, so callers wrap it in an
    // assertion.
    bool waitLabel(const QString& key, const QString& text) {
        return waitUntil([&] { return label(key) == text; }, 5000);
    }
    bool waitText(const QString& key, const QString& text) {
        return waitUntil([&] { return h.text(key) == text; }, 5000);
    }

    QString draftId;

private:
    // Made on first use and then kept as long as the fixture, so a returned reference stays valid
    // across several openings of the same dialog.
    ShownPage& shown(std::unique_ptr<ShownPage>& page, PageView view) {
        if (!page) page = std::make_unique<ShownPage>(container().read(pageStackProvider), view);
        return *page;
    }

    qint64 lastCode_ = 0;
    std::unique_ptr<ShownPage> complete_;
    std::unique_ptr<ShownPage> clear_;
};

}  // namespace tavelko::test
