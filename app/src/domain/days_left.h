#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace tavelko {

// One running-out row of the server's outlook board: the stock the forecast was made for
// (milli-units), the sales a day, and the days left as a text with one decimal.
struct RunningOutItem {
    QString shopProductId;
    QString productName;
    qint64 stock = 0;
    QString perDay;
    std::optional<QString> daysLeft;
    bool operator==(const RunningOutItem&) const = default;
};

// How a days-left figure is drawn; the names are also the badge's keys.
enum class DaysLeftLook { none, out, underOne, soon, fine };

// "none", "out", "underOne", "soon", "fine".
QString daysLeftLookName(DaysLeftLook look);

// Whole days of a one-decimal days text ("6.9" gives 6); nothing when it does not read.
std::optional<qint64> wholeDays(const QString& daysLeft);

// The look of a figure judged for `boardStock`: nothing to show without a text or when the
// device's own stock has moved away from the forecast's; out when the forecast's stock is
// gone; otherwise by the days: under 1.0, 1.0 to 7.0, above 7.0.
DaysLeftLook daysLeftLook(const std::optional<QString>& daysLeft, std::optional<qint64> localStock,
                          qint64 boardStock);

}  // namespace tavelko
