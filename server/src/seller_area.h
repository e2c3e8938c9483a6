#pragma once

#include "store.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace tavelko::server {

// A low item of a shop inside a salesperson's coverage, of one of the salesperson's groups:
// what the live feed shows of that shop.
struct CoveredLowItem {
    QString shopId;
    QString name;
    QString categoryCode;
    QString unitType;
    qint64 availableMilli = 0;
    qint64 thresholdMilli = 0;
};

// Every such item of every covered shop, as the live feed judges coverage.
std::vector<CoveredLowItem> coveredLowItems(Store& store, const QString& userId, qint64 now);

}  // namespace tavelko::server
