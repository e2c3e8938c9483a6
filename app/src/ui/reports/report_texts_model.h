#pragma once

#include "domain/report_range.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace tavelko {

// The words of a report period for a view that has only the range: its caption.
class ReportTextsModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant range READ rangeVariant WRITE setRangeVariant NOTIFY changed)
    // The label, " · " and the dates; empty without a range.
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY changed)

public:
    explicit ReportTextsModel(QObject* parent = nullptr);

    QVariant rangeVariant() const;
    void setRangeVariant(const QVariant& range);
    QString rangeText() const;

private:
    std::optional<ReportRange> range_;
};

}  // namespace tavelko
