#pragma once

#include "ui/common/keyed_list_model.h"
#include "ui/devices/signed_in_devices_rules.h"

namespace tavelko {

// The rows of "Your other devices", one per session in the server's order.
class SignedInDevicesListModel : public KeyedListModel<SignInDeviceRowText> {
    Q_OBJECT
public:
    enum Role { SessionIdRole = Qt::UserRole + 1, NameRole, DetailRole, ComputerRole };
    Q_ENUM(Role)
    using KeyedListModel::KeyedListModel;

    QHash<int, QByteArray> roleNames() const override;
    void show(std::vector<SignInDeviceRowText> rows) { setRows(std::move(rows)); }

protected:
    QString keyOf(const SignInDeviceRowText& row) const override { return row.id; }
    QVariant roleData(const SignInDeviceRowText& row, int role) const override;
};

}  // namespace tavelko
