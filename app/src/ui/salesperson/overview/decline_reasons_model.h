#pragma once

#include "ui/common/keyed_list_model.h"
#include "ui/common/view_model.h"
#include "ui/salesperson/overview/overview_values.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>

#include <vector>

namespace tavelko {

class AppLocalizations;

// One reason of the decline chart: its bar segment and its legend entry share the colours.
struct DeclineEntry {
    // The wire text of the reason, or "NONE" for the declines without one.
    QString code;
    QString label;
    qint64 count = 0;
    QColor fill;
    // Transparent when the entry has no frame.
    QColor border;
    // The entry's part of the total, for its segment.
    double share = 0;
    bool operator==(const DeclineEntry&) const = default;
};

// The four reasons in their order, then the declines without a reason when there are any.
std::vector<DeclineEntry> declineEntries(const DeclineReasonCounts& counts, const AppLocalizations& texts);

class DeclineEntryListModel : public KeyedListModel<DeclineEntry> {
    Q_OBJECT
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        SegmentKeyRole,
        CountKeyRole,
        LabelRole,
        CountRole,
        FillRole,
        BorderRole,
        ShareRole
    };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;
    QHash<int, QByteArray> roleNames() const override;
    void show(std::vector<DeclineEntry> rows) { setRows(std::move(rows)); }

protected:
    QString keyOf(const DeclineEntry& row) const override { return row.code; }
    QVariant roleData(const DeclineEntry& row, int role) const override;
};

// The card "Why quotes were not accepted" of one window's counts.
class DeclineReasonsModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // A DeclineCountsValue; anything else is no counts.
    Q_PROPERTY(QVariant counts READ countsValue WRITE setCountsValue NOTIFY changed)
    Q_PROPERTY(bool present READ present NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(QString periodText READ periodText NOTIFY changed)
    Q_PROPERTY(QString privacyText READ privacyText NOTIFY changed)
    // The entries whose count is above 0: each has a segment.
    Q_PROPERTY(int segmentCount READ segmentCount NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* entries READ entries CONSTANT)

public:
    explicit DeclineReasonsModel(QObject* parent = nullptr);
    DeclineReasonsModel(Container& container, QObject* parent = nullptr);

    DeclineCountsValue counts() const { return counts_; }
    QVariant countsValue() const { return QVariant::fromValue(counts_); }
    void setCountsValue(const QVariant& value);
    void setCounts(const DeclineCountsValue& counts);
    bool present() const { return counts_.present(); }
    QString title() const;
    QString totalText() const;
    QString periodText() const;
    QString privacyText() const;
    int segmentCount() const;
    QAbstractItemModel* entries() { return &entries_; }

    // Legend columns for a legend `width` wide at text scale `factor`: 2 from 300 scaled
    // pixels on, else 1.
    Q_INVOKABLE static int legendColumns(qreal width, qreal factor);

protected:
    void textsSet() override;

private:
    void rebuild();

    DeclineCountsValue counts_;
    DeclineEntryListModel entries_;
};

}  // namespace tavelko
