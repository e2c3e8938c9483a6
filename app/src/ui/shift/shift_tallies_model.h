#pragma once

#include "core/observable.h"
#include "data/db/tables/shift_tables.h"
#include "domain/device_identity.h"
#include "providers/live_entry.h"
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

class ShiftCardListModel;

// The owner's shift tallies: every counter's shifts as this device last received them, each
// with what the drawer and the UPI account should hold, what was counted and how far apart
// they are. It only reads the stored shifts and follows every change of them.
class ShiftTalliesModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Mode mode READ mode NOTIFY changed)
    Q_PROPERTY(QString asOfText READ asOfText NOTIFY changed)
    Q_PROPERTY(tavelko::ShiftCardListModel* cards READ cards CONSTANT)

public:
    enum class Mode { OwnerOnly, Loading, Empty, Cards };
    Q_ENUM(Mode)
    // How a count came out against what it should be: the colour of its variance.
    enum class Tone { Matches, Short, Over };
    Q_ENUM(Tone)

    explicit ShiftTalliesModel(QObject* parent = nullptr);
    ShiftTalliesModel(Container& container, QObject* parent = nullptr);
    ~ShiftTalliesModel() override;

    static Tone toneOf(qint64 variancePaise);

    Mode mode() const;
    QString asOfText() const;
    ShiftCardListModel* cards() const { return cards_; }

private:
    void textsSet() override;
    void follow();
    void refresh();

    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity_;
    std::shared_ptr<Live<std::vector<db::ServerShiftRow>>> rows_;
    Subscription identitySub_, rowsSub_;
    ShiftCardListModel* cards_;
};

// One comparison line of a shift's card, as it is shown.
struct ShiftTallyLine {
    QString text;  // "Cash: should be …, counted …"
    QString variance;
    ShiftTalliesModel::Tone tone = ShiftTalliesModel::Tone::Matches;
    QString note;  // empty: none
    bool operator==(const ShiftTallyLine&) const = default;
};

// One shift's card, every text in the current language.
struct ShiftCardRow {
    QString shiftId;
    QString heading;  // counter code and device name: text from other devices
    QString status;
    bool open = false;
    QString timeLine;
    QString openingLine;  // an open shift only
    ShiftTallyLine cash;
    ShiftTallyLine upi;
    QString billsLine;
    bool operator==(const ShiftCardRow&) const = default;
};

// The card of a stored shift; missing figures read as 0 and a missing variance as a match.
ShiftCardRow shiftCardRow(const db::ServerShiftRow& shift, const AppLocalizations& t);

// The tallies' cards, one per stored shift in the store's order.
class ShiftCardListModel : public KeyedListModel<ShiftCardRow> {
    Q_OBJECT
public:
    enum Role {
        ShiftIdRole = Qt::UserRole + 1,
        HeadingRole,
        StatusRole,
        OpenRole,
        TimeLineRole,
        OpeningLineRole,
        CashLineRole,
        CashVarianceRole,
        CashToneRole,
        CashNoteRole,
        UpiLineRole,
        UpiVarianceRole,
        UpiToneRole,
        BillsLineRole
    };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;
    QHash<int, QByteArray> roleNames() const override;
    void show(std::vector<ShiftCardRow> rows) { setRows(std::move(rows)); }

protected:
    QString keyOf(const ShiftCardRow& row) const override { return row.shiftId; }
    QVariant roleData(const ShiftCardRow& row, int role) const override;
};

}  // namespace tavelko
