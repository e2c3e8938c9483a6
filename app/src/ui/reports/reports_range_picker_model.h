#pragma once

#include "domain/report_range.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace tavelko {

// The custom-date picker's month grid and its pick: the days from `first` to `last` can be
// tapped; a first tap starts the range, a second ends it (in either order), a third starts
// a new one. Months outside the offered days cannot be reached.
class ReportsRangePickerModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The days offered and the range to start with, as shop dates.
    Q_PROPERTY(QString first READ first WRITE setFirst NOTIFY changed)
    Q_PROPERTY(QString last READ last WRITE setLast NOTIFY changed)
    Q_PROPERTY(QString initialFrom WRITE setInitialFrom READ initialFrom NOTIFY changed)
    Q_PROPERTY(QString initialTo WRITE setInitialTo READ initialTo NOTIFY changed)

    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY changed)
    Q_PROPERTY(QStringList weekdays READ weekdays NOTIFY changed)
    // 42 cells, Monday first: {date, day, inMonth, enabled, picked, between}.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)
    Q_PROPERTY(bool canEarlier READ canEarlier NOTIFY changed)
    Q_PROPERTY(bool canLater READ canLater NOTIFY changed)
    // What to do next, or the picked days and their count.
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(bool tooLong READ tooLong NOTIFY changed)
    Q_PROPERTY(bool canShow READ canShow NOTIFY changed)

public:
    explicit ReportsRangePickerModel(QObject* parent = nullptr);

    QString first() const;
    void setFirst(const QString& date);
    QString last() const;
    void setLast(const QString& date);
    QString initialFrom() const { return initialFrom_; }
    void setInitialFrom(const QString& date);
    QString initialTo() const { return initialTo_; }
    void setInitialTo(const QString& date);

    QString monthTitle() const;
    QStringList weekdays() const;
    QVariantList cells() const;
    bool canEarlier() const;
    bool canLater() const;
    QString hint() const;
    bool tooLong() const;
    bool canShow() const { return start_.has_value(); }

    Q_INVOKABLE void earlier();
    Q_INVOKABLE void later();
    Q_INVOKABLE void tap(const QString& date);
    // {"from", "to"} of the pick; empty while nothing is picked.
    Q_INVOKABLE QVariantMap answer() const;

private:
    bool offered(const LocalDate& d) const;
    void applyInitial();
    void showMonthOf(const LocalDate& d);

    std::optional<LocalDate> first_;
    std::optional<LocalDate> last_;
    QString initialFrom_;
    QString initialTo_;
    std::optional<LocalDate> start_;
    std::optional<LocalDate> end_;
    std::chrono::year_month month_{std::chrono::year{2000}, std::chrono::month{1}};
};

}  // namespace tavelko
