// SalespersonCardsTexts in Kannada, as a shop owner would say them.
#include "l10n/texts/salesperson_cards_texts.h"

namespace tavelko {
namespace {

// Turns counts and ready-made phrases into the Kannada wording of a salesperson's cards: declined
// offers, top and stopped shops, the shop table, products sold and shortages in the area. Methods
// with arguments join fixed pieces around the values in Kannada word order, which often differs
// from the argument order. Numbers go through this helper, which prints plain ASCII digits with no
// grouping, so 1234567 stays "1234567". Where a noun changes with its count, pluralIsOne picks the
// form. No method stores anything, so they can be called in any order, and the factory at the end
// is the way to get an instance.
QString n(qint64 v) { return QString::number(v); }

class SalespersonCardsTextsKn final : public SalespersonCardsTexts {
public:
    // The tag must match the language of the strings below. The plural choices call pluralIsOne
    // with the count alone, so no call names the language.
    SalespersonCardsTextsKn() : SalespersonCardsTexts(AppLanguage::Kn) {}

    QString ocQuotes(qint64 v) const override {
        return n(v) + (pluralIsOne(v) ? QStringLiteral(" ಕೋಟೇಶನ್") : QStringLiteral(" ಕೋಟೇಶನ್ಗಳು"));
    }
    // Also supplies the shop count inside ocSortedByValue and ocShopsAbout, so a change of wording
    // here shows in those two as well.
    QString ocShops(qint64 v) const override {
        return n(v) + (pluralIsOne(v) ? QStringLiteral(" ಅಂಗಡಿ") : QStringLiteral(" ಅಂಗಡಿಗಳು"));
    }
    QString ocNone() const override { return QStringLiteral("ಇಲ್ಲ"); }

    QString ocDeclineTitle() const override { return QStringLiteral("ಆಫರ್ಗಳನ್ನು ಏಕೆ ಒಪ್ಪಲಿಲ್ಲ"); }
    QString ocReasonPriceTooHigh() const override { return QStringLiteral("ಬೆಲೆ ತುಂಬಾ ಹೆಚ್ಚು"); }
    QString ocReasonBoughtElsewhere() const override { return QStringLiteral("ಬೇರೆಡೆ ಖರೀದಿಸಿದೆ"); }
    QString ocReasonOutOfBudget() const override { return QStringLiteral("ಬಜೆಟ್ ಇಲ್ಲ"); }
    QString ocReasonOther() const override { return QStringLiteral("ಬೇರೆ ಕಾರಣ"); }
    // For a decline that came with no reason. ocReasonOther differs: there a reason exists, but it
    // is none of the named ones.
    QString ocReasonNone() const override { return QStringLiteral("ಕಾರಣ ತಿಳಿಸಿಲ್ಲ"); }
    // The days are printed before the total, the reverse of the argument order. Both are qint64,
    // so swapped arguments still compile: total 5 and days 30 must read "ಕಳೆದ 30 ದಿನಗಳಲ್ಲಿ 5
    // ತಿರಸ್ಕೃತ".
    QString ocDeclinedInLastDays(qint64 total, qint64 days) const override {
        return QStringLiteral("ಕಳೆದ ") + n(days) + QStringLiteral(" ದಿನಗಳಲ್ಲಿ ") + n(total) + QStringLiteral(" ತಿರಸ್ಕೃತ");
    }
    // Makes two promises to the reader: shop names are never shown here, and figures appear only
    // from 3 declined offers on. The 3 is part of the text, so it must be edited by hand if that
    // minimum changes.
    QString ocDeclinePrivacy() const override {
        return QStringLiteral("ಇಲ್ಲಿ ಅಂಗಡಿಗಳ ಹೆಸರು ಎಂದಿಗೂ ತೋರಿಸುವುದಿಲ್ಲ. ಕನಿಷ್ಠ 3 ಆಫರ್ಗಳು ತಿರಸ್ಕೃತವಾದಾಗ ಮಾತ್ರ ತೋರಿಸಲಾಗುತ್ತದೆ.");
    }

    QString ocTopShopsTitle() const override {
        return QStringLiteral(
            "ಆರ್ಡರ್‌ಗಳಲ್ಲಿ ಮುಂದಿರುವ ಅಂಗಡಿಗಳು");
    }
    // Only the order count decides the noun form. The rate is a whole percent, printed as given: 4
    // orders at 80 read "4 ಆರ್ಡರ್ಗಳು, 80% ಒಪ್ಪಿದೆ".
    QString ocOrdersAccepted(qint64 orders, qint64 rate) const override {
        return n(orders) + (pluralIsOne(orders) ? QStringLiteral(" ಆರ್ಡರ್") : QStringLiteral(" ಆರ್ಡರ್ಗಳು")) +
               QStringLiteral(", ") + n(rate) + QStringLiteral("% ಒಪ್ಪಿದೆ");
    }
    QString ocStoppedTitle() const override { return QStringLiteral("ಆರ್ಡರ್ ನಿಲ್ಲಿಸಿದ ಅಂಗಡಿಗಳು"); }
    // The age arrives already worded and goes last, so it must read well straight after "ಕೊನೆಯ
    // ಆರ್ಡರ್ ".
    QString ocLastOrder(const QString& ago) const override { return QStringLiteral("ಕೊನೆಯ ಆರ್ಡರ್ ") + ago; }

    QString ocShopsTitle() const override { return QStringLiteral("ಅಂಗಡಿಗಳು"); }
    QString ocSortedByValue(qint64 shops) const override {
        return QStringLiteral("ಆರ್ಡರ್ ಮೊತ್ತದ ಕ್ರಮದಲ್ಲಿ, ") + ocShops(shops);
    }
    QString ocColShop() const override { return QStringLiteral("ಅಂಗಡಿ"); }
    QString ocColQuotes() const override { return QStringLiteral("ಕೋಟೇಶನ್‌ಗಳು"); }
    QString ocColAccepted() const override { return QStringLiteral("ಒಪ್ಪಿದವು"); }
    QString ocColRate() const override { return QStringLiteral("ದರ"); }
    QString ocColOrderValue() const override { return QStringLiteral("ಆರ್ಡರ್ ಮೊತ್ತ"); }
    QString ocColLastOrder() const override { return QStringLiteral("ಕೊನೆಯ ಆರ್ಡರ್"); }
    QString ocColStatus() const override { return QStringLiteral("ಸ್ಥಿತಿ"); }
    QString ocStatusReplyDue() const override { return QStringLiteral("ಉತ್ತರ ಬಾಕಿ"); }
    QString ocStatusActive() const override { return QStringLiteral("ಸಕ್ರಿಯ"); }
    QString ocStatusStopped() const override { return QStringLiteral("ನಿಂತಿದೆ"); }
    // Says there is no order, whereas ocStatusStopped says that ordering has ceased. The caller
    // chooses between them.
    QString ocStatusNoOrder() const override { return QStringLiteral("ಆರ್ಡರ್ ಇಲ್ಲ"); }
    QString ocShowingFirstShops(qint64 shops) const override {
        return QStringLiteral("ಮೊದಲ ") + n(shops) + QStringLiteral(" ಅಂಗಡಿಗಳನ್ನು ತೋರಿಸಲಾಗಿದೆ.");
    }

    QString ocProductsTitle() const override { return QStringLiteral("ನಾನು ಮಾರಿದ ಉತ್ಪನ್ನಗಳು"); }
    QString ocByQuantity() const override { return QStringLiteral("ಪ್ರಮಾಣ"); }
    QString ocByValue() const override { return QStringLiteral("ಮೊತ್ತ"); }
    QString ocOtherItems() const override { return QStringLiteral("ಇತರ ಸಾಮಗ್ರಿಗಳು"); }
    QString ocFromAcceptedOnly() const override {
        return QStringLiteral("ಒಪ್ಪಿದ ಕೋಟೇಶನ್‌ಗಳಿಂದ ಮಾತ್ರ.");
    }

    QString ocAreaTitleWide() const override { return QStringLiteral("ಈಗ ನನ್ನ ಪ್ರದೇಶದಲ್ಲಿ ಕೊರತೆ"); }
    QString ocAreaTitle() const override { return QStringLiteral("ನನ್ನ ಪ್ರದೇಶದಲ್ಲಿ ಕೊರತೆ"); }
    QString ocShopsShort() const override { return QStringLiteral("ಕೊರತೆಯ ಅಂಗಡಿಗಳು"); }
    QString ocAreaEmpty() const override { return QStringLiteral("ನಿಮ್ಮ ಪ್ರದೇಶದ ಯಾವ ಅಂಗಡಿಯಲ್ಲೂ ಈಗ ನಿಮ್ಮ ಸಾಮಗ್ರಿಗಳ ಕೊರತೆ ಇಲ್ಲ."); }
    // Kannada says "out of the total" first, so the second argument is printed first: shown 10 of
    // total 42 starts with "42 ರಲ್ಲಿ" and then names the biggest 10.
    QString ocAreaCut(qint64 shown, qint64 total) const override {
        return n(total) + QStringLiteral(" ರಲ್ಲಿ ಅತಿ ದೊಡ್ಡ ") + n(shown) + QStringLiteral(" ಸಾಮಗ್ರಿಗಳನ್ನು ತೋರಿಸಲಾಗಿದೆ.");
    }
    // Explains that an amount is what a shop needs to get back to its low-stock level, not what it
    // has left.
    QString ocAreaAmounts() const override {
        return QStringLiteral("ಪ್ರತಿ ಅಂಗಡಿ ತನ್ನ ಕಡಿಮೆ-ಸ್ಟಾಕ್ ಮಟ್ಟಕ್ಕೆ ಮರಳಲು ಬೇಕಾದ ಪ್ರಮಾಣವನ್ನು ಇಲ್ಲಿ ತೋರಿಸಲಾಗಿದೆ.");
    }
    QString ocAreaShareWide() const override {
        return QStringLiteral(
            "ಅಂಗಡಿಗಳು ತಮ್ಮ ಕಡಿಮೆ ಸ್ಟಾಕ್ ಸಾಮಗ್ರಿಗಳನ್ನು ಮಾತ್ರ ನಿಮ್ಮೊಂದಿಗೆ ಹಂಚಿಕೊಳ್ಳುತ್ತವೆ, ಮಾರಾಟ ಅಥವಾ ಲಾಭವನ್ನು ಎಂದಿಗೂ ಅಲ್ಲ.");
    }
    // Makes the same promise as ocAreaShareWide, in two sentences instead of one: shops share
    // low-stock items, not sales or profit. Change both together.
    QString ocAreaShare() const override {
        return QStringLiteral(
            "ಅಂಗಡಿಗಳು ತಮ್ಮ ಕಡಿಮೆ ಸ್ಟಾಕ್ ಸಾಮಗ್ರಿಗಳನ್ನು ಮಾತ್ರ ನಿಮ್ಮೊಂದಿಗೆ ಹಂಚಿಕೊಳ್ಳುತ್ತವೆ. ಅವುಗಳ ಮಾರಾಟ "
            "ಅಥವಾ ಲಾಭವನ್ನು ನೀವು ನೋಡಲಾಗುವುದಿಲ್ಲ.");
    }
    QString ocAllItems() const override { return QStringLiteral("ಎಲ್ಲ ಸಾಮಗ್ರಿಗಳು"); }
    QString ocShopsShortNow() const override { return QStringLiteral("ಈಗ ಕೊರತೆಯ ಅಂಗಡಿಗಳು"); }
    // The larger group comes first here too: 3 shops of 8 nearby read "8 ರಲ್ಲಿ 3".
    QString ocShopsOfNearby(qint64 shops, qint64 nearby) const override {
        return n(nearby) + QStringLiteral(" ರಲ್ಲಿ ") + n(shops);
    }
    QString ocOnItemsYouSupply(qint64 items) const override {
        // The case ending for "on" is part of the noun, so singular and plural each need their own
        // full ending. For 5 items the plural branch gives "ನೀವು ಪೂರೈಸುವ 5 ಸಾಮಗ್ರಿಗಳಲ್ಲಿ".
        return QStringLiteral("ನೀವು ಪೂರೈಸುವ ") +
               (pluralIsOne(items) ? n(items) + QStringLiteral(" ಸಾಮಗ್ರಿಯಲ್ಲಿ") : n(items) + QStringLiteral(" ಸಾಮಗ್ರಿಗಳಲ್ಲಿ"));
    }
    QString ocBiggestGap() const override { return QStringLiteral("ಅತಿ ದೊಡ್ಡ ಕೊರತೆ"); }
    QString ocAbout(const QString& quantity) const override { return QStringLiteral("ಸುಮಾರು ") + quantity; }
    // The quantity is finished text, unit included if one is wanted: 4 shops and "12 kg" give "4
    // ಅಂಗಡಿಗಳು, ಸುಮಾರು 12 kg".
    QString ocShopsAbout(qint64 shops, const QString& quantity) const override {
        return ocShops(shops) + QStringLiteral(", ಸುಮಾರು ") + quantity;
    }
};

}  // namespace

// Each call creates a new object with no parent passed and keeps no pointer to it, so its lifetime
// is up to the caller. The class is local to this source file and can't be constructed elsewhere
// by name.
SalespersonCardsTexts* newSalespersonCardsTextsKn() { return new SalespersonCardsTextsKn; }

}  // namespace tavelko
