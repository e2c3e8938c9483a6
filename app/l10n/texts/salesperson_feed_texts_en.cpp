// SalespersonFeedTexts in English.
#include "l10n/texts/salesperson_feed_texts.h"

namespace tavelko {
namespace {

// Supplies the English wording of the live feed: ages, the low-item counts of a shop, the card of
// a tapped pin, and the map's controls, notes and legend. Counts pass through this helper, which
// prints plain digits without grouping. The caller picks the right method, for example minutes or
// hours, and nothing here converts one unit into another. Some texts quote button names or
// describe what the map shows, so they must be kept in step with the labels and with the map.
QString n(qint64 v) { return QString::number(v); }

class SalespersonFeedTextsEn final : public SalespersonFeedTexts {
public:
    SalespersonFeedTextsEn() : SalespersonFeedTexts(AppLanguage::En) {}

    QString sfJustNow() const override { return QStringLiteral("just now"); }
    // "min" fits every count, so no plural choice is made; the same holds for "h" in sfHoursAgo.
    QString sfMinutesAgo(qint64 v) const override { return n(v) + QStringLiteral(" min ago"); }
    QString sfHoursAgo(qint64 v) const override { return n(v) + QStringLiteral(" h ago"); }
    QString sfDaysAgo(qint64 v) const override {
        // "day" does change with the count, so pluralIsOne picks the form while the number is
        // printed either way: 3 gives "3 days ago".
        return n(v) + (pluralIsOne(v) ? QStringLiteral(" day ago") : QStringLiteral(" days ago"));
    }

    QString lmNothingLow() const override { return QStringLiteral("nothing low"); }
    QString lmItemsLow(qint64 v) const override {
        // Compares with 1 directly instead of asking pluralIsOne. Zero takes the second branch and
        // reads "0 items low", so a caller that wants "nothing low" must call lmNothingLow itself.
        return v == 1 ? QStringLiteral("1 item low") : n(v) + QStringLiteral(" items low");
    }
    QString lmYourSavedPoint() const override { return QStringLiteral("Your saved point"); }

    QString lmClose() const override { return QStringLiteral("Close"); }
    QString lmNothingLowNow() const override { return QStringLiteral("Nothing is low right now"); }
    // Both parts are finished text, so the distance brings its own unit: "2 items low" and "1.4
    // km" give "2 items low · 1.4 km from you".
    QString lmFromYou(const QString& what, const QString& distance) const override {
        return what + QStringLiteral(" · ") + distance + QStringLiteral(" from you");
    }
    // Ends with a colon and a space because the value is meant to follow directly;
    // lmSellsYourCategories is built the same way.
    QString lmLatestLow() const override { return QStringLiteral("Latest low: "); }
    QString lmSellsYourCategories() const override { return QStringLiteral("Sells your categories: "); }
    QString lmOpenList() const override { return QStringLiteral("Open list"); }
    QString lmRoute() const override { return QStringLiteral("Route"); }
    // Mentions the buttons by name in plain text, so a change to lmOpenList or lmRoute must be
    // repeated here.
    QString lmCardHelp() const override {
        return QStringLiteral(
            "Open list shows every low item with its alert level and has the Quote restock button. Route opens "
            "your maps app.");
    }

    QString lmRetry() const override { return QStringLiteral("Retry"); }
    QString lmChangeArea() const override { return QStringLiteral("Change area"); }
    QString lmZoomIn() const override { return QStringLiteral("Zoom in"); }
    QString lmZoomOut() const override { return QStringLiteral("Zoom out"); }
    // Tells the user that the cut applies to the map alone: with 200 it names the nearest 200
    // shops and points to the list for the rest.
    QString lmCutNote(qint64 v) const override {
        return QStringLiteral("Showing the nearest ") + n(v) +
               QStringLiteral(" shops on the map. The list has all of them.");
    }
    // Puts the map's rules into words: which shops appear, why a green pin may have no number, and
    // why grey shops have no name and can't be clicked. If one of those rules changes, this text
    // has to change with it.
    QString lmExplain() const override {
        return QStringLiteral(
            "The map and the list show the same shops. Only shops that sell at least one of your subscribed "
            "categories and share their low stock are shown. A green pin with no number has nothing low right now. "
            "Grey shops are outside your coverage but would match: no name, no details, not clickable until your "
            "coverage reaches them. Other shops are not shown at all.");
    }
    QString lmYou() const override { return QStringLiteral("You"); }
    // Takes whole kilometres and adds the unit itself, so 5 gives "Your 5 km coverage".
    QString lmCoverage(qint64 km) const override {
        return QStringLiteral("Your ") + n(km) + QStringLiteral(" km coverage");
    }
    QString lmInsideWide() const override {
        return QStringLiteral("Shop in your area that sells your categories, click for details");
    }
    QString lmOutsideWide() const override {
        return QStringLiteral("Outside your area, would match your categories, locked and unnamed");
    }
    // The narrow legend texts are shorter and say "tap" where lmInsideWide says "click", but they
    // describe the same two kinds of shop.
    QString lmInsideNarrow() const override { return QStringLiteral("Sells your categories, tap"); }
    QString lmOutsideNarrow() const override { return QStringLiteral("Outside your area, would match, locked"); }
};

}  // namespace

// Creates a separate object on every call, with no parent passed, and leaves it to the caller.
SalespersonFeedTexts* newSalespersonFeedTextsEn() { return new SalespersonFeedTextsEn(); }

}  // namespace tavelko
