// SalespersonLiveTexts in English.
#include "l10n/texts/salesperson_live_texts.h"

namespace tavelko {
namespace {

// Supplies the English wording for the live low-stock screen: its buttons, its empty state, the
// location prompts and the lines with counts. newSalespersonLiveTextsEn returns the set as the
// abstract base type, so the screen's code does not depend on the language. Sentences with values
// are joined in English word order from the arguments, with numbers turned to plain digits by n.
// The methods only read their arguments and the shared separator kDot.
QString n(qint64 v) { return QString::number(v); }
// Built during static initialization, so slLatestLow must not be called from another file's static
// initializers, which may run earlier.
const QString kDot = QStringLiteral(" · ");

// No Q_OBJECT is needed here: the base's meta-object lists the invokable methods, and a call
// through it reaches these overrides by virtual dispatch. Leaving out one of the base's pure
// methods makes the class abstract, and the factory then fails to compile.
class SalespersonLiveTextsEn final : public SalespersonLiveTexts {
public:
    SalespersonLiveTextsEn() : SalespersonLiveTexts(AppLanguage::En) {}

    QString slRefresh() const override { return QStringLiteral("Refresh"); }
    QString slChangeArea() const override { return QStringLiteral("Change area"); }
    QString slLoadMore() const override { return QStringLiteral("Load more"); }
    QString slEmpty() const override { return QStringLiteral("No shop in your area has low stock right now."); }
    QString slEmptyHint() const override { return QStringLiteral("Pull down to check again."); }
    QString slEmptyWiden() const override { return QStringLiteral("Change your coverage"); }
    QString slRecent() const override { return QStringLiteral("Recent"); }
    QString slNearest() const override { return QStringLiteral("Nearest"); }
    // This is a promise to the user, so code that stores the position or uses it for something
    // else would make the text untrue.
    QString slAskText() const override {
        return QStringLiteral(
            "Show distance to shops? Your position is used only to measure distance. It is never saved.");
    }
    QString slUseMyLocation() const override { return QStringLiteral("Use my location"); }
    QString slNotNow() const override { return QStringLiteral("Not now"); }
    // Here the permission is refused for this app alone, while slOffText covers location being off
    // for the whole phone; the user has to change a different setting in each case.
    QString slBlockedText() const override {
        return QStringLiteral("Distance is off: location is blocked for this app.");
    }
    QString slOffText() const override {
        return QStringLiteral("Distance is off: location is switched off on this phone.");
    }
    QString slOpenSettings() const override { return QStringLiteral("Open settings"); }
    QString slFindingText() const override {
        return QStringLiteral("Finding your position… Distances appear when it is found.");
    }
    QString slNoFixText() const override { return QStringLiteral("Distance unavailable: no position came in time."); }
    QString slTryAgain() const override { return QStringLiteral("Try again"); }
    QString slUpdated(const QString& time) const override {
        return QStringLiteral("Updated ") + time + QStringLiteral(".");
    }
    // All three arguments are qint64, so the compiler won't notice a swap. With 12, 5 and 3 the
    // text is "12 shops in your 5 km area sell your categories, 3 have low stock."
    QString slWideSummary(qint64 matching, qint64 radiusKm, qint64 low) const override {
        return n(matching) + QStringLiteral(" shops in your ") + n(radiusKm) +
               QStringLiteral(" km area sell your categories, ") + n(low) + QStringLiteral(" have low stock.");
    }
    QString slNarrowSummary(qint64 matching, qint64 radiusKm, qint64 low) const override {
        return n(matching) + QStringLiteral(" matching shops in ") + n(radiusKm) + QStringLiteral(" km, ") + n(low) +
               QStringLiteral(" with low stock");
    }
    QString slItemsLow(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 item low") : n(count) + QStringLiteral(" items low");
    }
    QString slShopsLow(qint64 count) const override {
        return n(count) +
               (pluralIsOne(count) ? QStringLiteral(" shop with low stock") : QStringLiteral(" shops with low stock"));
    }
    // "Rice", "Grocery" and "5 min ago" give "Latest low: Rice · Grocery · 5 min ago". An empty
    // part would leave its separator standing.
    QString slLatestLow(const QString& product, const QString& category, const QString& age) const override {
        return QStringLiteral("Latest low: ") + product + kDot + category + kDot + age;
    }
    QString slRouteTo(const QString& shop) const override { return QStringLiteral("Route to ") + shop; }
};

}  // namespace

SalespersonLiveTexts* newSalespersonLiveTextsEn() { return new SalespersonLiveTextsEn(); }

}  // namespace tavelko
