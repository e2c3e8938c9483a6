// CatItemTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/catitem_texts.h"

namespace tavelko {
namespace {

// Gives the item page and the add-item sheet their Kannada wording behind the CatItemTexts
// interface. Labels and buttons are plain literals; messages about an item are joined on each call
// from the name, quantity, unit or price handed in. Case endings that would normally attach to a
// noun are written after a space, because the name or unit before them is not known in advance.
// This string separates quantity from unit. The set is created through newCatItemTextsKn and keeps
// no state of its own.
const QString kSp = QStringLiteral(" ");

class CatItemTextsKn final : public CatItemTexts {
public:
    // The only place that marks this set as Kannada, so it has to match the script of the
    // literals.
    CatItemTextsKn() : CatItemTexts(AppLanguage::Kn) {}

    QString ipItem() const override { return QStringLiteral("ಐಟಂ"); }
    QString ipEditItem() const override { return QStringLiteral("ಐಟಂ ಬದಲಿಸಿ"); }
    QString ipEdit() const override { return QStringLiteral("ಬದಲಿಸಿ"); }
    QString ipGone() const override { return QStringLiteral("ಈ ಐಟಂ ಈಗ ಈ ಸಾಧನದಲ್ಲಿ ಇಲ್ಲ."); }
    // The name is the subject and comes first, with the separating space inside the literal; an
    // empty name would leave that space at the start of the message.
    QString ipRemoved(const QString& name) const override {
        return name + QStringLiteral(" ಅಳಿಸಲಾಗಿದೆ. ಇದು ಬಿಲ್ ಅಥವಾ ಹುಡುಕಾಟದಲ್ಲಿ ಇಲ್ಲ.");
    }
    // btUnsentWait of the Kannada CatAdminTexts carries the same two sentences, so they should be
    // edited together.
    QString ipWaiting() const override {
        return QStringLiteral("ಈ ಐಟಂನ ಬದಲಾವಣೆಗಳು ಸರ್ವರ್ಗೆ ಕಳುಹಿಸಲು ಕಾಯುತ್ತಿವೆ. ಅವು ಕಳುಹಿಸಲ್ಪಟ್ಟ ನಂತರ ಸ್ವಲ್ಪ ಸಮಯದಲ್ಲಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    // Names two steps in order, first off the bill and then delete, so the deletion is not offered
    // as the next thing to do.
    QString ipOnBill(const QString& name) const override {
        return name + QStringLiteral(" ಈಗಿನ ಬಿಲ್ನಲ್ಲಿ ಇದೆ. ಮೊದಲು ಅದನ್ನು ಬಿಲ್ನಿಂದ ತೆಗೆಯಿರಿ, ನಂತರ ಅಳಿಸಿ.");
    }
    // The object marker stands apart from the name: "ಸಕ್ಕರೆ" gives "ಸಕ್ಕರೆ ಅನ್ನು ಅಳಿಸಬೇಕೇ?".
    // Joining it to the name would need spelling changes that depend on the last letter.
    QString ipDeleteTitle(const QString& name) const override { return name + QStringLiteral(" ಅನ್ನು ಅಳಿಸಬೇಕೇ?"); }
    QString ipNothingLeft() const override { return QStringLiteral("ಸ್ಟಾಕ್ನಲ್ಲಿ ಏನೂ ಉಳಿದಿಲ್ಲ."); }
    // Both literals touch the values, so each has its space on the inner side: "5" and "kg" give
    // "ಸ್ಟಾಕ್ನಲ್ಲಿ 5 kg ಉಳಿದಿದೆ."
    QString ipLeftInStock(const QString& qty, const QString& unit) const override {
        return QStringLiteral("ಸ್ಟಾಕ್ನಲ್ಲಿ ") + qty + kSp + unit + QStringLiteral(" ಉಳಿದಿದೆ.");
    }
    QString ipDeleteExplain() const override {
        return QStringLiteral("ಇದು ಪಟ್ಟಿಯಿಂದ ಮತ್ತು ಹುಡುಕಾಟದಿಂದ ಮಾಯವಾಗುತ್ತದೆ. ಇದರ ಸ್ಟಾಕ್ ಮತ್ತು ಇತಿಹಾಸವನ್ನು ಉಳಿಸಿಕೊಳ್ಳಲಾಗುತ್ತದೆ.");
    }
    // Says that the app cannot bring the item back, the opposite of ipBarcodeBack; showing both
    // for one item would contradict itself.
    QString ipNoBarcodeBack() const override {
        return QStringLiteral("ಈ ಐಟಂಗೆ ಬಾರ್ಕೋಡ್ ಇಲ್ಲ, ಆದ್ದರಿಂದ ಅದನ್ನು ಆ್ಯಪ್ನಿಂದ ಮರಳಿ ತರಲು ಸಾಧ್ಯವಿಲ್ಲ.");
    }
    QString ipBarcodeBack() const override { return QStringLiteral("ಅದನ್ನು ಮರಳಿ ತರಲು ಅದೇ ಬಾರ್ಕೋಡ್ ಇರುವ ಐಟಂ ಸೇರಿಸಿ."); }
    QString ipGoBack() const override { return QStringLiteral("ಹಿಂದೆ ಹೋಗಿ"); }
    QString ipYesDelete() const override { return QStringLiteral("ಹೌದು, ಅಳಿಸಿ"); }
    QString ipDeleted(const QString& name) const override { return name + QStringLiteral(" ಅಳಿಸಲಾಗಿದೆ"); }
    QString ipDiscardTitle() const override { return QStringLiteral("ಬದಲಾವಣೆಗಳನ್ನು ತ್ಯಜಿಸಬೇಕೇ?"); }
    // The ending after the name means "to", so the caller passes the name alone, without a case
    // ending.
    QString ipDiscardText(const QString& name) const override {
        return name + QStringLiteral(" ಗೆ ಮಾಡಿದ ನಿಮ್ಮ ಬದಲಾವಣೆಗಳನ್ನು ಉಳಿಸಲಾಗಿಲ್ಲ.");
    }
    QString ipKeepEditing() const override { return QStringLiteral("ಬದಲಿಸುವುದನ್ನು ಮುಂದುವರಿಸಿ"); }
    QString ipDiscard() const override { return QStringLiteral("ತ್ಯಜಿಸಿ"); }
    // Can take the place of a name in the joined sentences: ipDeleted would then read "ಈ ಐಟಂ
    // ಅಳಿಸಲಾಗಿದೆ".
    QString ipThisItem() const override { return QStringLiteral("ಈ ಐಟಂ"); }
    QString ipPriceCancelledTitle() const override { return QStringLiteral("ಕಾಯುತ್ತಿದ್ದ ಬೆಲೆ ರದ್ದಾಗಿದೆ"); }
    // Covers the case where a new selling price was waiting for the current stock to run out and a
    // change by hand cancelled it. btPendingSwitch of the Kannada CatAdminTexts describes that
    // same waiting state, so the terms for it should stay close.
    QString ipPriceCancelledText(const QString& name) const override {
        return name + QStringLiteral(
                          " ನ ಹೊಸ ಮಾರಾಟ ಬೆಲೆ ಈಗಿನ ಸ್ಟಾಕ್ ನಂತರ ಪ್ರಾರಂಭವಾಗಲು ಕಾಯುತ್ತಿತ್ತು. ನೀವು ಬೆಲೆಯನ್ನು ಕೈಯಾರೆ "
                          "ಬದಲಿಸಿದ್ದರಿಂದ ಆ ಕಾಯುತ್ತಿದ್ದ ಬೆಲೆ ರದ್ದಾಯಿತು.");
    }
    QString ipOk() const override { return QStringLiteral("ಸರಿ"); }
    // Quantity and unit come last, after the stock phrase: "ಸಕ್ಕರೆ", "5", "kg" give "ಸಕ್ಕರೆ:
    // ಸ್ಟಾಕ್ನಲ್ಲಿ 5 kg".
    QString ipInStockNotice(const QString& name, const QString& qty, const QString& unit) const override {
        return name + QStringLiteral(": ಸ್ಟಾಕ್ನಲ್ಲಿ ") + qty + kSp + unit;
    }
    QString ipItemNumber() const override { return QStringLiteral("ಐಟಂ ಸಂಖ್ಯೆ"); }
    // The word holds an invisible zero-width non-joiner after its second letter group, which keeps
    // the next consonant from being drawn as a joined form. Retyping the word can lose it without
    // any visible change in some editors.
    QString ipBarcode() const override { return QStringLiteral("ಬಾರ್‌ಕೋಡ್"); }
    QString ipNone() const override { return QStringLiteral("ಇಲ್ಲ"); }
    QString ipSellingPrice() const override { return QStringLiteral("ಮಾರಾಟ ಬೆಲೆ"); }
    // The sign comes from the literal and the amount from the caller: price "40" and unit "kg"
    // give "₹40 ಪ್ರತಿ kg".
    QString ipPricePer(const QString& price, const QString& unit) const override {
        return QStringLiteral("₹") + price + QStringLiteral(" ಪ್ರತಿ ") + unit;
    }
    // Here too a zero-width non-joiner sits between the loanword and its ending, so copy the text
    // whole when editing.
    QString ipInStock() const override { return QStringLiteral("ಸ್ಟಾಕ್‌ನಲ್ಲಿ"); }
    QString ipLowAlert() const override { return QStringLiteral("ಕಡಿಮೆ ಸ್ಟಾಕ್ ಎಚ್ಚರಿಕೆ"); }
    QString ipCategory() const override { return QStringLiteral("ವರ್ಗ"); }
    QString ipNamed() const override { return QStringLiteral("ಹೆಸರು"); }
    QString ipUnit() const override { return QStringLiteral("ಘಟಕ"); }
    QString ipStockIn() const override { return QStringLiteral("ಸ್ಟಾಕ್ ಸೇರಿಸಿ"); }
    QString ipReduce() const override { return QStringLiteral("ಸ್ಟಾಕ್ ಕಡಿಮೆ ಮಾಡಿ"); }
    QString ipCorrect() const override { return QStringLiteral("ಸ್ಟಾಕ್ ಸರಿಪಡಿಸಿ"); }
    QString ipDelete() const override { return QStringLiteral("ಐಟಂ ಅಳಿಸಿ"); }
    QString ipProductName() const override { return QStringLiteral("ವಸ್ತುವಿನ ಹೆಸರು"); }
    QString ipBarcodeOptional() const override {
        // The bracketed word marks the field as not required, as in ipWhatIsIt and ipOpeningStock;
        // keep the three alike.
        return QStringLiteral("ಬಾರ್‌ಕೋಡ್ (ಬೇಕಿದ್ದರೆ)");
    }
    QString ipWhatIsIt() const override { return QStringLiteral("ಇದು ಏನು? (ಬೇಕಿದ್ದರೆ)"); }
    // For a place where the amount stands elsewhere: "kg" gives "₹ ಪ್ರತಿ kg".
    QString ipRupeePer(const QString& unit) const override { return QStringLiteral("₹ ಪ್ರತಿ ") + unit; }
    QString ipSave() const override { return QStringLiteral("ಉಳಿಸಿ"); }
    QString ipSaving() const override { return QStringLiteral("ಉಳಿಸಲಾಗುತ್ತಿದೆ..."); }
    QString ipCancel() const override { return QStringLiteral("ರದ್ದುಮಾಡಿ"); }
    QString ipAddItem() const override { return QStringLiteral("ವಸ್ತು ಸೇರಿಸಿ"); }
    QString ipScanHint() const override {
        return QStringLiteral(
            "USB ಸ್ಕ್ಯಾನರ್ ಅಥವಾ ಸಂಪರ್ಕಿತ ಫೋನ್‌ನಿಂದ ಸ್ಕ್ಯಾನ್ ಮಾಡಿ");
    }
    QString ipSackLine() const override { return QStringLiteral("ಚೀಲದ ಮೇಲೆ ಬರೆದಿರುವುದು"); }
    QString ipOpeningStock() const override { return QStringLiteral("ಆರಂಭಿಕ ಸ್ಟಾಕ್ (ಬೇಕಿದ್ದರೆ)"); }
    QString ipQuantity() const override { return QStringLiteral("ಪ್ರಮಾಣ"); }
    QString ipPurchasePrice() const override { return QStringLiteral("ಖರೀದಿ ಬೆಲೆ"); }
    QString ipBelowCost() const override { return QStringLiteral("ಖರೀದಿ ಬೆಲೆಗಿಂತ ಕಡಿಮೆಗೆ ಮಾರಲಾಗುತ್ತಿದೆ"); }
    // Ends with the words of ipStockIn, so the two belong together when that action is renamed:
    // "ಸಕ್ಕರೆ" gives "ಬದಲಿಗೆ ಸಕ್ಕರೆ ಗೆ ಸ್ಟಾಕ್ ಸೇರಿಸಿ".
    QString ipStockInInstead(const QString& name) const override {
        return QStringLiteral("ಬದಲಿಗೆ ") + name + QStringLiteral(" ಗೆ ಸ್ಟಾಕ್ ಸೇರಿಸಿ");
    }
    QString ipBringBack(const QString& name) const override { return name + QStringLiteral(" ಅನ್ನು ಮರಳಿ ತನ್ನಿ"); }
    // The possessive ending is set after the name with a space, as in ipPriceCancelledText, so the
    // caller can pass the same bare name to both.
    QString ipBringBackWaiting(const QString& name) const override {
        return name + QStringLiteral(" ನ ಬದಲಾವಣೆಗಳು ಸರ್ವರ್ಗೆ ಕಳುಹಿಸಲು ಕಾಯುತ್ತಿವೆ. ಸ್ವಲ್ಪ ಸಮಯದಲ್ಲಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
};

}  // namespace

// Makes a fresh set without a parent and hands it over; nothing in this source file deletes it.
CatItemTexts* newCatItemTextsKn() { return new CatItemTextsKn; }

}  // namespace tavelko
