// RefusedEventsTexts in English.
#include "l10n/texts/refused_events_texts.h"

namespace tavelko {
namespace {

// English sentences with no state behind them. Titles are short phrases without a full stop, while
// effects and causes are whole sentences, so an effect and a cause can be shown one after the
// other.
class RefusedEventsTextsEn final : public RefusedEventsTexts {
public:
    RefusedEventsTextsEn() : RefusedEventsTexts(AppLanguage::En) {}

    QString reSaleUnknown() const override { return QStringLiteral("A sale"); }
    QString reSaleTitle(const QString& bill) const override { return QStringLiteral("Sale ") + bill; }
    // "3 items" and "₹250" give "3 items, total ₹250". The word "items" is not added here, so the
    // first argument has to bring it.
    QString reSaleDetail(const QString& items, const QString& amount) const override {
        return items + QStringLiteral(", total ") + amount;
    }
    QString reNewItem(const QString& name) const override { return QStringLiteral("New item: ") + name; }
    // Lower case, so that it can take the place of a missing name after a prefix, as in "New item:
    // unknown". reAnItem() fits "Stock in: " in the same way.
    QString reUnknownName() const override { return QStringLiteral("unknown"); }
    QString reStockIn(const QString& name) const override { return QStringLiteral("Stock in: ") + name; }
    QString reAnItem() const override { return QStringLiteral("an item"); }
    QString reQuantity(const QString& quantity) const override { return QStringLiteral("Quantity ") + quantity; }
    QString reReduceStock(const QString& name) const override { return QStringLiteral("Reduce stock: ") + name; }
    QString reShiftOpen() const override { return QStringLiteral("Opening a shift"); }
    QString reShiftClose() const override { return QStringLiteral("Closing a shift"); }
    QString reQuoteAccept() const override { return QStringLiteral("Accepting a restock offer"); }
    QString reQuoteDecline() const override { return QStringLiteral("Declining a restock offer"); }
    QString reChange() const override { return QStringLiteral("A change"); }
    // The quantity is the shortfall, not the amount the user took off: if 5 were taken off and the
    // server had 3, pass "2". The text also warns that the phone's stock will move to the server's
    // number, so that the later change does not come as a surprise.
    QString rePartial(const QString& quantity) const override {
        return QStringLiteral("The server had less of this item than you took off, so ") + quantity +
               QStringLiteral(
                   " could not be taken off its books (a sale probably reached it first). The stock on this phone goes back to the server's number after the next sync.");
    }
    QString reEffectSale() const override {
        return QStringLiteral("This sale is not in the server's records, so its stock and profit are missing there.");
    }
    QString reEffectStockIn() const override { return QStringLiteral("This stock is not in the server's records."); }
    // For a reduction the server did not take at all; rePartial() covers one that was taken in
    // part.
    QString reEffectStockOut() const override {
        return QStringLiteral(
            "The server did not take this stock off its books. The stock on this phone goes back to the server's number after the next sync.");
    }
    QString reEffectProductCreate() const override { return QStringLiteral("The server does not have this item."); }
    QString reEffectShiftOpen() const override {
        return QStringLiteral("The server does not know this shift, so its sales will not be counted in a tally.");
    }
    QString reEffectShiftClose() const override {
        return QStringLiteral("The server did not record this count, so the shift stays open there.");
    }
    // Says first that no stock was added, since the user who accepted may expect it. Declining
    // moves no stock, so reEffectQuoteDecline() speaks only of the offer still being open.
    QString reEffectQuoteAccept() const override {
        return QStringLiteral(
            "No stock was added: the server did not record your answer. You can answer the offer again.");
    }
    QString reEffectQuoteDecline() const override {
        return QStringLiteral(
            "The server did not record your answer, so the offer is still open there. You can answer it again.");
    }
    QString reEffectOther() const override { return QStringLiteral("The server did not take it."); }
    QString reCauseProductRefused() const override {
        return QStringLiteral("The server refused the item it depends on.");
    }
    QString reCauseUnreadable() const override { return QStringLiteral("It could not be read on this device."); }
    // The obstacle named here is the app on this device, as in reCauseUnreadable(), so the
    // sentence does not blame the server.
    QString reCauseUnsupported() const override {
        return QStringLiteral("This version of the app does not know how to send it.");
    }
    QString reCauseInvalid() const override {
        return QStringLiteral("The server found something in it that it cannot accept.");
    }
    QString reCauseUnknownOffer() const override { return QStringLiteral("The server does not know this offer."); }
    QString reCauseUnknownItem() const override { return QStringLiteral("The server does not know an item in it."); }
    QString reCauseMaybeDeleted() const override {
        return QStringLiteral("The item may have been deleted on another device.");
    }
    QString reCauseClash() const override {
        return QStringLiteral(
            "It clashes with something the server already has (for example the same bill number or barcode).");
    }
    // The status goes inside the brackets unchanged: "409" gives "The server refused it (409)." An
    // empty one would leave "()", which is the case for reCauseRefused().
    QString reCauseRefusedWith(const QString& status) const override {
        return QStringLiteral("The server refused it (") + status + QStringLiteral(").");
    }
    QString reCauseRefused() const override { return QStringLiteral("The server refused it."); }
};

}  // namespace

// Each call creates a new object with no parent passed here, so the caller must keep track of it.
RefusedEventsTexts* newRefusedEventsTextsEn() { return new RefusedEventsTextsEn; }

}  // namespace tavelko
