#pragma once

#include "core/observable.h"
#include "providers/overview_providers.h"
#include "ui/common/keyed_list_model.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

class AppLocalizations;

// A category chip of the area demand; the first is "All items" with no code.
struct AreaChip {
    QString code;
    QString label;
    bool selected = false;
    bool operator==(const AreaChip&) const = default;
};

// One product the area's shops are short of, as its row shows it.
struct AreaDemandRow {
    QString name;
    QString unitType;
    QString shopsShort;
    // "3 shops"
    QString shopsText;
    // "about 2.5 kg"
    QString aboutText;
    double share = 0;
    bool operator==(const AreaDemandRow&) const = default;
};

// The products of `category` (every product without one) in the server's order, their bars
// against the largest shortage among them.
std::vector<AreaDemandRow> areaDemandRows(const AreaDemand& demand, const std::optional<QString>& category,
                                          const AppLocalizations& texts);

class AreaChipListModel : public KeyedListModel<AreaChip> {
    Q_OBJECT
public:
    enum Role { KeyRole = Qt::UserRole + 1, CodeRole, LabelRole, SelectedRole };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;
    QHash<int, QByteArray> roleNames() const override;
    void show(std::vector<AreaChip> rows) { setRows(std::move(rows)); }

protected:
    QString keyOf(const AreaChip& row) const override { return row.code; }
    QVariant roleData(const AreaChip& row, int role) const override;
};

class AreaDemandListModel : public KeyedListModel<AreaDemandRow> {
    Q_OBJECT
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        ShopsKeyRole,
        NameRole,
        ShopsShortRole,
        ShopsTextRole,
        AboutTextRole,
        ShareRole
    };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;
    QHash<int, QByteArray> roleNames() const override;
    void show(std::vector<AreaDemandRow> rows) { setRows(std::move(rows)); }

protected:
    QString keyOf(const AreaDemandRow& row) const override { return row.name + u'-' + row.unitType; }
    QVariant roleData(const AreaDemandRow& row, int role) const override;
};

// The area demand section: it watches the area demand answer and the live map's count of
// nearby shops, and holds the chosen category (all items when made). A retry loads the
// answer again; a new answer keeps the chosen category, showing all items while the answer
// has none of it.
class AreaDemandSectionModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool wide READ wide WRITE setWide NOTIFY changed)
    Q_PROPERTY(tavelko::AreaDemandSectionModel::Phase phase READ phase NOTIFY changed)
    // The problem's sentence in the error phase, and whether it is the offline one.
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)
    Q_PROPERTY(bool problemOffline READ problemOffline NOTIFY changed)
    Q_PROPERTY(bool hasProducts READ hasProducts NOTIFY changed)
    Q_PROPERTY(bool chipsShown READ chipsShown NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* chips READ chips CONSTANT)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString headerNote READ headerNote NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    // Empty unless the server sent fewer products than it counts.
    Q_PROPERTY(QString cutText READ cutText NOTIFY changed)
    Q_PROPERTY(QString amountsNote READ amountsNote NOTIFY changed)
    Q_PROPERTY(QString shareNote READ shareNote NOTIFY changed)
    Q_PROPERTY(QString shopsTileLabel READ shopsTileLabel NOTIFY changed)
    Q_PROPERTY(QString shopsTileValue READ shopsTileValue NOTIFY changed)
    Q_PROPERTY(QString shopsTileNote READ shopsTileNote NOTIFY changed)
    Q_PROPERTY(QString gapLabel READ gapLabel NOTIFY changed)
    Q_PROPERTY(QString gapName READ gapName NOTIFY changed)
    Q_PROPERTY(QString gapDetail READ gapDetail NOTIFY changed)

public:
    // Loading; the load itself failed or answered a problem; the account is no salesperson
    // (nothing shows); an answer.
    enum class Phase { Loading, Error, Hidden, Shown };
    Q_ENUM(Phase)

    explicit AreaDemandSectionModel(QObject* parent = nullptr);
    AreaDemandSectionModel(Container& container, QObject* parent = nullptr);
    ~AreaDemandSectionModel() override;

    bool wide() const { return wide_; }
    void setWide(bool wide);
    Phase phase() const;
    QString problemText() const;
    bool problemOffline() const;
    bool hasProducts() const;
    bool chipsShown() const;
    QAbstractItemModel* chips() { return &chips_; }
    QAbstractItemModel* rows() { return &rows_; }
    QString title() const;
    QString headerNote() const;
    QString emptyText() const;
    QString cutText() const;
    QString amountsNote() const;
    QString shareNote() const;
    QString shopsTileLabel() const;
    QString shopsTileValue() const;
    QString shopsTileNote() const;
    QString gapLabel() const;
    QString gapName() const;
    QString gapDetail() const;

    // A chip's choice: an empty code is "All items".
    Q_INVOKABLE void choose(const QString& code);
    Q_INVOKABLE void retry();

protected:
    void textsSet() override;

private:
    void take();
    void watchMap();
    void takeMatching(std::optional<qint64> matching);
    const AreaDemand* demand() const;
    // The chosen category when the answer has it.
    std::optional<QString> selected() const;

    std::shared_ptr<Live<OverviewLoad<AreaDemand>>> entry_;
    Subscription entryWatch_;
    Subscription mapWatch_;
    Subscription mapRebuilt_;
    std::optional<QString> chosen_;
    std::optional<qint64> matching_;
    bool wide_ = false;
    AreaChipListModel chips_;
    AreaDemandListModel rows_;
};

}  // namespace tavelko
