#include "ui/connect/connected_phone_list_model.h"

namespace tavelko {

QHash<int, QByteArray> ConnectedPhoneListModel::roleNames() const {
    return {{SessionIdRole, "sessionId"}, {NameRole, "name"}, {JobRole, "job"},
            {ChoosingRole, "choosing"},   {LostRole, "lost"}, {DetailRole, "detail"},
            {DetailRedRole, "detailRed"}};
}

QVariant ConnectedPhoneListModel::roleData(const ConnectedPhoneRow& row, int role) const {
    switch (role) {
        case SessionIdRole: return row.sessionId;
        case NameRole: return row.name;
        case JobRole: return row.job;
        case ChoosingRole: return row.choosing;
        case LostRole: return row.lost;
        case DetailRole: return row.detail;
        case DetailRedRole: return row.detailRed;
    }
    return {};
}

}  // namespace tavelko
