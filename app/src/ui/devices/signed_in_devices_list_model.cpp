/*
 * Gives each row role the name QML binds to and the row field it reads, and answers any other role
 * with an invalid value.
 */
#include "ui/devices/signed_in_devices_list_model.h"

namespace tavelko {

QHash<int, QByteArray> SignedInDevicesListModel::roleNames() const {
    return {{SessionIdRole, "sessionId"}, {NameRole, "name"}, {DetailRole, "detail"}, {ComputerRole, "computer"}};
}

QVariant SignedInDevicesListModel::roleData(const SignInDeviceRowText& row, int role) const {
    switch (role) {
        case SessionIdRole: return row.id;
        case NameRole: return row.name;
        case DetailRole: return row.detail;
        case ComputerRole: return row.computer;
    }
    return {};
}

}  // namespace tavelko
