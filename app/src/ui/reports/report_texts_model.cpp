/*
 * Holds the range a view hands in and builds its caption on each read.
 */
#include "ui/reports/report_texts_model.h"

#include "ui/reports/report_kit_text.h"
#include "ui/reports/report_records.h"

namespace tavelko {

ReportTextsModel::ReportTextsModel(QObject* parent) : ViewModel(parent) {}

QVariant ReportTextsModel::rangeVariant() const { return recordVariant(range_); }

void ReportTextsModel::setRangeVariant(const QVariant& range) {
    // A variant that holds no range clears the old one, which empties the caption.
    range_ = recordOf<ReportRange>(range);
    Q_EMIT changed();
}

// The namespace is spelled out because the plain name would find this method itself.
QString ReportTextsModel::rangeText() const { return range_ ? tavelko::rangeText(t(), *range_) : QString(); }

}  // namespace tavelko
