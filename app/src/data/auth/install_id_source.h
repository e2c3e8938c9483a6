#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace tavelko {

// Gives this installation's id (the install-id repository implements it).
class InstallIdSource {
public:
    virtual ~InstallIdSource() = default;
    // Raises whatever the underlying storage raises.
    virtual QCoro::Task<QString> read() = 0;
};

}  // namespace tavelko
