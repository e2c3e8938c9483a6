// SalespersonOrdersTexts in Kannada, as a shop owner would say them.
#include "l10n/texts/salesperson_orders_texts.h"

namespace tavelko {
namespace {

// Supplies the Kannada wording for the list of sent quotes, a quote's page and the steps of
// withdrawing one. newSalespersonOrdersTextsKn hands out the set as the base type, and the caller
// picks the text for each status or outcome. A quote is "ದರ" and withdrawing it is a form of
// "ಹಿಂಪಡೆ" in all the related texts, so a change of term has to be made across the class. Values
// such as an age, a day or a shop's name open their sentences, with the fixed words after them.
class SalespersonOrdersTextsKn final : public SalespersonOrdersTexts {
public:
    SalespersonOrdersTextsKn() : SalespersonOrdersTexts(AppLanguage::Kn) {}

    QString roRefresh() const override { return QStringLiteral("ರಿಫ್ರೆಶ್ ಮಾಡಿ"); }
    QString roEmpty() const override {
        return QStringLiteral(
            "ಇನ್ನೂ ಯಾವ ದರವನ್ನೂ ಕಳುಹಿಸಿಲ್ಲ. ಲೈವ್ ಕಡಿಮೆ ಸ್ಟಾಕ್‌ನಲ್ಲಿ ಒಂದು ಅಂಗಡಿ ತೆರೆದು \"ಮರುಸ್ಟಾಕ್ ದರ ಕಳುಹಿಸಿ\" ಒತ್ತಿ ಒಂದನ್ನು ಕಳುಹಿಸಿ.");
    }
    QString roLoadMore() const override { return QStringLiteral("ಇನ್ನಷ್ಟು ತೋರಿಸಿ"); }
    // The noun takes a plural ending for all counts but 1: 1 gives "1 ಐಟಂ", while 0 gives "0
    // ಐಟಂಗಳು" and 4 gives "4 ಐಟಂಗಳು".
    QString roItems(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 ಐಟಂ") : QString::number(count) + QStringLiteral(" ಐಟಂಗಳು");
    }
    QString roSent(const QString& age) const override { return age + QStringLiteral(" ಕಳುಹಿಸಲಾಗಿದೆ"); }
    QString roStatusSent() const override { return QStringLiteral("ಕಳುಹಿಸಲಾಗಿದೆ"); }
    QString roStatusAccepted() const override { return QStringLiteral("ಒಪ್ಪಿಕೊಂಡಿದೆ"); }
    QString roStatusDeclined() const override { return QStringLiteral("ನಿರಾಕರಿಸಿದೆ"); }
    QString roStatusCancelled() const override { return QStringLiteral("ಹಿಂಪಡೆಯಲಾಗಿದೆ"); }
    QString roStatusExpired() const override { return QStringLiteral("ಅವಧಿ ಮುಗಿದಿದೆ"); }
    QString roQuote() const override { return QStringLiteral("ದರ"); }
    // This speaks only of the list, while roGone says the quote itself does not exist, so the two
    // should not be swapped.
    QString roMissing() const override { return QStringLiteral("ಈ ದರ ಈಗ ಪಟ್ಟಿಯಲ್ಲಿ ಇಲ್ಲ."); }
    // "12 Jan" gives "12 Jan ವರೆಗೆ ತೆರೆದಿದೆ." The day is inserted as it comes, so its month name
    // has to be put into Kannada by the caller.
    QString roOpenUntil(const QString& day) const override { return day + QStringLiteral(" ವರೆಗೆ ತೆರೆದಿದೆ."); }
    QString roWithdraw() const override { return QStringLiteral("ದರ ಹಿಂಪಡೆಯಿರಿ"); }
    QString roWithdrawing() const override { return QStringLiteral("ಹಿಂಪಡೆಯಲಾಗುತ್ತಿದೆ..."); }
    QString roWithdrawTitle() const override { return QStringLiteral("ಈ ದರವನ್ನು ಹಿಂಪಡೆಯಬೇಕೇ?"); }
    QString roWithdrawText(const QString& shopName) const override {
        return shopName + QStringLiteral(" ಇನ್ನು ಇದನ್ನು ಸ್ವೀಕರಿಸಲು ಸಾಧ್ಯವಿಲ್ಲ.");
    }
    QString roKeep() const override { return QStringLiteral("ಇರಲಿ"); }
    // The button repeats the verb of roWithdrawTitle, so the answer matches the question, and
    // roKeep is the reply that leaves the quote as it is.
    QString roWithdrawConfirm() const override { return QStringLiteral("ಹಿಂಪಡೆಯಿರಿ"); }
    QString roDone() const override { return QStringLiteral("ದರವನ್ನು ಹಿಂಪಡೆಯಲಾಗಿದೆ."); }
    QString roAlreadyDecided() const override {
        return QStringLiteral("ಈ ದರಕ್ಕೆ ಈಗಾಗಲೇ ಉತ್ತರ ಬಂದಿದೆ ಅಥವಾ ಅವಧಿ ಮುಗಿದಿದೆ, ಹಾಗಾಗಿ ಹಿಂಪಡೆಯಲು ಆಗುವುದಿಲ್ಲ.");
    }
    QString roGone() const override { return QStringLiteral("ಈ ದರ ಈಗ ಇಲ್ಲ."); }
    QString roOffline() const override { return QStringLiteral("ಸರ್ವರ್ ಸಿಗುತ್ತಿಲ್ಲ. ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
    QString roRateLimited() const override { return QStringLiteral("ತುಂಬಾ ವಿನಂತಿಗಳು. ಸ್ವಲ್ಪ ಹೊತ್ತಿನಲ್ಲಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
    QString roUnavailable() const override { return QStringLiteral("ನಮ್ಮ ಕಡೆಯಿಂದ ಏನೋ ತಪ್ಪಾಗಿದೆ. ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
    QString roNotSalesperson() const override { return QStringLiteral("ನಿಮ್ಮ ಮಾರಾಟಗಾರ ಪ್ರವೇಶ ಸಕ್ರಿಯವಾಗಿಲ್ಲ."); }
    QString roSessionEnded() const override { return QStringLiteral("ದಯವಿಟ್ಟು ಮತ್ತೆ ಸೈನ್ ಇನ್ ಆಗಿ."); }
    // This names the quote being withdrawn, while roWithdrawing is the shorter form without it;
    // both describe work still under way, so neither may stand in for roDone.
    QString roBusy() const override { return QStringLiteral("ಈ ದರವನ್ನು ಹಿಂಪಡೆಯಲಾಗುತ್ತಿದೆ..."); }
};

}  // namespace

SalespersonOrdersTexts* newSalespersonOrdersTextsKn() { return new SalespersonOrdersTextsKn(); }

}  // namespace tavelko
