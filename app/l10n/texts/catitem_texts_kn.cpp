// Kannada: Texts of the item page and of the add-item sheet. Hindi and Kannada put the item's name
// first where their sentences need it.
#include "l10n/app_localizations.h"

namespace tavelko {

namespace {
const QString kSp = QStringLiteral(" ");
}  // namespace

QString AppLocalizationsKn::ipItem() const { return QStringLiteral("ಐಟಂ"); }
QString AppLocalizationsKn::ipEditItem() const { return QStringLiteral("ಐಟಂ ಬದಲಿಸಿ"); }
QString AppLocalizationsKn::ipEdit() const { return QStringLiteral("ಬದಲಿಸಿ"); }
QString AppLocalizationsKn::ipGone() const { return QStringLiteral("ಈ ಐಟಂ ಈಗ ಈ ಸಾಧನದಲ್ಲಿ ಇಲ್ಲ."); }
QString AppLocalizationsKn::ipRemoved(const QString& name) const {
    return name + QStringLiteral(" ಅಳಿಸಲಾಗಿದೆ. ಇದು ಬಿಲ್ ಅಥವಾ ಹುಡುಕಾಟದಲ್ಲಿ ಇಲ್ಲ.");
}
QString AppLocalizationsKn::ipWaiting() const {
    return QStringLiteral("ಈ ಐಟಂನ ಬದಲಾವಣೆಗಳು ಸರ್ವರ್ಗೆ ಕಳುಹಿಸಲು ಕಾಯುತ್ತಿವೆ. ಅವು ಕಳುಹಿಸಲ್ಪಟ್ಟ ನಂತರ ಸ್ವಲ್ಪ ಸಮಯದಲ್ಲಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}
QString AppLocalizationsKn::ipOnBill(const QString& name) const {
    return name + QStringLiteral(" ಈಗಿನ ಬಿಲ್ನಲ್ಲಿ ಇದೆ. ಮೊದಲು ಅದನ್ನು ಬಿಲ್ನಿಂದ ತೆಗೆಯಿರಿ, ನಂತರ ಅಳಿಸಿ.");
}
QString AppLocalizationsKn::ipDeleteTitle(const QString& name) const { return name + QStringLiteral(" ಅನ್ನು ಅಳಿಸಬೇಕೇ?"); }
QString AppLocalizationsKn::ipNothingLeft() const { return QStringLiteral("ಸ್ಟಾಕ್ನಲ್ಲಿ ಏನೂ ಉಳಿದಿಲ್ಲ."); }
QString AppLocalizationsKn::ipLeftInStock(const QString& qty, const QString& unit) const {
    return QStringLiteral("ಸ್ಟಾಕ್ನಲ್ಲಿ ") + qty + kSp + unit + QStringLiteral(" ಉಳಿದಿದೆ.");
}
QString AppLocalizationsKn::ipDeleteExplain() const {
    return QStringLiteral("ಇದು ಪಟ್ಟಿಯಿಂದ ಮತ್ತು ಹುಡುಕಾಟದಿಂದ ಮಾಯವಾಗುತ್ತದೆ. ಇದರ ಸ್ಟಾಕ್ ಮತ್ತು ಇತಿಹಾಸವನ್ನು ಉಳಿಸಿಕೊಳ್ಳಲಾಗುತ್ತದೆ.");
}
QString AppLocalizationsKn::ipNoBarcodeBack() const {
    return QStringLiteral("ಈ ಐಟಂಗೆ ಬಾರ್ಕೋಡ್ ಇಲ್ಲ, ಆದ್ದರಿಂದ ಅದನ್ನು ಆ್ಯಪ್ನಿಂದ ಮರಳಿ ತರಲು ಸಾಧ್ಯವಿಲ್ಲ.");
}
QString AppLocalizationsKn::ipBarcodeBack() const { return QStringLiteral("ಅದನ್ನು ಮರಳಿ ತರಲು ಅದೇ ಬಾರ್ಕೋಡ್ ಇರುವ ಐಟಂ ಸೇರಿಸಿ."); }
QString AppLocalizationsKn::ipGoBack() const { return QStringLiteral("ಹಿಂದೆ ಹೋಗಿ"); }
QString AppLocalizationsKn::ipYesDelete() const { return QStringLiteral("ಹೌದು, ಅಳಿಸಿ"); }
QString AppLocalizationsKn::ipDeleted(const QString& name) const { return name + QStringLiteral(" ಅಳಿಸಲಾಗಿದೆ"); }
QString AppLocalizationsKn::ipDiscardTitle() const { return QStringLiteral("ಬದಲಾವಣೆಗಳನ್ನು ತ್ಯಜಿಸಬೇಕೇ?"); }
QString AppLocalizationsKn::ipDiscardText(const QString& name) const {
    return name + QStringLiteral(" ಗೆ ಮಾಡಿದ ನಿಮ್ಮ ಬದಲಾವಣೆಗಳನ್ನು ಉಳಿಸಲಾಗಿಲ್ಲ.");
}
QString AppLocalizationsKn::ipKeepEditing() const { return QStringLiteral("ಬದಲಿಸುವುದನ್ನು ಮುಂದುವರಿಸಿ"); }
QString AppLocalizationsKn::ipDiscard() const { return QStringLiteral("ತ್ಯಜಿಸಿ"); }
QString AppLocalizationsKn::ipThisItem() const { return QStringLiteral("ಈ ಐಟಂ"); }
QString AppLocalizationsKn::ipPriceCancelledTitle() const { return QStringLiteral("ಕಾಯುತ್ತಿದ್ದ ಬೆಲೆ ರದ್ದಾಗಿದೆ"); }
QString AppLocalizationsKn::ipPriceCancelledText(const QString& name) const {
    return name + QStringLiteral(
                      " ನ ಹೊಸ ಮಾರಾಟ ಬೆಲೆ ಈಗಿನ ಸ್ಟಾಕ್ ನಂತರ ಪ್ರಾರಂಭವಾಗಲು ಕಾಯುತ್ತಿತ್ತು. ನೀವು ಬೆಲೆಯನ್ನು ಕೈಯಾರೆ "
                      "ಬದಲಿಸಿದ್ದರಿಂದ ಆ ಕಾಯುತ್ತಿದ್ದ ಬೆಲೆ ರದ್ದಾಯಿತು.");
}
QString AppLocalizationsKn::ipOk() const { return QStringLiteral("ಸರಿ"); }
QString AppLocalizationsKn::ipInStockNotice(const QString& name, const QString& qty, const QString& unit) const {
    return name + QStringLiteral(": ಸ್ಟಾಕ್ನಲ್ಲಿ ") + qty + kSp + unit;
}
QString AppLocalizationsKn::ipItemNumber() const { return QStringLiteral("ಐಟಂ ಸಂಖ್ಯೆ"); }
QString AppLocalizationsKn::ipBarcode() const { return QStringLiteral("ಬಾರ್‌ಕೋಡ್"); }
QString AppLocalizationsKn::ipNone() const { return QStringLiteral("ಇಲ್ಲ"); }
QString AppLocalizationsKn::ipSellingPrice() const { return QStringLiteral("ಮಾರಾಟ ಬೆಲೆ"); }
QString AppLocalizationsKn::ipPricePer(const QString& price, const QString& unit) const {
    return QStringLiteral("₹") + price + QStringLiteral(" ಪ್ರತಿ ") + unit;
}
QString AppLocalizationsKn::ipInStock() const { return QStringLiteral("ಸ್ಟಾಕ್‌ನಲ್ಲಿ"); }
QString AppLocalizationsKn::ipLowAlert() const { return QStringLiteral("ಕಡಿಮೆ ಸ್ಟಾಕ್ ಎಚ್ಚರಿಕೆ"); }
QString AppLocalizationsKn::ipCategory() const { return QStringLiteral("ವರ್ಗ"); }
QString AppLocalizationsKn::ipNamed() const { return QStringLiteral("ಹೆಸರು"); }
QString AppLocalizationsKn::ipUnit() const { return QStringLiteral("ಘಟಕ"); }
QString AppLocalizationsKn::ipStockIn() const { return QStringLiteral("ಸ್ಟಾಕ್ ಸೇರಿಸಿ"); }
QString AppLocalizationsKn::ipReduce() const { return QStringLiteral("ಸ್ಟಾಕ್ ಕಡಿಮೆ ಮಾಡಿ"); }
QString AppLocalizationsKn::ipCorrect() const { return QStringLiteral("ಸ್ಟಾಕ್ ಸರಿಪಡಿಸಿ"); }
QString AppLocalizationsKn::ipDelete() const { return QStringLiteral("ಐಟಂ ಅಳಿಸಿ"); }
QString AppLocalizationsKn::ipProductName() const { return QStringLiteral("ವಸ್ತುವಿನ ಹೆಸರು"); }
QString AppLocalizationsKn::ipBarcodeOptional() const {
    return QStringLiteral("ಬಾರ್‌ಕೋಡ್ (ಬೇಕಿದ್ದರೆ)");
}
QString AppLocalizationsKn::ipWhatIsIt() const { return QStringLiteral("ಇದು ಏನು? (ಬೇಕಿದ್ದರೆ)"); }
QString AppLocalizationsKn::ipRupeePer(const QString& unit) const { return QStringLiteral("₹ ಪ್ರತಿ ") + unit; }
QString AppLocalizationsKn::ipSave() const { return QStringLiteral("ಉಳಿಸಿ"); }
QString AppLocalizationsKn::ipSaving() const { return QStringLiteral("ಉಳಿಸಲಾಗುತ್ತಿದೆ..."); }
QString AppLocalizationsKn::ipCancel() const { return QStringLiteral("ರದ್ದುಮಾಡಿ"); }
QString AppLocalizationsKn::ipAddItem() const { return QStringLiteral("ವಸ್ತು ಸೇರಿಸಿ"); }
QString AppLocalizationsKn::ipScanHint() const {
    return QStringLiteral(
        "USB ಸ್ಕ್ಯಾನರ್ ಅಥವಾ ಸಂಪರ್ಕಿತ ಫೋನ್‌ನಿಂದ ಸ್ಕ್ಯಾನ್ ಮಾಡಿ");
}
QString AppLocalizationsKn::ipSackLine() const { return QStringLiteral("ಚೀಲದ ಮೇಲೆ ಬರೆದಿರುವುದು"); }
QString AppLocalizationsKn::ipOpeningStock() const { return QStringLiteral("ಆರಂಭಿಕ ಸ್ಟಾಕ್ (ಬೇಕಿದ್ದರೆ)"); }
QString AppLocalizationsKn::ipQuantity() const { return QStringLiteral("ಪ್ರಮಾಣ"); }
QString AppLocalizationsKn::ipPurchasePrice() const { return QStringLiteral("ಖರೀದಿ ಬೆಲೆ"); }
QString AppLocalizationsKn::ipBelowCost() const { return QStringLiteral("ಖರೀದಿ ಬೆಲೆಗಿಂತ ಕಡಿಮೆಗೆ ಮಾರಲಾಗುತ್ತಿದೆ"); }
QString AppLocalizationsKn::ipStockInInstead(const QString& name) const {
    return QStringLiteral("ಬದಲಿಗೆ ") + name + QStringLiteral(" ಗೆ ಸ್ಟಾಕ್ ಸೇರಿಸಿ");
}
QString AppLocalizationsKn::ipBringBack(const QString& name) const { return name + QStringLiteral(" ಅನ್ನು ಮರಳಿ ತನ್ನಿ"); }
QString AppLocalizationsKn::ipBringBackWaiting(const QString& name) const {
    return name + QStringLiteral(" ನ ಬದಲಾವಣೆಗಳು ಸರ್ವರ್ಗೆ ಕಳುಹಿಸಲು ಕಾಯುತ್ತಿವೆ. ಸ್ವಲ್ಪ ಸಮಯದಲ್ಲಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
}

}  // namespace tavelko
