#include "ui/salesperson/overview/overview_cards.h"

#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/overview_text.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/salesperson_overview_texts.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace tavelko {
namespace {

using Way = SalesLook::TrendWay;

Way compare(qint64 now, qint64 before) {
    if (now == before) return Way::Flat;
    return now > before ? Way::Good : Way::Bad;
}

template <class T>
Way compareOptional(const std::optional<T>& now, const std::optional<T>& before) {
    if (!now || !before) return Way::Flat;
    return compare(*now, *before);
}

// A shorter reply is better; a change under three minutes is no change.
Way replyWay(const std::optional<double>& now, const std::optional<double>& before) {
    if (!now || !before || std::abs(*now - *before) < 0.05) return Way::Flat;
    return *now > *before ? Way::Bad : Way::Good;
}

}  // namespace

std::vector<OverviewTile> summaryTiles(const AppLocalizations& texts, const SalespersonOverview& overview,
                                       std::optional<qint64> comparisonDays, bool wide) {
    const auto& t = texts.salespersonOverview();
    const OverviewSummary& s = overview.summary;
    std::vector<OverviewTile> tiles;
    tiles.push_back({t.ovTileSent(), QString::number(s.quotesSent),
                     countMovementNoteFor(texts, s.quotesSent, s.previousQuotesSent, comparisonDays),
                     compare(s.quotesSent, s.previousQuotesSent), QStringLiteral("ov-sent"),
                     QStringLiteral("ov-tile-sent")});
    if (s.acceptanceRatePercent) {
        const auto points = pointsMovementNote(texts, s.acceptanceRatePercent, s.previousAcceptanceRatePercent);
        const QString rate = QString::number(*s.acceptanceRatePercent) + QLatin1Char('%');
        OverviewTile tile{{},
                          {},
                          {},
                          compareOptional(s.acceptanceRatePercent, s.previousAcceptanceRatePercent),
                          QStringLiteral("ov-rate"),
                          QStringLiteral("ov-tile-rate")};
        if (wide) {
            const QString ofSent = t.ovPartOf(s.accepted, s.quotesSent);
            tile.label = t.ovTileRate();
            tile.value = rate;
            tile.note = points ? *points + QStringLiteral(", ") + ofSent : ofSent;
        } else {
            tile.label = t.ovTileAccepted();
            tile.value = QString::number(s.accepted) + QStringLiteral(", ") + rate;
            tile.note = points.value_or(QString());
        }
        tiles.push_back(std::move(tile));
    }
    tiles.push_back({wide ? t.ovTileAcceptedValue() : t.ovTileOrderValue(), formatRupeesWhole(s.acceptedValue),
                     valueMovementNote(texts, s.acceptedValue, s.previousAcceptedValue),
                     compare(s.acceptedValue, s.previousAcceptedValue), QStringLiteral("ov-value"),
                     QStringLiteral("ov-tile-value")});
    if (wide && s.averageAcceptedQuote) {
        tiles.push_back({t.ovTileAverage(), formatRupeesWhole(*s.averageAcceptedQuote),
                         s.previousAverageAcceptedQuote
                             ? valueMovementNote(texts, *s.averageAcceptedQuote, *s.previousAverageAcceptedQuote)
                             : QString(),
                         compareOptional(s.averageAcceptedQuote, s.previousAverageAcceptedQuote),
                         QStringLiteral("ov-average"), QStringLiteral("ov-tile-average")});
    }
    if (wide && s.averageReplyHours) {
        tiles.push_back({t.ovTileReply(), durationText(texts, *s.averageReplyHours),
                         replyMovementNote(texts, s.averageReplyHours, s.previousAverageReplyHours).value_or(QString()),
                         replyWay(s.averageReplyHours, s.previousAverageReplyHours), QStringLiteral("ov-reply"),
                         QStringLiteral("ov-tile-reply")});
    }
    OverviewTile ordered{wide ? t.ovTileShopsThatOrdered() : t.ovTileShopsOrdered(),
                         t.ovPartOf(s.shopsOrdered, s.shopsQuoted),
                         countMovementNote(texts, s.shopsOrdered, s.previousShopsOrdered),
                         compare(s.shopsOrdered, s.previousShopsOrdered),
                         QStringLiteral("ov-ordered"),
                         QStringLiteral("ov-tile-ordered")};
    if (wide && s.shopsStopped >= 1) {
        ordered.note = t.ovStoppedOrdering(s.shopsStopped);
        ordered.way = Way::Warn;
    }
    tiles.push_back(std::move(ordered));
    return tiles;
}

QVariantList tileList(const std::vector<OverviewTile>& tiles) {
    QVariantList out;
    for (const OverviewTile& tile : tiles) {
        out.push_back(QVariantMap{{QStringLiteral("label"), tile.label},
                                  {QStringLiteral("value"), tile.value},
                                  {QStringLiteral("note"), tile.note},
                                  {QStringLiteral("way"), int(tile.way)},
                                  {QStringLiteral("valueKey"), tile.valueKey},
                                  {QStringLiteral("tileKey"), tile.tileKey}});
    }
    return out;
}

std::vector<int> dateTickIndices(int days, qreal width) {
    std::vector<int> ticks;
    if (days <= 0) return ticks;
    const int labels = std::clamp(int(std::floor(width / 90)), 2, 6);
    const int step = std::max(1, int(std::ceil(qreal(days - 1) / (labels - 1))));
    for (int i = 0; i < days; i += step) ticks.push_back(i);
    if (ticks.back() != days - 1) {
        const qreal room = width / days * (days - 1 - ticks.back());
        if (room < OverviewLook::kTickWidth && ticks.size() > 1) ticks.pop_back();
        ticks.push_back(days - 1);
    }
    return ticks;
}

qreal OverviewLook::dayGap(qreal slot, bool wide) { return std::min(wide ? 6.0 : 10.0, 0.3 * slot); }

QVariantList OverviewLook::dateTicks(int days, qreal width) {
    QVariantList out;
    for (const int index : dateTickIndices(days, width)) {
        qreal x = 0;
        int align = 0;
        if (index == 0) {
            align = -1;
        } else if (index == days - 1) {
            x = width - kTickWidth;
            align = 1;
        } else {
            x = std::clamp(width / days * (index + 0.5) - kTickWidth / 2, 0.0, std::max(0.0, width - kTickWidth));
        }
        out.push_back(
            QVariantMap{{QStringLiteral("index"), index}, {QStringLiteral("x"), x}, {QStringLiteral("align"), align}});
    }
    return out;
}

qreal OverviewLook::barHeight(qreal height, qreal sent, qreal maxSent) {
    if (sent <= 0 || maxSent <= 0) return 0;
    return height * std::min(1.0, sent / maxSent);
}

qreal OverviewLook::partHeight(qreal barHeight, qreal count, qreal accepted, qreal waiting, qreal notAccepted) {
    const qreal all = accepted + waiting + notAccepted;
    if (all <= 0 || count <= 0) return 0;
    return barHeight * count / all;
}

}  // namespace tavelko
