// SalespersonOverviewTexts in English.
#include "l10n/texts/salesperson_overview_texts.h"

namespace tavelko {
namespace {

// Builds the English wording of the salesperson's overview figures, some texts fixed and some
// joined from numbers, dates and durations. Callers reach it through
// newSalespersonOverviewTextsEn, which returns the implementation under its abstract type, so
// nothing outside can depend on the class itself. Counts pass through one helper that writes plain
// digits without grouping, 1500 as "1500", while dates, money and durations arrive as finished
// text and are only put in place. The named range, the custom period and the long update notice
// reuse shorter texts of the same object. No method here changes state, so calls can come in any
// order.
QString n(qint64 v) { return QString::number(v); }

// Each text is pure virtual in the base, so leaving one out keeps this class abstract and the
// `new` in the factory stops compiling. Q_OBJECT is not needed here: the base declares the methods
// Q_INVOKABLE, and a call by name through its meta-object still lands on these overrides by
// virtual dispatch.
class SalespersonOverviewTextsEn final : public SalespersonOverviewTexts {
public:
    SalespersonOverviewTextsEn() : SalespersonOverviewTexts(AppLanguage::En) {}

    QString ovSameAsBefore() const override { return QStringLiteral("Same as before"); }
    // The parameter is `v` where the base says `n`, because a parameter called `n` would hide the
    // helper n(). The word carries the direction, so `v` is expected as a plain amount: 3 gives "3
    // fewer than before", while -3 would keep its minus sign.
    QString ovFewerThanBefore(qint64 v) const override { return n(v) + QStringLiteral(" fewer than before"); }
    QString ovMoreThanBefore(qint64 v) const override { return n(v) + QStringLiteral(" more than before"); }
    // The amount comes first, then the window: (3, 7) gives "3 fewer than last 7 days". Both are
    // qint64, so swapped arguments would compile and print a wrong sentence.
    QString ovFewerThanLastDays(qint64 v, qint64 days) const override {
        return n(v) + QStringLiteral(" fewer than last ") + n(days) + QStringLiteral(" days");
    }
    QString ovMoreThanLastDays(qint64 v, qint64 days) const override {
        return n(v) + QStringLiteral(" more than last ") + n(days) + QStringLiteral(" days");
    }
    QString ovNothingBefore() const override { return QStringLiteral("Nothing in the period before"); }
    QString ovPercentDown(qint64 v) const override { return n(v) + QStringLiteral("% down"); }
    QString ovPercentUp(qint64 v) const override { return n(v) + QStringLiteral("% up"); }
    // Points are the plain difference of two percentages: 60% to 50% is 10 points down, but about
    // 17% down as a relative change. That is why points and percent have separate wordings.
    QString ovPointsDown(qint64 v) const override { return n(v) + QStringLiteral(" points down"); }
    QString ovPointsUp(qint64 v) const override { return n(v) + QStringLiteral(" points up"); }
    // `d` must bring its own unit, since only the word is added: the result of ovHours("2.5")
    // becomes "2.5 hours faster".
    QString ovFaster(const QString& d) const override { return d + QStringLiteral(" faster"); }
    QString ovSlower(const QString& d) const override { return d + QStringLiteral(" slower"); }
    QString ovDays(const QString& v) const override { return v + QStringLiteral(" days"); }
    QString ovHours(const QString& v) const override { return v + QStringLiteral(" hours"); }
    QString ovTitle() const override { return QStringLiteral("Overview"); }
    QString ovAreaSubtitle() const override {
        return QStringLiteral("Demand in my area, from shop stock levels, updated live");
    }
    // ovNamedRange and ovPeriodCustom are built on this text, so a change of wording here shows in
    // all three.
    QString ovRange(const QString& from, const QString& to) const override {
        return from + QStringLiteral(" to ") + to;
    }
    QString ovNamedRange(const QString& name, const QString& from, const QString& to) const override {
        return name + QStringLiteral(", ") + ovRange(from, to);
    }
    QString ovRefresh() const override { return QStringLiteral("Refresh"); }
    QString ovSectionSummary() const override { return QStringLiteral("Summary"); }
    QString ovSectionArea() const override { return QStringLiteral("Area demand"); }
    QString ovSectionShops() const override { return QStringLiteral("Shops"); }
    QString ovChipToday() const override { return QStringLiteral("Today"); }
    QString ovChipDays7() const override { return QStringLiteral("7 days"); }
    QString ovChipDays30() const override { return QStringLiteral("30 days"); }
    QString ovChipThisMonth() const override { return QStringLiteral("This month"); }
    QString ovChipCustom() const override { return QStringLiteral("Custom"); }
    QString ovPeriodToday() const override { return QStringLiteral("Today"); }
    QString ovPeriodDays7() const override { return QStringLiteral("last 7 days"); }
    QString ovPeriodDays30() const override { return QStringLiteral("last 30 days"); }
    QString ovPeriodThisMonth() const override { return QStringLiteral("This month"); }
    QString ovPeriodCustom(const QString& from, const QString& to) const override { return ovRange(from, to); }
    // Only the noun and its number depend on the count; the ending is shared. The 3 is part of the
    // text, here and in ovFollowUpNote, so a new waiting limit has to be written in both and in
    // the other languages.
    QString ovWaitingBanner(qint64 v) const override {
        return (pluralIsOne(v) ? QStringLiteral("1 quote") : n(v) + QStringLiteral(" quotes")) +
               QStringLiteral(" waiting 3 or more days");
    }
    QString ovNoQuotes() const override { return QStringLiteral("No quotes were sent in this period."); }
    QString ovUpdatedShort(const QString& t) const override {
        return QStringLiteral("Updated ") + t + QStringLiteral(" from shop stock data");
    }
    // The short text ends without a full stop, so the added part begins with one. Ending the short
    // text with a stop would double it here.
    QString ovUpdatedLong(const QString& t) const override {
        return ovUpdatedShort(t) + QStringLiteral(". Order value counts accepted quotes only.");
    }
    // The limit is written twice in the sentence and is not passed in, so it has to agree with the
    // limit the caller cuts to.
    QString ovCutTo92(const QString& to) const override {
        return QStringLiteral("The longest period is 92 days. Showing the 92 days up to ") + to + QStringLiteral(".");
    }
    QString ovTileSent() const override { return QStringLiteral("Quotes sent"); }
    QString ovTileRate() const override { return QStringLiteral("Acceptance rate"); }
    QString ovTileAccepted() const override { return QStringLiteral("Accepted"); }
    QString ovTileAcceptedValue() const override { return QStringLiteral("Accepted value"); }
    QString ovTileOrderValue() const override { return QStringLiteral("Order value"); }
    QString ovTileAverage() const override { return QStringLiteral("Average accepted quote"); }
    QString ovTileReply() const override { return QStringLiteral("Average reply time"); }
    QString ovTileShopsThatOrdered() const override { return QStringLiteral("Shops that ordered"); }
    QString ovTileShopsOrdered() const override { return QStringLiteral("Shops ordered"); }
    QString ovPartOf(qint64 part, qint64 whole) const override { return n(part) + QStringLiteral(" of ") + n(whole); }
    QString ovStoppedOrdering(qint64 v) const override { return n(v) + QStringLiteral(" stopped ordering"); }
    QString ovQuotesTitle() const override { return QStringLiteral("Quotes"); }
    QString ovAccepted() const override { return QStringLiteral("Accepted"); }
    QString ovWaiting() const override { return QStringLiteral("Waiting"); }
    QString ovNotAccepted() const override { return QStringLiteral("Not accepted"); }
    QString ovQuotesPerDay() const override { return QStringLiteral("Quotes per day"); }
    QString ovWholeBarSent() const override { return QStringLiteral("whole bar = quotes sent"); }
    QString ovWholeBarSentShort() const override { return QStringLiteral("whole bar = sent"); }
    // The four counts share one type and are told apart by order alone: 10, 4, 5, 1 reads "sent
    // 10, accepted 4, waiting 5, not accepted 1" after the date. They are printed as given, with
    // no check that the parts add up to the sent count.
    QString ovDayTip(const QString& date, qint64 sent, qint64 accepted, qint64 waiting,
                     qint64 notAccepted) const override {
        return date + QStringLiteral(": sent ") + n(sent) + QStringLiteral(", accepted ") + n(accepted) +
               QStringLiteral(", waiting ") + n(waiting) + QStringLiteral(", not accepted ") + n(notAccepted);
    }
    QString ovFollowUpTitle() const override { return QStringLiteral("Follow up"); }
    QString ovFollowUpNote() const override { return QStringLiteral("no reply in 3 or more days"); }
    QString ovFollowUpLine(const QString& money, const QString& ago) const override {
        return QStringLiteral("Quote ") + money + QStringLiteral(", sent ") + ago;
    }
    QString ovOpenQuote() const override { return QStringLiteral("Open quote"); }
};

}  // namespace

// Each call creates a new object and nothing here keeps the pointer, so its lifetime is up to
// whoever receives it.
SalespersonOverviewTexts* newSalespersonOverviewTextsEn() { return new SalespersonOverviewTextsEn(); }

}  // namespace tavelko
