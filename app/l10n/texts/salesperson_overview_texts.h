#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the salesperson's overview figures: the notes that compare a figure with the
// period before, and durations.
class SalespersonOverviewTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    Q_INVOKABLE virtual QString ovSameAsBefore() const = 0;
    Q_INVOKABLE virtual QString ovFewerThanBefore(qint64 n) const = 0;
    Q_INVOKABLE virtual QString ovMoreThanBefore(qint64 n) const = 0;
    // Against the window of `days` days before.
    Q_INVOKABLE virtual QString ovFewerThanLastDays(qint64 n, qint64 days) const = 0;
    Q_INVOKABLE virtual QString ovMoreThanLastDays(qint64 n, qint64 days) const = 0;
    Q_INVOKABLE virtual QString ovNothingBefore() const = 0;
    Q_INVOKABLE virtual QString ovPercentDown(qint64 n) const = 0;
    Q_INVOKABLE virtual QString ovPercentUp(qint64 n) const = 0;
    Q_INVOKABLE virtual QString ovPointsDown(qint64 n) const = 0;
    Q_INVOKABLE virtual QString ovPointsUp(qint64 n) const = 0;
    // A duration text followed by the word.
    Q_INVOKABLE virtual QString ovFaster(const QString& duration) const = 0;
    Q_INVOKABLE virtual QString ovSlower(const QString& duration) const = 0;
    // A number already written with its one decimal.
    Q_INVOKABLE virtual QString ovDays(const QString& number) const = 0;
    Q_INVOKABLE virtual QString ovHours(const QString& number) const = 0;

    // The overview screen.
    Q_INVOKABLE virtual QString ovTitle() const = 0;
    Q_INVOKABLE virtual QString ovAreaSubtitle() const = 0;
    // The period's bounds, already written as dates; with the salesperson's name before them.
    Q_INVOKABLE virtual QString ovRange(const QString& from, const QString& to) const = 0;
    Q_INVOKABLE virtual QString ovNamedRange(const QString& name, const QString& from, const QString& to) const = 0;
    Q_INVOKABLE virtual QString ovRefresh() const = 0;
    Q_INVOKABLE virtual QString ovSectionSummary() const = 0;
    Q_INVOKABLE virtual QString ovSectionArea() const = 0;
    Q_INVOKABLE virtual QString ovSectionShops() const = 0;
    Q_INVOKABLE virtual QString ovChipToday() const = 0;
    Q_INVOKABLE virtual QString ovChipDays7() const = 0;
    Q_INVOKABLE virtual QString ovChipDays30() const = 0;
    Q_INVOKABLE virtual QString ovChipThisMonth() const = 0;
    Q_INVOKABLE virtual QString ovChipCustom() const = 0;
    // A period's short name, shown in card headers.
    Q_INVOKABLE virtual QString ovPeriodToday() const = 0;
    Q_INVOKABLE virtual QString ovPeriodDays7() const = 0;
    Q_INVOKABLE virtual QString ovPeriodDays30() const = 0;
    Q_INVOKABLE virtual QString ovPeriodThisMonth() const = 0;
    Q_INVOKABLE virtual QString ovPeriodCustom(const QString& from, const QString& to) const = 0;
    Q_INVOKABLE virtual QString ovWaitingBanner(qint64 quotes) const = 0;
    Q_INVOKABLE virtual QString ovNoQuotes() const = 0;
    // `time` is the updated time already written.
    Q_INVOKABLE virtual QString ovUpdatedShort(const QString& time) const = 0;
    Q_INVOKABLE virtual QString ovUpdatedLong(const QString& time) const = 0;
    // A picked period cut to its last 92 days; `to` already written as a date.
    Q_INVOKABLE virtual QString ovCutTo92(const QString& to) const = 0;

    // The figure tiles.
    Q_INVOKABLE virtual QString ovTileSent() const = 0;
    Q_INVOKABLE virtual QString ovTileRate() const = 0;
    Q_INVOKABLE virtual QString ovTileAccepted() const = 0;
    Q_INVOKABLE virtual QString ovTileAcceptedValue() const = 0;
    Q_INVOKABLE virtual QString ovTileOrderValue() const = 0;
    Q_INVOKABLE virtual QString ovTileAverage() const = 0;
    Q_INVOKABLE virtual QString ovTileReply() const = 0;
    Q_INVOKABLE virtual QString ovTileShopsThatOrdered() const = 0;
    Q_INVOKABLE virtual QString ovTileShopsOrdered() const = 0;
    // "3 of 10": a part of a whole.
    Q_INVOKABLE virtual QString ovPartOf(qint64 part, qint64 whole) const = 0;
    Q_INVOKABLE virtual QString ovStoppedOrdering(qint64 shops) const = 0;

    // The quote cards.
    Q_INVOKABLE virtual QString ovQuotesTitle() const = 0;
    Q_INVOKABLE virtual QString ovAccepted() const = 0;
    Q_INVOKABLE virtual QString ovWaiting() const = 0;
    Q_INVOKABLE virtual QString ovNotAccepted() const = 0;
    Q_INVOKABLE virtual QString ovQuotesPerDay() const = 0;
    Q_INVOKABLE virtual QString ovWholeBarSent() const = 0;
    Q_INVOKABLE virtual QString ovWholeBarSentShort() const = 0;
    // One day's bar: `date` already written, then its counts.
    Q_INVOKABLE virtual QString ovDayTip(const QString& date, qint64 sent, qint64 accepted, qint64 waiting,
                                         qint64 notAccepted) const = 0;
    Q_INVOKABLE virtual QString ovFollowUpTitle() const = 0;
    Q_INVOKABLE virtual QString ovFollowUpNote() const = 0;
    // A waiting quote: its total and how long ago it was sent, both already written.
    Q_INVOKABLE virtual QString ovFollowUpLine(const QString& money, const QString& ago) const = 0;
    Q_INVOKABLE virtual QString ovOpenQuote() const = 0;
};

// The set of each language, one file each.
SalespersonOverviewTexts* newSalespersonOverviewTextsEn();
SalespersonOverviewTexts* newSalespersonOverviewTextsHi();
SalespersonOverviewTexts* newSalespersonOverviewTextsKn();

}  // namespace tavelko
