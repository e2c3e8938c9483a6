// RestockTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/restock_texts.h"

namespace tavelko {
namespace {

// Gives the restock offer screens their Kannada wording, from the waiting banner through the
// accept and decline dialogs to the final result. newRestockTextsKn() creates the object, and
// callers reach the texts through virtual calls on RestockTexts. Nothing is cached and no fields
// are added, so a text depends only on the arguments of its call. Where Kannada changes a word
// with the number, the method picks between two forms; elsewhere arguments are joined to fixed
// phrases in Kannada word order, which can differ from the parameter order.
QString n(qint64 v) { return QString::number(v); }

// Local to this source, like n() above it; other code can create it only through the factory at
// the end.
class RestockTextsKn final : public RestockTexts {
public:
    // The language given to the base class has to match the wording below, since the object is
    // identified to the base by this value alone.
    RestockTextsKn() : RestockTexts(AppLanguage::Kn) {}

    QString rsRefusedAccept() const override {
        return QStringLiteral("ಸರ್ವರ್ ನಿಮ್ಮ ಉತ್ತರವನ್ನು ತೆಗೆದುಕೊಳ್ಳಲಿಲ್ಲ, ಆದ್ದರಿಂದ ಯಾವುದೇ ಸ್ಟಾಕ್ ಸೇರಿಲ್ಲ. ನೀವು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಬಹುದು.");
    }
    // Leaves out the remark about stock that rsRefusedAccept() makes, because a decline would not
    // have added any.
    QString rsRefusedDecline() const override {
        return QStringLiteral("ಸರ್ವರ್ ನಿಮ್ಮ ಉತ್ತರವನ್ನು ತೆಗೆದುಕೊಳ್ಳಲಿಲ್ಲ. ನೀವು ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಬಹುದು.");
    }
    // Two facts must stay in this text: the answer is kept until the phone is online, and stock
    // changes only once the server has it. The two adjacent literals form one string, so the space
    // before the first closing quote is what separates the words.
    QString rsPendingAccept() const override {
        return QStringLiteral(
            "ಕಳುಹಿಸಲು ಕಾಯುತ್ತಿದೆ. ನಿಮ್ಮ ಉತ್ತರ ಉಳಿದಿದೆ ಮತ್ತು ಫೋನ್ ಆನ್ಲೈನ್ ಆದಾಗ ಹೋಗುತ್ತದೆ. ಸರ್ವರ್ಗೆ ತಲುಪಿದ ನಂತರ ಸ್ಟಾಕ್ "
            "ಬದಲಾಗುತ್ತದೆ.");
    }
    QString rsPendingDecline() const override {
        return QStringLiteral("ಕಳುಹಿಸಲು ಕಾಯುತ್ತಿದೆ. ನಿಮ್ಮ ಉತ್ತರ ಉಳಿದಿದೆ ಮತ್ತು ಫೋನ್ ಆನ್ಲೈನ್ ಆದಾಗ ಹೋಗುತ್ತದೆ.");
    }
    // States that stock was added, so it fits a settled accept and not one that is still waiting,
    // which has rsPendingAccept().
    QString rsSettledAccepted() const override { return QStringLiteral("ಸ್ವೀಕರಿಸಲಾಗಿದೆ. ಸ್ಟಾಕ್ ಸೇರಿಸಲಾಗಿದೆ."); }
    QString rsSettledDeclined() const override { return QStringLiteral("ತಿರಸ್ಕರಿಸಲಾಗಿದೆ."); }
    // The five rsNotAccepted texts end alike with "ಏನನ್ನೂ ಸೇರಿಸಲಿಲ್ಲ.", after a cause of their
    // own. Keep that ending when rewording one, as it answers whether stock changed.
    QString rsNotAcceptedExpired() const override {
        return QStringLiteral("ನಿಮ್ಮ ಉತ್ತರ ಸರ್ವರ್ಗೆ ತಲುಪುವ ಮೊದಲು ಈ ಆಫರ್ನ ಅವಧಿ ಮುಗಿಯಿತು. ಏನನ್ನೂ ಸೇರಿಸಲಿಲ್ಲ.");
    }
    QString rsNotAcceptedCancelled() const override {
        return QStringLiteral("ಸೇಲ್ಸ್ಪರ್ಸನ್ ಈ ಆಫರ್ ಹಿಂಪಡೆದಿದ್ದಾರೆ. ಏನನ್ನೂ ಸೇರಿಸಲಿಲ್ಲ.");
    }
    QString rsNotAcceptedDeclined() const override {
        return QStringLiteral("ಈ ಆಫರ್ ಈಗಾಗಲೇ ತಿರಸ್ಕರಿಸಲ್ಪಟ್ಟಿತ್ತು. ಏನನ್ನೂ ಸೇರಿಸಲಿಲ್ಲ.");
    }
    QString rsNotAcceptedUnavailable() const override { return QStringLiteral("ಈ ಸೇಲ್ಸ್ಪರ್ಸನ್ ಈಗ ಲಭ್ಯವಿಲ್ಲ. ಏನನ್ನೂ ಸೇರಿಸಲಿಲ್ಲ."); }
    QString rsNotAcceptedNothingToAdd() const override {
        return QStringLiteral("ಈ ಐಟಂಗಳಲ್ಲಿ ಯಾವುದನ್ನೂ ಈಗ ಸೇರಿಸಲಾಗದು. ಏನನ್ನೂ ಸೇರಿಸಲಿಲ್ಲ.");
    }
    // Explains why the decline had no effect: the offer was accepted earlier. It makes no
    // statement about stock, as that accept may have added some.
    QString rsNotDeclinedAccepted() const override {
        return QStringLiteral("ಈ ಆಫರ್ ಈಗಾಗಲೇ ಸ್ವೀಕರಿಸಲ್ಪಟ್ಟಿತ್ತು, ಆದ್ದರಿಂದ ತಿರಸ್ಕರಿಸಲಿಲ್ಲ.");
    }
    QString rsNotDeclinedCancelled() const override { return QStringLiteral("ಸೇಲ್ಸ್ಪರ್ಸನ್ ಈ ಆಫರ್ ಅನ್ನು ಈಗಾಗಲೇ ಹಿಂಪಡೆದಿದ್ದರು."); }
    QString rsNotDeclinedExpired() const override { return QStringLiteral("ಈ ಆಫರ್ನ ಅವಧಿ ಈಗಾಗಲೇ ಮುಗಿದಿತ್ತು."); }
    // Names neither accepting nor declining, so it holds for both answers.
    QString rsServerHasAnswer() const override { return QStringLiteral("ಸರ್ವರ್ನಲ್ಲಿ ನಿಮ್ಮ ಉತ್ತರ ಇದೆ."); }
    QString rsChipPending() const override { return QStringLiteral("ಕಳುಹಿಸಲು ಕಾಯುತ್ತಿದೆ"); }
    QString rsChipRefused() const override { return QStringLiteral("ಕಳುಹಿಸಿಲ್ಲ"); }
    QString rsChipNew() const override { return QStringLiteral("ಹೊಸದು"); }
    QString rsChipAccepted() const override { return QStringLiteral("ಸ್ವೀಕರಿಸಲಾಗಿದೆ"); }
    QString rsChipDeclined() const override { return QStringLiteral("ತಿರಸ್ಕರಿಸಲಾಗಿದೆ"); }
    QString rsChipWithdrawn() const override { return QStringLiteral("ಹಿಂಪಡೆಯಲಾಗಿದೆ"); }
    QString rsChipExpired() const override { return QStringLiteral("ಅವಧಿ ಮುಗಿದಿದೆ"); }
    QString rsInboxTitle() const override { return QStringLiteral("ರೀಸ್ಟಾಕ್ ಆಫರ್ಗಳು"); }
    QString rsEmpty() const override { return QStringLiteral("ಯಾವುದೇ ರೀಸ್ಟಾಕ್ ಆಫರ್ ಇಲ್ಲ"); }
    QString rsASalesperson() const override { return QStringLiteral("ಒಬ್ಬ ಸೇಲ್ಸ್ಪರ್ಸನ್"); }
    // Noun and verb both change with the number: 1 gives "1 ರೀಸ್ಟಾಕ್ ಆಫರ್ ಕಾಯುತ್ತಿದೆ" and 4 gives
    // "4 ರೀಸ್ಟಾಕ್ ಆಫರ್ಗಳು ಕಾಯುತ್ತಿವೆ". The test is for exactly 1 because that digit is written
    // into the literal; zero takes the plural form.
    QString rsBannerWaiting(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 ರೀಸ್ಟಾಕ್ ಆಫರ್ ಕಾಯುತ್ತಿದೆ")
                          : n(count) + QStringLiteral(" ರೀಸ್ಟಾಕ್ ಆಫರ್ಗಳು ಕಾಯುತ್ತಿವೆ");
    }
    QString rsBannerWaitingSubtitle() const override {
        return QStringLiteral("ಸೇಲ್ಸ್ಪರ್ಸನ್ಗಳು ನಿಮ್ಮ ಕಡಿಮೆ ಐಟಂಗಳನ್ನು ರೀಸ್ಟಾಕ್ ಮಾಡಲು ಆಫರ್ ನೀಡಿದ್ದಾರೆ");
    }
    QString rsBannerPastSubtitle() const override { return QStringLiteral("ಹಿಂದಿನ ಆಫರ್ಗಳನ್ನು ನೋಡಿ"); }
    QString rsBannerOpen() const override { return QStringLiteral("ರೀಸ್ಟಾಕ್ ಕೋಟ್ಗಳನ್ನು ತೆರೆಯಿರಿ"); }
    QString rsOfferedBy() const override { return QStringLiteral("ಆಫರ್ ಕಳುಹಿಸಿದವರು"); }
    QString rsPhone() const override { return QStringLiteral("ಫೋನ್"); }
    QString rsPhotoLabel() const override { return QStringLiteral("ಸೇಲ್ಸ್ಪರ್ಸನ್ ಫೋಟೋ"); }
    QString rsPhotoUnavailable() const override { return QStringLiteral("ಫೋಟೋ ಈಗ ಲಭ್ಯವಿಲ್ಲ."); }
    QString rsPhotoNote() const override {
        return QStringLiteral("ಫೋಟೋ ನೀವು ನೋಡುತ್ತಿರುವವರೆಗೆ ಮಾತ್ರ ತೋರಿಸಲಾಗುತ್ತದೆ. ಇದನ್ನು ಈ ಫೋನ್ನಲ್ಲಿ ಉಳಿಸಲಾಗುವುದಿಲ್ಲ.");
    }
    QString rsHidePhoto() const override { return QStringLiteral("ಫೋಟೋ ಮರೆಮಾಡಿ"); }
    QString rsLoadingPhoto() const override { return QStringLiteral("ಫೋಟೋ ಲೋಡ್ ಆಗುತ್ತಿದೆ…"); }
    // Unlike rsPhotoUnavailable(), this names the cause and tells the user when to try again.
    QString rsPhotoOffline() const override { return QStringLiteral("ಇಂಟರ್ನೆಟ್ ಇಲ್ಲ. ಈ ಫೋನ್ ಆನ್ಲೈನ್ ಆದಾಗ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
    QString rsShowPhoto() const override { return QStringLiteral("ಫೋಟೋ ತೋರಿಸಿ"); }
    QString rsOfferTitle() const override { return QStringLiteral("ರೀಸ್ಟಾಕ್ ಆಫರ್"); }
    QString rsOfferMissing() const override { return QStringLiteral("ಈ ಆಫರ್ ಈಗ ಈ ಫೋನ್ನಲ್ಲಿ ಇಲ್ಲ."); }
    // The day goes in front because ವರೆಗೆ follows the word it belongs to. It stands as a separate
    // word, so the day text needs no case ending.
    QString rsOpenUntil(const QString& day) const override { return day + QStringLiteral(" ವರೆಗೆ ತೆರೆದಿದೆ"); }
    // The age must already carry its "ago": rsHoursAgo(2) gives "2 ಗಂಟೆಗಳ ಹಿಂದೆ", and the result
    // is "2 ಗಂಟೆಗಳ ಹಿಂದೆ ಆಫರ್ ನೀಡಲಾಗಿದೆ".
    QString rsOfferedAgo(const QString& age) const override { return age + QStringLiteral(" ಆಫರ್ ನೀಡಲಾಗಿದೆ"); }
    QString rsOfferExpired() const override { return QStringLiteral("ಈ ಆಫರ್ನ ಅವಧಿ ಮುಗಿದಿದೆ."); }
    QString rsLineAdded() const override { return QStringLiteral("ಸ್ಟಾಕ್ಗೆ ಸೇರಿಸಲಾಗಿದೆ"); }
    QString rsLineSkipped() const override { return QStringLiteral("ಬಿಟ್ಟುಬಿಡಲಾಗಿದೆ (ಐಟಂ ಆಫ್ ಆಗಿದೆ)"); }
    QString rsAcceptStock() const override { return QStringLiteral("ಸ್ಟಾಕ್ ಸ್ವೀಕರಿಸಿ"); }
    QString rsDecline() const override { return QStringLiteral("ತಿರಸ್ಕರಿಸಿ"); }
    QString rsAcceptTitle() const override { return QStringLiteral("ಈ ಸ್ಟಾಕ್ ಸ್ವೀಕರಿಸಬೇಕೇ?"); }
    // The items are the first parameter but follow the amount in the text, where ಮೌಲ್ಯದ links the
    // two as "goods worth this much". A caller that swaps them still compiles and gets a wrong
    // sentence. The second paragraph must keep both conditions, that the salesperson is present
    // with the goods and that accepting is final.
    QString rsAcceptText(const QString& items, const QString& amount) const override {
        return QStringLiteral("ಹೇಳಿದ ಬೆಲೆಗಳಲ್ಲಿ ") + amount + QStringLiteral(" ಮೌಲ್ಯದ ") + items +
               QStringLiteral(" ನಿಮ್ಮ ಸ್ಟಾಕ್ಗೆ ಸೇರಿಸಲಾಗುತ್ತದೆ. ನಿಮ್ಮ ಮಾರಾಟ ಬೆಲೆಗಳು ಹಾಗೆಯೇ ಇರುತ್ತವೆ.") + QStringLiteral("\n\n") +
               QStringLiteral(
                   "ಸೇಲ್ಸ್ಪರ್ಸನ್ ಈಗ ನಿಮ್ಮ ಮುಂದೆ ಇದ್ದು ಈ ಸ್ಟಾಕ್ ತಲುಪಿಸುತ್ತಿದ್ದರೆ ಮಾತ್ರ ಸ್ವೀಕರಿಸಿ. ಸ್ವೀಕರಿಸಿದ ನಂತರ ಅದು ನಿಮ್ಮ "
                   "ಸ್ಟಾಕ್ಗೆ ಸೇರುತ್ತದೆ ಮತ್ತು ಹಿಂತಿರುಗಿಸಲು ಸಾಧ್ಯವಿಲ್ಲ.");
    }
    QString rsCancel() const override { return QStringLiteral("ರದ್ದುಮಾಡಿ"); }
    QString rsProceed() const override { return QStringLiteral("ಮುಂದುವರಿಸಿ"); }
    // The polite ಅವರ stands apart from the sender's name, so any name fits without being
    // inflected. With "₹500" and "ಒಬ್ಬ ಸೇಲ್ಸ್ಪರ್ಸನ್" the text is "ಒಬ್ಬ ಸೇಲ್ಸ್ಪರ್ಸನ್ ಅವರ ₹500 ಆಫರ್
    // ತಿರಸ್ಕರಿಸಬೇಕೇ?".
    QString rsDeclineSummary(const QString& amount, const QString& from) const override {
        return from + QStringLiteral(" ಅವರ ") + amount + QStringLiteral(" ಆಫರ್ ತಿರಸ್ಕರಿಸಬೇಕೇ?");
    }
    QString rsDeclineTitle() const override { return QStringLiteral("ಈ ಆಫರ್ ತಿರಸ್ಕರಿಸಬೇಕೇ?"); }
    QString rsDeclineWhy() const override { return QStringLiteral("ನೀವು ಏಕೆ ತಿರಸ್ಕರಿಸುತ್ತಿದ್ದೀರಿ? ಒಂದನ್ನು ಆರಿಸಿ."); }
    QString rsReasonPriceTooHigh() const override { return QStringLiteral("ಬೆಲೆ ತುಂಬಾ ಹೆಚ್ಚು"); }
    QString rsReasonBoughtElsewhere() const override { return QStringLiteral("ಬೇರೆಡೆ ಖರೀದಿಸಿದೆ"); }
    QString rsReasonOutOfBudget() const override { return QStringLiteral("ಬಜೆಟ್ ಇಲ್ಲ"); }
    QString rsReasonOther() const override { return QStringLiteral("ಬೇರೆ ಕಾರಣ"); }
    // Tells the shop that only counts per reason are shown, never its name. The wording has to
    // stay in line with what salespersons actually see.
    QString rsDeclinePrivacy() const override {
        return QStringLiteral(
            "ಯಾವ ಕಾರಣವನ್ನು ಎಷ್ಟು ಅಂಗಡಿಗಳು ಹೇಳಿದವು ಎಂಬುದನ್ನು ಮಾತ್ರ ಸೇಲ್ಸ್ಪರ್ಸನ್ ನೋಡುತ್ತಾರೆ, ನಿಮ್ಮ ಅಂಗಡಿಯ ಹೆಸರನ್ನು ಎಂದಿಗೂ ಅಲ್ಲ.");
    }
    QString rsNotNow() const override { return QStringLiteral("ಈಗ ಬೇಡ"); }
    QString rsOnlyOwner() const override { return QStringLiteral("ರೀಸ್ಟಾಕ್ ಆಫರ್ಗೆ ಅಂಗಡಿಯ ಮಾಲೀಕರು ಮಾತ್ರ ಉತ್ತರಿಸಬಹುದು."); }
    // Confirms that the answer was saved, not that the server agreed to it; a refusal can still
    // follow.
    QString rsQueued() const override { return QStringLiteral("ಉಳಿಸಲಾಗಿದೆ. ಈ ಫೋನ್ ಆನ್ಲೈನ್ ಆದ ಕೂಡಲೇ ಸರ್ವರ್ಗೆ ಹೋಗುತ್ತದೆ."); }
    QString rsAlreadyPending() const override { return QStringLiteral("ನಿಮ್ಮ ಉತ್ತರ ಈಗಾಗಲೇ ದಾರಿಯಲ್ಲಿದೆ."); }
    QString rsNotAllowed() const override { return QStringLiteral("ಈ ಆಫರ್ಗೆ ಇನ್ನು ಉತ್ತರಿಸಲು ಸಾಧ್ಯವಿಲ್ಲ."); }
    QString rsJustNow() const override { return QStringLiteral("ಈಗಷ್ಟೇ"); }
    QString rsMinutesAgo(qint64 v) const override { return n(v) + QStringLiteral(" ನಿಮಿಷಗಳ ಹಿಂದೆ"); }
    QString rsHoursAgo(qint64 v) const override { return n(v) + QStringLiteral(" ಗಂಟೆಗಳ ಹಿಂದೆ"); }
    // The day word changes form: 1 gives "1 ದಿನದ ಹಿಂದೆ" and 3 gives "3 ದಿನಗಳ ಹಿಂದೆ". Both branches
    // print the number through n(), so the digit stays right for whatever values pluralIsOne()
    // accepts.
    QString rsDaysAgo(qint64 v) const override {
        return pluralIsOne(v) ? n(v) + QStringLiteral(" ದಿನದ ಹಿಂದೆ") : n(v) + QStringLiteral(" ದಿನಗಳ ಹಿಂದೆ");
    }
};

}  // namespace

// The class is hidden in the unnamed namespace, so this is the way to get one. No parent is passed
// and no pointer is kept, which leaves the caller to manage the object.
RestockTexts* newRestockTextsKn() { return new RestockTextsKn; }

}  // namespace tavelko
