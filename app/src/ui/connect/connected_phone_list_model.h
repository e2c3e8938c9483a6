#pragma once

#include "ui/common/keyed_list_model.h"

#include <QHash>
#include <QString>

#include <vector>

namespace tavelko {

// One joined phone as its row shows it, texts already in the screen's language.
struct ConnectedPhoneRow {
    QString sessionId;
    QString name;  // the phone's own name: outside text
    QString job;
    bool choosing = false;  // no job yet: the chip is muted
    bool lost = false;
    QString detail;
    bool detailRed = false;
    bool operator==(const ConnectedPhoneRow&) const = default;
};

// The phones joined to this PC, in joining order, keyed by session id.
class ConnectedPhoneListModel : public KeyedListModel<ConnectedPhoneRow> {
    Q_OBJECT
public:
    enum Role {
        SessionIdRole = Qt::UserRole + 1,
        NameRole,
        JobRole,
        ChoosingRole,
        LostRole,
        DetailRole,
        DetailRedRole
    };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;
    QHash<int, QByteArray> roleNames() const override;
    void show(std::vector<ConnectedPhoneRow> rows) { setRows(std::move(rows)); }

protected:
    QString keyOf(const ConnectedPhoneRow& row) const override { return row.sessionId; }
    QVariant roleData(const ConnectedPhoneRow& row, int role) const override;
};

}  // namespace tavelko
