#pragma once

#include "data/repositories/profit_cache_repository.h"
#include "data/repositories/reports_board_cache_repository.h"
#include "domain/profit_report.h"
#include "domain/report_range.h"
#include "domain/reports_board.h"

#include <QMetaType>
#include <QVariant>

#include <optional>
#include <vector>

// The report records as opaque QML values: a host model hands them to the views, which pass
// them on to their own models untouched. An invalid QVariant is "nothing".
Q_DECLARE_METATYPE(tavelko::ReportRange)
Q_DECLARE_METATYPE(tavelko::ProfitReportData)
Q_DECLARE_METATYPE(tavelko::ProfitSnapshot)
Q_DECLARE_METATYPE(std::vector<tavelko::ProfitDayFigures>)
Q_DECLARE_METATYPE(tavelko::BoardSnapshot<tavelko::HoursBoard>)
Q_DECLARE_METATYPE(tavelko::BoardSnapshot<tavelko::OutlookBoard>)
Q_DECLARE_METATYPE(tavelko::BoardSnapshot<tavelko::ProductsBoard>)

namespace tavelko {

template <class T>
std::optional<T> recordOf(const QVariant& v) {
    if (!v.isValid() || !v.canConvert<T>()) return std::nullopt;
    return v.value<T>();
}

template <class T>
QVariant recordVariant(const std::optional<T>& v) {
    return v ? QVariant::fromValue(*v) : QVariant();
}

}  // namespace tavelko
