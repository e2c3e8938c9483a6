/*
 * Connects six live report entries to QML. The constructor watches the entries and subscribes to
 * them, each change emits the one shared signal, and the getters then read the current values
 * afresh. Nothing is copied into the model between reads.
 */
#include "ui/reports/report_records_model.h"

#include "providers/ui_container.h"
#include "ui/reports/report_records.h"

namespace tavelko {

namespace {

// Two layers of optional meet here: the outer one is empty while the entry has no value, the inner
// one when its value is "no record". Both become an invalid variant, so profitRead is needed to
// tell them apart for the profit.
template <class T>
QVariant variantOf(const Live<std::optional<T>>& live) {
    return live.value() ? recordVariant(*live.value()) : QVariant();
}

}  // namespace

ReportRecordsModel::ReportRecordsModel(QObject* parent) : ReportRecordsModel(uiContainer(), parent) {}

ReportRecordsModel::ReportRecordsModel(Container& container, QObject* parent) : ViewModel(container, parent) {
    range_ = watchLive(container, selectedRangeValueProvider);
    profit_ = watchLive(container, profitSnapshotProvider);
    previous_ = watchLive(container, previousProfitProvider);
    products_ = watchLive(container, productsBoardProvider);
    hours_ = watchLive(container, hoursBoardProvider);
    outlook_ = watchLive(container, outlookBoardProvider);
    const auto changedNow = [this](const auto&) { Q_EMIT changed(); };
    // Subscribing starts only after all six pointers are set, because a view that reacts to the
    // signal may call getters that dereference them.
    subs_.push_back(range_->subscribe(changedNow));
    subs_.push_back(profit_->subscribe(changedNow));
    subs_.push_back(previous_->subscribe(changedNow));
    subs_.push_back(products_->subscribe(changedNow));
    subs_.push_back(hours_->subscribe(changedNow));
    subs_.push_back(outlook_->subscribe(changedNow));
}

// The subscriptions are declared last in the class, so they are destroyed before the entries they
// belong to.
ReportRecordsModel::~ReportRecordsModel() = default;

QVariant ReportRecordsModel::range() const {
    const RangeRef range = range_->valueOr(nullptr);
    return range ? QVariant::fromValue(*range) : QVariant();
}

QVariant ReportRecordsModel::profit() const { return variantOf(*profit_); }
QVariant ReportRecordsModel::previous() const { return variantOf(*previous_); }
QVariant ReportRecordsModel::products() const { return variantOf(*products_); }
QVariant ReportRecordsModel::hours() const { return variantOf(*hours_); }
QVariant ReportRecordsModel::outlook() const { return variantOf(*outlook_); }

}  // namespace tavelko
